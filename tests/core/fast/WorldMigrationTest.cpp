// Live moves of entities between worlds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ecs/BaseSystem.h"
#include "core/ecs/ComponentProvider-inl.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/fast/WorldMigration.h"
#include "support/Ecs2TestSupport.h"

// Named, so the directive stays out of the files it is batched with.
namespace WorldMigrationTest {
using namespace ZEMTFramework::Core;

namespace {

// Counts its migration hooks and remembers where its owner lived then.
struct MigHookComponent : BaseComponent, IBeforeMigrationToWorld, IAfterMigrationToWorld {
    int before = 0, after = 0, inits = 0;
    World* worldAtBefore = nullptr;
    World* worldAtAfter = nullptr;
    void Init() override { ++inits; }
    void BeforeMigration() override {
        ++before;
        worldAtBefore = GetOwner()->GetWorld();
    }
    void AfterMigration() override {
        ++after;
        worldAtAfter = GetOwner()->GetWorld();
    }
};
struct MigPlainComponent : BaseComponent {
    int value = 0;
};
struct MigSingleComponent : BaseComponent, IWorldSingleComponent {};

// An entity listener with an actor and migration hooks.
struct MigHookSystem : BaseSystem, IBeforeMigrationToWorld, IAfterMigrationToWorld, IReactEntity, IHaveActor {
    int before = 0, after = 0, inits = 0;
    std::vector<std::pair<Entity*, bool>> heard;
    Actor* actor = nullptr;
    void InitSystem() override { ++inits; }
    void BeforeMigration() override { ++before; }
    void AfterMigration() override { ++after; }
    void EntityReact(Entity* entity, bool isAdded) override { heard.emplace_back(entity, isAdded); }
    Actor* GetActor() const override { return actor; }
    void SetActor(Actor* a) override { actor = a; }
};

// Stands in for an engine-side body; only its address is used.
Actor* FakeActor() {
    static char body;
    return reinterpret_cast<Actor*>(&body);
}

class WorldMigrationTest : public Ecs2Test::TwoWorlds {
protected:
    struct Moved {
        Entity* entity;
        std::shared_ptr<MigHookComponent> hook;
        std::shared_ptr<MigHookSystem> system;
    };

