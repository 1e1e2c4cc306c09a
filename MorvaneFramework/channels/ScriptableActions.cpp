/*
 * Implements the actions and conditions that designers wire together as assets. ReadFields fills
 * an action's constant and its references, and Invoke later applies the constant to the referenced
 * variable, so reading must come first. Composites and the two logical conditions hold lists of
 * other assets and call them in list order, which lets small assets be nested into larger ones.
 * The save actions go to the global data, and the two debug actions fail on purpose.
 */
#include "MorvaneFramework/channels/ScriptableActions.h"

#include "MorvaneFramework/assets/AssetFields.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "core/base/Exceptions.h"
#include "core/base/ZEMTDebug.h"

namespace MorvaneFramework {

using ZEMTFramework::Core::ZEMTDebug;

template <typename T>
void GenericScriptableAction<T>::ReadFields(const nlohmann::json& fields, const ScriptableAssets&,
                                            const std::string& file) {
    AssetFields::Read(fields, "value", value, file);
}
// The template's body is in this source file, so each value type needs an instantiation here; a
// new type without one would fail to link.
template class GenericScriptableAction<bool>;
template class GenericScriptableAction<float>;
template class GenericScriptableAction<int>;
template class GenericScriptableAction<std::string>;

// Divides by the authored `value`, whatever it is: 10 becomes 5 with a value of 2, and 2.5 with 4.
// The asset must have set `targetVariable`.
void HalveFloatVariable::Invoke() { targetVariable->SetValue(targetVariable->Value() / value); }
void HalveFloatVariable::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets,
                                    const std::string& file) {
    // The base reads `value`; without this call it would stay 0 and become the divisor.
    FloatScriptableAction::ReadFields(fields, assets, file);
    AssetFields::Ref(fields, "targetVariable", targetVariable, assets, file);
}

void MultiplyFloatVariable::Invoke() { targetVariable->SetValue(targetVariable->Value() * value); }
void MultiplyFloatVariable::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets,
                                       const std::string& file) {
    // Without the base call `value` would stay 0 and each Invoke would set the variable to 0.
    FloatScriptableAction::ReadFields(fields, assets, file);
    AssetFields::Ref(fields, "targetVariable", targetVariable, assets, file);
}

void SetBoolVariableValue::Invoke() { variable->SetValue(value); }
void SetBoolVariableValue::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets,
                                      const std::string& file) {
    BoolScriptableAction::ReadFields(fields, assets, file);
    AssetFields::Ref(fields, "variable", variable, assets, file);
}

// Works from the variable's current value, so two calls in a row restore it.
void ToggleBoolVariableAction::Invoke() { variable->SetValue(!variable->Value()); }
void ToggleBoolVariableAction::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets,
                                          const std::string& file) {
    // There is no constant to read, as the new value comes from the variable itself.
    AssetFields::Ref(fields, "variable", variable, assets, file);
}

// An entry may itself be a composite, which runs to its end before the next entry starts.
void CompositeScriptableAction::Invoke() {
    for (ScriptableAction* action : actions)
        if (action) action->Invoke();
}
void CompositeScriptableAction::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets,
                                           const std::string& file) {
    AssetFields::RefList(fields, "actions", actions, assets, file);
}

void SaveAction::Invoke() { SaveNow(); }
void ResetSaveAction::Invoke() {
    // Does nothing when the global data has no saver.
    if (Saver* saver = GlobalData::Instance().GetSaver()) saver->ResetSave();
}
// Logs and returns, so a composite holding this action carries on with its next entry.
void ThrowErrorAction::Invoke() { ZEMTDebug::LogError("Debug Error"); }
// Throws through the caller, so a composite holding this action stops here.
void ThrowExceptionAction::Invoke() { throw ZEMTFramework::Core::ZEMTException("Debug Exception"); }

// Null entries count as true: for null, true, false the first is passed over, the second holds and
// the third gives false.
bool AndCondition::Get() {
    for (ScriptableCondition* c : conditions)
        if (c && !c->Get()) return false;
    return true;
}
void AndCondition::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) {
    AssetFields::RefList(fields, "conditions", conditions, assets, file);
}

// Null entries count as false here, so a list of nulls gives false where AndCondition gives true.
// Entries after the first true one are not evaluated.
bool OrCondition::Get() {
    for (ScriptableCondition* c : conditions)
        if (c && c->Get()) return true;
    return false;
}
void OrCondition::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) {
    AssetFields::RefList(fields, "conditions", conditions, assets, file);
}

}  // namespace MorvaneFramework
