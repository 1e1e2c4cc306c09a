#pragma once
// Modifier assets and a modifiable counter asset whose result is published
// through a float variable; the action adds or removes a modifier.
#include <cstdint>
#include <map>
#include <queue>
#include <string>
#include <vector>

#include "MorvaneFramework/app/SelmModifiers.h"
#include "MorvaneFramework/assets/ScriptableObject.h"
#include "MorvaneFramework/channels/ScriptableActions.h"
#include "MorvaneFramework/variables/Variables.h"

namespace MorvaneFramework {

template <typename T>
class BaseModifierContainer : public ScriptableObject, public SelmFramework::Core::IModifierOf<T> {};

template <typename T>
class BaseModifiableCounter : public ScriptableObject {
public:
    struct CleanModifier {
        int TypeOfModifier = 0;
        int Index = 0;
    };

    ScriptableVariable<T>* baseValueVariable = nullptr;
    bool isDirty = false;
    // One list per calculation type, walked Add, Subtract, Multiply, Divide.
    std::map<int, std::vector<SelmFramework::Core::IModifierOf<T>*>> modifiers{{0, {}}, {1, {}}, {2, {}}, {3, {}}};
    std::queue<CleanModifier> removedModifiers;

    // Appended to the list of its operation; no owner, no uniqueness test.
    void AddModifier(SelmFramework::Core::IModifierOf<T>* modifier);
    // Removes the entries with the modifier's identity from the list of its
    // operation (only the first when `unique`).
    void RemoveModifier(SelmFramework::Core::IModifierOf<T>* modifier, bool unique);
    virtual T GetCalculatedValue() = 0;

protected:
    virtual T GetCalculatedValue(T value);
};

class FloatModifiableCounter : public BaseModifiableCounter<float> {
public:
    // Recomputed from the variable's default when dirty and stored as its
    // value (so modifiers never compound); the variable's value.
    float GetCalculatedValue() override;
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;

protected:
    using BaseModifiableCounter<float>::GetCalculatedValue;
};

class FloatModifierContainer : public BaseModifierContainer<float> {
public:
    float value = 0.f;
    SelmFramework::Core::ModifierCalculationType calculationType = SelmFramework::Core::ModifierCalculationType::Add;
    SelmFramework::Core::ModifierValueType modifierType = SelmFramework::Core::ModifierValueType::Value;
    std::string guid;
    ZEMTFramework::Core::Guid currentGuid;

    int ModifierID() const override { return id; }
    void SetModifierID(int v) override { id = v; }
    // Parsed from `guid`, or generated (and written to `guid`) when empty.
    // A `guid` text that is not a GUID throws a format error.
    ZEMTFramework::Core::Guid ModifierGuid() override;
    SelmFramework::Core::ModifierCalculationType GetCalculationType() const override { return calculationType; }
    SelmFramework::Core::ModifierValueType GetModifierType() const override { return modifierType; }
    float GetValue() const override { return value; }
    void Modify(float& current) override;
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;

private:
    int id = 0;
};

class SetFloatModifierAction : public ScriptableAction {
public:
    FloatModifierContainer* value = nullptr;
    bool add = true;
    FloatModifiableCounter* targetModifiable = nullptr;
    void Invoke() override;
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};

}  // namespace MorvaneFramework