    Moved MakeEntity(World* world, bool init) {
        Entity* e = Entity::Get(world, "Mover");
        auto hook = std::make_shared<MigHookComponent>();
        StandartEntitiesExtentions::AddComponent(e, hook);
        StandartEntitiesExtentions::AddComponent<MigPlainComponent>(e)->value = 7;
        StandartEntitiesExtentions::AddComponent<MigSingleComponent>(e);
        auto system = std::make_shared<MigHookSystem>();
        e->AddZemtSystem(system);
        if (init) e->Init();
        return {e, hook, system};
    }
};

TEST_F(WorldMigrationTest, LiveMoveReseatsEverythingInTheTargetWorldOnly) {
    EntitiesFilter* sourceFilter = w0->GetFilter<MigPlainComponent>();
    EntitiesFilter* targetFilter = w1->GetFilter<MigPlainComponent>();
    Moved m = MakeEntity(w0, true);
    Entity* e = m.entity;
    m.system->SetActor(FakeActor());
    w0->ProcessDirtyEntities();
    ASSERT_EQ(sourceFilter->Count(), 1);

    const int oldIndex = e->GetIndex();
    const Guid guid = e->GetGUID();
    const int generation = e->GetGeneration();
    Entity* found = nullptr;
    ASSERT_TRUE(w0->TryGetEntityByID(guid, found));  // fills the source's GUID cache
    const int sourceListeners = w0->EntityListenersCount();
    const int targetListeners = w1->EntityListenersCount();

    EXPECT_EQ(World::MirgrateEntity(e, w0, w1), e);

    // Same object, new seat.
    const int newIndex = e->GetIndex();
    EXPECT_EQ(e->GetWorld(), w1);
    EXPECT_EQ(w1->GetEntities()[newIndex], e);
    EXPECT_EQ(e->GetGUID(), guid);
    EXPECT_EQ(e->GetGeneration(), generation);
    EXPECT_TRUE(e->IsInited());

    // Components sit in the target cells, owned by the entity; the source
    // cells are empty.
    EXPECT_EQ(ComponentProvider<MigHookComponent>::Of(w1).Get(newIndex), m.hook.get());
    EXPECT_EQ(ComponentProvider<MigHookComponent>::Of(w0).Get(oldIndex), nullptr);
    EXPECT_EQ(ComponentProvider<MigPlainComponent>::Of(w1).Get(newIndex)->value, 7);
    EXPECT_EQ(m.hook->GetOwner(), e);
    EXPECT_TRUE(m.hook->IsAlive());
    EXPECT_FALSE(w0->IsHaveSingleComponent<MigSingleComponent>());
    EXPECT_EQ(w1->GetEntityBySingleComponent<MigSingleComponent>(), e);

    // Each hook once, on the right side of the move; nothing initialised
    // twice over but the components' re-registration.
    EXPECT_EQ(m.hook->before, 1);
    EXPECT_EQ(m.hook->after, 1);
    EXPECT_EQ(m.hook->worldAtBefore, w0);
    EXPECT_EQ(m.hook->worldAtAfter, w1);
    EXPECT_EQ(m.system->before, 1);
    EXPECT_EQ(m.system->after, 1);
    EXPECT_EQ(m.system->inits, 1);

    // Registrations moved; the actor stayed.
    EXPECT_EQ(w0->EntityListenersCount(), sourceListeners - 1);
    EXPECT_EQ(w1->EntityListenersCount(), targetListeners + 1);
    EXPECT_EQ(m.system->GetActor(), FakeActor());

    // The source forgets the entity; the target finds it.
    EXPECT_NE(w0->GetEntities()[oldIndex], e);
    EXPECT_FALSE(w0->TryGetEntityByID(guid, found));
    EXPECT_TRUE(w1->TryGetEntityByID(guid, found));
    EXPECT_EQ(found, e);

    // Filters of both worlds follow at their end-of-frame step.
    w0->ProcessDirtyEntities();
    w1->ProcessDirtyEntities();
    EXPECT_EQ(sourceFilter->Count(), 0);
    ASSERT_EQ(targetFilter->Count(), 1);
    EXPECT_EQ(targetFilter->Entities()[0], newIndex);
    // The listener now in the target world heard its own entity arrive.
    ASSERT_FALSE(m.system->heard.empty());
    EXPECT_EQ(m.system->heard.back(), std::make_pair(e, true));

    // The freed source slot is handed out again, as another object.
    Entity* next = w0->GetEntityFromPool("Next");
    EXPECT_EQ(next->GetIndex(), oldIndex);
    EXPECT_NE(next, e);

    // Disposing the source world leaves the moved entity alone.
    w0->Dispose();
    EXPECT_TRUE(e->IsAlive());
    EXPECT_FALSE(e->IsDisposed());
    EXPECT_TRUE(m.hook->IsAlive());
    EXPECT_FALSE(m.system->IsDisposed());
    EXPECT_EQ(ComponentProvider<MigHookComponent>::Of(w1).Get(newIndex), m.hook.get());
}

TEST_F(WorldMigrationTest, UninitialisedEntityMovesWithoutHooksButIsAnnounced) {
    Entity* listenerEntity = Entity::Get(w1, "Listener");
    auto listener = std::make_shared<MigHookSystem>();
    listenerEntity->AddZemtSystem(listener);
    listenerEntity->Init();
    w1->ProcessDirtyEntities();
    listener->heard.clear();

    Moved m = MakeEntity(w0, false);
    w1->MigrateEntityToWorld(m.entity);

    EXPECT_EQ(m.entity->GetWorld(), w1);
    EXPECT_FALSE(m.entity->IsInited());
    EXPECT_EQ(ComponentProvider<MigHookComponent>::Of(w1).Get(m.entity->GetIndex()), m.hook.get());
    EXPECT_EQ(m.hook->before + m.hook->after + m.hook->inits, 0);
    EXPECT_EQ(m.system->before + m.system->after + m.system->inits, 0);

    w1->ProcessDirtyEntities();
    EXPECT_EQ(listener->heard, (std::vector<std::pair<Entity*, bool>>{{m.entity, true}}));

    // Initialised in its new world, it runs the pipeline there once.
    m.entity->Init();
    EXPECT_EQ(m.hook->inits, 1);
    EXPECT_EQ(m.system->inits, 1);
}

TEST_F(WorldMigrationTest, MoveIntoOwnWorldChangesNothing) {
    Moved m = MakeEntity(w0, true);
    const int index = m.entity->GetIndex();
    w0->MigrateEntityToWorld(m.entity);
    EXPECT_EQ(m.entity->GetWorld(), w0);
    EXPECT_EQ(m.entity->GetIndex(), index);
    EXPECT_EQ(m.hook->before + m.hook->after, 0);
}

TEST_F(WorldMigrationTest, SetWorldIsTheLiveMoveAndRefusesNulls) {
    Moved m = MakeEntity(w0, true);
    StandartEntitiesExtentions::SetWorld(m.entity, w0);
    EXPECT_EQ(m.hook->before + m.hook->after, 0);
    StandartEntitiesExtentions::SetWorld(m.entity, w1);
    EXPECT_EQ(m.entity->GetWorld(), w1);
    EXPECT_EQ(m.hook->before, 1);
    EXPECT_EQ(m.hook->after, 1);
    EXPECT_EQ(ComponentProvider<MigHookComponent>::Of(w1).Get(m.entity->GetIndex()), m.hook.get());
    EXPECT_THROW(StandartEntitiesExtentions::SetWorld(nullptr, w0), ArgumentNullException);
    EXPECT_THROW(StandartEntitiesExtentions::SetWorld(m.entity, nullptr), ArgumentNullException);
    EXPECT_EQ(m.entity->GetWorld(), w1);
}

TEST_F(WorldMigrationTest, MovingBackAndForthKeepsOneLiveCopy) {
    Moved m = MakeEntity(w0, true);
    w1->MigrateEntityToWorld(m.entity);
    w0->MigrateEntityToWorld(m.entity);
    EXPECT_EQ(m.entity->GetWorld(), w0);
    EXPECT_EQ(m.hook->before, 2);
    EXPECT_EQ(m.hook->after, 2);
    EXPECT_EQ(ComponentProvider<MigHookComponent>::Of(w0).GetActiveComponents(),
              std::vector<MigHookComponent*>{m.hook.get()});
    EXPECT_TRUE(ComponentProvider<MigHookComponent>::Of(w1).GetActiveComponents().empty());
    EXPECT_EQ(w0->GetEntityBySingleComponent<MigSingleComponent>(), m.entity);
}

}  // namespace
}  // namespace WorldMigrationTest
