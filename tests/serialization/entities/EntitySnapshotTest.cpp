// Entity snapshots: taking them, rebuilding, copying, loading and moving
// entities between worlds.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "DunroFramework/states/GameFlowLinks.h"
#include "components/base/ActorChildrenComponents.h"
#include "components/base/PlayerPointsComponent.h"
#include "components/base/SoundVolumeComponent.h"
#include "components/presentation/CameraComponents.h"
#include "components/view/ActorViewSystems.h"
#include "components/view/PoolableViewsProviderComponent.h"
#include "core/base/IndexGenerator.h"
#include "core/bridge/ActorProviderComponent.h"
#include "core/ecs/BaseSystem.h"
#include "core/ecs/ComponentProvider-inl.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/types/ActorContainerID.h"
#include "core/types/INotCore.h"
#include "core/types/TypesMap.h"
#include "game/ads/AdsSdkComponents.h"
#include "game/sound/LegacyVolumeSystem.h"
#include "game/sound/SoundComponents.h"
#include "game/states/SdkBootComponents.h"
#include "serialization/entities/EntitySerializeExtentions.h"
#include "serialization/entities/ResolversMap.h"
#include "serialization/wire/MessagePackSerializer.h"
#include "support/SerializationTestSupport.h"
#include "ui/system/UISystem.h"

using namespace ZEMTFramework::Core;
using Components::PlayerPointsComponent;
using Components::SoundVolumeComponent;

namespace {

// Carries the INotCore marker, so a snapshot must leave it out completely.
struct NotCoreTestComponent : BaseComponent, INotCore {};
// A core component with no record registered for it. It still takes a place in the snapshot, as an
// empty container.
struct UnrecordedTestComponent : BaseComponent {};

struct SnapshotTestSystem : BaseSystem {
    void InitSystem() override {}
};
struct NotCoreTestSystem : BaseSystem, INotCore {
    void InitSystem() override {}
};

// Gives each test a world plus a system factory that knows a single type. Tests build a source
// entity with MakeSource, take an EntityResolver from it and rebuild or load that elsewhere,
// mostly in world 1, reading the result back through Points.
class EntitySnapshotTest : public SerializationTest::WithWorld {
protected:
    void SetUp() override {
        WithWorld::SetUp();
        // Rebuilding turns a container's type hash into a system through this factory. Returning
        // null for other hashes is what lets the tests exercise unknown system types.
        ResolversMap::SetSystemFactory([](int hash) -> std::shared_ptr<ISystem> {
            if (hash == IndexGenerator::GetIndexForType<SnapshotTestSystem>())
                return std::make_shared<SnapshotTestSystem>();
            return nullptr;
        });
    }
    void TearDown() override {
        // The factory is static state, so it is cleared before the world goes down; otherwise it
        // would stay in place for the fixtures that follow.
        ResolversMap::SetSystemFactory(nullptr);
        WithWorld::TearDown();
    }

    // An entity named "Source" built from container "Crate", with 42 points.
    Entity* MakeSource(World* world = EntityManager::Default()) {
        // The entity's id is "Source" while its container id is "Crate". The difference lets later
        // tests tell whether a new entity was named from the entity or from its container.
        Entity* e = Entity::Get(world, "Source");
        StandartEntitiesExtentions::AddComponent(e, std::make_shared<ActorContainerID>("Crate"));
        StandartEntitiesExtentions::AddComponent<PlayerPointsComponent>(e)->SetValue(42);
        e->AddZemtSystem(std::make_shared<SnapshotTestSystem>());
        return e;
    }

