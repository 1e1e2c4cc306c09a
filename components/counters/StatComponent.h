#pragma once
// The base of stat components: a modifiable float counter whose id is the
// id of an identifier asset and whose base value is an authored start value.
#include <memory>
#include <type_traits>

#include "components/counters/CounterComponents.h"
#include "core/blueprints/IdentifierContainer.h"
#include "core/counters/ICounter.h"

namespace Components {

template <typename T>
    requires std::is_base_of_v<ZEMTFramework::Engine::IdentifierContainer, T>
class StatComponent : public ModifiableFloatCounterComponent, public ZEMTFramework::Core::IBaseValue<float> {
public:
    // Authored.
    float startValue = 10.f;
    std::shared_ptr<T> counterIdentifier;

    // The identifier's id; 0 while no identifier is set.
    int Id() const override { return counterIdentifier ? counterIdentifier->Id() : 0; }
    float SetupValue() const override { return startValue; }
    float GetBaseValue() const override { return startValue; }
    float ShowCurrentValue() const { return Value(); }
    // Sets the stat up again from its authored start value; the argument is
    // not used, so a stat always returns to what its asset says.
    void SetupBaseValue(float newBaseValue) override {
        (void)newBaseValue;
        Setup(Id(), SetupValue());
    }

protected:
    StatComponent() = default;
};

}  // namespace Components
