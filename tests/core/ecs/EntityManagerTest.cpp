/*
 * Exercises the static registry of worlds: how slots are handed out, doubled, freed and taken
 * again, what subscribers hear, and what a disposal takes down. Most tests build a manager and
 * then work through static calls, so the state they touch is shared by the whole process and has
 * to be reset around each test. Component stores are kept per type and found by world index, so
 * several tests remove a world and check that the next one on its index starts empty.
 */
#include <algorithm>
#include <set>
#include <thread>

#include "support/EcsTestTypes.h"

namespace EcsTest {
namespace {

class EntityManagerTest : public ::testing::Test {
protected:
    // The registries are static and outlive a test, so they are reset on entry too, whatever ran
    // earlier in the process.
    void SetUp() override { StaticRegistries::ResetAll(); }
    void TearDown() override {
        // The manager goes first, then an instance made by RecreateInstance, which this pointer
        // does not hold. The registries come last, so neither teardown runs against registries
        // already reset.
        manager.reset();
        EntityManager::DestroyOwnedInstance();
        StaticRegistries::ResetAll();
    }
    std::unique_ptr<EntityManager> manager;
};

TEST_F(EntityManagerTest, OneWorldHasTwoSlotsAndAnInitialisedDefaultWorld) {
    manager = std::make_unique<EntityManager>(1);
    // Asking for one world still gives two slots. The spare one stays null, so code that walks
    // Worlds() has to check each slot.
    ASSERT_EQ(EntityManager::Worlds().size(), 2u);
    World* w = EntityManager::Default();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetIndex(), 0);
    EXPECT_TRUE(w->IsInited());
    EXPECT_EQ(EntityManager::Worlds()[1], nullptr);
    // The framework's own entities sit at the top end of the 32 starting slots, at 31 and 30.
    EXPECT_EQ(w->GetEntities()[31]->GetID(), "WorldService");
    EXPECT_TRUE(w->GetEntities()[31]->IsInited());
    EXPECT_EQ(w->GetEntities()[30]->GetID(), "Strategies Controller");
    EXPECT_EQ(EntityManager::Instance(), manager.get());
    // The built-in systems, in their fixed order.
    const auto& systems = w->GetEntities()[31]->GetSystems();
    // Gives -1 for a system that is not there.
    auto position = [&](int hash) {
        for (std::size_t i = 0; i < systems.size(); ++i)
            if (systems[i]->GetTypeHashCode() == hash) return static_cast<int>(i);
        return -1;
    };
    const int destroy = position(IndexGenerator::GetIndexForType("DestroyEntityWorldSystem"));
    const int remove = position(IndexGenerator::GetIndexForType("RemoveComponentWorldSystem"));
    // Presence is checked first: with destroy missing at -1, the order check below would pass for
    // a remove at 0.
    EXPECT_GE(destroy, 0);
    EXPECT_GT(remove, destroy);
}

TEST_F(EntityManagerTest, AddWorldTakesFreeSlotsAndDoublesWhenFull) {
    manager = std::make_unique<EntityManager>(1);
    struct Step {
        int expectedIndex;
        std::size_t expectedSlots;
    };
    // The default world holds slot 0. Index 1 fits in two slots, index 2 finds them full and
    // doubles to 4, index 3 fits, and index 4 doubles to 8.
    for (const Step step : {Step{1, 2}, Step{2, 4}, Step{3, 4}, Step{4, 8}}) {
        World* w = EntityManager::AddWorld();
        EXPECT_EQ(w->GetIndex(), step.expectedIndex);
        EXPECT_FALSE(w->IsInited());
        EXPECT_EQ(EntityManager::Worlds().size(), step.expectedSlots);
    }
}

TEST_F(EntityManagerTest, RemovedSlotIsReusedAfterTheSlotsFreedEarlier) {
    manager = std::make_unique<EntityManager>(2);
    std::vector<World*> removed;
    auto sub = EntityManager::WorldRemoved().Subscribe([&](World* w) { removed.push_back(w); });
    World* first = EntityManager::Worlds()[1].get();
    EntityManager::RemoveWorld(1);
    // From here on the removed world is compared by address only and not dereferenced.
    EXPECT_EQ(removed, std::vector<World*>{first});
    EXPECT_FALSE(first == nullptr);
    // Slots 2 and 3 were free before slot 1 was given up, so they are handed out ahead of it.
    EXPECT_EQ(EntityManager::AddWorld()->GetIndex(), 2);
    EXPECT_EQ(EntityManager::AddWorld()->GetIndex(), 3);
    EXPECT_EQ(EntityManager::AddWorld()->GetIndex(), 1);
    // The handler holds a reference to a local vector, so it must be gone before the test body
    // ends; TearDown destroys the manager after that.
    EntityManager::WorldRemoved().Unsubscribe(sub);
}

TEST_F(EntityManagerTest, WorldsAddedAreAnnouncedBeforeAnyIsInitialised) {
    std::vector<std::pair<int, bool>> seen;
    auto sub =
        EntityManager::OnNewWorldAdded().Subscribe([&](World* w) { seen.emplace_back(w->GetIndex(), w->IsInited()); });
    // The constructor does the announcing, so the subscription has to exist before it runs. Both
    // pairs carry false, although the default world is initialised by the time the constructor
    // returns.
    manager = std::make_unique<EntityManager>(2);
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{0, false}, {1, false}}));
    EntityManager::OnNewWorldAdded().Unsubscribe(sub);
}