    // Returns -1 when the component is missing. Both the mask and the pointer are checked, so an
    // entity on which the two disagree also gives -1.
    static int Points(Entity* e) {
        auto* p = StandartEntitiesExtentions::GetComponent<PlayerPointsComponent>(e);
        return e->HasComponent<PlayerPointsComponent>() && p ? p->GetValue() : -1;
    }
};

TEST_F(EntitySnapshotTest, SnapshotHoldsCoreComponentsAndSystemsOnly) {
    Entity* e = MakeSource();
    StandartEntitiesExtentions::AddComponent<NotCoreTestComponent>(e);
    StandartEntitiesExtentions::AddComponent<UnrecordedTestComponent>(e);
    e->AddZemtSystem(std::make_shared<NotCoreTestSystem>());

    const EntityResolver snapshot = EntityResolver{}.GetEntityResolver(*e);
    EXPECT_EQ(snapshot.Guid, e->GetGUID());
    ASSERT_TRUE(snapshot.Components && snapshot.Systems);
    // Four components were added to this entity: the INotCore one leaves no container at all, the
    // one without a record leaves an empty one.
    ASSERT_EQ(snapshot.Components->size(), 3u);  // id, points, and the inert all-zero container
    EXPECT_EQ((*snapshot.Components)[2], ResolverDataContainer{});
    ASSERT_EQ(snapshot.Systems->size(), 1u);
    const ResolverDataContainer& system = (*snapshot.Systems)[0];
    EXPECT_EQ(system.Type, 1);
    EXPECT_EQ(system.TypeHashCode, IndexGenerator::GetIndexForType<SnapshotTestSystem>());
    EXPECT_EQ(system.EntityGuid, e->GetGUID());
    // A system travels as its type and owner only; whatever state it held is not saved.
    EXPECT_FALSE(system.Data.has_value());
}

TEST_F(EntitySnapshotTest, ActorSideComponentsAndSystemsStayOutOfTheSnapshot) {
    Entity* e = MakeSource();
    StandartEntitiesExtentions::AddComponent<Components::ActorChildsProviderComponent>(e);
    StandartEntitiesExtentions::AddComponent<Components::ChildActorsHolderComponent>(e);
    StandartEntitiesExtentions::AddComponent<Components::NavMeshAgentComponent>(e);
    StandartEntitiesExtentions::AddComponent<Components::PoolableViewsProviderComponent>(e);
    StandartEntitiesExtentions::AddComponent<Components::CameraTagComponent>(e);
    StandartEntitiesExtentions::AddComponent<EngineTransformComponent>(e);
    e->AddZemtSystem(std::make_shared<Components::ActorAfterViewSystem>());
    e->AddZemtSystem(std::make_shared<Components::InitChildActorsSystem>());
    e->AddZemtSystem(std::make_shared<Components::InjectComponentsFromActorSystem>());
    e->AddZemtSystem(std::make_shared<ZEMTFramework::Engine::AdditionalCanvasesSystem>());

    const EntityResolver snapshot = EntityResolver{}.GetEntityResolver(*e);
    ASSERT_TRUE(snapshot.Components && snapshot.Systems);
    std::vector<int> components;
    for (const ResolverDataContainer& c : *snapshot.Components) components.push_back(c.TypeHashCode);
    // Compared as a vector, so the order in which the components were added is checked along with
    // their types.
    EXPECT_EQ(components, (std::vector<int>{IndexGenerator::GetIndexForType<ActorContainerID>(),
                                            IndexGenerator::GetIndexForType<PlayerPointsComponent>()}));
    ASSERT_EQ(snapshot.Systems->size(), 1u);
    EXPECT_EQ((*snapshot.Systems)[0].TypeHashCode, IndexGenerator::GetIndexForType<SnapshotTestSystem>());

    // Rebuilt, the entity has its core part only.
    Entity* rebuilt = EntitySerializeExtentions::GetEntityFromResolver(snapshot, 1, true);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(Points(rebuilt), 42);
    EXPECT_FALSE(rebuilt->HasComponent<Components::NavMeshAgentComponent>());
    EXPECT_FALSE(rebuilt->HasComponent<EngineTransformComponent>());
    // Five systems were attached to the source, and only the core one returns.
    EXPECT_EQ(rebuilt->GetSystems().size(), 1u);
}

// The registered components whose state comes from content or the run, never
// from a save: they have no record.
template <class... T>
std::vector<std::shared_ptr<IComponent>> MakeUnsavedSnapshotComponents() {
    // Every call makes new instances. Callers that ask for the list twice can match the two
    // results by type hash but not by pointer.
    return {std::make_shared<T>()...};
}
std::vector<std::shared_ptr<IComponent>> UnsavedSnapshotComponents() {
    using namespace Components;
    return MakeUnsavedSnapshotComponents<
        AdsManagerTagComponent, AppLovinInfoComponent, CustomVolumeSoundsHolderComponent, DescriptionsLibraryComponent,
        LegacyLevelInProgressStateComponent, LegacyMainMenuStateComponent, LegacyVolumeComponent,
        LegacyWinStateComponent, LoadingRemoteConfigInfoComponent>();
}

TEST_F(EntitySnapshotTest, ComponentsWithoutARecordTravelAsEmptyContainersAndAreDropped) {
    Entity* e = MakeSource();
    // Added ahead of the others so that it can hold a non-default value. The mask check in the
    // loop below then skips the type and leaves this instance in place.
    auto* winState = StandartEntitiesExtentions::AddComponent<Components::LegacyWinStateComponent>(e);
    winState->rewardAmount = 7;  // state it holds must not leak into any container
    for (const auto& c : UnsavedSnapshotComponents())
        if (!e->ContainsMask(c->GetTypeHashCode())) StandartEntitiesExtentions::AddComponent(e, c);
    for (const auto& c : UnsavedSnapshotComponents()) {
        // Registered, yet without a resolver: together the two checks separate a type that has no
        // record from one the map has never heard of.
        ASSERT_TRUE(TypesMap::ContainsComponent(c->GetTypeHashCode())) << "a registered type";
        EXPECT_FALSE(ResolversMap::HasResolver(c->GetTypeHashCode()));
    }
    // Counts the containers equal to a default-constructed one, which is how a component without a
    // record is packed. Any leaked state, such as the reward of 7, would break the equality and
    // lower the count.
    auto zeros = [](const std::vector<ResolverDataContainer>& list) {
        return std::count(list.begin(), list.end(), ResolverDataContainer{});
    };

    // The snapshot: id and points, and nine inert containers.
    const EntityResolver snapshot = EntityResolver{}.GetEntityResolver(*e);
    ASSERT_TRUE(snapshot.Components);
    // The id and the points make 2, and the 9 types without a record bring it to 11.
    EXPECT_EQ(snapshot.Components->size(), 11u);
    EXPECT_EQ(zeros(*snapshot.Components), 9);

    // The player save packs each component the same way, with no systems and no guid.
    EntityResolver save;
    // Components is an optional list, so it has to be created before anything is pushed. Systems
    // stays absent here.
    save.Components.emplace();
    for (IComponent* c : e->GetComponentsByType<IComponent>())
        save.Components->push_back(EntityManager::GetResolversMap()->GetComponentContainer(*c));
    const auto bytes = ZEMTFramework::Serialize::MessagePackSerializer::Serialize(save);
    const auto loaded = ZEMTFramework::Serialize::MessagePackSerializer::Deserialize<EntityResolver>(bytes);
    ASSERT_TRUE(loaded.Components);
    EXPECT_EQ(zeros(*loaded.Components), 9);

    // Rebuilt from either, and loaded onto a plain entity, none of the nine comes back.
    Entity* rebuilt = EntitySerializeExtentions::GetEntityFromResolver(snapshot, 1, true);
    Entity* fromSave = Entity::Get(EntityManager::Default(), "FromSave");
    // The empty containers are passed in like the rest; the loader has to ignore them without
    // failing.
    for (const auto& container : *loaded.Components)
        EntityManager::GetResolversMap()->LoadComponentFromContainer(container, *fromSave, false);
    // Both routes are held to the same result: the points arrive and none of the nine types does.
    for (Entity* out : {rebuilt, fromSave}) {
        EXPECT_EQ(Points(out), 42);
        for (const auto& c : UnsavedSnapshotComponents())
            EXPECT_FALSE(out->ContainsMask(c->GetTypeHashCode())) << c->GetTypeHashCode();
    }
}

TEST_F(EntitySnapshotTest, RebuildKeepsTheRecordsGuidAndNamesTheEntity) {
    Entity* source = MakeSource();
    const EntityResolver snapshot = EntityResolver{}.GetEntityResolver(*source);
    Entity* rebuilt = EntitySerializeExtentions::GetEntityFromResolver(snapshot, 1, true);
    EXPECT_NE(rebuilt, source);
    // Source and copy live in different worlds with the same GUID, so a GUID identifies an entity
    // only within its world.
    EXPECT_EQ(rebuilt->GetWorld(), EntityManager::Worlds()[1].get());
    EXPECT_EQ(rebuilt->GetGUID(), source->GetGUID());
    // The name comes from the ActorContainerID in the snapshot. The source's own id, "Source", is
    // not carried over.
    EXPECT_EQ(rebuilt->GetID(), "Crate");
    EXPECT_EQ(Points(rebuilt), 42);
    ASSERT_EQ(rebuilt->GetSystems().size(), 1u);
    // The system is a new instance, so its owner has to be set to the rebuilt entity.
    EXPECT_EQ(rebuilt->GetSystems()[0]->GetOwner(), rebuilt);
    // Rebuilding stops short of initialisation; that step is left to the caller.
    EXPECT_FALSE(rebuilt->IsInited());

    // Without an ActorContainerID the guid text names it.
    EntityResolver anonymous;
    // The lists are present but empty, unlike those of a default record, where they are absent.
    anonymous.Components = std::vector<ResolverDataContainer>{};
    anonymous.Systems = std::vector<ResolverDataContainer>{};
    Entity* unnamed = EntityManager::GetResolversMap()->GetEntityFromResolver(anonymous, 0);
    EXPECT_EQ(unnamed->GetID(), "00000000-0000-0000-0000-000000000000");
}

// An entity holds a few components in place and more beyond; the rebuild
// keeps snapshot order either way (the last of a type wins) and finds its name
// anywhere in the list.
TEST_F(EntitySnapshotTest, ARebuildOfManyComponentsKeepsTheirOrderAndFindsTheNameLast) {
    ResolversMap& map = *EntityManager::GetResolversMap();
    EntityResolver snapshot;
    snapshot.Guid = Guid::NewGuid();
    snapshot.Components.emplace();
    // Twelve containers of one type with values 1 to 12. Each later one replaces the earlier, so
    // 12 is the value expected at the end.
    for (int value = 1; value <= 12; ++value) {
        PlayerPointsComponent points;
        points.SetValue(value);
        snapshot.Components->push_back(map.GetComponentContainer(points));
    }
    ActorContainerID id("Crate");
    // The name is placed after all the points, so a rebuild that looked only at the first
    // container would miss it.
    snapshot.Components->push_back(map.GetComponentContainer(id));

    Entity* rebuilt = EntitySerializeExtentions::GetEntityFromResolver(snapshot, 1, true);
    EXPECT_EQ(rebuilt->GetID(), "Crate");
    EXPECT_EQ(rebuilt->GetGUID(), snapshot.Guid);
    EXPECT_EQ(Points(rebuilt), 12);
    // Counted by type: the twelve point containers collapse into one component, and the id is the
    // other.
    EXPECT_EQ(rebuilt->GetComponents().Count(), 2);
}

// A damaged container fails the rebuild before any entity is taken.
TEST_F(EntitySnapshotTest, ADamagedContainerFailsTheRebuildBeforeItTakesAnEntity) {
    EntityResolver snapshot = EntityResolver{}.GetEntityResolver(*MakeSource());
    // A copy of the last container keeps the type hash of a component that has a record, so the
    // map gets as far as decoding its data.
    ResolverDataContainer damaged = snapshot.Components->back();
    // 0xC1 is the one type byte the MessagePack format leaves unused, so decoding has to fail on
    // it.
    damaged.Data = std::vector<std::uint8_t>{0x91, 0xC1};
    // The damaged container goes behind the good ones. A rebuild that took an entity first and
    // decoded one container at a time would already have left a half-filled entity behind.
    snapshot.Components->push_back(damaged);
    World* target = EntityManager::Worlds()[1].get();
    // Counts the usable entities of world 1. The list may contain null, dead or disposed entries,
    // so each of these is filtered out.
    const auto live = [&] {
        int n = 0;
        for (Entity* e : target->GetEntities())
            if (e && e->IsAlive() && !e->IsDisposed()) ++n;
        return n;
    };
    const int before = live();
    EXPECT_THROW(EntitySerializeExtentions::GetEntityFromResolver(snapshot, 1, true),
                 ZEMTFramework::Serialize::MessagePackSerializationException);
    EXPECT_EQ(live(), before);
}

// A plain entity's GUID travels whether or not anything read it before the
// snapshot; the entity rebuilt from the bytes answers to it, also in a slot
// whose last use had a GUID of its own.
TEST_F(EntitySnapshotTest, AGuidSurvivesTheRoundTripThroughBytes) {
    const Guid fixed = Guid::Parse("3f2b8c1e-5d4a-4e6b-9a7c-1b2d3e4f5a6b");
    // One way a source can come by its GUID: set holds a value to assign, or nothing to keep its
    // own, and readFirst asks for the GUID before the snapshot is taken.
    struct Case {
        const char* name;
        std::optional<Guid> set;
        bool readFirst;
    };
    // The last row assigns an empty GUID explicitly. It must stay empty through the trip and not
    // be replaced by a generated one.
    const Case cases[] = {
        {"never read", std::nullopt, false},
        {"read", std::nullopt, true},
        {"set", fixed, false},
        {"set empty", Guid::Empty(), false},
    };
    World* target = EntityManager::Worlds()[1].get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entity* previous = Entity::Get(target, "Previous");
        // Reading the GUID makes sure the slot's former user had one, which a careless reuse could
        // hand on to the next entity.
        const Guid previousGuid = previous->GetGUID();
        previous->Dispose();
        // Two passes are run so that the disposed entity's slot is free again; the pointer
        // comparison after the rebuild confirms that it was reused.
        target->ProcessDirtyEntities();
        target->ProcessDirtyEntities();

        Entity* source = Entity::Get(EntityManager::Default(), "Plain");
        StandartEntitiesExtentions::AddComponent<PlayerPointsComponent>(source)->SetValue(7);
        if (c.set) source->SetGuid(*c.set);
        if (c.readFirst) (void)source->GetGUID();
        // The bytes are made before sourceGuid is read below. In the "never read" row, taking the
        // snapshot is therefore the first thing that asks for the GUID.
        const auto bytes =
            ZEMTFramework::Serialize::MessagePackSerializer::Serialize(EntityResolver{}.GetEntityResolver(*source));
        const Guid sourceGuid = source->GetGUID();
        if (c.set) {
            EXPECT_EQ(sourceGuid, *c.set);
        }
        const auto loaded = ZEMTFramework::Serialize::MessagePackSerializer::Deserialize<EntityResolver>(bytes);
        EXPECT_EQ(loaded.Guid, sourceGuid);

        Entity* rebuilt = EntitySerializeExtentions::GetEntityFromResolver(loaded, 1, true);
        // The same pointer means the same slot, so the checks that follow are about a reused
        // entity and not a new one.
        ASSERT_EQ(rebuilt, previous);
        EXPECT_EQ(rebuilt->GetGUID(), sourceGuid);
        EXPECT_NE(rebuilt->GetGUID(), previousGuid);
        // Equality and hash follow the GUID, so entities in two different worlds compare equal
        // here.
        EXPECT_TRUE(rebuilt->Equals(source));
        EXPECT_EQ(rebuilt->GetHashCode(), source->GetHashCode());
        EXPECT_EQ(Points(rebuilt), 7);
        Entity* found = nullptr;
        // The last argument picks the world to search. Both worlds hold this GUID, and each must
        // return its own entity.
        ASSERT_TRUE(EntityManager::TryGetEntityByID(sourceGuid, found, 1));
        EXPECT_EQ(found, rebuilt);
        ASSERT_TRUE(EntityManager::TryGetEntityByID(sourceGuid, found, 0));
        EXPECT_EQ(found, source);
        // Both entities go before the next row starts, and world 1 is processed twice again so
        // that its slot can be reused.
        rebuilt->Dispose();
        source->Dispose();
        target->ProcessDirtyEntities();
        target->ProcessDirtyEntities();
    }
}

