// Saving and loading entities through their snapshots, at 10k and 100k
// entities with two saved components (the player's points and a radius): snapshot + encode, and decode + apply into a
// fresh world. Each sits beside a raw floor in the same binary: the same bytes written from, or read into, plain arrays
// with the same MessagePack primitives. The save checks its bytes against the floor's, the load checks every entity it
// built. Times are per entity (items_per_second).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "commands/CommandBus.h"
#include "components/base/PlayerPointsComponent.h"
#include "components/base/RadiusComponent.h"
#include "core/base/Guid.h"
#include "core/base/IndexGenerator.h"
#include "core/ecs/ComponentProvider.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/types/StaticRegistries.h"
#include "serialization/entities/EntitySerializeExtentions.h"
#include "serialization/wire/MessagePackReader.h"
#include "serialization/wire/MessagePackSerializer.h"
#include "serialization/wire/MessagePackWriter.h"

namespace {

using namespace ZEMTFramework::Core;
using Components::PlayerPointsComponent;
using Components::RadiusComponent;
using ZEMTFramework::Serialize::MessagePackReader;
using ZEMTFramework::Serialize::MessagePackSerializer;
using ZEMTFramework::Serialize::MessagePackWriter;

// Gives a benchmark its own entity manager between two registry resets, so that it neither starts
// from an earlier benchmark's registrations nor leaves its own behind. It must be declared before
// the first call that reaches a world.
struct Scope {
    Scope() {
        StaticRegistries::ResetAll();
        manager = std::make_unique<EntityManager>(2);
    }
    ~Scope() {
        // Released by hand because members are destroyed only after the destructor's body: left to
        // itself, the manager would go after the registries had been reset.
        manager.reset();
        EntityManager::DestroyOwnedInstance();
        StaticRegistries::ResetAll();
    }
    std::unique_ptr<EntityManager> manager;
};

// Returns false so that CheckLoaded can report and return in one statement. The benchmarks
// themselves return void and cast the result away.
bool Fail(benchmark::State& state, const std::string& what) {
    state.SkipWithError(what.c_str());
    return false;
}

// The values the entities hold, as plain arrays.
struct Plain {
    // The three arrays run in parallel: index i in each of them describes the same entity.
    std::vector<Guid> guids;
    std::vector<int> points;
    std::vector<float> radii;
    explicit Plain(std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            guids.push_back(Guid::NewGuid());
            // Entity 15 gets 105 points and a radius of 2.5. The largest value, 99,999 * 7 =
            // 699,993, fits an int easily, and the radii are halves that a float holds exactly, so
            // they can be compared with ==.
            points.push_back(static_cast<int>(i * 7));
            radii.push_back(0.5f + static_cast<float>(i % 13));
        }
    }
};

// Builds one live entity for each index of plain and returns them in that order. The order matters
// because the save is compared byte for byte with RawEncode, which walks the same arrays.
std::vector<Entity*> MakeSaved(World* world, const Plain& plain) {
    std::vector<Entity*> entities;
    entities.reserve(plain.guids.size());
    for (std::size_t i = 0; i < plain.guids.size(); ++i) {
        Entity* e = world->GetEntityFromPool("saved");
        // Points first, then radius: RawEncode writes the two components in this order too, and
        // the comparison of the bytes relies on it.
        StandartEntitiesExtentions::AddComponent<PlayerPointsComponent>(e)->SetValue(plain.points[i]);
        StandartEntitiesExtentions::AddComponent<RadiusComponent>(e)->Radius = plain.radii[i];
        // The guid from plain is set before Init, so the entity is initialised under the identity
        // that the expected bytes contain.
        e->SetGuid(plain.guids[i]);
        entities.push_back(e->Init());
    }
    // Run once after the whole batch, before any timing starts, so the save loop does not begin
    // with this work pending.
    world->ProcessDirtyEntities();
    return entities;
}

