#pragma once
// A setting the game's services read and write without knowing where it
// lives: the scriptable framework's variables stand behind it in the game
// (MorvaneFramework/variables/VariableSetting.h); SettingValue keeps one in memory.
// Setting an equal value raises nothing.
#include <functional>
#include <memory>

#include "core/base/Event.h"

namespace Game {

template <typename T>
class ISettingVariable {
public:
    virtual ~ISettingVariable() = default;
    virtual T GetValue() = 0;
    virtual void SetValue(const T& value) = 0;
    virtual ZEMTFramework::Core::EventSubscription SubscribeValueChanged(std::function<void()> listener) = 0;
    virtual void UnsubscribeValueChanged(ZEMTFramework::Core::EventSubscription subscription) = 0;
};

using IBoolSetting = ISettingVariable<bool>;
using IFloatSetting = ISettingVariable<float>;

template <typename T>
class SettingValue final : public ISettingVariable<T> {
public:
    explicit SettingValue(T value = T{}) : value(value) {}

    T GetValue() override { return value; }
    void SetValue(const T& newValue) override {
        if (newValue == value) return;
        value = newValue;
        changed.Invoke();
    }
    ZEMTFramework::Core::EventSubscription SubscribeValueChanged(std::function<void()> listener) override {
        return changed.Subscribe(std::move(listener));
    }
    void UnsubscribeValueChanged(ZEMTFramework::Core::EventSubscription subscription) override {
        changed.Unsubscribe(subscription);
    }

private:
    T value;
    ZEMTFramework::Core::Event<> changed;
};

// True when the setting exists and holds true.
inline bool IsSet(const std::shared_ptr<IBoolSetting>& setting) { return setting && setting->GetValue(); }

}  // namespace Game
