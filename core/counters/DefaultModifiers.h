#pragma once
// The plain modifiers code builds by hand: every member is a stored
// property. `Modify` reads the operand, operation and value type through the
// virtual getters, so a subclass that overrides one changes what it does.
#include "core/counters/IModifier.h"
#include "core/counters/ModifiersCalculation.h"

namespace ZEMTFramework::Core {

template <typename T>
class DefaultModifier : public BaseModifier<T> {
public:
    // Read by nothing; kept as the modifier's own free-form tag.
    int ID = 0;

    DefaultModifier() = default;
    DefaultModifier(T value, ModifierCalculationType calculationType, ModifierValueType modifierType,
                    const Guid& modifierGuid = Guid::Empty(), int modifierID = 0)
        : value(value),
          calculationType(calculationType),
          modifierType(modifierType),
          modifierGuid(modifierGuid),
          modifierID(modifierID) {}

    T GetValue() const override { return value; }
    void SetValue(T v) override { value = v; }
    ModifierCalculationType GetCalculationType() const override { return calculationType; }
    void SetCalculationType(ModifierCalculationType type) override { calculationType = type; }
    ModifierValueType GetModifierType() const override { return modifierType; }
    void SetModifierType(ModifierValueType type) override { modifierType = type; }
    Guid ModifierGuid() const override { return modifierGuid; }
    void SetModifierGuid(const Guid& guid) override { modifierGuid = guid; }
    int ModifierID() const override { return modifierID; }
    void SetModifierID(int id) override { modifierID = id; }

    void Modify(T& currentMod) const override {
        currentMod = ModifiersCalculation::GetResult(currentMod, GetValue(), GetCalculationType(), GetModifierType());
    }

private:
    T value{};
    ModifierCalculationType calculationType = ModifierCalculationType::Add;
    ModifierValueType modifierType = ModifierValueType::Value;
    Guid modifierGuid;
    int modifierID = 0;
};

class DefaultFloatModifier : public DefaultModifier<float> {
public:
    using DefaultModifier<float>::DefaultModifier;
};

class DefaultIntModifier : public DefaultModifier<int> {
public:
    using DefaultModifier<int>::DefaultModifier;
};

}  // namespace ZEMTFramework::Core
