#pragma once
// Counter components and a one-world fixture shared by the counter tests.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "commands/CommandBus.h"
#include "commands/bus/LocalCommandListener.h"
#include "commands/records/CounterCommands.h"
#include "components/counters/CounterComponents.h"
#include "components/counters/CountersHolderComponent.h"
#include "components/counters/CountersHolderSystem.h"
#include "core/base/ZEMTDebug.h"
#include "core/counters/DefaultModifiers.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/types/StaticRegistries.h"
#include "support/OneWorldFixture.h"

namespace CountersTest {

using namespace ZEMTFramework::Core;
using Op = ModifierCalculationType;
using Kind = ModifierValueType;

inline std::shared_ptr<DefaultFloatModifier> FloatMod(float v, Op op, Kind kind = Kind::Value) {
    return std::make_shared<DefaultFloatModifier>(v, op, kind, Guid::NewGuid());
}
inline std::shared_ptr<DefaultIntModifier> IntMod(int v, Op op, Kind kind = Kind::Value) {
    return std::make_shared<DefaultIntModifier>(v, op, kind, Guid::NewGuid());
}

// Health: float counter 7, set up with 100.
class HealthCounter : public Components::ModifiableFloatCounterComponent {
public:
    int Id() const override { return 7; }
    float SetupValue() const override { return 100; }
};
// A second float counter component with the same id.
class ShieldCounter : public Components::ModifiableFloatCounterComponent {
public:
    int Id() const override { return 7; }
    float SetupValue() const override { return 5; }
};
// Ammo: int counter 8, set up with 40.
class AmmoCounter : public Components::ModifiableIntCounterComponent {
public:
    int Id() const override { return 8; }
    int SetupValue() const override { return 40; }
};
// Speed: float counter 9 with sub-id 3.
class SpeedCounter : public Components::ModifiableFloatCounterComponent, public ISubCounter {
public:
    int Id() const override { return 9; }
    int SubId() const override { return 3; }
    float SetupValue() const override { return 10; }
};
// Jump: float counter 10, also of sub-id 3.
class JumpCounter : public SpeedCounter {
public:
    int Id() const override { return 10; }
};
// Coins: plain int counter 11 that reports its changes.
class CoinsCounter : public Components::SimpleIntCounterWithDiffBaseComponent {
public:
    int coins = 5;
    int Id() const override { return 11; }
    int Value() const override { return coins; }

protected:
    void StoreValue(int v) override { coins = v; }
};

// Records the counter reports its entity hears.
template <typename T>
class DiffRecorder : public BaseSystem, public IReactCommand<Commands::DiffCounterCommand<T>> {
public:
    std::vector<Commands::DiffCounterCommand<T>> heard;
    void InitSystem() override {}
    void CommandReact(const Commands::DiffCounterCommand<T>& command) override { heard.push_back(command); }
};

class CounterFixture : public TestSupport::OneWorldFixture {
protected:
    // A recorder of T reports on the entity, listening from now on.
    template <typename T>
    std::shared_ptr<DiffRecorder<T>> Listen(Entity* e) {
        auto recorder = std::make_shared<DiffRecorder<T>>();
        e->AddZemtSystem(recorder);
        LocalCommandListener<Commands::DiffCounterCommand<T>>::AddListener(world->GetIndex(), recorder.get());
        return recorder;
    }
};

}  // namespace CountersTest
