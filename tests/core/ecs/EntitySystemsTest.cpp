/*
 * Checks how an entity takes on, finds and gives up systems, and how Inject fills an entity that
 * is already running. The traced types write their lifecycle calls to one shared log, so a test
 * clears it just before the step it measures.
 */
#include "support/EcsTestTypes.h"

namespace EcsTest {
namespace {

using EntitySystemsTest = EcsFixture;

TEST_F(EntitySystemsTest, RemovingASystemDisposesUnregistersAndSwapsTheLastIn) {
    Entity* e = Entity::Get(world, "e");
    auto a = std::make_shared<SysA>();
    auto b = std::make_shared<SysB>();
    auto listener = std::make_shared<ListenerSystem>();
    e->AddZemtSystem(a);
    e->AddZemtSystem(listener);
    e->AddZemtSystem(b);
    e->Init();
    ASSERT_EQ(world->EntityListenersCount(), 1);
    Trace().clear();
    // The list is a, listener, b. Removing index 0 moves b there and leaves b, listener, so an
    // index into GetSystems() does not survive a removal.
    EXPECT_TRUE(e->RemoveZemtSystem(a.get()));
    EXPECT_EQ(Trace(), std::vector<std::string>{"SysA.Dispose"});
    // The test's own shared_ptr keeps the system readable after the entity has let go of it.
    EXPECT_TRUE(a->IsDisposed());
    // The last system took the removed one's place.
    EXPECT_EQ(e->GetSystems()[0].get(), b.get());
    EXPECT_TRUE(e->RemoveZemtSystem<ListenerSystem>());
    EXPECT_EQ(world->EntityListenersCount(), 0);
    EXPECT_FALSE(e->RemoveZemtSystem<ListenerSystem>());
    // Already disposed: not disposed again, still detached.
    b->Dispose();
    // Cleared after the manual Dispose, so an empty log below means that the removal did not run
    // it again.
    Trace().clear();
    EXPECT_TRUE(e->RemoveZemtSystem(b.get()));
    EXPECT_TRUE(Trace().empty());
    EXPECT_TRUE(e->GetSystems().empty());
}

TEST_F(EntitySystemsTest, TypeQueriesMatchBasesAndInterfaces) {
    Entity* e = Entity::Get(world, "e");
    e->AddComponent<CompA>();
    e->AddComponent<CompC>();
    e->AddZemtSystem(std::make_shared<SysA>());
    e->Init();
    // The query names a base class, and the next one an interface; neither is the type that was
    // added.
    EXPECT_NE(e->GetSystem<TracedSystem>(), nullptr);
    EXPECT_NE(e->GetSystem<IAfterEntityInit>(), nullptr);
    EXPECT_EQ(e->GetSystem<SysB>(), nullptr);
    std::shared_ptr<SysA> shared;
    EXPECT_TRUE(e->TryGetSystem(shared));
    EXPECT_EQ(e->GetComponentTypeOf<TracedComponent>(), e->GetComponent<CompA>());
    EXPECT_EQ(e->GetComponentsByType<IComponent>().size(), 2u);
    EXPECT_EQ(e->GetComponentsByType<CompB>().size(), 0u);
    EXPECT_EQ(e->DebugGetListOfComponents().size(), 2u);
}

TEST_F(EntitySystemsTest, InjectAddsToARunningEntityOrStartsANewUse) {
    Entity* e = Make<CompC>("e");
    e->Inject({std::make_shared<CompA>()}, {std::make_shared<SysA>()}, true);
    EXPECT_TRUE(e->HasComponent<CompA>());
    EXPECT_TRUE(e->HasComponent<CompC>());
    EXPECT_NE(e->GetSystem<SysA>(), nullptr);

    const int slot = e->GetIndex();
    // With false the entity is emptied before it is filled: the earlier components and the system
    // go, but slot and initialised state remain.
    e->Inject({std::make_shared<CompB>()}, {}, false);
    EXPECT_TRUE(e->IsAlive());
    EXPECT_TRUE(e->IsInited());
    EXPECT_FALSE(e->HasComponent<CompA>());
    EXPECT_TRUE(e->HasComponent<CompB>());
    EXPECT_EQ(e->GetSystem<SysA>(), nullptr);
    // The re-filled entity keeps its slot through the end-of-frame steps.
    EndFrame();
    EndFrame();
    // None of the forty is given back between draws, so the slot would turn up if it had been left
    // queued as free.
    for (int i = 0; i < 40; ++i) EXPECT_NE(world->GetEntityFromPool("x")->GetIndex(), slot);
}

TEST_F(EntitySystemsTest, BaseSystemBasics) {
    auto a = std::make_shared<SysA>();
    auto b = std::make_shared<SysA>();
    EXPECT_NE(a->GetSystemGuid(), b->GetSystemGuid());
    EXPECT_EQ(a->GetTypeHashCode(), b->GetTypeHashCode());
    // The qualified call runs the base version directly, past any override. It is made twice, and
    // on a system that no entity holds, so it must cope with both.
    a->BaseSystem::Dispose();
    a->BaseSystem::Dispose();
    EXPECT_TRUE(a->IsDisposed());
    Entity* holder = Make<SingleComp>("holder");
    Entity* e = Entity::Get(world, "e");
    e->AddZemtSystem(b);
    e->Init();
    SingleComp* single = nullptr;
    // The component sits on another entity than the system, so the search covers the world and not
    // just the owner. The result is both returned and written to the argument.
    EXPECT_EQ(b->AsSingle(single), holder->GetComponent<SingleComp>());
    EXPECT_EQ(single, holder->GetComponent<SingleComp>());
    SysA* self = nullptr;
    // The other SysA was never added to an entity, so this one is the only match.
    EXPECT_EQ(b->AsSingleSystem(self), b.get());
}

}  // namespace
}  // namespace EcsTest
