#pragma once
// A second modifier vocabulary with its own types, parallel to the framework
// core's counters and not mixed with them: the scriptable framework's
// modifier assets and counters are built on it.
#include <cstdint>

#include "core/base/Guid.h"

namespace SelmFramework::Core {

enum class ModifierCalculationType : std::int32_t { Add = 0, Subtract = 1, Multiply = 2, Divide = 3 };
enum class ModifierValueType : std::int32_t { Value = 0, Percent = 1 };

class IModifier {
public:
    virtual ~IModifier() = default;
    virtual int ModifierID() const = 0;
    virtual void SetModifierID(int id) = 0;
    // Not const: an asset may make its identity on first use.
    virtual ZEMTFramework::Core::Guid ModifierGuid() = 0;
    virtual ModifierCalculationType GetCalculationType() const = 0;
    virtual ModifierValueType GetModifierType() const = 0;
};

template <typename T>
class IModifierOf : public IModifier {
public:
    virtual T GetValue() const = 0;
    virtual void Modify(T& value) = 0;
};

// The framework core's table of operations (the same results, -1 for the
// unsupported ones); the long overload is the int one in 64 bits.
class ModifiersCalculation {
public:
    static float GetResult(float value, float operand, ModifierCalculationType operation, ModifierValueType type);
    static int GetResult(int value, int operand, ModifierCalculationType operation, ModifierValueType type);
    static std::int64_t GetResult(std::int64_t value, std::int64_t operand, ModifierCalculationType operation,
                                  ModifierValueType type);
};

// Equal when their identities are.
template <typename T>
class BaseModifier : public IModifierOf<T> {
public:
    bool Equals(BaseModifier& other) { return this->ModifierGuid() == other.ModifierGuid(); }
};

class DefaultLongModifier : public BaseModifier<std::int64_t> {
public:
    std::int64_t value = 0;
    ModifierCalculationType calculationType = ModifierCalculationType::Add;
    ModifierValueType modifierType = ModifierValueType::Value;
    ZEMTFramework::Core::Guid guid;
    int id = 0;

    int ModifierID() const override { return id; }
    void SetModifierID(int v) override { id = v; }
    ZEMTFramework::Core::Guid ModifierGuid() override { return guid; }
    ModifierCalculationType GetCalculationType() const override { return calculationType; }
    ModifierValueType GetModifierType() const override { return modifierType; }
    std::int64_t GetValue() const override { return value; }
    void Modify(std::int64_t& current) override {
        current = ModifiersCalculation::GetResult(current, GetValue(), GetCalculationType(), GetModifierType());
    }
};

}  // namespace SelmFramework::Core
