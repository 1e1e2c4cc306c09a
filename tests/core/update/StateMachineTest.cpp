/*
 * Drives a state machine by hand and compares an ordered log of everything its states and
 * transitions are asked to do. States and transitions write to one shared log, which Step clears
 * before an update and returns after it. A change of state is queued and carried out by a later
 * update, one change per update, except for a change to 0, which stops the machine at once. Most
 * tests therefore call ChangeState, then Step, and only then read the current state.
 */
#include "core/update/StateMachine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/ZEMTDebug.h"

using namespace ZEMTFramework::Core;

namespace {

// Logs each call the machine makes. The log is held by reference and belongs to the fixture, so it
// has to outlive the states.
class RecordingState : public BaseFSMState {
public:
    RecordingState(StateMachine* machine, int id, int next, std::vector<std::string>& log)
        : BaseFSMState(machine, next), id(id), log(log) {}
    int StateID() const override { return id; }
    void Enter(Entity*) override { log.push_back("enter " + std::to_string(id)); }
    void Exit(Entity*) override { log.push_back("exit " + std::to_string(id)); }
    void Update(Entity*) override {
        // The suffix appears in no expected log, so an update of a state that is not the current
        // one makes the comparison fail.
        log.push_back("update " + std::to_string(id) + (IsCurrentState() ? "" : " (not current)"));
        // Asks for the change from inside the update. It is queued like any other, so the Exit
        // comes in the next update.
        if (endOnUpdate) EndState();
    }
    void Dispose() override { log.push_back("dispose " + std::to_string(id)); }
    bool endOnUpdate = false;

private:
    int id;
    std::vector<std::string>& log;
};

class FlagTransition : public ITransition, public IDisposable {
public:
    FlagTransition(int to, bool ready, std::vector<std::string>& log) : to(to), ready(ready), log(log) {}
    int ToState() const override { return to; }
    bool IsReady() override {
        // Logging the question, not just the answer, lets a test prove that a transition was never
        // consulted.
        log.push_back("ask " + std::to_string(to));
        return ready;
    }
    void Dispose() override { log.push_back("dispose transition " + std::to_string(to)); }

private:
    int to;
    bool ready;
    std::vector<std::string>& log;
};

class StateMachineTest : public ::testing::Test {
protected:
    StateMachineTest() {
        for (int id : {1, 2, 3}) {
            // Default next states form the ring 1 to 2 to 3 to 1.
            auto s = std::make_shared<RecordingState>(&machine, id, id == 3 ? 1 : id + 1, log);
            stateById[id] = s;
            machine.AddState(s);
        }
    }
    // Runs one update and returns what it did.
    std::vector<std::string> Step() {
        log.clear();
        machine.UpdateLocal();
        return log;
    }
    std::shared_ptr<FlagTransition> Transition(int to, bool ready) {
        return std::make_shared<FlagTransition>(to, ready, log);
    }