TEST_F(EntitySnapshotTest, AbsentListsUnpackAsEmpty) {
    // The default record, as a missing-entity take or a save without systems gives it.
    const EntityResolver absent = ZEMTFramework::Serialize::MessagePackSerializer::Deserialize<EntityResolver>(
        ZEMTFramework::Serialize::MessagePackSerializer::Serialize(EntityResolver{}));
    ASSERT_FALSE(absent.Components.has_value());
    UnPackEntityResolver unpacked(absent);
    EXPECT_TRUE(unpacked.Components.empty());
    // With no container id in the record, unpacking gives this fixed text instead of throwing.
    EXPECT_EQ(unpacked.ContainerID(), "Dont have id");
    Entity* e = EntitySerializeExtentions::GetEntityFromResolver(absent, 0, true);
    ASSERT_NE(e, nullptr);
    // Rebuilding from an absent list still gives an entity, just one without components.
    EXPECT_TRUE(e->GetComponents().Empty());

    Entity* target = MakeSource();
    EntitySerializeExtentions::LoadEntityFromResolver(target, absent, true);
    // Absent lists remove nothing, so the points stay. The GUID is taken from the record all the
    // same, which leaves the target with an empty one.
    EXPECT_EQ(Points(target), 42);
    EXPECT_TRUE(target->GetGUID().IsEmpty());
}

