// The ECS core's hot paths with two small components, at 10k, 100k and 1M
// entities, each beside a raw loop over plain arrays doing the same work:
// create + init + destroy on warm pooled slots, first creation in a fresh
// world, add + remove of one component, dense and 10%-sparse filter walks
// (index loop, range-for, and through the entity's GetComponent), and heap
// bytes per entity (with two components and with none). Every scenario
// checks its result and stops with an error when it is wrong. Times are per
// entity (items_per_second).
#include <malloc.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "commands/CommandBus.h"
#include "core/ecs/ComponentProvider-inl.h"
#include "core/ecs/LargeChunks.h"
#include "core/types/StaticRegistries.h"

// Live heap bytes of the process, for the memory scenario.
namespace {
std::atomic<long long> liveBytes{0};
}  // namespace

void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept {
    if (!p) return;
    liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
// Over-aligned objects (the worlds' entity objects) count the same way.
void* operator new(std::size_t size, std::align_val_t align) {
    const auto alignment = static_cast<std::size_t>(align);
    void* p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (!p) throw std::bad_alloc();
    liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
void operator delete(void* p, std::align_val_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::align_val_t) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { operator delete(p); }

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

// The allocator's live bytes and the large chunks the stores map on their own.
long long HeapBytes() { return liveBytes.load() + static_cast<long long>(LargeChunks::MappedBytes()); }

bool Fail(benchmark::State& state, const std::string& what) {
    state.SkipWithError(what.c_str());
    return false;
}

Entity* MakeMoving(World* w) {
    Entity* e = w->GetEntityFromPool("e");
    e->AddComponent<Position>();
    e->AddComponent<Velocity>();
    return e->Init();
}

// Every entity alive, initialised and holding both components.
bool CheckMoving(benchmark::State& state, const std::vector<Entity*>& entities) {
    for (Entity* e : entities)
        if (!e->IsInited() || !e->GetComponent<Position>() || !e->GetComponent<Velocity>() ||
            !e->GetComponent<Position>()->IsAlive())
            return Fail(state, "an entity lacks a component");
    return true;
}

// The number of live entities in the world besides the built-in ones.
int LiveEntities(World* w) {
    int n = 0;
    for (Entity* e : w->GetEntities())
        if (e && e->IsAlive() && e->IsInited() && e->GetID() == "e") ++n;
    return n;
}

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(10000)->Arg(100000)->Arg(1000000); }

// --- Create + init, then destroy, on warm pooled slots ---

void BM_CreateDestroyWarm(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    Scope scope;
    World* w = scope.world();
    std::vector<Entity*> entities(n);
    auto cycle = [&] {
        for (auto& e : entities) e = MakeMoving(w);
        for (Entity* e : entities) e->Dispose();
        // Two end-of-frame steps bring the slots back.
        w->ProcessDirtyEntities();
        w->ProcessDirtyEntities();
    };
    // Warm the slots and check one cycle.
    for (auto& e : entities) e = MakeMoving(w);
    if (!CheckMoving(state, entities)) return;
    for (Entity* e : entities) e->Dispose();
    w->ProcessDirtyEntities();
    w->ProcessDirtyEntities();
    const int slots = w->EntitiesCount();
    for (auto _ : state) cycle();
    if (LiveEntities(w) != 0) Fail(state, "entities left alive");
    if (w->EntitiesCount() != slots) Fail(state, "pooled slots were not reused");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * n));
}
BENCHMARK(BM_CreateDestroyWarm)->Apply(Sizes)->Unit(benchmark::kMillisecond);

struct RawWorld {
    std::vector<float> px, py, vx, vy;
    std::vector<unsigned char> alive;
    std::vector<int> freeSlots;
    explicit RawWorld(std::size_t n) : px(n), py(n), vx(n), vy(n), alive(n) {
        for (std::size_t i = n; i-- > 0;) freeSlots.push_back(static_cast<int>(i));
    }
    int Create() {
        const int i = freeSlots.back();
        freeSlots.pop_back();
        px[i] = py[i] = 0;
        vx[i] = 1;
        vy[i] = 2;
        alive[i] = 1;
        return i;
    }
    void Destroy(int i) {
        alive[i] = 0;
        freeSlots.push_back(i);
    }
};

