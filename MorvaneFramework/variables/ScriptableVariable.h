#pragma once
// A variable asset holding one typed value shared by reference. Reading or
// writing loads it first after each enable; a persisting variable keeps its
// value in the key-value save under the asset's name and writes each change
// into the save tables (the file only on the next save).
#include <string>

#include "MorvaneFramework/assets/ScriptableObject.h"
#include "core/base/Event.h"

namespace MorvaneFramework {

template <typename T>
class ScriptableVariable : public ScriptableObject {
public:
    static constexpr const char* GLOBAL_VARIABLES_DATA_PATH = "GlobalVariablesData";

    // Raised after every stored change and after every load.
    ZEMTFramework::Core::Event<> OnValueChanged;
    T _defaultValue{};
    T _value{};
    bool isLoaded = false;
    bool saving = false;

    const T& Value();
    void SetValue(const T& value);
    const T& DefaultValue() const { return _defaultValue; }

    virtual void SaveValue() = 0;
    virtual bool TryLoadFromSaveSystem(T& value) = 0;
    virtual void ResetValue();
    virtual void Load();

    void OnEnable() override { isLoaded = false; }
    void OnDisable() override { isLoaded = false; }
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;

protected:
    // False refuses a value (it is logged by the refusing class).
    virtual bool Accepts(const T&) { return true; }

private:
    void EnsureLoaded();
    ZEMTFramework::Core::EventSubscription saveSubscription;
};

}  // namespace MorvaneFramework
