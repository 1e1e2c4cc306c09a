#pragma once
// Modifiable counters: a current value and a maximum, the maximum being a
// base value run through a modifier container. When modifiers come and go
// the current value is rescaled so that it keeps its share of the maximum;
// a maximum that was 0 or less (or not a number) makes the counter full.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "components/counters/CounterInterfaces.h"
#include "components/counters/ModifiersContainer.h"
#include "core/base/Attributes.h"
#include "core/base/IDisposable.h"

namespace ZEMTFramework::Core {

namespace Detail {

// Int counter arithmetic: computed wide and held to the int range, so that
// an overflowing change saturates instead of wrapping into a wrong sign.
inline int SaturateToInt(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace Detail

template <typename Data, typename Container>
class BasicModifiableCounter : public ICounterModifiable<Data>, public IDisposable {
    static_assert(std::is_base_of_v<ModifiersContainer<Data>, Container>,
                  "a modifiable counter needs a modifier container");

public:
    using ModifierPtr = std::shared_ptr<IModifier<Data>>;

    // The current value.
    Data SetupValue() const override { return currentValue; }
    Data Value() const override { return currentValue; }
    // Stored as given, above the maximum or below 0 alike.
    void SetValue(Data value) override { currentValue = value; }
    // Capped at the maximum; there is no lower bound.
    void ChangeValue(Data amount) override {
        const Data max = modifiersContainer.GetCalculatedValue();
        Data next;
        if constexpr (std::is_integral_v<Data>) {
            next = Detail::SaturateToInt(static_cast<std::int64_t>(currentValue) + amount);
        } else {
            next = currentValue + amount;
        }
        currentValue = next > max ? max : next;
    }
    int Id() const override { return id; }

    void AddModifier(const Guid& owner, const ModifierPtr& modifier) override {
        Rescaled([&] { modifiersContainer.AddModifier(owner, modifier); });
    }
    void AddUniqueModifier(const Guid& owner, const ModifierPtr& modifier) override {
        Rescaled([&] { modifiersContainer.AddUniqueModifier(owner, modifier); });
    }
    void RemoveModifier(const Guid& owner, const ModifierPtr& modifier, bool unique) override {
        Rescaled([&] { modifiersContainer.RemoveModifier(owner, modifier, unique); });
    }
    void RemoveModifier(const Guid& modifierGUID, bool unique) override {
        Rescaled([&] { modifiersContainer.RemoveModifier(modifierGUID, unique); });
    }
    void RemoveModifier(int modifierID, bool unique) override {
        Rescaled([&] { modifiersContainer.RemoveModifier(modifierID, unique); });
    }

    // Existing modifiers stay: the maximum is the new base run through them,
    // the current value the bare base.
    void Setup(int key, Data baseValue) override {
        id = key;
        modifiersContainer.SetBaseValue(baseValue);
        currentValue = baseValue;
    }
    std::vector<ModifierPtr> GetModifiers() const override { return modifiersContainer.GetModifiers(); }
    void SetIsDirty() override { modifiersContainer.SetDirty(); }
    // Float counters force the recalculation; the int counter recalculates
    // only when dirty.
    Data GetForceCalculatedValue() override {
        if constexpr (std::is_integral_v<Data>) return modifiersContainer.GetCalculatedValue();
        else return modifiersContainer.GetForceCalculatedValue();
    }
    // Float counters drop their modifiers and become full at the base value;
    // the int counter drops its modifiers and keeps its current value.
    void Reset() override {
        modifiersContainer.Reset();
        if constexpr (!std::is_integral_v<Data>) currentValue = modifiersContainer.GetCalculatedValue();
    }
    // Modifiers dropped; the cached maximum stays until something changes.
    void Dispose() override { modifiersContainer.Clear(); }

    Data CalculatedMaxValue() { return modifiersContainer.GetCalculatedValue(); }
    Container& GetContainer() { return modifiersContainer; }
    const Container& GetContainer() const { return modifiersContainer; }

private:
    template <typename Change>
    void Rescaled(Change&& change) {
        const Data c = currentValue;
        const Data m0 = modifiersContainer.GetCalculatedValue();
        change();
        const Data m1 = modifiersContainer.GetCalculatedValue();
        if constexpr (std::is_integral_v<Data>) {
            // Proportional, truncated toward zero; computed wide so that
            // c * m1 cannot overflow.
            currentValue = m0 >= 1 ? Detail::SaturateToInt(static_cast<std::int64_t>(c) * m1 / m0) : m1;
        } else {
            currentValue = (m0 > 0 ? c / m0 : Data(1)) * m1;
        }
    }

    Data currentValue{};
    int id = 0;
    Container modifiersContainer;
};

class ModifiableFloatCounter : public BasicModifiableCounter<float, ModifiersFloatContainer> {};
class ModifiableIntCounter : public BasicModifiableCounter<int, ModifiersIntContainer> {};

// A float counter whose maximum comes from the container T.
ZEMT_DOC(Doc::ZEMT, Doc::Counters, "a float counter with modifiable values from its container")
template <typename T>
    requires std::is_base_of_v<ModifiersContainer<float>, T> && std::is_default_constructible_v<T>
class ModifiableFloatCounterGeneric : public BasicModifiableCounter<float, T> {
};

}  // namespace ZEMTFramework::Core