TEST_F(EntitySnapshotTest, CopyHasAFreshGuidAndItsOwnInstances) {
    Entity* source = MakeSource();
    Entity* copy = EntitySerializeExtentions::CopyEntity(source);
    // A copy keeps the entity's own id, whereas a rebuild from a snapshot takes the container's.
    EXPECT_EQ(copy->GetID(), "Source");
    EXPECT_NE(copy->GetGUID(), source->GetGUID());
    EXPECT_EQ(Points(copy), 42);
    // Changing the copy and then reading the source shows that the two do not share a component
    // instance.
    StandartEntitiesExtentions::GetComponent<PlayerPointsComponent>(copy)->SetValue(1);
    EXPECT_EQ(Points(source), 42);
    EXPECT_EQ(copy->GetSystems().size(), 1u);
}

TEST_F(EntitySnapshotTest, LoadOntoAnExistingEntity) {
    Entity* source = MakeSource();
    EntityResolver snapshot = EntityResolver{}.GetEntityResolver(*source);
    // A second container of the same system type, and one of an unknown type.
    snapshot.Systems->push_back((*snapshot.Systems)[0]);
    // The factory returns null for this hash and the next. With the duplicate above, the list now
    // holds four system containers.
    snapshot.Systems->push_back(ResolverDataContainer{.Type = 1, .TypeHashCode = 12345});
    snapshot.Systems->push_back(ResolverDataContainer{.Type = 1, .TypeHashCode = 678});

    Entity* plain = Entity::Get(EntityManager::Default(), "Plain");
    // With false the four system containers are skipped, while the components and the GUID are
    // still loaded.
    EntitySerializeExtentions::LoadEntityFromResolver(plain, snapshot, false);
    EXPECT_TRUE(plain->GetSystems().empty());
    EXPECT_EQ(plain->GetGUID(), source->GetGUID());
    EXPECT_EQ(Points(plain), 42);

    Entity* forced = Entity::Get(EntityManager::Default(), "Forced");
    // Cleared so that the warnings counted below can only come from this load.
    log->lines.clear();
    EntitySerializeExtentions::LoadEntityFromResolver(forced, snapshot, true);
    // Of the four containers one becomes a system: the duplicate is dropped and the two unknown
    // types produce nothing.
    EXPECT_EQ(forced->GetSystems().size(), 1u);
    // The warning names the snapshot's GUID, although the unknown containers were built without an
    // EntityGuid of their own.
    const std::string warning = "we have null system at " + source->GetGUID().ToString();
    EXPECT_EQ(std::count(log->lines.begin(), log->lines.end(), warning), 2);
}

