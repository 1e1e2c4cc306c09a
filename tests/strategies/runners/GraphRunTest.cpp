// Running graphs: initialisation, states, the AI runner, waits across frames.
#include <gtest/gtest.h>

#include "core/base/Exceptions.h"
#include "strategies/runners/StrategyRunnerSystems.h"
#include "support/StrategyTestKit.h"

namespace {

using namespace StrategyTest;

class GraphRunTest : public Fixture {
protected:
    // Start -> Mark(tag) -> CompleteFinalNode.
    std::shared_ptr<Strategy> Looping(const std::string& tag) {
        auto s = std::make_shared<Strategy>();
        s->SetName("Looping");
        auto* start = Add<StartDecision>(*s);
        auto* mark = Add<Mark>(*s);
        mark->tag = tag;
        // Marks write into the fixture's string, so one trace collects the order of runs across
        // all graphs of a test.
        mark->trace = &trace;
        // This final node is what makes a bot run the strategy again; the tests of the AI runner
        // rely on it.
        auto* done = Add<CompleteFinalNode>(*s);
        start->startDecision = mark;
        mark->Next = done;
        return s;
    }
    // Strategy and start mode are set before Init, so the entity comes up fully configured. The
    // returned bot has already been initialised.
    Entity* Bot(std::shared_ptr<Strategy> strategy, bool manualStart) {
        Entity* e = Entity::Get(w0, "Bot");
        auto* ai = e->AddComponent<AIStrategyComponent>();
        ai->baseStrategy = std::move(strategy);
        ai->manualStart = manualStart;
        e->AddZemtSystem(std::make_shared<AINPCSystem>());
        return e->Init();
    }
    std::string trace;
};

TEST_F(GraphRunTest, InitIsIdempotentAndASelfReferencingGraphInitialisesOnce) {
    auto state = std::make_shared<State>();
    auto* counter = Add<CountInit>(*state);
    auto* enterSelf = Add<SetStateNode>(*state);
    enterSelf->State = state;  // the state enters itself
    auto* start = Add<StartDecision>(*state);
    state->Init();
    state->Init();
    // One count covers two things: the second Init did nothing, and following the link from the
    // state back to itself did not initialise it again.
    EXPECT_EQ(counter->inits, 1);
    EXPECT_EQ(state->StartDecision(), start);
    // Forcing skips the "already done" check, yet the self-reference still adds just one more
    // pass.
    state->ForceInit(true);
    EXPECT_EQ(counter->inits, 2);
    // The state holds a node that holds a shared_ptr to the state. Without this line the count
    // would not reach zero and the state would leak.
    enterSelf->State = nullptr;  // break the ownership loop the test made
}

TEST_F(GraphRunTest, FirstStartAndForceStopNodesAreUsed) {
    Strategy s;
    auto* first = Add<StartDecision>(s);
    Add<StartDecision>(s);
    auto* stopA = Add<OnForceStopNode>(s);
    auto* stopB = Add<OnForceStopNode>(s);
    auto* a = Add<Mark>(s);
    auto* b = Add<Mark>(s);
    a->tag = "a", a->trace = &trace, b->tag = "b", b->trace = &trace;
    stopA->Stop = a;
    stopB->Stop = b;
    s.Init();
    EXPECT_EQ(s.Start(), first);
    s.ForceStop(Entity::Get(w0, "E")->Init());
    // The second stop node's chain would have added "b".
    EXPECT_EQ(trace, "a");
    Strategy none;
    none.Init();
    // A graph without a stop node has nothing to run, so even a null entity is accepted. Executing
    // a graph without a start is an error instead.
    EXPECT_NO_THROW(none.ForceStop(nullptr));
    EXPECT_THROW(none.Execute(nullptr), InvalidOperationException);
}

TEST_F(GraphRunTest, AValueCycleIsRefusedNotRecursed) {
    Strategy s;
    s.SetName("Loop");
    auto* one = Add<SplitEntityNode>(s, "one");
    auto* two = Add<SplitEntityNode>(s, "two");
    // The two nodes refer to each other, so working out either value would recurse without end.
    // Init has to find this before anything runs.
    one->In = two;
    two->In = one;
    try {
        s.Init();
        FAIL() << "no error";
    } catch (const InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("cycle"), std::string::npos) << e.what();
    }
    // After the refusal the graph must not count as ready.
    EXPECT_FALSE(s.IsInited());
}