void BM_RawCreateDestroyWarm(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    RawWorld raw(n);
    std::vector<int> ids(n);
    for (auto _ : state) {
        for (auto& i : ids) i = raw.Create();
        benchmark::DoNotOptimize(raw.alive.data());
        for (const int i : ids) raw.Destroy(i);
        benchmark::ClobberMemory();
    }
    if (raw.freeSlots.size() != n) Fail(state, "raw slots lost");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * n));
}
BENCHMARK(BM_RawCreateDestroyWarm)->Apply(Sizes)->Unit(benchmark::kMillisecond);

// --- First creation in a fresh world ---

void BM_CreateCold(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<Entity*> entities(n);
    for (auto _ : state) {
        state.PauseTiming();
        {
            auto scope = std::make_unique<Scope>();
            World* w = scope->world();
            state.ResumeTiming();
            for (auto& e : entities) e = MakeMoving(w);
            w->ProcessDirtyEntities();
            state.PauseTiming();
            if (!CheckMoving(state, entities)) break;
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * n));
}
BENCHMARK(BM_CreateCold)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_RawCreateCold(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        RawWorld raw(0);
        for (std::size_t i = 0; i < n; ++i) {
            raw.px.push_back(0);
            raw.py.push_back(0);
            raw.vx.push_back(1);
            raw.vy.push_back(2);
            raw.alive.push_back(1);
        }
        benchmark::DoNotOptimize(raw.alive.data());
        if (raw.alive.size() != n) Fail(state, "raw entities lost");
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * n));
}
BENCHMARK(BM_RawCreateCold)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(4);

// --- Add + remove one component ---

void BM_AddRemove(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    Scope scope;
    World* w = scope.world();
    std::vector<Entity*> entities(n);
    for (auto& e : entities) e = MakeMoving(w);
    w->ProcessDirtyEntities();
    int rounds = 0;
    for (auto _ : state) {
        for (Entity* e : entities) e->GetOrAddComponent<Marker>();
        for (Entity* e : entities) e->RemoveComponent<Marker>();
        w->ProcessDirtyEntities();
        ++rounds;
    }
    // One more round, checked.
    for (Entity* e : entities) e->GetOrAddComponent<Marker>();
    for (Entity* e : entities)
        if (!e->HasComponent<Marker>() || !e->GetComponent<Marker>()->IsAlive())
            return (void)Fail(state, "a marker is missing");
    for (Entity* e : entities) e->RemoveComponent<Marker>();
    for (Entity* e : entities)
        if (e->HasComponent<Marker>()) return (void)Fail(state, "a marker stayed");
    if (!CheckMoving(state, entities)) return;
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * n));
    benchmark::DoNotOptimize(rounds);
}
BENCHMARK(BM_AddRemove)->Apply(Sizes)->Unit(benchmark::kMillisecond);

void BM_RawAddRemove(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<unsigned char> has(n);
    std::vector<int> marker(n);
    for (auto _ : state) {
        for (std::size_t i = 0; i < n; ++i) {
            has[i] = 1;
            marker[i] = 0;
        }
        benchmark::ClobberMemory();
        for (std::size_t i = 0; i < n; ++i) has[i] = 0;
        benchmark::ClobberMemory();
    }
    for (std::size_t i = 0; i < n; ++i)
        if (has[i]) return (void)Fail(state, "raw marker stayed");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * n));
}
BENCHMARK(BM_RawAddRemove)->Apply(Sizes)->Unit(benchmark::kMillisecond);

// --- Filter walks ---