TEST_F(EntitySnapshotTest, GetEntityLeavesOnlyTheCopyBehind) {
    Entity* source = MakeSource();
    UnPackEntityResolver unpacked(EntityResolver{}.GetEntityResolver(*source));
    // The source is disposed before the unpacked data is used, so that data must not depend on the
    // living entity.
    source->Dispose();
    Entity* result = EntitySerializeExtentions::GetEntity(unpacked, EntityManager::Default());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetID(), "Crate");
    EXPECT_EQ(Points(result), 42);
    // Exactly one live "Crate" may remain. The source was called "Source", so a second match could
    // only be a helper entity that GetEntity left undisposed.
    int live = 0;
    for (Entity* e : EntityManager::Default()->GetEntities())
        if (e && e->IsAlive() && !e->IsDisposed() && e->GetID() == "Crate") ++live;
    EXPECT_EQ(live, 1);

    // Without a container id there is nothing to build from: the result is null and a message is
    // logged.
    UnPackEntityResolver nameless;
    EXPECT_EQ(EntitySerializeExtentions::GetEntity(nameless, EntityManager::Default()), nullptr);
    EXPECT_FALSE(log->lines.empty());
}

TEST_F(EntitySnapshotTest, MigrationMovesTheEntityAndRefusesAMissingOne) {
    Entity* source = MakeSource();
    // Kept from before the move, because migration finds the entity by GUID and must give the same
    // one to the moved entity.
    const Guid guid = source->GetGUID();
    World* from = EntityManager::Default();
    World* to = EntityManager::Worlds()[1].get();

    Entity* moved = EntitySerializeExtentions::MirgrateEntity(guid, from, to);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->GetWorld(), to);
    EXPECT_EQ(moved->GetGUID(), guid);
    EXPECT_EQ(moved->GetID(), "Crate");
    EXPECT_EQ(Points(moved), 42);
    // Migration is a move and not a copy, so the original is disposed in its old world.
    EXPECT_TRUE(source->IsDisposed());

    log->lines.clear();
    const Guid missing = Guid::NewGuid();
    EXPECT_EQ(EntitySerializeExtentions::MirgrateEntity(missing, from, to), nullptr);
    // Compares the whole log, so a missing entity has to give exactly this one line.
    EXPECT_EQ(log->lines, std::vector<std::string>{"we dont have needed entity " + missing.ToString()});

    log->lines.clear();
    // Taking a missing entity logs once and returns a default record, whose component and system
    // lists are absent.
    EXPECT_EQ(EntitySerializeExtentions::TakeEntityFromWorld(from, missing), EntityResolver{});
    EXPECT_EQ(log->lines.size(), 1u);
}

