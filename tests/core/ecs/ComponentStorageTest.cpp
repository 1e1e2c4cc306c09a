// What a store does with the memory and the lifetime of its components: the
// instances it makes are destroyed at removal (unless pooled) and their
// blocks reused, an instance someone shares lives on as long as it is held,
// an instance left in a cell unattached is released by the next add, and
// cells come in pages that a growing world never copies.
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/ecs/ComponentProvider-inl.h"
#include "support/EcsTestTypes.h"

#if defined(ZEMT_ARENA_POISON)
#include <sanitizer/asan_interface.h>
#endif

namespace EcsTest {
namespace {

// Counts its live instances, so a test sees each destruction.
struct Counted : BaseComponent {
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    int value = 0;
};
// A second type of Counted's size, with a store of its own.
struct CountedTwin : Counted {};

struct Disposing : TracedComponent {
    Disposing() : TracedComponent("Disposing") {}
};
// Given to Disposing's store: its own step must run, not its base's.
struct DerivedDisposing : Disposing {
    void BeforeDispose() override { Trace().push_back("DerivedDisposing.BeforeDispose"); }
};

// Leaves every step of an entity's life to BaseComponent.
struct Quiet : BaseComponent {};
// Given to Quiet's store: the steps it overrides must still run.
struct LoudQuiet : Quiet {
    void Init() override { Trace().push_back("LoudQuiet.Init"); }
    void AfterInit() override { Trace().push_back("LoudQuiet.AfterInit"); }
    void BeforeDispose() override { Trace().push_back("LoudQuiet.BeforeDispose"); }
};

// No store of it exists until the first add.
struct AddedLate : BaseComponent {};

class ComponentStorageTest : public EcsFixture {
public:
    // For the case table's steps.
    template <typename... C>
    Entity* New() {
        return Make<C...>();
    }

protected:
    void SetUp() override {
        Counted::alive = 0;
        EcsFixture::SetUp();
    }
    void TearDown() override {
        EcsFixture::TearDown();
        // Nothing the stores made outlives them.
        EXPECT_EQ(Counted::alive, 0);
    }
    ComponentProvider<Counted>& Store() { return ComponentProvider<Counted>::Of(world); }
    // Fills the pool, so that the next removal destroys or drops.
    void FillPool() {
        for (int i = 0; i < ComponentProvider<Counted>::DefaultPoolLimit; ++i)
            Make<Counted>()->RemoveComponent<Counted>();
        ASSERT_EQ(Store().PooledCount(), ComponentProvider<Counted>::DefaultPoolLimit);
    }
};

TEST_F(ComponentStorageTest, AnInstanceTheStoreMadeIsDestroyedAtRemovalAndItsBlockReused) {
    FillPool();
    Entity* e = Make<Counted>();
    Counted* first = e->GetComponent<Counted>();
    const int before = Counted::alive;
    e->RemoveComponent<Counted>();
    EXPECT_EQ(Counted::alive, before - 1);
    Store().ChangePoolLimit(0);
    Counted* next = Make<>()->AddComponent<Counted>();
    EXPECT_EQ(next, first);
    EXPECT_EQ(next->value, 0);
    EXPECT_TRUE(next->IsAlive());
}

TEST_F(ComponentStorageTest, ASharedInstanceOutlivesItsRemovalUntilTheLastHolderLetsGo) {
    FillPool();
    Entity* e = Make<Counted>();
    std::shared_ptr<Counted> held;
    ASSERT_TRUE(e->TryGetComponent(held));
    held->value = 7;
    // Asking twice gives the same owner.
    EXPECT_EQ(StandartEntitiesExtentions::GetComponentShared<Counted>(e), held);
    const int before = Counted::alive;
    e->RemoveComponent<Counted>();
    EXPECT_EQ(Counted::alive, before);
    EXPECT_FALSE(held->IsAlive());
    EXPECT_EQ(held->value, 7);
    // Its block is not handed out while it is held.
    Counted* other = Make<>()->AddComponent<Counted>();
    EXPECT_NE(other, held.get());
    held.reset();
    EXPECT_EQ(Counted::alive, before);  // `other` took the place of the released one
}

TEST_F(ComponentStorageTest, AnOwnerLetGoOnAnotherThreadGivesItsBlockToTheNextAdd) {
    Store().ChangePoolLimit(0);
    // Enough that the block lies past the arena's first chunks.
    std::vector<Entity*> many;
    for (int i = 0; i < 2000; ++i) many.push_back(Make<Counted>());
    Counted* shared = many[1500]->GetComponent<Counted>();
    std::shared_ptr<Counted> held = StandartEntitiesExtentions::GetComponentShared<Counted>(many[1500]);
    many[1500]->RemoveComponent<Counted>();
    std::thread([owner = std::move(held)]() mutable { owner.reset(); }).join();
    Counted* next = Make<>()->AddComponent<Counted>();
    EXPECT_EQ(next, shared);
    EXPECT_EQ(next->value, 0);
    for (int i = 0; i < 2000; ++i) {
        if (i == 1500) continue;
        ASSERT_EQ(many[i]->GetComponent<Counted>()->GetOwner(), many[i]) << i;
    }
}

TEST_F(ComponentStorageTest, ASharedInstanceOutlivesItsWorld) {
    Entity* e = Make<Counted>();
    std::shared_ptr<Counted> held = StandartEntitiesExtentions::GetComponentShared<Counted>(e);
    held->value = 3;
    DropWorlds();
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_EQ(held->value, 3);
    held.reset();
    EXPECT_EQ(Counted::alive, 0);
    MakeWorlds();
    world = EntityManager::Default();
}

// A typed read finds the entity's own world's store, whichever store was
// found last; in a world without a store of the type it finds nothing and
// makes none.
TEST_F(ComponentStorageTest, TypedReadsFindTheEntitysWorldsStoreAndMakeNone) {
    Entity* here = Make<Counted>("here");
    here->GetComponent<Counted>()->value = 1;
    World* other = EntityManager::AddWorld();
    Entity* there = Entity::Get(other, "there");
    there->AddComponent<Counted>()->value = 2;
    there->Init();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(here->GetComponent<Counted>()->value, 1);
        EXPECT_EQ(there->GetComponent<Counted>()->value, 2);
        Counted* found = nullptr;
        ASSERT_TRUE(here->TryGetComponent(found));
        EXPECT_EQ(found->value, 1);
    }