// The floor's writer: the wire form of a list of entity snapshots (systems,
// components, guid; each component as type, hash, record bytes, owner,
// self-sync flag), straight from the plain arrays.
std::vector<std::uint8_t> RawEncode(const Plain& plain) {
    // Looked up once, outside the loop, so the floor does not pay for a lookup per entity.
    const int pointsHash = IndexGenerator::GetIndexForType<PlayerPointsComponent>();
    const int radiusHash = IndexGenerator::GetIndexForType<RadiusComponent>();
    MessagePackWriter out(64);
    // A scratch buffer reused for every component. The lambda below reads it by reference, so it
    // must be cleared and filled before each call, or the previous component's bytes would be
    // written again.
    MessagePackWriter record(16);
    out.WriteArrayHeader(static_cast<std::uint32_t>(plain.guids.size()));
    // Writes one component around whatever record holds at that moment. The header's 5 must match
    // the number of writes that follow it, since a MessagePack array carries its length in front.
    auto component = [&](int hash, const Guid& owner) {
        out.WriteArrayHeader(5);
        out.Write(std::int32_t{0});
        out.Write(std::int32_t{hash});
        out.WriteBytes(record.Bytes());
        out.Write(owner);
        out.Write(false);
    };
    for (std::size_t i = 0; i < plain.guids.size(); ++i) {
        out.WriteArrayHeader(3);
        out.WriteArrayHeader(0);
        out.WriteArrayHeader(2);
        record.Clear();
        record.WriteArrayHeader(1);
        // The record is an array of one field. It is encoded on its own and then embedded as a
        // byte string, which is why reading it back takes a second reader.
        record.Write(std::int32_t{plain.points[i]});
        component(pointsHash, plain.guids[i]);
        record.Clear();
        record.WriteArrayHeader(1);
        record.Write(plain.radii[i]);
        component(radiusHash, plain.guids[i]);
        // The entity's own guid comes last. With the owner field of both components, each guid is
        // written three times per entity.
        out.Write(plain.guids[i]);
    }
    return out.TakeBytes();
}

// Shared by all four benchmarks, so each one and its floor run at the same sizes.
void SaveSizes(benchmark::internal::Benchmark* b) { b->Arg(10000)->Arg(100000); }

void BM_SaveSnapshotEncode(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    Scope scope;
    const Plain plain(n);
    const std::vector<Entity*> entities = MakeSaved(EntityManager::Default(), plain);
    // Built once before the loop, from the same arrays that filled the entities.
    const std::vector<std::uint8_t> expected = RawEncode(plain);
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Both halves of a save are timed: taking the snapshots from the live entities and
        // encoding them.
        const auto records = EntitySerializeExtentions::GetEntityResolvers(entities);
        auto encoded = MessagePackSerializer::Serialize(records);
        // Kept outside the loop's scope because encoded is gone by the time the counter is filled
        // in.
        bytes = encoded.size();
        if (encoded != expected) return (void)Fail(state, "the save's bytes differ from the plain encoding");
        benchmark::DoNotOptimize(encoded.data());
    }
    state.counters["bytes_per_entity"] = static_cast<double>(bytes) / static_cast<double>(n);
    // Counts entities, not saves: 10 iterations at 10,000 entities report 100,000 items.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * n));
}
BENCHMARK(BM_SaveSnapshotEncode)->Apply(SaveSizes)->Unit(benchmark::kMillisecond);

void BM_RawSaveEncode(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    // Works on plain arrays alone and creates no entities, so it needs no Scope.
    const Plain plain(n);
    for (auto _ : state) {
        auto encoded = RawEncode(plain);
        benchmark::DoNotOptimize(encoded.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * n));
}
BENCHMARK(BM_RawSaveEncode)->Apply(SaveSizes)->Unit(benchmark::kMillisecond);