// N entities with a Position; every entity (dense) or every tenth (sparse)
// also has a Velocity, so the filter holds N or N / 10 of them.
struct WalkSetup {
    Scope scope;
    World* w;
    std::vector<Entity*> moving;
    EntitiesFilter* filter;
    WalkSetup(std::size_t n, int every) : w(scope.world()) {
        for (std::size_t i = 0; i < n; ++i) {
            Entity* e = w->GetEntityFromPool("e");
            e->AddComponent<Position>();
            if (i % static_cast<std::size_t>(every) == 0) {
                e->AddComponent<Velocity>();
                moving.push_back(e);
            }
            e->Init();
        }
        w->ProcessDirtyEntities();
        filter = w->GetFilter<Position, Velocity>();
    }
    // Every moving entity moved exactly `rounds` times, the others never.
    bool Check(benchmark::State& state, int rounds) const {
        if (filter->Count() != static_cast<int>(moving.size())) return Fail(state, "filter count is wrong");
        for (Entity* e : moving) {
            const Position* p = e->GetComponent<Position>();
            if (p->x != static_cast<float>(rounds) || p->y != 2.0f * static_cast<float>(rounds))
                return Fail(state, "an entity was not updated exactly once per walk");
        }
        int still = 0;
        for (Entity* e : w->GetEntities())
            if (e && e->GetID() == "e" && !e->HasComponent<Velocity>() && e->GetComponent<Position>()->x == 0) ++still;
        if (still + moving.size() != static_cast<std::size_t>(LiveEntities(w)))
            return Fail(state, "an entity outside the filter moved");
        return true;
    }
};

// Times passes over the walk's entities: `prepare` runs once, untimed, and
// gives the pass, which moves every entity of the filter once.
template <typename Prepare>
void TimeWalk(benchmark::State& state, int every, Prepare prepare) {
    WalkSetup s(static_cast<std::size_t>(state.range(0)), every);
    auto pass = prepare(s);
    int rounds = 0;
    for (auto _ : state) {
        pass();
        benchmark::ClobberMemory();
        ++rounds;
    }
    s.Check(state, rounds);
    state.SetItemsProcessed(state.iterations() * s.filter->Count());
}

void WalkByIndex(benchmark::State& state, int every) {
    TimeWalk(state, every, [](WalkSetup& s) {
        return [&s, &positions = ComponentProvider<Position>::Of(s.w),
                &velocities = ComponentProvider<Velocity>::Of(s.w)] {
            const int* indices = s.filter->Entities();
            const int count = s.filter->Count();
            for (int k = 0; k < count; ++k) {
                Position* p = positions.Get(indices[k]);
                const Velocity* v = velocities.Get(indices[k]);
                p->x += v->dx;
                p->y += v->dy;
            }
        };
    });
}

void WalkRangeFor(benchmark::State& state, int every) {
    TimeWalk(state, every, [](WalkSetup& s) {
        return [&s, &positions = ComponentProvider<Position>::Of(s.w),
                &velocities = ComponentProvider<Velocity>::Of(s.w)] {
            // The walk hands out each entity's slot, so the body reads the
            // entity only if it needs it.
            for (const auto e : *s.filter) {
                Position* p = positions.Get(e.GetIndex());
                const Velocity* v = velocities.Get(e.GetIndex());
                p->x += v->dx;
                p->y += v->dy;
            }
        };
    });
}

// The same range-for through the entity's typed access helpers.
void WalkEntityAccess(benchmark::State& state, int every) {
    TimeWalk(state, every, [](WalkSetup& s) {
        return [&s] {
            for (Entity* e : *s.filter) {
                Position* p = e->GetComponent<Position>();
                const Velocity* v = e->GetComponent<Velocity>();
                p->x += v->dx;
                p->y += v->dy;
            }
        };
    });
}

// Raw: packed arrays of the same data and, for the sparse case, an index
// list of the entities that have both.
void RawWalk(benchmark::State& state, int every) {
    const auto n = static_cast<std::size_t>(state.range(0));
    struct P {
        float x = 0, y = 0;
    };
    struct V {
        float dx = 1, dy = 2;
    };
    std::vector<P> ps(n);
    std::vector<V> vs(n);
    std::vector<int> ids;
    for (std::size_t i = 0; i < n; i += static_cast<std::size_t>(every)) ids.push_back(static_cast<int>(i));
    int rounds = 0;
    for (auto _ : state) {
        for (const int i : ids) {
            ps[i].x += vs[i].dx;
            ps[i].y += vs[i].dy;
        }
        benchmark::ClobberMemory();
        ++rounds;
    }
    for (const int i : ids)
        if (ps[i].x != static_cast<float>(rounds)) return (void)Fail(state, "raw walk missed an entity");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * ids.size()));
}