TEST_F(EntitySnapshotTest, ListOperationsReplaceTheCallersList) {
    Entity* a = MakeSource();
    Entity* b = MakeSource();
    // Starts with five default records. If the results were appended the size would be 7;
    // replacing them gives 2.
    std::vector<EntityResolver> list(5);
    EntitySerializeExtentions::GetEntityResolvers({a, b}, list);
    ASSERT_EQ(list.size(), 2u);
    // Both sources have the same id and container, so only the GUID can show that the order was
    // kept.
    EXPECT_EQ(list[1].Guid, b->GetGUID());
    const auto rebuilt = EntitySerializeExtentions::GetEntitiesFromResolvers(list, 1);
    ASSERT_EQ(rebuilt.size(), 2u);
    EXPECT_EQ(rebuilt[0]->GetGUID(), a->GetGUID());
}

}  // namespace

#include "core/bridge/EntityContainer.h"
#include "engine/app/Addressables.h"
#include "engine/base/Task.h"

namespace {

// Adds an asset catalogue and a task scheduler for the overload that returns a task. That task
// moves forward only when a test calls RunFrames.
class AsyncRebuildTest : public EntitySnapshotTest {
protected:
    engine::TaskScheduler scheduler;
    engine::Addressables assets;

    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) {
            // Assets tick before the scheduler, so tasks resumed in a frame run after that frame's
            // loading step.
            assets.Tick();
            scheduler.Tick();
        }
    }
    // Counts live entities in the default world by id; null, dead and disposed entries are left
    // out.
    static int LiveNamed(const std::string& id) {
        int live = 0;
        for (Entity* e : EntityManager::Default()->GetEntities())
            if (e && e->IsAlive() && !e->IsDisposed() && e->GetID() == id) ++live;
        return live;
    }
};