    const std::size_t stores = world->GetComponentProviders().size();
    AddedLate stranger;
    AddedLate* late = &stranger;
    EXPECT_EQ(here->GetComponent<AddedLate>(), nullptr);
    EXPECT_FALSE(here->TryGetComponent(late));
    EXPECT_EQ(late, nullptr);
    EXPECT_EQ(world->GetComponentProviders().size(), stores);
    AddedLate* added = here->AddComponent<AddedLate>();
    EXPECT_EQ(here->GetComponent<AddedLate>(), added);
    EXPECT_EQ(world->GetComponentProviders().size(), stores + 1);
}

// Every way a component reaches a cell, and what the cell held before.
TEST_F(ComponentStorageTest, EveryWayOfAddingLeavesOneAttachedInstanceAndNoLeftover) {
    struct Case {
        const char* name;
        std::function<void(ComponentStorageTest&, Entity*)> prepare;
        std::function<Counted*(Entity*)> add;
    };
    const auto made = [](Entity* e) { return e->AddComponent<Counted>(); };
    const auto getOrAdd = [](Entity* e) { return e->GetOrAddComponent<Counted>(); };
    const auto given = [](Entity* e) { return e->AddComponent(std::make_shared<Counted>()); };
    const auto storeUnattached = [](ComponentStorageTest&, Entity* e) {
        ComponentProvider<Counted>::Of(e).SetIComponent(e->GetIndex(), std::make_shared<Counted>());
    };
    const auto poolMade = [](ComponentStorageTest& t, Entity*) { t.New<Counted>()->RemoveComponent<Counted>(); };
    const auto poolShared = [](ComponentStorageTest& t, Entity*) {
        Entity* other = t.New<Counted>();
        (void)StandartEntitiesExtentions::GetComponentShared<Counted>(other);
        other->RemoveComponent<Counted>();
    };
    const auto nothing = [](ComponentStorageTest&, Entity*) {};
    const Case cases[] = {
        {"made, empty cell", nothing, made},
        {"made, over an unattached instance", storeUnattached, made},
        {"given, empty cell", nothing, given},
        {"given, over an unattached instance", storeUnattached, given},
        {"from an empty pool", nothing, getOrAdd},
        {"from the pool, one the store made", poolMade, getOrAdd},
        {"from the pool, one that was shared", poolShared, getOrAdd},
        {"from the pool, over an unattached instance",
         [&](ComponentStorageTest& t, Entity* e) {
             poolMade(t, e);
             storeUnattached(t, e);
         },
         getOrAdd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entity* e = Make<>();
        c.prepare(*this, e);
        Counted* added = c.add(e);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(e->GetComponent<Counted>(), added);
        EXPECT_TRUE(added->IsAlive());
        EXPECT_EQ(added->GetOwner(), e);
        EXPECT_TRUE(e->HasComponent<Counted>());
        // The attached one plus what the pool keeps: nothing else lives.
        EXPECT_EQ(Counted::alive, 1 + Store().PooledCount());
        e->Dispose();
        EndFrame();
        // Disposal pools it or destroys it.
        EXPECT_EQ(Counted::alive, Store().PooledCount());
        Store().ChangePoolLimit(0);
        while (Store().PooledCount() > 0) Make<>()->GetOrAddComponent<Counted>()->GetOwner()->Dispose();
        EndFrame();
        Store().ChangePoolLimit(ComponentProvider<Counted>::DefaultPoolLimit);
        EXPECT_EQ(Counted::alive, 0);
    }
}

// Every way an instance is left in a cell without being attached, then the
// next add there: the leftover is released, the new one attached.
TEST_F(ComponentStorageTest, AnInstanceLeftUnattachedIsReleasedByTheNextAdd) {
    struct Case {
        const char* name;
        // Leaves an instance in a cell; returns the slot.
        std::function<int(ComponentStorageTest&)> leave;
    };
    const Case cases[] = {
        {"stored without registration",
         [](ComponentStorageTest& t) {
             Entity* e = t.New<>();
             ComponentProvider<Counted>::Of(e).SetIComponent(e->GetIndex(), std::make_shared<Counted>());
             return e->GetIndex();
         }},
        {"unregistered, then removed",
         [](ComponentStorageTest& t) {
             Entity* e = t.New<Counted>();
             ComponentProvider<Counted>::Of(e).RegisterComponent(e->GetIndex(), false);
             e->RemoveComponent<Counted>();
             return e->GetIndex();
         }},
        {"left in the source slot by a move between worlds",
         [](ComponentStorageTest& t) {
             // The target's next slot holds an unattached instance, which the
             // move hands back to the slot the entity leaves.
             World* target = EntityManager::AddWorld();
             target->Init();
             target->ProcessDirtyEntities();
             Entity* probe = Entity::Get(target, "probe")->Init();
             const int next = probe->GetIndex();
             probe->Dispose();
             target->ProcessDirtyEntities();
             target->ProcessDirtyEntities();
             ComponentProvider<Counted>::Of(target).SetIComponent(next, std::make_shared<Counted>());
             ComponentProvider<Counted>::Of(target).ChangePoolLimit(0);
             Entity* mover = t.New<Counted>();
             const int left = mover->GetIndex();
             target->MigrateEntityToWorld(mover);
             EXPECT_EQ(mover->GetIndex(), next);
             EXPECT_NE(ComponentProvider<Counted>::Of(EntityManager::Default()).Get(left), nullptr);
             mover->Dispose();
             target->ProcessDirtyEntities();
             return left;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int slot = c.leave(*this);
        EXPECT_FALSE(Store().Has(slot));
        // The leftover plus what the pool keeps.
        EXPECT_EQ(Counted::alive, 1 + Store().PooledCount());
        Counted* added = Store().AddComponent(slot);
        EXPECT_EQ(Store().Get(slot), added);
        EXPECT_TRUE(added->IsAlive());
        EXPECT_EQ(Counted::alive, 1 + Store().PooledCount());
        Store().RemoveComponent(slot);
        EXPECT_EQ(Store().Get(slot), nullptr);
        EXPECT_EQ(Counted::alive, Store().PooledCount());
    }
}

// Every kind of instance a cell holds gets its own BeforeDispose exactly once
// when its entity is disposed.
TEST_F(ComponentStorageTest, DisposingAnEntityCallsEachComponentsBeforeDisposeOnce) {
    struct Case {
        const char* name;
        std::function<void(Entity*)> add;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"made by the store", [](Entity* e) { e->AddComponent<Disposing>(); }, {"Disposing.BeforeDispose"}},
        {"given", [](Entity* e) { e->AddComponent(std::make_shared<Disposing>()); }, {"Disposing.BeforeDispose"}},
        {"given, of a derived type",
         [](Entity* e) { e->AddComponent(std::static_pointer_cast<Disposing>(std::make_shared<DerivedDisposing>())); },
         {"DerivedDisposing.BeforeDispose"}},
        {"made, then shared",
         [](Entity* e) {
             e->AddComponent<Disposing>();
             (void)StandartEntitiesExtentions::GetComponentShared<Disposing>(e);
         },
         {"Disposing.BeforeDispose"}},
        {"beside another",
         [](Entity* e) {
             e->AddComponent<CompA>();
             e->AddComponent<Disposing>();
         },
         {"CompA.BeforeDispose", "Disposing.BeforeDispose"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entity* e = Make<>();
        c.add(e);
        Trace().clear();
        e->Dispose();
        EXPECT_EQ(Trace(), c.expected);
        EndFrame();
    }
}

// A store leaves out the steps its type does nothing at; every instance
// whose own type or a base between does something still gets them, wherever
// it stands in the entity's set.
TEST_F(ComponentStorageTest, InitAndDisposeReachEveryComponentThatActsAtTheirSteps) {
    struct Case {
        const char* name;
        std::function<void(Entity*)> add;
        std::vector<std::string> expected;
    };
    const auto steps = [](const std::string& who) {
        return std::vector<std::string>{who + ".Init", who + ".AfterInit", who + ".BeforeDispose"};
    };
    // The given instance comes last: from then on Quiet's store calls its
    // steps, and the cases before it test the skipping.
    const Case cases[] = {
        {"after a quiet one",
         [](Entity* e) {
             e->AddComponent<Quiet>();
             e->AddComponent<CompA>();
         },
         steps("CompA")},
        {"before a quiet one",
         [](Entity* e) {
             e->AddComponent<CompA>();
             e->AddComponent<Quiet>();
         },
         steps("CompA")},
        {"steps from a base between", [](Entity* e) { e->AddComponent<Disposing>(); }, steps("Disposing")},
        {"given to a quiet store, of a derived type",
         [](Entity* e) { e->AddComponent(std::static_pointer_cast<Quiet>(std::make_shared<LoudQuiet>())); },
         steps("LoudQuiet")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entity* e = Entity::Get(world, "e");
        c.add(e);
        Trace().clear();
        e->Init();
        e->Dispose();
        EXPECT_EQ(Trace(), c.expected);
        EXPECT_TRUE(e->GetComponents().Empty());
        EndFrame();
    }
}

// A pointer kept past its component's removal reads poisoned memory.
TEST_F(ComponentStorageTest, ARemovedInstancesBlockIsPoisonedUntilItIsReused) {
#if !defined(ZEMT_ARENA_POISON)
    GTEST_SKIP() << "blocks are poisoned under AddressSanitizer only";
#else
    Store().ChangePoolLimit(0);
    Entity* e = Make<Counted, CountedTwin>();
    Counted* removed = e->GetComponent<Counted>();
    CountedTwin* kept = e->GetComponent<CountedTwin>();
    e->RemoveComponent<Counted>();
    EXPECT_TRUE(__asan_address_is_poisoned(removed));
    EXPECT_FALSE(__asan_address_is_poisoned(kept));
    // The store's next instance takes the block back out.
    Counted* reused = Make<>()->AddComponent<Counted>();
    EXPECT_EQ(reused, removed);
    EXPECT_FALSE(__asan_address_is_poisoned(reused));
#endif
}

TEST_F(ComponentStorageTest, CellsComeInPagesThatAGrowingWorldNeverCopies) {
    Entity* early = Make<Counted>();
    Counted* kept = early->GetComponent<Counted>();
    std::vector<Entity*> many;
    for (int i = 0; i < 1000; ++i) many.push_back(Make<>());
    Entity* late = many.back();
    late->AddComponent<Counted>();
    // The store covers every slot; cells without a component read null.
    EXPECT_EQ(world->GetComponents<Counted>().size(), static_cast<std::size_t>(world->EntitiesCount()));
    EXPECT_EQ(early->GetComponent<Counted>(), kept);
    EXPECT_NE(late->GetComponent<Counted>(), nullptr);
    int present = 0;
    for (Counted* c : world->GetComponents<Counted>()) present += c ? 1 : 0;
    EXPECT_EQ(present, 2);
    EXPECT_EQ(many.front()->GetComponent<Counted>(), nullptr);
}

TEST_F(ComponentStorageTest, MadeAndGivenInstancesKeepTheirCellsAcrossChunksAndReuse) {
    // Enough entities to cross the arena's growing chunks and its cap.
    constexpr int Count = 9000;
    std::vector<Entity*> entities;
    std::vector<std::shared_ptr<Counted>> givens;
    for (int i = 0; i < Count; ++i) {
        Entity* e = Make<>();
        if (i % 3 == 0) {
            auto given = std::make_shared<Counted>();
            given->value = i;
            e->AddComponent<Counted>(given);
            givens.push_back(given);
        } else {
            e->AddComponent<Counted>()->value = i;
        }
        entities.push_back(e);
    }
    // Every other given one goes, and new given ones take its place.
    for (int i = 0; i < Count; i += 6) entities[i]->RemoveComponent<Counted>();
    for (int i = 0; i < Count; i += 6) {
        auto again = std::make_shared<Counted>();
        again->value = -i;
        entities[i]->AddComponent<Counted>(again);
        givens.push_back(again);
    }
    // A made one shared and removed stays whole while held.
    std::shared_ptr<Counted> held = StandartEntitiesExtentions::GetComponentShared<Counted>(entities[1]);
    FillPool();
    entities[1]->RemoveComponent<Counted>();
    entities[1]->AddComponent<Counted>()->value = 1;
    EXPECT_EQ(held->value, 1);
    EXPECT_NE(entities[1]->GetComponent<Counted>(), held.get());
    for (int i = 0; i < Count; ++i) {
        const Counted* c = entities[i]->GetComponent<Counted>();
        ASSERT_NE(c, nullptr) << i;
        EXPECT_EQ(c->value, i % 6 == 0 && i > 0 ? -i : i) << i;
        EXPECT_EQ(c->GetOwner(), entities[i]) << i;
        EXPECT_TRUE(c->IsAlive()) << i;
    }
    int present = 0;
    for (Counted* c : world->GetComponents<Counted>()) present += c ? 1 : 0;
    EXPECT_EQ(present, Count);
}

}  // namespace
}  // namespace EcsTest
