#pragma once
// Counter modifiers: one arithmetic adjustment of a number (an operand, an
// operation, whether the operand is a plain value or a percentage), a GUID
// naming the modifier instance and an int naming its kind (the id of the
// blueprint asset it came from).
//
// `IModifier<>` is the untyped part (what a uniqueness or removal test
// reads), `IModifier<T>` adds the operand and the application.
#include <cstdint>
#include <functional>

#include "core/base/Guid.h"

namespace ZEMTFramework::Core {

enum class ModifierCalculationType : std::int32_t { Add = 0, Subtract = 1, Multiply = 2, Divide = 3 };
enum class ModifierValueType : std::int32_t { Value = 0, Percent = 1 };

template <typename T = void>
class IModifier;

template <>
class IModifier<void> {
public:
    virtual ~IModifier() = default;
    virtual int ModifierID() const = 0;
    virtual void SetModifierID(int id) = 0;
    virtual Guid ModifierGuid() const = 0;
    virtual ModifierCalculationType GetCalculationType() const = 0;
    virtual ModifierValueType GetModifierType() const = 0;
};

template <typename T>
class IModifier : public IModifier<void> {
public:
    // The operand.
    virtual T GetValue() const = 0;
    // Applies this modifier to the value in place.
    virtual void Modify(T& currentMod) const = 0;
};

// Base of the concrete modifiers. Identity is the GUID alone: two modifiers
// of the same value type with equal GUIDs are equal, whatever their
// operands, operations or kinds.
template <typename T>
class BaseModifier : public IModifier<T> {
public:
    virtual void SetValue(T value) = 0;
    virtual void SetCalculationType(ModifierCalculationType type) = 0;
    virtual void SetModifierType(ModifierValueType type) = 0;
    virtual void SetModifierGuid(const Guid& guid) = 0;

    // True when `other` is a BaseModifier of the same T with the same GUID.
    bool Equals(const IModifier<>* other) const {
        const auto* o = dynamic_cast<const BaseModifier<T>*>(other);
        return o != nullptr && o->ModifierGuid() == this->ModifierGuid();
    }
    int GetHashCode() const { return this->ModifierGuid().GetHashCode(); }

    friend bool operator==(const BaseModifier& a, const BaseModifier& b) {
        return a.ModifierGuid() == b.ModifierGuid();
    }
};

}  // namespace ZEMTFramework::Core
