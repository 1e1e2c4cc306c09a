// A state machine that ticks itself through its owner world's update loop.
#include <gtest/gtest.h>

#include <memory>

#include "core/update/GlobalUpdateSystem.h"
#include "core/update/StateMachine.h"
#include "support/Ecs2TestSupport.h"

using namespace ZEMTFramework::Core;

namespace {

// Counts its updates and does nothing else. The default next state of 0 means no state follows it.
struct CountingState : BaseFSMState {
    int ticks = 0;
    explicit CountingState(StateMachine* machine) : BaseFSMState(machine, 0) {}
    int StateID() const override { return 7; }
    void Enter(Entity*) override {}
    void Exit(Entity*) override {}
    void Update(Entity*) override { ++ticks; }
};

class StateMachineUpdateTest : public Ecs2Test::TwoWorlds {
protected:
    // Only queues the change to state 7, so the first frame enters the state. The caller shares
    // ownership of the state and can read its counter after the machine is gone.
    std::shared_ptr<CountingState> Start(StateMachine& machine) {
        auto state = std::make_shared<CountingState>(&machine);
        machine.AddState(state);
        machine.ChangeState(7);
        return state;
    }
    void Frame() { w0->GetGlobalUpdateSystem()->Update(); }
};

TEST_F(StateMachineUpdateTest, SelfTickingMachineRunsOncePerFrameUntilDisposed) {
    Entity* owner = Entity::Get(w0, "Owner")->Init();
    // The second argument decides who updates the machine: with false it joins the owner world's
    // update loop, with true it waits for manual calls.
    StateMachine ticking(owner, false);
    StateMachine manual(owner, true);
    auto ticked = Start(ticking);
    auto untouched = Start(manual);

    Frame();
    Frame();
    // The first frame both enters the state and updates it, so two frames give two ticks and none
    // is lost to entering.
    EXPECT_EQ(ticked->ticks, 2);
    EXPECT_EQ(untouched->ticks, 0);

    // Disposing takes the machine out of the loop while the object itself still exists, so the
    // next frame must leave the count at 2.
    ticking.Dispose();
    Frame();
    EXPECT_EQ(ticked->ticks, 2);
}

TEST_F(StateMachineUpdateTest, DestroyedMachineLeavesTheLoop) {
    Entity* owner = Entity::Get(w0, "Owner")->Init();
    std::shared_ptr<CountingState> state;
    {
        // The inner scope destroys the machine without a call to Dispose, so its destructor alone
        // has to remove it from the loop. The state survives through the outer pointer, and its
        // count stays at 1.
        StateMachine machine(owner, false);
        state = Start(machine);
        Frame();
    }
    Frame();  // would call into the destroyed machine
    EXPECT_EQ(state->ticks, 1);
}

}  // namespace