// Every loaded entity carries its guid and both values.
bool CheckLoaded(benchmark::State& state, const std::vector<Entity*>& loaded, const Plain& plain) {
    // Checked first, because the loop below uses the index of a loaded entity to read the plain
    // arrays.
    if (loaded.size() != plain.guids.size()) return Fail(state, "the load built the wrong number of entities");
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        Entity* e = loaded[i];
        auto* points = StandartEntitiesExtentions::GetComponent<PlayerPointsComponent>(e);
        auto* radius = StandartEntitiesExtentions::GetComponent<RadiusComponent>(e);
        if (!e || e->GetGUID() != plain.guids[i] || !points || points->GetValue() != plain.points[i] || !radius ||
            radius->Radius != plain.radii[i])
            return Fail(state, "a loaded entity lacks its guid or a value");
    }
    return true;
}

void BM_LoadDecodeApply(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    Scope scope;
    const Plain plain(n);
    // The input comes from the floor's writer, not from a save, so this benchmark needs no source
    // entities and reads the same layout as BM_RawLoadDecode.
    const std::vector<std::uint8_t> bytes = RawEncode(plain);
    // The same world index is passed to GetEntitiesFromResolvers below, so this is the world to
    // clear up after each iteration.
    World* into = EntityManager::GetWorld(1);
    for (auto _ : state) {
        const auto records = MessagePackSerializer::Deserialize<std::vector<EntityResolver>>(bytes);
        auto loaded = EntitySerializeExtentions::GetEntitiesFromResolvers(records, 1);
        // Initialising the entities counts as part of the load and stays inside the timing.
        for (Entity* e : loaded) e->Init();
        // The check and the disposal below are left out of the timing.
        state.PauseTiming();
        // The check has already marked the run as failed, so leaving the loop is enough.
        if (!CheckLoaded(state, loaded, plain)) break;
        // The next iteration loads the same guids again, so this batch is disposed of and the
        // world processed before the clock resumes.
        for (Entity* e : loaded) e->Dispose();
        into->ProcessDirtyEntities();
        into->ProcessDirtyEntities();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * n));
}
BENCHMARK(BM_LoadDecodeApply)->Apply(SaveSizes)->Unit(benchmark::kMillisecond);

void BM_RawLoadDecode(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const Plain plain(n);
    const std::vector<std::uint8_t> bytes = RawEncode(plain);
    for (auto _ : state) {
        // Declared inside the loop, so every iteration starts from empty arrays and pays for their
        // memory, as a load into fresh storage would.
        std::vector<Guid> guids;
        std::vector<int> points;
        std::vector<float> radii;
        MessagePackReader in(bytes);
        const std::uint32_t count = in.ReadArrayHeader();
        guids.reserve(count);
        points.reserve(count);
        radii.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            // The reads follow RawEncode's writes one for one. Values that are not needed are
            // still read, because the reader moves forward only by consuming them and would
            // otherwise take the next field for the wrong one.
            in.ReadArrayHeader();
            in.Skip();  // no systems
            const std::uint32_t components = in.ReadArrayHeader();
            for (std::uint32_t c = 0; c < components; ++c) {
                in.ReadArrayHeader();
                in.ReadInt32();
                const int hash = in.ReadInt32();
                const auto record = in.ReadBytes();
                MessagePackReader fields(*record);
                fields.ReadArrayHeader();
                // The input holds only two component types, so whatever is not points must be the
                // radius.
                if (hash == IndexGenerator::GetIndexForType<PlayerPointsComponent>())
                    points.push_back(fields.ReadInt32());
                else radii.push_back(fields.ReadSingle());
                // The owner and the self-sync flag, read only to reach the next component.
                in.ReadGuid();
                in.ReadBoolean();
            }
            guids.push_back(in.ReadGuid());
        }
        // Entities are read in the order they were written, so whole arrays can be compared.
        if (guids != plain.guids || points != plain.points || radii != plain.radii)
            return (void)Fail(state, "the raw load lost a value");
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * n));
}
BENCHMARK(BM_RawLoadDecode)->Apply(SaveSizes)->Unit(benchmark::kMillisecond);

}  // namespace