TEST_F(EntityManagerTest, DisposeDisposesEveryEntityAndSystemAndClearsTheInstance) {
    manager = std::make_unique<EntityManager>(1);
    World* w = EntityManager::Default();
    Entity* e = Entity::Get(w, "a");
    e->AddComponent<CompA>();
    e->AddZemtSystem(std::make_shared<SysA>());
    e->Init();
    // Drops the entries from adding and Init, so the list below holds the disposal calls alone.
    Trace().clear();
    manager->Dispose();
    EXPECT_FALSE(EntityManager::IsAlive());
    EXPECT_FALSE(w->IsAlive());
    EXPECT_TRUE(e->IsDisposed());
    // Both BeforeDispose calls come before the system's Dispose, so a system can still count on
    // its entity's components while it prepares.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"SysA.BeforeDispose", "CompA.BeforeDispose", "SysA.Dispose"}));
    // The slot array keeps its length of 32 and only its entries become null.
    EXPECT_EQ(w->GetEntities().size(), 32u);
    EXPECT_TRUE(std::all_of(w->GetEntities().begin(), w->GetEntities().end(), [](Entity* s) { return s == nullptr; }));
}

TEST_F(EntityManagerTest, RemovedWorldIsPurgedFromPerTypeRegistries) {
    manager = std::make_unique<EntityManager>(2);
    World* w1 = EntityManager::Worlds()[1].get();
    Entity* e = Entity::Get(w1, "a");
    e->AddComponent<CompC>()->GetOwner();
    ASSERT_EQ(ComponentProvider<CompC>::ComponentsToWorld.at(1)->GetWorld(), w1);
    EntityManager::RemoveWorld(1);
    EXPECT_EQ(ComponentProvider<CompC>::ComponentsToWorld.at(1), nullptr);
    // A new world on the same index gets its own store.
    EXPECT_EQ(EntityManager::AddWorld()->GetIndex(), 2);
    EXPECT_EQ(EntityManager::AddWorld()->GetIndex(), 3);
    // The two calls above use up slots 2 and 3, which were free earlier, so this one lands on
    // index 1.
    World* reused = EntityManager::AddWorld();
    ASSERT_EQ(reused->GetIndex(), 1);
    Entity* fresh = Entity::Get(reused, "b");
    EXPECT_FALSE(fresh->HasComponent<CompC>());
    EXPECT_EQ(fresh->GetComponent<CompC>(), nullptr);
    EXPECT_EQ(&ComponentProvider<CompC>::Of(reused), ComponentProvider<CompC>::ComponentsToWorld.at(1));
    // A stale pointer into the removed world reads a disposed, empty entity
    // and leaves the new world's store alone.
    fresh->AddComponent<CompC>();
    EXPECT_TRUE(e->IsDisposed());
    // Both entities belong to a world with index 1, so a lookup by index alone would reach the new
    // world's store from the old entity.
    EXPECT_EQ(e->GetComponent<CompC>(), nullptr);
    EXPECT_FALSE(e->HasComponent<CompC>());
    EXPECT_NE(fresh->GetComponent<CompC>(), nullptr);
    EXPECT_EQ(ComponentProvider<CompC>::ComponentsToWorld.at(1)->GetWorld(), reused);
}

