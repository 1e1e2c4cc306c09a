// Global command delivery: registration, sending to one world or to every
// world, owner tests, removal, re-entrancy and purging of a world's slot.
#include <stdexcept>

#include "commands/bus/GlobalCommandListener.h"
#include "support/CommandTestKit.h"

namespace CommandTests {
namespace {

using Listener = GlobalCommandListener<Ping>;
using Strings = std::vector<std::string>;

std::vector<std::string> Names(const std::vector<IReactGlobalCommand<Ping>*>& reactors) {
    std::vector<std::string> names;
    for (auto* r : reactors) names.push_back(static_cast<Probe*>(r)->name);
    return names;
}

class GlobalCommandListenerTest : public CommandTest {
protected:
    Probe* Registered(const std::string& name, Entity* owner = nullptr) {
        Probe* p = NewProbe(name, owner);
        world->AddGlobalReactCommand<Ping>(p);
        return p;
    }
    Strings Order() { return Names(Listener::GetListener(world->GetIndex())->Reactors()); }
};

TEST_F(GlobalCommandListenerTest, DeliversToTheWorldInRegistrationOrderAndOnlyThere) {
    Registered("A");
    Registered("B");
    World* other = EntityManager::AddWorld();
    other->Init();
    Probe* c = NewProbe("C", NewEntity(other));
    other->AddGlobalReactCommand<Ping>(c);

    world->Command(Ping{.Value = 1});
    EXPECT_EQ(TakeLog(), (Strings{"A:1", "B:1"}));
    EntityManager::Command(Ping{.Value = 2});  // world 0 by default
    EXPECT_EQ(TakeLog(), (Strings{"A:2", "B:2"}));
    EntityManager::Command(Ping{.Value = 3}, other->GetIndex());
    EXPECT_EQ(TakeLog(), (Strings{"C:3"}));
    EntityManager::Command(Ping{.Value = 4}, EntityManager::AllWorld);
    EXPECT_EQ(TakeLog(), (Strings{"A:4", "B:4", "C:4"}));
    // A type nobody registered for reaches nobody and makes no listener.
    world->Command(Pong{});
    EXPECT_EQ(GlobalCommandListener<Pong>::GetListener(world->GetIndex()), nullptr);
}

TEST_F(GlobalCommandListenerTest, AllWorldsSendSkipsAWorldRemovedOnTheWay) {
    World* w1 = EntityManager::AddWorld();
    w1->Init();
    World* w2 = EntityManager::AddWorld();
    w2->Init();
    ASSERT_EQ(w2->GetIndex(), 2);
    Probe* a = Registered("A");
    Probe* b = NewProbe("B", NewEntity(w1));
    w1->AddGlobalReactCommand<Ping>(b);
    Probe* c = NewProbe("C", NewEntity(w2));
    w2->AddGlobalReactCommand<Ping>(c);
    a->onPing = [](const Ping&) { EntityManager::RemoveWorld(2); };
    EntityManager::Command(Ping{.Value = 5}, EntityManager::AllWorld);
    EXPECT_EQ(TakeLog(), (Strings{"A:5", "B:5"}));
}

TEST_F(GlobalCommandListenerTest, ManagerSendChecksTheWorldIndex) {
    Registered("A");
    const int slots = static_cast<int>(EntityManager::Worlds().size());
    ASSERT_EQ(slots, 2);  // [world 0, empty]
    EXPECT_THROW(EntityManager::Command(Ping{}, 1), InvalidOperationException);
    EXPECT_THROW(EntityManager::Command(Ping{}, -2), ArgumentOutOfRangeException);
    EXPECT_NO_THROW(EntityManager::Command(Ping{}, 2));
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_THROW(Listener::AddListener(-1, probes[0].get()), ArgumentOutOfRangeException);
}

TEST_F(GlobalCommandListenerTest, RemovalAndListGrowth) {
    // A removal for a world with no listener makes an empty one; an add far
    // beyond the table grows it and leaves the slots between empty.
    Probe* a = Registered("A");
    Listener::RemoveListener(5, static_cast<ISystem*>(a));
    ASSERT_NE(Listener::GetListener(5), nullptr);
    EXPECT_EQ(Listener::GetListener(5)->Count(), 0);
    EXPECT_EQ(Listener::GetListener(3), nullptr);
    EXPECT_EQ(Listener::ListenersToWorld().size(), 6u);

    // Twice registered: heard twice, one removal takes both.
    Entity* shared = NewEntity();
    Probe* b = Registered("B", shared);
    Probe* c = Registered("C", shared);
    world->AddGlobalReactCommand<Ping>(a);
    world->Command(Ping{});
    EXPECT_EQ(TakeLog(), (Strings{"A:0", "B:0", "C:0", "A:0"}));
    Listener::RemoveListener(world->GetIndex(), static_cast<ISystem*>(a));
    // One system of an entity leaves; its sibling stays.
    Listener::RemoveListener(world->GetIndex(), static_cast<ISystem*>(b));
    world->Command(Ping{});
    EXPECT_EQ(TakeLog(), (Strings{"C:0"}));
    // A system that does not react to the type removes nothing.
    auto mute = std::make_shared<Mute>();
    shared->AddZemtSystem(mute);
    Listener::RemoveListener(world->GetIndex(), static_cast<ISystem*>(mute.get()));
    EXPECT_EQ(Order(), (Strings{"C"}));
    (void)c;
}

TEST_F(GlobalCommandListenerTest, SwapRemovalOrder) {
    Probe* p[4] = {Registered("A"), Registered("B"), Registered("C"), Registered("D")};
    world->RemoveGlobalReactCommand<Ping>(p[1]);
    EXPECT_EQ(Order(), (Strings{"A", "D", "C"}));
}

TEST_F(GlobalCommandListenerTest, OwnerStateDecidesDelivery) {
    Probe* a = Registered("A");
    Probe* b = Registered("B");
    Registered("C");
    a->GetOwner()->Pause();
    world->Command(Ping{.Value = 1});
    EXPECT_EQ(TakeLog(), (Strings{"B:1", "C:1"}));
    a->GetOwner()->UnPause();
    world->Command(Ping{.Value = 2});
    EXPECT_EQ(TakeLog(), (Strings{"A:2", "B:2", "C:2"}));
    // A disposed owner is not called and its entry is gone after the pass.
    b->GetOwner()->Dispose();
    world->Command(Ping{.Value = 3});
    EXPECT_EQ(TakeLog(), (Strings{"A:3", "C:3"}));
    EXPECT_EQ(Order(), (Strings{"A", "C"}));
}

// A reaction changes the list during a pass. No registered reactor misses
// the command because another was removed; the list is compacted by swap
// removal after the pass; reactors added during a pass hear the next one.
struct ReentryCase {
    const char* name;
    int actor;  // index into A, B, C, D of the reactor whose reaction acts
    std::function<void(World*, Probe** p, std::function<Probe*(const std::string&)> add)> act;
    Strings heard;
    Strings after;
};
// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const ReentryCase& c, std::ostream* os) { *os << c.name; }

class GlobalReentryTest : public GlobalCommandListenerTest, public ::testing::WithParamInterface<ReentryCase> {};

TEST_P(GlobalReentryTest, PassSeesRemovalsAtOnceAndMissesNoOne) {
    const ReentryCase& rc = GetParam();
    Probe* p[4] = {Registered("A"), Registered("B"), Registered("C"), Registered("D")};
    bool done = false;
    p[rc.actor]->onPing = [&](const Ping&) {
        if (done) return;
        done = true;
        rc.act(world, p, [&](const std::string& n) { return Registered(n); });
    };
    world->Command(Ping{});
    Strings heard;
    for (const auto& s : TakeLog()) heard.push_back(s.substr(0, s.find(':')));
    EXPECT_EQ(heard, rc.heard);
    EXPECT_EQ(Order(), rc.after);
}

void Remove(World* w, Probe* p) { w->RemoveGlobalReactCommand<Ping>(p); }

INSTANTIATE_TEST_SUITE_P(
    Cases, GlobalReentryTest,
    ::testing::Values(
        ReentryCase{
            "AremovesB", 0, [](World* w, Probe** p, auto) { Remove(w, p[1]); }, {"A", "C", "D"}, {"A", "D", "C"}},
        ReentryCase{"AremovesItself",
                    0,
                    [](World* w, Probe** p, auto) { Remove(w, p[0]); },
                    {"A", "B", "C", "D"},
                    {"D", "B", "C"}},
        ReentryCase{
            "CremovesA", 2, [](World* w, Probe** p, auto) { Remove(w, p[0]); }, {"A", "B", "C", "D"}, {"D", "B", "C"}},
        ReentryCase{
            "AremovesD", 0, [](World* w, Probe** p, auto) { Remove(w, p[3]); }, {"A", "B", "C"}, {"A", "B", "C"}},
        ReentryCase{
            "AaddsE", 0, [](World*, Probe**, auto add) { add("E"); }, {"A", "B", "C", "D"}, {"A", "B", "C", "D", "E"}},
        ReentryCase{"AremovesBthenAddsE",
                    0,
                    [](World* w, Probe** p, auto add) {
                        Remove(w, p[1]);
                        add("E");
                    },
                    {"A", "C", "D"},
                    {"A", "E", "C", "D"}},
        ReentryCase{"BdisposesCsOwner",
                    1,
                    [](World*, Probe** p, auto) { p[2]->GetOwner()->Dispose(); },
                    {"A", "B", "D"},
                    {"A", "B", "D"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlobalCommandListenerTest, NestedSendRunsACompletePassFirst) {
    Probe* a = Registered("A");
    Registered("B");
    a->onPing = [&](const Ping& c) {
        if (c.Value == 0) world->Command(Ping{.Value = 1});
    };
    world->Command(Ping{.Value = 0});
    EXPECT_EQ(TakeLog(), (Strings{"A:0", "A:1", "B:1", "B:0"}));
}

TEST_F(GlobalCommandListenerTest, ThrowingReactionEndsThePassAndLeavesTheListUsable) {
    Probe* a = Registered("A");
    Probe* b = Registered("B");
    Registered("C");
    a->onPing = [&](const Ping&) { world->RemoveGlobalReactCommand<Ping>(a); };
    b->onPing = [](const Ping& c) {
        if (c.Value == 0) throw std::runtime_error("boom");
    };
    EXPECT_THROW(world->Command(Ping{.Value = 0}), std::runtime_error);
    EXPECT_EQ(TakeLog(), (Strings{"A:0", "B:0"}));
    EXPECT_FALSE(Listener::GetListener(world->GetIndex())->IsDelivering());
    world->Command(Ping{.Value = 1});
    EXPECT_EQ(TakeLog(), (Strings{"C:1", "B:1"}));
}

TEST_F(GlobalCommandListenerTest, AWorldOnAReusedIndexInheritsNoReactors) {
    // Registered by hand, so the entities' disposal does not unbind them:
    // only the purge of the disposed worlds' slots takes them out. Without
    // it the next sends would reach entries whose owners are freed.
    Probe* g = Registered("G");
    Entity* e = NewEntity();
    LocalCommandListener<Poke>::AddListener(world->GetIndex(), NewProbe("L", e));
    const int entityIndex = e->GetIndex();
    EntityManager::DestroyOwnedInstance();
    EntityManager::RecreateInstance();
    world = EntityManager::Default();

    world->Command(Ping{});
    LocalCommandListener<Poke>::Invoke(world->GetIndex(), entityIndex, Poke{});
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(Listener::GetListener(world->GetIndex())->Count(), 0);
    (void)g;
}

TEST_F(GlobalCommandListenerTest, PurgedWorldSlotStartsEmpty) {
    Registered("A");
    StaticRegistries::PurgeWorld(world->GetIndex());
    Registered("B");
    world->Command(Ping{});
    EXPECT_EQ(TakeLog(), (Strings{"B:0"}));

    // Purging the world from inside one of its reactions stops the pass
    // without touching freed state.
    Registered("C")->onPing = [&](const Ping&) { StaticRegistries::PurgeWorld(world->GetIndex()); };
    Registered("D");
    world->Command(Ping{.Value = 1});
    EXPECT_EQ(TakeLog(), (Strings{"B:1", "C:1"}));
    EXPECT_EQ(Listener::GetListener(world->GetIndex())->Count(), 0);
}

}  // namespace
}  // namespace CommandTests