TEST_F(AsyncRebuildTest, FillsFromTheContainerThenLaysTheSnapshotOver) {
    // The asset is registered under the same text as the ActorContainerID. The container it makes
    // is empty, so the 42 points seen later can only have come from the snapshot.
    assets.AddAsset<ZEMTFramework::Engine::EntityContainer>(
        "Crate", [] { return std::make_unique<ZEMTFramework::Engine::EntityContainer>(); });
    Entity* source = MakeSource();
    const EntityResolver snapshot = EntityResolver{}.GetEntityResolver(*source);
    source->Dispose();

    auto task = EntityManager::GetResolversMap()->GetEntityFromResolver(snapshot, true, true, 0);
    RunFrames(5);
    // Completion and faults are checked before Result is read, so a failed load ends the test
    // here.
    ASSERT_TRUE(task.IsCompleted());
    ASSERT_FALSE(task.IsFaulted());
    Entity* rebuilt = task.Result();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->GetGUID(), snapshot.Guid);
    EXPECT_EQ(Points(rebuilt), 42);
    EXPECT_FALSE(rebuilt->IsInited());

    EntityResolver nameless;
    auto none = EntityManager::GetResolversMap()->GetEntityFromResolver(nameless, true, true, 0);
    // No frames are run for this one: without a container id there is nothing to load, so the task
    // is already complete, with null and not with a fault.
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_EQ(none.Result(), nullptr);
}

TEST_F(AsyncRebuildTest, AFailedLoadDisposesThePooledEntity) {
    Entity* source = MakeSource();  // no "Crate" asset in the catalogue
    const EntityResolver snapshot = EntityResolver{}.GetEntityResolver(*source);
    source->Dispose();
    auto task = EntityManager::GetResolversMap()->GetEntityFromResolver(snapshot, true, true, 0);
    // The entity is taken when the call is made, before the load has an outcome. That is why the
    // failure path has something to clean up.
    EXPECT_EQ(LiveNamed("Crate"), 1);
    RunFrames(5);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsFaulted());
    // The fault must not leave the entity behind: the count goes from 1 back to 0.
    EXPECT_EQ(LiveNamed("Crate"), 0);
}

}  // namespace

#include <set>
#include <typeindex>

#include "commands/queue/WaitingCommandsSystems.h"
#include "components/base/AwaitersUpdateSystem.h"
#include "components/base/DestroyEntityWorldSystem.h"
#include "components/base/RemoveComponentWorldSystem.h"
#include "components/counters/CountersHolderSystem.h"
#include "components/physics/StressTestReactsSystem.h"
#include "components/view/SpawnViewSystem.h"
#include "core/blueprints/BluePrintsProvider.h"
#include "core/bridge/BaseGameController.h"
#include "core/types/TypesMap.h"
#include "ui/assets/AssetService.h"
#include "ui/pooling/PoolingSystem.h"