TEST_F(EntityManagerTest, TypedAccessFindsEachWorldsOwnStoreWhenWorldsAlternate) {
    manager = std::make_unique<EntityManager>(2);
    World* w0 = EntityManager::Worlds()[0].get();
    World* w1 = EntityManager::Worlds()[1].get();
    // The same slot in both worlds, so only the store tells them apart.
    Entity* a = Entity::Get(w0, "a");
    Entity* b = Entity::Get(w1, "b");
    ASSERT_EQ(a->GetIndex(), b->GetIndex());
    CompC* inA = a->AddComponent<CompC>();
    CompC* inB = b->AddComponent<CompC>();
    ASSERT_NE(inA, inB);
    // Switching worlds on every call means that a store remembered from the previous lookup would
    // be the wrong one.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(a->GetComponent<CompC>(), inA);
        EXPECT_EQ(b->GetComponent<CompC>(), inB);
        EXPECT_EQ(&ComponentProvider<CompC>::Of(w1), ComponentProvider<CompC>::ComponentsToWorld.at(1));
        EXPECT_EQ(&ComponentProvider<CompC>::Of(w0), ComponentProvider<CompC>::ComponentsToWorld.at(0));
    }
    // The store found last goes with its world; the next world on its index
    // gets a store of its own, and the other world keeps its component.
    EXPECT_EQ(b->GetComponent<CompC>(), inB);
    EntityManager::RemoveWorld(1);
    // Other free slots may come first, so worlds are added until the freed index 1 comes round
    // again.
    World* next = EntityManager::AddWorld();
    while (next->GetIndex() != 1) next = EntityManager::AddWorld();
    Entity* c = Entity::Get(next, "c");
    EXPECT_EQ(c->GetComponent<CompC>(), nullptr);
    EXPECT_EQ(&ComponentProvider<CompC>::Of(next), ComponentProvider<CompC>::ComponentsToWorld.at(1));
    EXPECT_EQ(a->GetComponent<CompC>(), inA);
}

TEST_F(EntityManagerTest, ConcurrentAddWorldGivesDistinctSlots) {
    manager = std::make_unique<EntityManager>(1);
    constexpr int threads = 8, perThread = 8;
    // One vector per thread, sized before any thread starts, so each thread writes to its own
    // element and needs no lock.
    std::vector<std::vector<int>> got(threads);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) got[t].push_back(EntityManager::AddWorld()->GetIndex());
        });
    // The results are read only after every thread has ended.
    for (auto& th : pool) th.join();
    std::set<int> all;
    for (const auto& g : got) all.insert(g.begin(), g.end());
    // Eight threads with eight worlds each make 64 indices; a slot given out twice would make the
    // set smaller.
    EXPECT_EQ(all.size(), static_cast<std::size_t>(threads * perThread));
    // With the default world there are 65 worlds, so the array doubled from 2 up to 128 during the
    // calls. Each world must still be found under its own index.
    for (const int i : all) EXPECT_EQ(EntityManager::Worlds()[i]->GetIndex(), i);
}

TEST_F(EntityManagerTest, QueriesAcrossWorldsSkipEmptySlots) {
    manager = std::make_unique<EntityManager>(2);
    World* w1 = EntityManager::Worlds()[1].get();
    // Leaves a null slot ahead of the world that holds the match, so the searches have to step
    // over it.
    EntityManager::RemoveWorld(0);
    Entity* holder = Entity::Get(w1, "holder");
    holder->AddComponent<SingleComp>();
    holder->Init();
    Entity* found = nullptr;
    EXPECT_TRUE(EntityManager::TryGetEntityByComponent<SingleComp>(found, EntityManager::AllWorld));
    EXPECT_EQ(found, holder);
    World* world = nullptr;
    EXPECT_TRUE(EntityManager::TryGetWorld<SingleComp>(world));
    EXPECT_EQ(world, w1);
    EXPECT_FALSE(EntityManager::TryGetWorld<CompD>(world));
    // The variable still held w1 from the call before, so null here shows that a failed search
    // clears its output.
    EXPECT_EQ(world, nullptr);
}

TEST_F(EntityManagerTest, RecreateInstanceReplacesTheManager) {
    EntityManager::RecreateInstance();
    EntityManager* first = EntityManager::Instance();
    ASSERT_NE(first, nullptr);
    EntityManager::RecreateInstance();
    // The second instance may get the address of the first, so the checks look at its state and
    // not at the pointer.
    EXPECT_TRUE(EntityManager::IsAlive());
    EXPECT_EQ(EntityManager::Worlds().size(), 2u);
    EXPECT_TRUE(EntityManager::Default()->IsInited());
}

}  // namespace
}  // namespace EcsTest
