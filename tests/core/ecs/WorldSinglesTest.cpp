/*
 * Exercises a world's lookups by type: the registered holder of a single component, a system found
 * by its class, and entities found by component. A single is registered once its entity is
 * initialised, and a second holder is reported but never displaces the first. Searches over
 * entities favour the lowest slot, and slots are handed out from the top, so here the newest
 * entity is found first.
 */
#include "support/EcsTestTypes.h"

namespace EcsTest {
namespace {

using WorldSinglesTest = EcsFixture;

TEST_F(WorldSinglesTest, DuplicateSingleIsRefusedAndItsRemovalKeepsTheOriginal) {
    auto debug = std::make_shared<CapturingDebug>();
    ZEMTDebug::Init(debug);
    Entity* first = Make<SingleComp>("first");
    SingleComp* original = first->GetComponent<SingleComp>();
    Entity* second = Make<SingleComp>("second");
    // One refused duplicate logs two errors: the first carries the component's type index, the
    // second names the entity that brought it.
    ASSERT_EQ(debug->errors.size(), 2u);
    EXPECT_EQ(debug->errors[0], "We alrdy have this key|component at singles " +
                                    std::to_string(ComponentProvider<SingleComp>::TypeIndex));
    EXPECT_EQ(debug->errors[1], "We add duplicate to singles from entity: second container: Container Empty");
    EXPECT_EQ(world->GetSingleComponent<SingleComp>(), original);
    // The refused component is of the registered type, so a removal that went by type alone would
    // unregister the original here.
    second->RemoveComponent<SingleComp>();
    EXPECT_TRUE(world->IsHaveSingleComponent<SingleComp>());
    EXPECT_EQ(world->GetSingleComponent<SingleComp>(), original);
    EXPECT_EQ(world->GetEntityBySingleComponent<SingleComp>(), first);
    first->RemoveComponent<SingleComp>();
    EXPECT_FALSE(world->IsHaveSingleComponent<SingleComp>());
    // With no holder the entity lookup throws, whereas GetSingleComponent returns null.
    EXPECT_THROW(world->GetEntityBySingleComponent<SingleComp>(), KeyNotFoundException);
}

TEST_F(WorldSinglesTest, SingleOfANotYetInitialisedEntityIsRegisteredAtInit) {
    Entity* e = Entity::Get(world, "e");
    e->AddComponent<SingleComp>();
    EXPECT_FALSE(world->IsHaveSingleComponent<SingleComp>());
    e->Init();
    std::shared_ptr<SingleComp> shared;
    EXPECT_TRUE(world->TryGetSingleComponent(shared));
    EXPECT_EQ(shared.get(), e->GetComponent<SingleComp>());
    e->Dispose();
    EXPECT_EQ(world->GetSingleComponent<SingleComp>(), nullptr);
}

TEST_F(WorldSinglesTest, SingleSystemMovesToTheNextLiveHolder) {
    Entity* a = Entity::Get(world, "a");
    auto sysA = std::make_shared<SysA>();
    a->AddZemtSystem(sysA);
    a->Init();
    Entity* b = Entity::Get(world, "b");
    auto sysB = std::make_shared<SysA>();
    b->AddZemtSystem(sysB);
    b->Init();
    // The lowest slot wins: b was handed out after a, so it sits lower.
    EXPECT_EQ(world->GetSingleSystem<SysA>(), sysB.get());
    b->Dispose();
    // The answer follows disposal: once b is gone, the search reaches a in the higher slot.
    EXPECT_EQ(world->GetSingleSystem<SysA>(), sysA.get());
    a->Dispose();
    EXPECT_EQ(world->GetSingleSystem<SysA>(), nullptr);
}

TEST_F(WorldSinglesTest, QueriesByComponent) {
    Entity* low = Make<CompC>("low");
    Entity* high = Make<CompC>("high");
    Entity* idle = Entity::Get(world, "idle");
    idle->AddComponent<CompC>();
    // Entities were handed out from the top, so "high" has the lower index.
    Entity* found = nullptr;
    EXPECT_TRUE(world->TryGetEntityByComponent<CompC>(found));
    // The entity search also accepts uninitialised entities, and idle, taken last, has the lowest
    // index. The list below leaves it out.
    EXPECT_EQ(found, idle);
    EXPECT_EQ(world->GetEntitiesByComponent<CompC>(), (std::vector<Entity*>{high, low}));
    EXPECT_FALSE(world->TryGetEntityByComponent<CompD>(found));
    // A failed search clears the out parameter, which still held idle.
    EXPECT_EQ(found, nullptr);
}

}  // namespace
}  // namespace EcsTest