namespace {

// Every system class of the system, made by the generated factory.
// Every system type the generator found, with its type and hash.
struct SystemKind {
    // The type is the key for looking up a setter, the hash the key for making an instance.
    std::type_index type;
    int hash;
};
std::vector<SystemKind> EverySystemKind() {
    std::vector<SystemKind> kinds;
    for (const auto& entry : ZEMTFramework::Engine::BluePrintsProvider().Systems)
        kinds.push_back({entry.Type, entry.TypeHash});
    return kinds;
}

// Derives from WithWorld directly and so does without the single-type factory of
// EntitySnapshotTest, which would return null for almost every system here.
class WholeEntitySnapshotTest : public SerializationTest::WithWorld {};

// An entity carrying every component and system type there is, taken through
// the wire and rebuilt, comes back with exactly its core part: every type not
// marked INotCore, tag components (pooling, the actor's provider, the quit
// tag) among them, and nothing of the actor side.
TEST_F(WholeEntitySnapshotTest, EveryCoreComponentAndSystemComesBackAndNothingElse) {
    const std::vector<SystemKind> systems = EverySystemKind();
    // Two tables are compared by size first. A system missing from the provider would otherwise
    // never be added, and the test would pass without covering it.
    ASSERT_EQ(systems.size(), TypesMap::SystemSetterCount()) << "a system class is missing from the generated tables";

    Entity* source = Entity::Get(EntityManager::Default(), "Everything");
    std::set<int> coreComponents, coreSystems;
    for (const auto& [hash, info] : TypesMap::MapIndexes()) {
        if (hash == -1) continue;
        std::shared_ptr<IComponent> c = TypesMap::GetComponentFromFactory(hash);
        ASSERT_NE(c, nullptr) << "no factory product for component hash " << hash;
        StandartEntitiesExtentions::AddComponent(source, c);
        // Whether a type belongs to the core is decided by the marker on the instance, so a newly
        // added type falls on the right side without a list to maintain.
        if (!dynamic_cast<INotCore*>(c.get())) coreComponents.insert(hash);
    }
    for (const SystemKind& kind : systems) {
        ASSERT_TRUE(TypesMap::HasSystemSetter(kind.type));
        std::shared_ptr<ISystem> s = TypesMap::GetSystemFromFactory(kind.hash);
        ASSERT_NE(s, nullptr) << kind.type.name();
        source->AddZemtSystem(s);
        if (!dynamic_cast<INotCore*>(s.get())) coreSystems.insert(kind.hash);
    }
    // These checks guard the expectation itself: if the types were sorted wrongly, the comparisons
    // below could agree on a wrong set.
    ASSERT_TRUE(coreComponents.count(IndexGenerator::GetIndexForType<PoolableTagComponent>()));
    ASSERT_TRUE(coreComponents.count(IndexGenerator::GetIndexForType<ActorProviderComponent>()));
    ASSERT_TRUE(coreComponents.count(IndexGenerator::GetIndexForType<OnApplicationQuitTagComponent>()));
    ASSERT_FALSE(coreComponents.count(IndexGenerator::GetIndexForType<EngineTransformComponent>()));

    // The nine without a record pack as the inert all-zero container and are
    // not rebuilt; every other type packs as itself.
    std::set<int> unsaved;
    for (const auto& c : UnsavedSnapshotComponents()) unsaved.insert(c->GetTypeHashCode());
    // erase returns 1 only if the hash was present, so this removes the types without a record and
    // also proves that each had been counted as core.
    for (int hash : unsaved) ASSERT_EQ(coreComponents.erase(hash), 1u);

    const EntityResolver snapshot = EntityResolver{}.GetEntityResolver(*source);
    ASSERT_TRUE(snapshot.Components && snapshot.Systems);
    std::set<int> packed;
    for (const ResolverDataContainer& c : *snapshot.Components) packed.insert(c.TypeHashCode);
    // Counted on the list, because the set above folds all the empty containers into a single hash
    // of 0.
    EXPECT_EQ(std::count(snapshot.Components->begin(), snapshot.Components->end(), ResolverDataContainer{}),
              static_cast<long>(unsaved.size()));
    // Takes out that shared 0, leaving only the types that were packed as themselves.
    packed.erase(0);
    EXPECT_EQ(packed, coreComponents);
    const auto wire = ZEMTFramework::Serialize::MessagePackSerializer::Serialize(snapshot);
    const auto decoded = ZEMTFramework::Serialize::MessagePackSerializer::Deserialize<EntityResolver>(wire);

    // Built from the decoded bytes and not from the snapshot in memory, so a type lost on the wire
    // would be missed here.
    Entity* rebuilt = EntitySerializeExtentions::GetEntityFromResolver(decoded, 1, true);
    ASSERT_NE(rebuilt, nullptr);
    // Iterating the component collection gives type hashes, so it can be compared with the
    // expected set directly.
    std::set<int> components(rebuilt->GetComponents().begin(), rebuilt->GetComponents().end());
    EXPECT_EQ(components, coreComponents);
    std::set<int> rebuiltSystems;
    for (const auto& s : rebuilt->GetSystems()) rebuiltSystems.insert(s->GetTypeHashCode());
    EXPECT_EQ(rebuiltSystems, coreSystems);
    // A pooled view stays pooled when its entity travels by snapshot.
    EXPECT_TRUE(rebuilt->HasComponent<PoolableTagComponent>());
}

}  // namespace