void BM_DenseWalkIndex(benchmark::State& state) { WalkByIndex(state, 1); }
void BM_DenseWalkRangeFor(benchmark::State& state) { WalkRangeFor(state, 1); }
void BM_DenseWalkEntityAccess(benchmark::State& state) { WalkEntityAccess(state, 1); }
void BM_RawDenseWalk(benchmark::State& state) { RawWalk(state, 1); }
void BM_SparseWalkIndex(benchmark::State& state) { WalkByIndex(state, 10); }
void BM_SparseWalkRangeFor(benchmark::State& state) { WalkRangeFor(state, 10); }
void BM_RawSparseWalk(benchmark::State& state) { RawWalk(state, 10); }
BENCHMARK(BM_DenseWalkIndex)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DenseWalkRangeFor)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DenseWalkEntityAccess)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawDenseWalk)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SparseWalkIndex)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SparseWalkRangeFor)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSparseWalk)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

// --- Memory per entity ---

// Heap bytes that N initialised entities with two components (and their
// filter) add to a world once it has settled, per entity. The entities are
// made on a thread of their own: the components' block pools are per thread
// and keep their chunks for the process, so on this thread, after the
// earlier scenarios, the components would come from chunks already on the
// heap and not count.
void BM_MemoryPerEntity(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    double perEntity = 0;
    for (auto _ : state) {
        Scope scope;
        World* w = scope.world();
        std::vector<Entity*> entities(n);
        EntitiesFilter* filter = nullptr;
        long long before = 0;
        long long after = 0;
        std::thread maker([&] {
            before = HeapBytes();
            for (auto& e : entities) e = MakeMoving(w);
            w->ProcessDirtyEntities();
            filter = w->GetFilter<Position, Velocity>();
            // Half a second of quiet frames: the world gives back the
            // end-of-frame buffers the burst of creations grew, and the
            // unused ends of its large chunks.
            for (int frame = 0; frame < 30; ++frame) w->ProcessDirtyEntities();
            after = HeapBytes();
        });
        maker.join();
        if (filter->Count() != static_cast<int>(n) || !CheckMoving(state, entities)) break;
        perEntity = static_cast<double>(after - before) / static_cast<double>(n);
    }
    state.counters["bytes_per_entity"] = perEntity;
}
BENCHMARK(BM_MemoryPerEntity)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(1);

// The part of those bytes an entity costs with no component at all, and the
// entity object's own size; the rest is the components and their cells.
void BM_MemoryPerBareEntity(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    double perEntity = 0;
    for (auto _ : state) {
        Scope scope;
        World* w = scope.world();
        std::vector<Entity*> entities(n);
        long long before = 0;
        long long after = 0;
        std::thread maker([&] {
            before = HeapBytes();
            for (auto& e : entities) e = w->GetEntityFromPool("e")->Init();
            for (int frame = 0; frame < 31; ++frame) w->ProcessDirtyEntities();
            after = HeapBytes();
        });
        maker.join();
        if (LiveEntities(w) != static_cast<int>(n)) return (void)Fail(state, "an entity is missing");
        perEntity = static_cast<double>(after - before) / static_cast<double>(n);
    }
    state.counters["bytes_per_entity"] = perEntity;
    state.counters["entity_object"] = static_cast<double>(sizeof(Entity));
}
BENCHMARK(BM_MemoryPerBareEntity)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RawMemoryPerEntity(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    double perEntity = 0;
    for (auto _ : state) {
        const long long before = HeapBytes();
        RawWorld raw(n);
        const long long after = HeapBytes();
        if (raw.alive.size() != n) Fail(state, "raw entities lost");
        perEntity = static_cast<double>(after - before) / static_cast<double>(n);
    }
    state.counters["bytes_per_entity"] = perEntity;
}
BENCHMARK(BM_RawMemoryPerEntity)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
