#pragma once
// A scriptable variable seen as the setting the game's services read and
// write (game/services/SettingVariable.h). The variable must outlive it;
// the asset catalogue keeps its assets for the run.
#include <memory>

#include "MorvaneFramework/variables/ScriptableVariable.h"
#include "game/services/SettingVariable.h"

namespace MorvaneFramework {

template <typename T>
class VariableSetting final : public Game::ISettingVariable<T> {
public:
    explicit VariableSetting(ScriptableVariable<T>& variable) : variable(variable) {}

    T GetValue() override { return variable.Value(); }
    void SetValue(const T& value) override { variable.SetValue(value); }
    ZEMTFramework::Core::EventSubscription SubscribeValueChanged(std::function<void()> listener) override {
        return variable.OnValueChanged.Subscribe(std::move(listener));
    }
    void UnsubscribeValueChanged(ZEMTFramework::Core::EventSubscription subscription) override {
        variable.OnValueChanged.Unsubscribe(subscription);
    }

private:
    ScriptableVariable<T>& variable;
};

// Null for a null variable.
template <typename T>
std::shared_ptr<Game::ISettingVariable<T>> MakeSetting(ScriptableVariable<T>* variable) {
    return variable ? std::make_shared<VariableSetting<T>>(*variable) : nullptr;
}

}  // namespace MorvaneFramework
