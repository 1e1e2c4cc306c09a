/*
 * Checks the order and timing with which the update hub calls its registrants. Register files an
 * object under the update interfaces it implements, and the change reaches a list when that list's
 * next tick begins, not while it is running. Start callbacks work differently: they queue until
 * Start and are called directly afterwards. The tests record calls in a log or a counter and
 * compare the result after driving the phases through Frame or by hand. Owner state, priority,
 * disposal and exceptions are varied to show which calls are skipped and which still happen.
 */
#include <string>
#include <vector>

#include "support/UpdateTestKit.h"

namespace UpdateTests {
namespace {

// Implements every list interface and logs each call.
struct Everything : IPriorityUpdatable,
                    IUpdatable,
                    IUpdatableDelta,
                    IPriorityLateUpdatable,
                    ILateUpdatable,
                    IFixedUpdatable {
    std::vector<std::string>* log;
    explicit Everything(std::vector<std::string>* l) : log(l) {}
    int GetPriority() const override { return 0; }
    void PriorityUpdateLocal() override { log->push_back("priority"); }
    void UpdateLocal() override { log->push_back("default"); }
    void UpdateLocalDelta(float) override { log->push_back("delta"); }
    void PriorityLateUpdateLocal() override { log->push_back("priority-late"); }
    void UpdateLateLocal() override { log->push_back("late"); }
    void FixedUpdateLocal() override { log->push_back("fixed"); }
};

TEST_F(UpdateTest, ModulesRunInFrameOrderAroundQueuedActions) {
    std::vector<std::string> log;
    Everything all(&log);
    // One Register call is enough for every interface the object implements; the expected log
    // holds one entry from each.
    hub->Register(&all, true);
    hub->PreFinishUpdate.Subscribe([&] { log.push_back("pre-finish"); });
    hub->FinishUpdate.Subscribe([&] { log.push_back("finish"); });
    (void)hub->ExecuteInUpdate([&] { log.push_back("action"); });
    Frame();
    // Frame does not include the fixed step, so it is called separately and its entry comes last.
    hub->FixedUpdate();
    // The action was queued before the frame began, yet it runs after the default list and before
    // the delta list.
    EXPECT_EQ(log, (std::vector<std::string>{"priority", "default", "action", "delta", "priority-late", "late",
                                             "pre-finish", "finish", "fixed"}));
}

TEST_F(UpdateTest, PriorityOrdersEachListOwnerBoundBeforeFree) {
    std::vector<std::string> log;
    Entity* owner = NewEntity();
    P five(5), minus(-1), zero(0);
    Owned<P> ownedTen;
    ownedTen.priority = 10;
    ownedTen.owner = owner;
    // Registered as 5, -1, 0, owned 10, so the expected order cannot come from registration order.
    // Lower numbers run first, but just within a list: the owner-bound 10 still precedes the free
    // -1.
    for (const auto& entry :
         std::vector<std::pair<P*, const char*>>{{&five, "5"}, {&minus, "-1"}, {&zero, "0"}, {&ownedTen, "owned10"}}) {
        const char* name = entry.second;
        entry.first->run = [&log, name] { log.push_back(name); };
        hub->Register(entry.first, true);
    }
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"owned10", "-1", "0", "5"}));
}

TEST_F(UpdateTest, OwnerBoundEntriesSkipDeadOrPausedOwnersAndResume) {
    Entity* owner = NewEntity();
    Owned<U> bound;
    bound.owner = owner;
    U free;
    int boundRuns = 0, freeRuns = 0;
    bound.run = [&] { ++boundRuns; };
    free.run = [&] { ++freeRuns; };
    hub->Register(&bound, true);
    hub->Register(&free, true);
    Frame();
    // Read after the first frame, when both registrations have been applied, so it is a valid
    // baseline for the last check.
    const int listed = hub->DefaultCount();
    owner->Pause();
    Frame();
    owner->UnPause();
    Frame();
    owner->Dispose();
    Frame();
    // Frame 2 is skipped because the owner is paused and frame 4 because it is disposed. The free
    // entry has no owner and runs in all four.
    EXPECT_EQ(boundRuns, 2);  // frames 1 and 3
    EXPECT_EQ(freeRuns, 4);
    EXPECT_EQ(hub->DefaultCount(), listed);  // skipped, not dropped
}

