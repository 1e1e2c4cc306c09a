// The animator binding, waiting for a state, and animation checkouts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "components/pooling/ViewReferenceComponent.h"
#include "components/view/ViewReadyTagComponent.h"
#include "engine/driver/Engine.h"
#include "strategies/animation/AnimationSystems.h"
#include "support/StrategyTestKit.h"

namespace {

using namespace StrategyTest;

// The tests drive an entity's animator state through commands, direct calls and engine frames,
// then read the result from the state component, the animator or callback counters. The controller
// below has two looping one-second clips and declares no transitions, so the state changes when a
// test calls Play and not when a clip runs out. The first two tests tie the entity to the view
// through the ready tag. The checkout tests need no view: they send timed callbacks to a system
// and let ticks or animation events finish them.
constexpr const char* kController = R"({
  "name": "Hero",
  "parameters": [{"name": "Run", "type": "bool"}],
  "clips": [{"name": "IdleClip", "length": 1.0, "loop": true}, {"name": "RunClip", "length": 1.0, "loop": true}],
  "states": [{"name": "Idle", "clip": "IdleClip"}, {"name": "Run", "clip": "RunClip"}],
  "defaultState": "Idle"
})";

// Builds a new view with its own animator for each test. The view is not tied to an entity here; a
// test does that by setting View on the ready tag.
class AnimationTest : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        view = engine::GameObject::Create("HeroView");
        animator = view->AddComponent<engine::Animator>();
        animator->SetController(engine::AnimatorController::FromJson(nlohmann::json::parse(kController)));
    }
    // A member, so it is constructed before SetUp creates the view and its animator.
    engine::Engine engine;
    engine::GameObject* view = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(AnimationTest, BindingWaitsForTheView) {
    Entity* e = Entity::Get(w0, "Hero");
    e->AddComponent<Components::ViewReferenceGameObjectComponent>();
    auto system = std::make_shared<Components::AnimationSystem>();
    e->AddZemtSystem(system);
    e->Init();
    auto* state = e->GetComponent<AnimatorStateComponent>();
    ASSERT_NE(state, nullptr);  // the binder added it
    EXPECT_FALSE(state->Activated);
    const int run = engine::Animator::NameId("Run");
    // Sent before the view is ready. The command must pass without an error and leave no value
    // behind.
    e->Command(Commands::BoolAnimationCommand{.Index = run, .Value = true});
    bool value = false;
    EXPECT_FALSE(state->State.TryGetBool(run, value));  // dropped, not queued

    // The tag gives the state its view, so it is set before the two ready steps, which the test
    // calls by hand.
    e->AddComponent<Components::ViewReadyTagComponent>()->View = view;
    state->InitAfterView();
    system->InitAfterView();
    EXPECT_TRUE(state->Activated);
    e->Command(Commands::BoolAnimationCommand{.Index = run, .Value = true});
    EXPECT_TRUE(state->State.TryGetBool(run, value) && value);
    EXPECT_TRUE(animator->GetBool(run));
    state->Reset();
    // A direct call on a reset state throws, unlike the command sent before binding, which was
    // dropped quietly.
    EXPECT_THROW(state->SetTrigger(run), InvalidOperationException);
}

TEST_F(AnimationTest, WaitStateCompleteEndsWhenTheStateChanges) {
    Entity* e = Entity::Get(w0, "Hero");
    auto* state = e->AddComponent<AnimatorStateComponent>();
    e->AddComponent<Components::ViewReadyTagComponent>()->View = view;
    e->Init();
    state->SetupAnimatorState();
    ASSERT_TRUE(state->Activated);
    engine::Task<> wait = state->WaitStateComplete(0);
    // Two frames make 0.2 seconds in the same state, so the wait must still be open.
    engine.RunFrame(0.1f);
    engine.RunFrame(0.1f);
    EXPECT_FALSE(wait.IsCompleted());
    // The wait ends in the frame after the switch to "Run", long before the one-second clip is
    // over.
    animator->Play("Run");
    engine.RunFrame(0.1f);
    EXPECT_TRUE(wait.IsCompleted());
    // The index is checked in the call itself: 0 is accepted above, 1 is out of range.
    EXPECT_THROW((void)state->WaitStateComplete(1), std::out_of_range);
}

TEST_F(AnimationTest, ACycleCheckoutOfThreeCyclesFiresThreeActionsTwoCyclesOneCompletion) {
    Entity* e = Entity::Get(w0, "Hero");
    auto system = std::make_shared<Components::AnimationDoneCheckOutSystem>();
    e->AddZemtSystem(system);
    e->Init();
    // Both checkouts count into the same variable, hence the 1 + 3 further down. The callbacks
    // hold references to these locals.
    int actions = 0, cycles = 0, completes = 0;
    e->Command(Commands::AnimationCycleCheckout(
        e->GetGUID(), 5, 0.5f, 1.0f, 3, [&] { ++actions; }, [&] { ++completes; }, [&] { ++cycles; }));
    e->Command(Commands::AnimationDoneCheckOut{.AnimationEventID = 9, .Timing = 0.f, .CallBack = [&] { ++actions; }});
    Tick(0.25f);
    EXPECT_EQ(actions, 1);  // the done checkout with no time left
    EXPECT_TRUE(system->DoneCheckOuts().empty());
    // With the first tick this makes 13 * 0.25 = 3.25 seconds, enough for three cycles. The last
    // cycle reports completion in place of another cycle call, so cycles stops at 2.
    Ticks(12, 0.25f);
    EXPECT_EQ(actions, 1 + 3);
    EXPECT_EQ(cycles, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(system->CycleCheckOuts().empty());
}

TEST_F(AnimationTest, AnEventFinishesTheFirstDoneCheckoutOfItsId) {
    Entity* e = Entity::Get(w0, "Hero");
    auto system = std::make_shared<Components::AnimationDoneCheckOutSystem>();
    e->AddZemtSystem(system);
    e->Init();
    std::string trace;
    // Both checkouts share id 3 and have ten seconds left, so an event and not the clock finishes
    // the first one.
    e->Command(
        Commands::AnimationDoneCheckOut{.AnimationEventID = 3, .Timing = 10.f, .CallBack = [&] { trace += "1"; }});
    e->Command(
        Commands::AnimationDoneCheckOut{.AnimationEventID = 3, .Timing = 10.f, .CallBack = [&] { trace += "2"; }});
    // No checkout waits for id 4, so this event must change nothing.
    e->Command(Commands::AnimationEventCommand{.Id = 4});
    e->Command(Commands::AnimationEventCommand{.Id = 3});
    EXPECT_EQ(trace, "1");
    Tick();
    // One event uses up one checkout; the second of the same id keeps waiting.
    EXPECT_EQ(system->DoneCheckOuts().size(), 1u);
}

}  // namespace
