// Entity churn, component churn and filter iteration over the ECS core.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include "commands/CommandBus.h"
#include "core/ecs/StaticRegistries.h"

namespace {

using namespace ZEMTFramework::Core;

struct Position : BaseComponent {
    float x = 0, y = 0;
};
struct Velocity : BaseComponent {
    float dx = 1, dy = 2;
};
struct Marker : BaseComponent {};

// A fresh manager per benchmark run.
struct Scope {
    Scope() {
        StaticRegistries::ResetAll();
        manager = std::make_unique<EntityManager>(1);
    }
    ~Scope() {
        manager.reset();
        StaticRegistries::ResetAll();
    }
    std::unique_ptr<EntityManager> manager;
    World* world() const { return EntityManager::Default(); }
};

void BM_CreateInitDestroy100k(benchmark::State& state) {
    Scope scope;
    World* w = scope.world();
    std::vector<Entity*> entities(100000);
    for (auto _ : state) {
        for (auto& e : entities) {
            e = w->GetEntityFromPool("e");
            e->AddComponent<Position>();
            e->AddComponent<Velocity>();
            e->Init();
        }
        for (Entity* e : entities) e->Dispose();
        // Two end-of-frame steps bring the slots back.
        w->ProcessDirtyEntities();
        w->ProcessDirtyEntities();
    }
    state.SetItemsProcessed(state.iterations() * entities.size());
}
BENCHMARK(BM_CreateInitDestroy100k)->Unit(benchmark::kMillisecond);

void BM_AddRemoveComponent100k(benchmark::State& state) {
    Scope scope;
    World* w = scope.world();
    std::vector<Entity*> entities(100000);
    for (auto& e : entities) e = w->GetEntityFromPool("e")->Init();
    w->ProcessDirtyEntities();
    for (auto _ : state) {
        for (Entity* e : entities) e->GetOrAddComponent<Marker>();
        for (Entity* e : entities) e->RemoveComponent<Marker>();
        w->ProcessDirtyEntities();
    }
    state.SetItemsProcessed(state.iterations() * entities.size());
}
BENCHMARK(BM_AddRemoveComponent100k)->Unit(benchmark::kMillisecond);

constexpr int kIterated = 1000000;

void BM_FilterIterate1M(benchmark::State& state) {
    Scope scope;
    World* w = scope.world();
    for (int i = 0; i < state.range(0); ++i) {
        Entity* e = w->GetEntityFromPool("e");
        e->AddComponent<Position>();
        e->AddComponent<Velocity>();
        e->Init();
    }
    EntitiesFilter* filter = w->GetFilter<Position, Velocity>();
    auto& positions = ComponentProvider<Position>::Of(w);
    auto& velocities = ComponentProvider<Velocity>::Of(w);
    for (auto _ : state) {
        for (Entity* e : *filter) {
            Position* p = positions.Get(e->GetIndex());
            const Velocity* v = velocities.Get(e->GetIndex());
            p->x += v->dx;
            p->y += v->dy;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * filter->Count());
}
BENCHMARK(BM_FilterIterate1M)->Arg(10000)->Arg(kIterated)->Unit(benchmark::kMicrosecond);

// The same loop over the filter's index array (what a system does when it
// needs the stores and not the entity).
void BM_FilterIndicesIterate1M(benchmark::State& state) {
    Scope scope;
    World* w = scope.world();
    for (int i = 0; i < state.range(0); ++i) {
        Entity* e = w->GetEntityFromPool("e");
        e->AddComponent<Position>();
        e->AddComponent<Velocity>();
        e->Init();
    }
    EntitiesFilter* filter = w->GetFilter<Position, Velocity>();
    auto& positions = ComponentProvider<Position>::Of(w);
    auto& velocities = ComponentProvider<Velocity>::Of(w);
    for (auto _ : state) {
        const int* indices = filter->Entities();
        const int count = filter->Count();
        for (int k = 0; k < count; ++k) {
            Position* p = positions.Get(indices[k]);
            const Velocity* v = velocities.Get(indices[k]);
            p->x += v->dx;
            p->y += v->dy;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * filter->Count());
}
BENCHMARK(BM_FilterIndicesIterate1M)->Arg(10000)->Arg(kIterated)->Unit(benchmark::kMicrosecond);

// The same loop through the entity's typed access helpers.
void BM_FilterIterate1MEntityAccess(benchmark::State& state) {
    Scope scope;
    World* w = scope.world();
    for (int i = 0; i < state.range(0); ++i) {
        Entity* e = w->GetEntityFromPool("e");
        e->AddComponent<Position>();
        e->AddComponent<Velocity>();
        e->Init();
    }
    EntitiesFilter* filter = w->GetFilter<Position, Velocity>();
    for (auto _ : state) {
        for (Entity* e : *filter) {
            Position* p = e->GetComponent<Position>();
            const Velocity* v = e->GetComponent<Velocity>();
            p->x += v->dx;
            p->y += v->dy;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * filter->Count());
}
BENCHMARK(BM_FilterIterate1MEntityAccess)->Arg(10000)->Arg(kIterated)->Unit(benchmark::kMicrosecond);

// The baseline: a plain vector of pointer pairs to the same kind of objects.
void BM_PlainVectorIterate1M(benchmark::State& state) {
    std::vector<std::shared_ptr<Position>> ps;
    std::vector<std::shared_ptr<Velocity>> vs;
    std::vector<std::pair<Position*, Velocity*>> pairs;
    for (int i = 0; i < state.range(0); ++i) {
        ps.push_back(std::make_shared<Position>());
        vs.push_back(std::make_shared<Velocity>());
        pairs.emplace_back(ps.back().get(), vs.back().get());
    }
    for (auto _ : state) {
        for (auto& [p, v] : pairs) {
            p->x += v->dx;
            p->y += v->dy;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * pairs.size());
}
BENCHMARK(BM_PlainVectorIterate1M)->Arg(10000)->Arg(kIterated)->Unit(benchmark::kMicrosecond);

}  // namespace