    // Declared before the machine so that it is built first and destroyed last; the states keep
    // references to it.
    std::vector<std::string> log;
    // No owner, and true for manual updating: it moves only when a test calls UpdateLocal.
    StateMachine machine{nullptr, true};
    // Kept here too, so a state removed from the machine stays usable.
    std::shared_ptr<RecordingState> stateById[4];
};

using Steps = std::vector<std::string>;

struct ErrorCapture : IDebugDispatcher {
    std::vector<std::string> errors;
    void LogDebug(const std::string&, const void*) override {}
    void Log(const std::string&) override {}
    void LogWarning(const std::string&) override {}
    void LogError(const std::string& info) override { errors.push_back(info); }
};

TEST_F(StateMachineTest, QueuedChangesRunOnePerUpdateExitBeforeEnter) {
    EXPECT_EQ(Step(), Steps{});  // no state yet
    machine.ChangeState(1);
    // Queued behind the change to 1 without replacing it. State 1 is entered and updated for one
    // step before the machine moves on to 2.
    machine.ChangeState(2);
    EXPECT_EQ(Step(), (Steps{"enter 1", "update 1"}));
    EXPECT_EQ(machine.PreviousState(), 0);
    EXPECT_EQ(Step(), (Steps{"exit 1", "enter 2", "update 2"}));
    EXPECT_EQ(machine.CurrentState(), 2);
    EXPECT_EQ(machine.PreviousState(), 1);
    EXPECT_EQ(Step(), (Steps{"update 2"}));
}

TEST_F(StateMachineTest, ZeroStopsAtOnceWithoutExit) {
    machine.ChangeState(1);
    Step();
    machine.ChangeState(0);
    // Checked before any update, because a change to 0 is not queued. The empty steps that follow
    // show that state 1 gets neither an Exit nor another update.
    EXPECT_EQ(machine.CurrentState(), 0);
    EXPECT_EQ(machine.PreviousState(), 1);
    EXPECT_EQ(Step(), Steps{});
    EXPECT_EQ(Step(), Steps{});
    // Started again later, from no state.
    machine.ChangeState(3);
    EXPECT_EQ(Step(), (Steps{"enter 3", "update 3"}));
    EXPECT_EQ(machine.PreviousState(), 0);
}

TEST_F(StateMachineTest, UnknownIdIsRefusedBeforeAnyExit) {
    auto capture = std::make_shared<ErrorCapture>();
    // The debug dispatcher is global, so the test puts a NullDebug back at the end to keep later
    // tests from writing into this capture.
    ZEMTDebug::Init(capture);
    machine.ChangeState(1);
    Step();
    // Refused when requested: the error is logged here, nothing is queued, and state 1 carries on.
    EXPECT_FALSE(machine.ChangeState(99));
    ASSERT_EQ(capture->errors.size(), 1u);
    EXPECT_NE(capture->errors[0].find("99"), std::string::npos);
    EXPECT_EQ(Step(), (Steps{"update 1"}));
    EXPECT_EQ(machine.CurrentState(), 1);

    // Accepted, then the target is removed before the update: still no Exit.
    ASSERT_TRUE(machine.ChangeState(2));
    EXPECT_TRUE(machine.RemoveState(*stateById[2]));
    EXPECT_FALSE(machine.RemoveState(*stateById[2]));
    EXPECT_EQ(Step(), (Steps{"update 1"}));
    EXPECT_EQ(machine.CurrentState(), 1);
    // The second error comes from the update that found its queued target gone. It looks the
    // target up before calling Exit, so state 1 is left undisturbed.
    EXPECT_EQ(capture->errors.size(), 2u);
    ZEMTDebug::Init(std::make_shared<NullDebug>());
}

TEST_F(StateMachineTest, NextStateAndTransitions) {
    struct Case {
        const char* name;
        // Pairs of target state and readiness, asked in the order listed.
        std::vector<std::pair<int, bool>> own;  // transitions of state 1
        bool commonReady;
        int nextTarget;        // where NextState goes from 1
        bool byTransition;     // TryToNextStateByTransition result
        int transitionTarget;  // and where it goes
    };
    const Case cases[] = {
        {"no transitions", {}, true, 2, false, 1},
        {"none ready", {{3, false}}, true, 2, false, 1},
        {"first ready wins over common", {{3, true}, {2, true}}, true, 3, true, 3},
        {"second ready", {{2, false}, {3, true}}, false, 3, true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        StateMachine m(nullptr, true);
        // State 3 gets 4 as its default next state, which does not exist. That is harmless because
        // NextState is only called from state 1.
        for (int id : {1, 2, 3}) m.AddState(std::make_shared<RecordingState>(&m, id, id + 1, log));
        for (auto [to, ready] : c.own) m.AddTransition(1, Transition(to, ready));
        m.AddCommonTransition(Transition(2, c.commonReady));
        m.ChangeState(1);
        m.UpdateLocal();

        m.NextState();
        m.UpdateLocal();
        EXPECT_EQ(m.CurrentState(), c.nextTarget);

        // Goes back to 1 so that the second method starts from the same state. The log is cleared
        // after the move, leaving only that method's questions in it.
        m.ChangeState(1);
        m.UpdateLocal();
        log.clear();
        // Looks at the state's own transitions only: in the first two rows the common one is ready
        // and the result is still false.
        EXPECT_EQ(m.TryToNextStateByTransition(), c.byTransition);
        m.UpdateLocal();
        EXPECT_EQ(m.CurrentState(), c.transitionTarget);
        // A ready transition ends the walk: the ones after it are not asked.
        if (c.byTransition && c.own.size() == 2 && c.own[0].second) {
            // Both the second own transition and the common one lead to 2, so a count of zero
            // shows that neither was asked.
            EXPECT_EQ(std::count(log.begin(), log.end(), "ask 2"), 0);
        }
    }
}

TEST_F(StateMachineTest, CommonTransitionsAndEndState) {
    EXPECT_FALSE(machine.TryToNextStateByCommonTransition());  // no current state
    machine.AddCommonTransition(Transition(3, false));
    machine.AddCommonTransition(Transition(2, true));
    machine.ChangeState(1);
    Step();
    // The transition to 3 comes first but is not ready, so the walk goes on to the one to 2.
    EXPECT_TRUE(machine.TryToNextStateByCommonTransition());
    Step();
    EXPECT_EQ(machine.CurrentState(), 2);

    // A state that ends itself goes to its default next state a frame later.
    stateById[2]->endOnUpdate = true;
    // This step still updates state 2, which ends itself during it. The change shows up in the
    // next step.
    Step();
    EXPECT_EQ(Step(), (Steps{"exit 2", "enter 3", "update 3"}));
}

TEST_F(StateMachineTest, AddStateReplacesAndDisposeReachesStatesAndOwnTransitions) {
    auto replacement = std::make_shared<RecordingState>(&machine, 2, 1, log);
    // Has the same id as a state already present and takes its place. The disposal log below then
    // holds "dispose 2" once, for the replacement alone.
    machine.AddState(replacement);
    std::shared_ptr<BaseFSMState> got;
    ASSERT_TRUE(machine.TryGetState(2, got));
    EXPECT_EQ(got.get(), replacement.get());
    EXPECT_FALSE(machine.TryGetState(7, got));

    machine.AddTransition(1, Transition(2, false));
    machine.AddCommonTransition(Transition(3, false));
    log.clear();
    machine.Dispose();
    // States go in order of id, followed by the transition that belongs to state 1. The common
    // transition is not disposed.
    EXPECT_EQ(log, (Steps{"dispose 1", "dispose 2", "dispose 3", "dispose transition 2"}));
}

TEST_F(StateMachineTest, CurrentStateRemovedIsACallerError) {
    machine.ChangeState(1);
    Step();
    // Removal does not clear the current id, so the next update looks up state 1 and throws. A
    // removed target that is only queued is logged and skipped instead.
    machine.RemoveState(*stateById[1]);
    EXPECT_THROW(machine.UpdateLocal(), KeyNotFoundException);
}

}  // namespace
