// Local command delivery: one entity's reactors, the sender's pause and
// life tests, removal, re-entrancy and purging of a world's slot.
#include "commands/bus/LocalCommandListener.h"
#include "support/CommandTestKit.h"

namespace CommandTests {
namespace {

using LocalListener = LocalCommandListener<Poke>;
using Strings = std::vector<std::string>;

// Every reactor here is bound by a direct call to the registry, not by the entity's own set-up, so
// what a test sees depends on nothing but its explicit AddListener and RemoveListener calls.
class LocalCommandListenerTest : public CommandTest {
protected:
    // The owner has no default because the registry files a reactor under its owner's index and
    // refuses one without an owner.
    Probe* Registered(const std::string& name, Entity* owner) {
        Probe* p = NewProbe(name, owner);
        LocalListener::AddListener(world->GetIndex(), p);
        return p;
    }
    // Shows the stored positions, which removal can reorder, rather than the order of a delivery.
    // The world must already have a listener, since GetListener gives null otherwise, and each
    // entry must be a Probe for the downcast to hold.
    Strings Order(Entity* e) {
        Strings names;
        for (auto* r : LocalListener::GetListener(world->GetIndex())->Reactors(e->GetIndex()))
            names.push_back(static_cast<Probe*>(r)->name);
        return names;
    }
};

TEST_F(LocalCommandListenerTest, DeliversToTheEntitysReactorsOnly) {
    Entity* e = NewEntity();
    Entity* other = NewEntity();
    Registered("A", e);
    Registered("B", e);
    Registered("X", other);
    e->Command(Poke{.Value = 1});
    EXPECT_EQ(TakeLog(), (Strings{"A:1", "B:1"}));
    other->Command(Poke{.Value = 2});
    EXPECT_EQ(TakeLog(), (Strings{"X:2"}));
    // A world or entity index without registrations hears nothing and gets
    // no listener.
    EXPECT_NO_THROW(LocalListener::Invoke(7, e->GetIndex(), Poke{}));
    // Here the world does have a listener but the entity index lies far beyond its lists, so the
    // bounds test inside the listener is what is exercised.
    EXPECT_NO_THROW(LocalListener::Invoke(world->GetIndex(), 10000, Poke{}));
    EXPECT_EQ(LocalListener::GetListener(7), nullptr);
    EXPECT_TRUE(TakeLog().empty());
    // A negative world index is an error, while 7, merely unused, is a quiet no-op.
    EXPECT_THROW(LocalListener::Invoke(-1, 0, Poke{}), ArgumentOutOfRangeException);
    // probes[0] is A, which has an owner, so the exception can come from the index alone.
    EXPECT_THROW(LocalListener::AddListener(-1, probes[0].get()), ArgumentOutOfRangeException);
}

TEST_F(LocalCommandListenerTest, PausedOrDeadEntitiesDropCommands) {
    Entity* e = NewEntity();
    Registered("A", e);
    e->Pause();
    // The entity itself drops the command while paused: the direct Invoke further down reaches the
    // same reactor in the same state.
    e->Command(Poke{.Value = 1});
    e->UnPause();
    EXPECT_TRUE(TakeLog().empty());  // not kept for later
    e->Command(Poke{.Value = 2});
    EXPECT_EQ(TakeLog(), (Strings{"A:2"}));
    // The registry itself does not test pausing.
    e->Pause();
    LocalListener::Invoke(world->GetIndex(), e->GetIndex(), Poke{.Value = 3});
    EXPECT_EQ(TakeLog(), (Strings{"A:3"}));
    // A disposed owner is skipped by the registry but stays listed.
    e->UnPause();
    // Unpaused first, so that disposal is the one thing left that can keep A from hearing the
    // command.
    e->Dispose();
    LocalListener::Invoke(world->GetIndex(), e->GetIndex(), Poke{.Value = 4});
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(LocalListener::GetListener(world->GetIndex())->Count(e->GetIndex()), 1);
}

TEST_F(LocalCommandListenerTest, RemovalByIdentity) {
    Entity* e = NewEntity();
    Probe* a = Registered("A", e);
    Registered("B", e);
    Registered("C", e);
    Registered("D", e);
    LocalListener::AddListener(world->GetIndex(), a);  // twice
    e->Command(Poke{});
    EXPECT_EQ(TakeLog(), (Strings{"A:0", "B:0", "C:0", "D:0", "A:0"}));
    // One call takes out both entries of A. From A, B, C, D, A the two A's go and D ends up in the
    // first position, giving D, B, C. A forward scan has to look again at a position it has just
    // filled, or the A moved there from the end would survive.
    LocalListener::RemoveListener(world->GetIndex(), static_cast<ISystem*>(a));
    // Swap removal: the last entry fills each freed position.
    EXPECT_EQ(Order(e), (Strings{"D", "B", "C"}));
    // Removal also accepts the reactor interface instead of the system pointer. C is the last
    // entry, so nothing moves.
    LocalListener::RemoveListener(world->GetIndex(), static_cast<IReactCommand<Poke>*>(probes[2].get()));  // C
    EXPECT_EQ(Order(e), (Strings{"D", "B"}));
    // Not reacting, or not registered: nothing changes.
    auto mute = std::make_shared<Mute>();
    e->AddZemtSystem(mute);
    LocalListener::RemoveListener(world->GetIndex(), static_cast<ISystem*>(mute.get()));
    // A left the list above, so removing it again must find nothing and keep the order.
    LocalListener::RemoveListener(world->GetIndex(), static_cast<ISystem*>(a));
    EXPECT_EQ(Order(e), (Strings{"D", "B"}));
    // A removal for a world without a listener makes an empty one.
    LocalListener::RemoveListener(3, static_cast<ISystem*>(a));
    ASSERT_NE(LocalListener::GetListener(3), nullptr);
    // Growing the table for world 3 leaves the slot before it null, not filled with an empty
    // listener.
    EXPECT_EQ(LocalListener::GetListener(2), nullptr);
}

TEST_F(LocalCommandListenerTest, ReactorWithoutOwnerIsRefused) {
    // Lives on the stack and is never added to an entity, so it has no owner to take an entity
    // index from; adding and removing both need that index.
    Probe orphan("O", &log);
    EXPECT_THROW(LocalListener::AddListener(world->GetIndex(), &orphan), ArgumentNullException);
    EXPECT_THROW(LocalListener::RemoveListener(world->GetIndex(), static_cast<ISystem*>(&orphan)),
                 ArgumentNullException);
}

// One scenario: a single reaction changes the list while a pass is running. "heard" is who got
// that command, in order, and "after" is the list once the pass has ended.
struct LocalReentryCase {
    const char* name;
    // Index into A, B, C, D of the reactor whose reaction runs act.
    int actor;
    // p: A, B, C, D; add registers a new probe on the same entity.
    std::function<void(Probe** p, std::function<void(const std::string&)> add)> act;
    Strings heard;
    Strings after;
};
// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const LocalReentryCase& c, std::ostream* os) { *os << c.name; }

class LocalReentryTest : public LocalCommandListenerTest, public ::testing::WithParamInterface<LocalReentryCase> {};

// The cases have no access to the fixture and pass 0 as the world, so they hold only while the
// fixture's world has index 0.
void Remove(int world, Probe* p) { LocalListener::RemoveListener(world, static_cast<ISystem*>(p)); }

TEST_P(LocalReentryTest, PassSeesRemovalsAtOnceAndMissesNoOne) {
    const LocalReentryCase& rc = GetParam();
    Entity* e = NewEntity();
    Probe* p[4] = {Registered("A", e), Registered("B", e), Registered("C", e), Registered("D", e)};
    bool done = false;
    // Captures locals by reference, which is fine because the one send that triggers it happens
    // within this test body.
    p[rc.actor]->onPoke = [&](const Poke&) {
        if (done) return;
        done = true;
        rc.act(p, [&](const std::string& n) { Registered(n, e); });
    };
    e->Command(Poke{});
    Strings heard;
    // Log entries look like "A:0"; cutting at the colon leaves the name.
    for (const auto& s : TakeLog()) heard.push_back(s.substr(0, s.find(':')));
    EXPECT_EQ(heard, rc.heard);
    EXPECT_EQ(Order(e), rc.after);
}

// In BremovesItself, B's position is filled by D after the pass, giving A, D, C. Were the swap
// done at once, D would land on the position just visited and the pass would go on to C, missing
// D.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalReentryTest,
    ::testing::Values(
        LocalReentryCase{
            "BremovesItself", 1, [](Probe** p, auto) { Remove(0, p[1]); }, {"A", "B", "C", "D"}, {"A", "D", "C"}},
        LocalReentryCase{"AremovesC", 0, [](Probe** p, auto) { Remove(0, p[2]); }, {"A", "B", "D"}, {"A", "B", "D"}},
        LocalReentryCase{"AremovesD", 0, [](Probe** p, auto) { Remove(0, p[3]); }, {"A", "B", "C"}, {"A", "B", "C"}},
        LocalReentryCase{
            "CremovesA", 2, [](Probe** p, auto) { Remove(0, p[0]); }, {"A", "B", "C", "D"}, {"D", "B", "C"}},
        LocalReentryCase{
            "AaddsX", 0, [](Probe**, auto add) { add("X"); }, {"A", "B", "C", "D"}, {"A", "B", "C", "D", "X"}},
        LocalReentryCase{"AremovesCthenAddsX",
                         0,
                         [](Probe** p, auto add) {
                             // C's entry is blanked but keeps its place during the pass, so X is
                             // appended behind D. Compaction then moves the last entry, X, into
                             // C's place: A, B, X, D. Removing at once would have given A, B, D,
                             // X.
                             Remove(0, p[2]);
                             add("X");
                         },
                         {"A", "B", "D"},
                         {"A", "B", "X", "D"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalCommandListenerTest, NestedSendAndReactorsOfOtherEntities) {
    Entity* e = NewEntity();
    Entity* other = NewEntity();
    Probe* a = Registered("A", e);
    Registered("B", e);
    a->onPoke = [&](const Poke& c) {
        // Stops the recursion: the nested send carries 1, so A reacts to it without sending again.
        if (c.Value != 0) return;
        e->Command(Poke{.Value = 1});
        // Registrations for other entities during the pass (which may grow
        // the table of lists) do not disturb it.
        for (int i = 0; i < 40; ++i) Registered("N", NewEntity());
        // No reactor is registered for this entity, so value 2 must not show up in the log.
        other->Command(Poke{.Value = 2});
    };
    e->Command(Poke{.Value = 0});
    // The nested pass reaches both A and B with 1 before the outer pass goes on to B with 0.
    EXPECT_EQ(TakeLog(), (Strings{"A:0", "A:1", "B:1", "B:0"}));
}

TEST_F(LocalCommandListenerTest, PurgedWorldSlotStartsEmpty) {
    Entity* e = NewEntity();
    Registered("A", e);
    // The entity is still alive and unpaused, so the silence that follows comes from the emptied
    // slot.
    StaticRegistries::PurgeWorld(world->GetIndex());
    e->Command(Poke{});
    EXPECT_TRUE(TakeLog().empty());
    // Registering after a purge works again. B then purges the slot in the middle of the pass, so
    // C, next in line, must not be called.
    Registered("B", e)->onPoke = [&](const Poke&) { StaticRegistries::PurgeWorld(world->GetIndex()); };
    Registered("C", e);
    e->Command(Poke{});
    EXPECT_EQ(TakeLog(), (Strings{"B:0"}));
    // The listener object is still there after the purge; its lists are what is gone.
    EXPECT_EQ(LocalListener::GetListener(world->GetIndex())->Count(e->GetIndex()), 0);
}

}  // namespace
}  // namespace CommandTests
