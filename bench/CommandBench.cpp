// Delivering one global command to 1,000 reacting systems, each on its own
// entity, beside the same virtual calls over a plain vector of the systems.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "commands/CommandBus.h"
#include "commands/bus/EntityManagerCommand.h"
#include "core/ecs/BaseSystem.h"
#include "core/ecs/Entity.h"

// Outside an anonymous namespace and in two kinds, so that the compiler
// cannot turn the reactions into direct calls in either loop.
namespace CommandBench {

using namespace ZEMTFramework::Core;

struct Tick : IGlobalCommand {
    int Value = 1;
};
struct Nudge : ICommand {
    int Value = 1;
};

class Counter : public BaseSystem, public IReactGlobalCommand<Tick>, public IReactCommand<Nudge> {
public:
    void InitSystem() override {}
    void CommandGlobalReact(const Tick& command) override { total += command.Value; }
    void CommandReact(const Nudge& command) override { total += command.Value; }
    long total = 0;
};

class DoubleCounter : public Counter {
public:
    void CommandGlobalReact(const Tick& command) override { total += 2 * command.Value; }
};

}  // namespace CommandBench

namespace {

using namespace CommandBench;

// `systems` reactors on `owners` entities. An entity holds one system of a
// type, so with fewer owners than systems the rest only name their owner.
struct Scene {
    explicit Scene(int systems, int owners = 0) {
        if (owners <= 0) owners = systems;
        EntityManager::RecreateInstance();
        world = EntityManager::Default();
        for (int i = 0; i < owners; ++i) {
            Entity* e = Entity::Get(world, "Bench");
            e->Init();
            entities.push_back(e);
        }
        for (int i = 0; i < systems; ++i) {
            Entity* e = entities[static_cast<std::size_t>(i % owners)];
            std::shared_ptr<Counter> c = i % 2 ? std::make_shared<DoubleCounter>() : std::make_shared<Counter>();
            if (i < owners) e->AddZemtSystem(c);
            else c->SetOwner(e);
            world->AddGlobalReactCommand<Tick>(c.get());
            LocalCommandListener<Nudge>::AddListener(world->GetIndex(), c.get());
            counters.push_back(c);
            plain.push_back(c.get());
        }
    }
    ~Scene() {
        counters.clear();
        EntityManager::DestroyOwnedInstance();
    }

    World* world = nullptr;
    std::vector<std::shared_ptr<Counter>> counters;
    std::vector<IReactGlobalCommand<Tick>*> plain;
    std::vector<Entity*> entities;
};

void BM_WorldCommandTo1000Systems(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    const Tick tick{};
    for (auto _ : state) {
        scene.world->Command(tick);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WorldCommandTo1000Systems)->Arg(1000);

// The same 1,000 systems on 10 entities: the owner tests hit warm entities.
void BM_WorldCommandTo1000SystemsOn10Entities(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), 10);
    const Tick tick{};
    for (auto _ : state) {
        scene.world->Command(tick);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WorldCommandTo1000SystemsOn10Entities)->Arg(1000);

void BM_PlainVirtualCallsTo1000Systems(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    const Tick tick{};
    for (auto _ : state) {
        for (IReactGlobalCommand<Tick>* r : scene.plain) r->CommandGlobalReact(tick);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainVirtualCallsTo1000Systems)->Arg(1000);

// One local command to each of the 1,000 entities (one reactor each).
void BM_EntityCommandTo1000Entities(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    const Nudge nudge{};
    for (auto _ : state) {
        for (Entity* e : scene.entities) e->Command(nudge);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EntityCommandTo1000Entities)->Arg(1000);

}  // namespace
