// One frame of a world whose 1,000 entities carry 5,000 systems spread over
// the update modules (priority, default, delta, late, priority-late).
#include <benchmark/benchmark.h>

#include <memory>

#include "commands/CommandBus.h"
#include "core/ecs/BaseSystem.h"
#include "core/ecs/Entity.h"
#include "core/types/StaticRegistries.h"
#include "core/update/GlobalUpdateSystem.h"

namespace {

using namespace ZEMTFramework::Core;

// Gives the update bodies an effect outside themselves. The loop hands it to DoNotOptimize so that
// the increments are not treated as unused.
int sink = 0;

// Here and in the structs below, the second base decides which update call the system receives.
// The bodies are nearly empty, so the time measured is mainly that of reaching them.
struct PrioritySys : BaseSystem, IPriorityUpdatable {
    void InitSystem() override {}
    int GetPriority() const override { return 0; }
    void PriorityUpdateLocal() override { ++sink; }
};
struct DefaultSys : BaseSystem, IUpdatable {
    void InitSystem() override {}
    void UpdateLocal() override { ++sink; }
};
struct DeltaSys : BaseSystem, IUpdatableDelta {
    // Summed per system, so this type writes to its own object instead of the shared counter.
    float total = 0;
    void InitSystem() override {}
    void UpdateLocalDelta(float deltaTime) override { total += deltaTime; }
};
struct LateSys : BaseSystem, ILateUpdatable {
    void InitSystem() override {}
    void UpdateLateLocal() override { ++sink; }
};
struct PriorityLateSys : BaseSystem, IPriorityLateUpdatable {
    void InitSystem() override {}
    int GetPriority() const override { return 1; }
    void PriorityLateUpdateLocal() override { ++sink; }
};

void BM_UpdateFrame(benchmark::State& state) {
    StaticRegistries::ResetAll();
    EntityManager::RecreateInstance();
    World* world = EntityManager::Default();
    // Five new systems for each of 1,000 entities give the 5,000 items counted per frame below.
    // They are added before Init.
    for (int i = 0; i < 1000; ++i) {
        Entity* e = Entity::Get(world, "Bench");
        e->AddZemtSystem(std::make_shared<PrioritySys>());
        e->AddZemtSystem(std::make_shared<DefaultSys>());
        e->AddZemtSystem(std::make_shared<DeltaSys>());
        e->AddZemtSystem(std::make_shared<LateSys>());
        e->AddZemtSystem(std::make_shared<PriorityLateSys>());
        e->Init();
    }
    GlobalUpdateSystem* hub = world->GetGlobalUpdateSystem();
    for (auto _ : state) {
        // One frame in order: the update passes, the late pass, then the two finishing events. The
        // delta is constant, so every iteration gets the same input.
        hub->Update();
        hub->UpdateDelta(0.016f);
        hub->LateUpdate();
        hub->PreFinishUpdate.Invoke();
        hub->FinishUpdate.Invoke();
        benchmark::DoNotOptimize(sink);
    }
    state.SetItemsProcessed(state.iterations() * 5000);
    // Listed in the default module: the 1,000 bench systems plus the world's own.
    state.counters["default"] = hub->DefaultCount();
    // Both counts are read here because the hub comes from the world, which must still exist; the
    // teardown follows.
    state.counters["priority"] = hub->PriorityCount();
    EntityManager::DestroyOwnedInstance();
    StaticRegistries::ResetAll();
}
BENCHMARK(BM_UpdateFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