TEST_F(GraphRunTest, StateEnteredInsideAnotherAndLeftResumesIt) {
    // A: its update enters B; B: its update leaves it; leaving B runs the
    // exit chain of the node that entered it.
    auto a = std::make_shared<State>();
    auto b = std::make_shared<State>();
    a->SetName("A"), b->SetName("B");
    {
        auto* start = Add<StartDecision>(*a);
        auto* keep = Add<ChainEnd>(*a);
        // The start chain ends here without leaving the state, so A stays current until its update
        // runs.
        start->startDecision = keep;
        auto* update = Add<UpdateStateNode>(*a);
        auto* enterB = Add<SetStateNode>(*a);
        update->Update = enterB;
        enterB->State = b;
        auto* exitB = Add<Mark>(*a);
        exitB->tag = "x", exitB->trace = &trace;
        enterB->Exit = exitB;
        // Added last to A on purpose: the check on EarlyUpdateNode below finds it as the last node
        // of A.
        auto* early = Add<Mark>(*a);
        early->tag = "e", early->trace = &trace;
        enterB->EarlyUpdateNodes = early;
    }
    {
        auto* start = Add<StartDecision>(*b);
        auto* keep = Add<ChainEnd>(*b);
        start->startDecision = keep;
        auto* update = Add<UpdateStateNode>(*b);
        auto* leave = Add<ExitStateNode>(*b);
        update->Update = leave;
    }
    Strategy s;
    auto* start = Add<StartDecision>(s);
    auto* enterA = Add<SetStateNode>(s);
    start->startDecision = enterA;
    enterA->State = a;
    auto* exitA = Add<Mark>(s);
    enterA->Exit = exitA;
    // Only the outer graph is initialised by hand. A and B are reached through the nodes that
    // enter them.
    s.Init();

    Entity* e = Entity::Get(w0, "E")->Init();
    auto* context = GetOrAddContext(e);
    Tick();  // the world's filters take the new context at the end of the frame
    s.Execute(e);
    EXPECT_EQ(context->CurrentState, a.get());
    Tick();  // A's update enters B
    EXPECT_EQ(context->CurrentState, b.get());
    // One entry for each state entered and not yet left: the node that entered A and the one that
    // entered B.
    EXPECT_EQ(context->ExitStateNodes.size(), 2u);
    Tick();  // B's early chain ("e"), then its update leaves B
    EXPECT_EQ(context->CurrentState, a.get());
    EXPECT_EQ(context->StrategyState, StrategyState::Run);
    // Leaving B does not clear the early node that was set on entering it.
    EXPECT_EQ(context->EarlyUpdateNode, static_cast<IDecisionNode*>(a->nodes.back().get()));
    // "e" comes from the early chain and "x" from the exit chain of the node that entered B. The
    // early chain therefore ran before the update that left B.
    EXPECT_EQ(trace, "ex");
    EXPECT_EQ(context->ExitStateNodes.size(), 1u);
}

// What the early chain does to the context, and whether the state's own update should still run in
// that frame.
struct EarlyCase {
    const char* name;
    std::function<void(StateContextComponent&)> early;
    bool updateRuns;
};

TEST_F(GraphRunTest, EarlyUpdateChainCanSuppressTheFramesUpdate) {
    const EarlyCase cases[] = {
        {"does nothing", [](StateContextComponent&) {}, true},
        {"starts a new decision", [](StateContextComponent& c) { ++c.CurrentIteration; }, false},
        {"pauses the state", [](StateContextComponent& c) { c.StrategyState = StrategyState::Pause; }, false},
    };
    for (const EarlyCase& c : cases) {
        SCOPED_TRACE(c.name);
        State state;
        auto* update = Add<UpdateStateNode>(state);
        auto* body = Add<Mark>(state);
        update->Update = body;
        state.Init();
        // The early node lives in a graph of its own, so it can be reached through the context
        // alone and not through the state's update.
        Strategy host;
        auto* early = Add<Mark>(host);
        host.Init();
        Entity* e = Entity::Get(w0, "E")->Init();
        auto* context = GetOrAddContext(e);
        early->also = [&](Entity* who) { c.early(*who->GetComponent<StateContextComponent>()); };
        Tick();  // the world's filters take the new context at the end of the frame
        // The context is filled in by hand, which puts the entity straight into a running state
        // without an entering node.
        context->CurrentState = &state;
        context->EarlyUpdateNode = early;
        context->StrategyState = StrategyState::Run;
        Tick();
        // The early chain runs in every case; just the update after it may be held back.
        EXPECT_EQ(early->runs, 1);
        EXPECT_EQ(body->runs, c.updateRuns ? 1 : 0);
        // The context points at this pass's local state and early node. The entity has to go, and
        // the frame to finish, before both are destroyed at the end of the pass.
        e->Dispose();
        Tick();
    }
}

