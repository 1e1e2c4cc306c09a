/*
 * Loads a variable on first use, from the save system when `saving` is set and otherwise from its
 * default, and raises OnValueChanged on changes. Saving hangs on that same event, through a
 * subscription made in Load.
 */
#pragma once
#include <cmath>
#include <type_traits>

#include "MorvaneFramework/assets/AssetFields.h"
#include "MorvaneFramework/variables/ScriptableVariable.h"

namespace MorvaneFramework {

namespace detail {
template <typename T>
bool SameValue(const T& a, const T& b) {
    // NaN differs from itself, so without this case setting NaN again would count as a change each
    // time.
    if constexpr (std::is_floating_point_v<T>) return a == b || (std::isnan(a) && std::isnan(b));
    else return a == b;
}
}  // namespace detail

template <typename T>
void ScriptableVariable<T>::EnsureLoaded() {
    if (isLoaded) return;
    // Set before Load, which raises OnValueChanged: a handler that calls Value() would otherwise
    // start Load again without end.
    isLoaded = true;
    Load();
}

template <typename T>
const T& ScriptableVariable<T>::Value() {
    EnsureLoaded();
    return _value;
}

template <typename T>
void ScriptableVariable<T>::SetValue(const T& value) {
    EnsureLoaded();
    if (detail::SameValue(_value, value) || !Accepts(value)) return;
    _value = value;
    OnValueChanged.Invoke();
}

template <typename T>
void ScriptableVariable<T>::Load() {
    T taken = _defaultValue;
    if (saving) {
        // One subscription for the asset's life, however often it loads.
        if (!saveSubscription) saveSubscription = OnValueChanged.Subscribe([this] { SaveValue(); });
        // Read into a separate variable, so a failed lookup cannot spoil the default in `taken`.
        T stored{};
        if (TryLoadFromSaveSystem(stored)) taken = std::move(stored);
    }
    _value = std::move(taken);
    OnValueChanged.Invoke();
}

template <typename T>
void ScriptableVariable<T>::ResetValue() {
    // SetValue raises no event when the value already equals the default, hence the direct
    // SaveValue.
    SetValue(_defaultValue);
    SaveValue();
    Load();
}

template <typename T>
void ScriptableVariable<T>::ReadFields(const nlohmann::json& fields, const ScriptableAssets&, const std::string& file) {
    AssetFields::Read(fields, "saving", saving, file);
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>)
        AssetFields::Read(fields, "defaultValue", _defaultValue, file);
}

}  // namespace MorvaneFramework