TEST_F(UpdateTest, DuplicatesRunTwiceAndEachRemovalTakesOne) {
    U u;
    int runs = 0;
    u.run = [&] { ++runs; };
    hub->Register(&u, true);
    hub->Register(&u, true);
    Frame();
    EXPECT_EQ(runs, 2);
    hub->Register(&u, false);
    Frame();
    // Two entries were listed and one was removed, so this frame adds a single run: 2 + 1 = 3.
    EXPECT_EQ(runs, 3);
    // Adds of a batch apply before its removals.
    hub->Register(&u, false);
    hub->Register(&u, true);
    Frame();
    // One entry was left before this batch. The add and the removal cancel out, so one run is
    // added: 3 + 1 = 4.
    EXPECT_EQ(runs, 4);
}

// A change made in frame 1 from inside one module's tick; the table shows
// the frames (of 1..3) in which the changed registrant first and last runs.
TEST_F(UpdateTest, MidTickChangesTakeEffectAtTheNextApplyPoint) {
    enum class Where { Priority, Default, Delta, Late };
    enum class Kind { Default, Delta, Late };
    struct Case {
        const char* name;
        Where where;
        Kind kind;
        bool add;
        // Frames count from 1, which leaves 0 free to mean that the target did not run.
        int first, last;  // 0: never
    };
    const std::vector<Case> cases = {
        {"default added in priority tick", Where::Priority, Kind::Default, true, 1, 3},
        {"default added in default tick", Where::Default, Kind::Default, true, 2, 3},
        {"delta added in update", Where::Default, Kind::Delta, true, 1, 3},
        {"delta added in delta tick", Where::Delta, Kind::Delta, true, 2, 3},
        {"late added in update", Where::Priority, Kind::Late, true, 1, 3},
        {"late added in late tick", Where::Late, Kind::Late, true, 2, 3},
        {"default removed in priority tick", Where::Priority, Kind::Default, false, 0, 0},
        {"default removed in default tick", Where::Default, Kind::Default, false, 1, 1},
        {"delta removed in update", Where::Default, Kind::Delta, false, 0, 0},
        {"delta removed in delta tick", Where::Delta, Kind::Delta, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh system per case keeps entries left by one case out of the next; the fixture's
        // hub is not used here.
        GlobalUpdateSystem h;
        int frame = 0, first = 0, last = 0;
        U u;
        D d;
        L l;
        // The three targets have different types, so the branches of the conditional need a cast
        // to their shared base.
        Hooked* target = c.kind == Kind::Default ? static_cast<Hooked*>(&u)
                         : c.kind == Kind::Delta ? static_cast<Hooked*>(&d)
                                                 : static_cast<Hooked*>(&l);
        // Keeps the first frame number it sees and overwrites the last one, so a run in frames 2
        // and 3 gives first 2, last 3.
        target->run = [&] {
            if (!first) first = frame;
            last = frame;
        };
        auto change = [&] {
            // Acts in frame 1 alone; otherwise an add would list the target again in each frame.
            if (frame != 1) return;
            if (c.kind == Kind::Default) h.Register(&u, c.add);
            if (c.kind == Kind::Delta) h.Register(&d, c.add);
            if (c.kind == Kind::Late) h.Register(&l, c.add);
        };
        // The changer runs before the target in its own module.
        P inPriority;
        U inDefault;
        D inDelta;
        L inLate;
        Hooked* changer = c.where == Where::Priority  ? static_cast<Hooked*>(&inPriority)
                          : c.where == Where::Default ? static_cast<Hooked*>(&inDefault)
                          : c.where == Where::Delta   ? static_cast<Hooked*>(&inDelta)
                                                      : static_cast<Hooked*>(&inLate);
        changer->run = change;
        // These go in before the target so that the changer is called ahead of it. That makes the
        // removal cases meaningful: a default entry removed in the default tick still runs later
        // in that same tick, giving 1 and 1.
        h.Register(&inPriority, true);
        h.Register(&inDefault, true);
        h.Register(&inDelta, true);
        h.Register(&inLate, true);
        // A removal needs something to remove, so the target is listed up front for those cases.
        if (!c.add) {
            if (c.kind == Kind::Default) h.Register(&u, true);
            if (c.kind == Kind::Delta) h.Register(&d, true);
            if (c.kind == Kind::Late) h.Register(&l, true);
        }
        // Uses the outer variable, which the lambdas captured by reference, so they see the
        // current frame. The phase order matters: a delta entry added during Update is applied
        // when UpdateDelta begins, so it already runs in frame 1.
        for (frame = 1; frame <= 3; ++frame) {
            h.Update();
            h.UpdateDelta(0.02f);
            h.LateUpdate();
        }
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(last, c.last);
    }
}

TEST_F(UpdateTest, StartModuleQueuesUntilStartThenCallsAtOnce) {
    struct Starter : IGlobalStart, ILateStart {
        std::vector<std::string>* log;
        std::string name;
        Starter(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
        void GlobalStart() override { log->push_back(name + ".start"); }
        void LateStart() override { log->push_back(name + ".late"); }
    };
    std::vector<std::string> log;
    Starter early(&log, "early"), withdrawn(&log, "withdrawn"), ignored(&log, "ignored"), later(&log, "later");
    hub->Register(&early, true);
    hub->Register(&withdrawn, true);
    hub->Register(&withdrawn, false);  // a start cannot be withdrawn
    // Withdrawing something that was not registered has no effect, and "ignored" stays out of the
    // log.
    hub->Register(&ignored, false);
    EXPECT_TRUE(log.empty());
    hub->Start();
    EXPECT_TRUE(hub->IsGlobalStarted());
    // Start has already run, so GlobalStart is called before Register returns. This is why
    // "later.start" precedes the late entries.
    hub->Register(&later, true);  // inside the registration
    // Reaches "later" too, although it registered after Start.
    hub->LateStart();
    // Registrants that have started are not started again, so the log gains nothing.
    hub->Start();  // nothing queued since
    EXPECT_EQ(log, (std::vector<std::string>{"early.start", "withdrawn.start", "later.start", "early.late",
                                             "withdrawn.late", "later.late"}));
}

TEST_F(UpdateTest, DisposedHubCallsNoRegistrantButStillRunsActions) {
    U u;
    int runs = 0, actions = 0;
    u.run = [&] { ++runs; };
    hub->Register(&u, true);
    hub->Dispose();
    (void)hub->ExecuteInUpdate([&] { ++actions; });
    // The disposed hub must still accept a frame, because actions queued through it have to run.
    Frame();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(actions, 1);
}

TEST_F(UpdateTest, ThrowingRegistrantLeavesTheTickAndTheNextTickProceeds) {
    U first, second;
    int secondRuns = 0;
    bool fail = true;
    first.run = [&] {
        if (fail) throw std::runtime_error("boom");
    };
    second.run = [&] { ++secondRuns; };
    hub->Register(&first, true);
    hub->Register(&second, true);
    // The exception passes through Update to the caller, and the second registrant is not reached
    // in this tick.
    EXPECT_THROW(hub->Update(), std::runtime_error);
    fail = false;
    hub->Update();
    // One run, from the second Update: the aborted tick neither ran this entry nor dropped it, and
    // the hub is not left in a state that blocks the next tick.
    EXPECT_EQ(secondRuns, 1);
}

// Systems join the hub when their entity is initialised and leave it when
// the entity is disposed.
struct TickingSystem : BaseSystem, IUpdatable, IUpdatableDelta {
    int updates = 0;
    float delta = 0;
    void InitSystem() override {}
    void UpdateLocal() override { ++updates; }
    void UpdateLocalDelta(float deltaTime) override { delta = deltaTime; }
};

TEST_F(UpdateTest, EntitySystemsJoinAndLeaveTheWorldsModules) {
    Entity* e = Entity::Get(world, "Ticking");
    auto system = std::make_shared<TickingSystem>();
    // There is no Register call in this test; adding the system and initialising its entity is
    // what lists it.
    e->AddZemtSystem(system);
    e->Init();
    // The frame's delta is passed through to UpdateLocalDelta unchanged.
    Frame(0.25f);
    EXPECT_EQ(system->updates, 1);
    EXPECT_FLOAT_EQ(system->delta, 0.25f);
    e->Dispose();
    Frame();
    // The test's shared pointer keeps the system alive after the entity is disposed, so its
    // counter can still be read.
    EXPECT_EQ(system->updates, 1);
}

}  // namespace
}  // namespace UpdateTests
