#pragma once
// Actions (run once, synchronously) and conditions (yes or no, no side
// effects) authored as assets and wired in the editor.
#include <string>
#include <vector>

#include "MorvaneFramework/assets/ScriptableObject.h"
#include "MorvaneFramework/variables/Variables.h"

namespace MorvaneFramework {

class ScriptableAction : public ScriptableObject {
public:
    virtual void Invoke() = 0;
};
class VoidScriptableAction : public ScriptableAction {};
template <typename T>
class GenericScriptableAction : public ScriptableAction {
public:
    T value{};
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};
class BoolScriptableAction : public GenericScriptableAction<bool> {};
class FloatScriptableAction : public GenericScriptableAction<float> {};
class IntScriptableAction : public GenericScriptableAction<int> {};
class StringScriptableAction : public GenericScriptableAction<std::string> {};

class ScriptableCondition : public ScriptableObject {
public:
    virtual bool Get() = 0;
};

// `targetVariable` divided by `value`; a `value` of 0 gives a non-finite
// result, which the float variable refuses (logged, value kept).
class HalveFloatVariable : public FloatScriptableAction {
public:
    FloatVariable* targetVariable = nullptr;
    void Invoke() override;
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};
class MultiplyFloatVariable : public FloatScriptableAction {
public:
    FloatVariable* targetVariable = nullptr;
    void Invoke() override;
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};
class SetBoolVariableValue : public BoolScriptableAction {
public:
    BoolVariable* variable = nullptr;
    void Invoke() override;
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};
class ToggleBoolVariableAction : public ScriptableAction {
public:
    BoolVariable* variable = nullptr;
    void Invoke() override;
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};
// Every non-null entry in order; a failing one stops the rest.
class CompositeScriptableAction : public ScriptableAction {
public:
    std::vector<ScriptableAction*> actions;
    void Invoke() override;
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};
class SaveAction : public ScriptableAction {
public:
    void Invoke() override;
};
class ResetSaveAction : public ScriptableAction {
public:
    void Invoke() override;
};
class ThrowErrorAction : public ScriptableAction {
public:
    void Invoke() override;
};
class ThrowExceptionAction : public ScriptableAction {
public:
    void Invoke() override;
};
class EnableAimingIndicatorPanelAction : public BoolScriptableAction {
public:
    void Invoke() override {}
};
class TurnOffSticky : public VoidScriptableAction {
public:
    void Invoke() override {}
};

// True unless an entry is false (stops there); true for no entries.
class AndCondition : public ScriptableCondition {
public:
    std::vector<ScriptableCondition*> conditions;
    bool Get() override;
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};
// False unless an entry is true (stops there); false for no entries.
class OrCondition : public ScriptableCondition {
public:
    std::vector<ScriptableCondition*> conditions;
    bool Get() override;
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};

}  // namespace MorvaneFramework