TEST_F(GraphRunTest, ACompletedChainRunsTheStrategyAgainNextUpdate) {
    Entity* bot = Bot(Looping("r"), false);
    auto* context = bot->GetComponent<StateContextComponent>();
    Tick();
    EXPECT_EQ(trace, "r");
    // Each update adds 2, so the value goes from 2 to 4 after the second one.
    EXPECT_EQ(context->CurrentIteration, 2);  // the run, then the reaction
    Tick();
    EXPECT_EQ(trace, "rr");
    EXPECT_EQ(context->CurrentIteration, 4);
}

TEST_F(GraphRunTest, ManualStartIdlesUntilForceStart) {
    Entity* bot = Bot(Looping("r"), true);
    Ticks(3);
    EXPECT_EQ(trace, "");
    auto other = Looping("o");
    other->Init();
    // The command carries a raw pointer, so `other` must stay alive while the bot uses it.
    bot->Command(Commands::ChangeStrategyCommand{.Strategy = other.get()});
    Ticks(2);
    EXPECT_EQ(trace, "");  // changed, still not started
    bot->Command(Commands::ForceStartAICommand{});
    Tick();
    EXPECT_EQ(trace, "o");
    // A looping strategy would otherwise run again on the next update, so an unchanged trace after
    // two ticks shows that it stopped.
    bot->Command(Commands::ForceStopAICommand{});
    Ticks(2);
    EXPECT_EQ(trace, "o");
}

TEST_F(GraphRunTest, ChangeStrategyRunsTheOldForceStopChainFirst) {
    auto old = Looping("r");
    auto* stop = Add<OnForceStopNode>(*old);
    auto* mark = Add<Mark>(*old);
    mark->tag = "s", mark->trace = &trace;
    stop->Stop = mark;
    Entity* bot = Bot(old, true);
    auto next = Looping("n");
    bot->Command(Commands::ChangeStrategyCommand{.Strategy = next.get()});
    // There is no tick between the command and this check: the old chain runs inside the command
    // itself, even though the bot was never started.
    EXPECT_EQ(trace, "s");
    // Nobody initialised the new strategy here, so the change did it.
    EXPECT_TRUE(next->IsInited());
    // A change without a strategy is refused with an exception and not taken as a stop.
    EXPECT_THROW(bot->Command(Commands::ChangeStrategyCommand{}), InvalidOperationException);
}

TEST_F(GraphRunTest, AWaitingChainDropsItselfWhenItsEntityOrDecisionIsGone) {
    enum What { Nothing, NewDecision, EntityDied, GraphReleased };
    for (What what : {Nothing, NewDecision, EntityDied, GraphReleased}) {
        SCOPED_TRACE(what);
        // The fixture lives through all four passes, so the trace must be emptied for each.
        trace.clear();
        auto s = std::make_shared<Strategy>();
        auto* start = Add<StartDecision>(*s);
        auto* wait = Add<WaitNode>(*s);
        // Both times are equal, so the wait has one possible length.
        wait->WaitTime = wait->MaxWaitTime = 0.25f;
        auto* after = Add<Mark>(*s);
        after->tag = "w", after->trace = &trace;
        start->startDecision = wait;
        wait->Next = after;
        s->Init();
        Entity* e = Entity::Get(w0, "E")->Init();
        auto* context = GetOrAddContext(e);
        context->StrategyState = StrategyState::Run;
        s->Execute(e);
        EXPECT_EQ(context->StrategyState, StrategyState::Pause);
        // Raising the iteration stands for a newer decision, so the pending wait now belongs to an
        // outdated one.
        if (what == NewDecision) ++context->CurrentIteration;
        if (what == EntityDied) e->Dispose();
        // Drops the test's only shared_ptr to the graph while its wait is still pending. The
        // nodes' raw pointers must not be used after this.
        if (what == GraphReleased) s.reset();
        Ticks(4);
        // Four ticks are enough for the wait to end, as the undisturbed pass shows with "w". An
        // empty trace in the others therefore means the chain was dropped and not merely late.
        EXPECT_EQ(trace, what == Nothing ? "w" : "");
        if (what == Nothing) {
            EXPECT_EQ(context->StrategyState, StrategyState::Run);
        }
        // In the pass where the entity died it is already disposed and must not be disposed twice.
        if (e->IsAlive()) {
            e->Dispose();
        }
    }
}

TEST_F(GraphRunTest, TheStrategiesControllerCarriesTheStateUpdate) {
    // The null check comes first because the predicate reads the ID of whatever it is given.
    Entity* controller = w0->GetEntity([](Entity* e) { return e && e->GetID() == "Strategies Controller"; });
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->GetSystems().size(), 2u);
    // The position is checked as well as the type: the main service system comes before the state
    // update.
    EXPECT_NE(dynamic_cast<StrategiesMainServiceSystem*>(controller->GetSystems()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<StateUpdateSystem*>(controller->GetSystems()[1].get()), nullptr);
}

}  // namespace
