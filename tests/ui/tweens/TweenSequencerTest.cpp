// Tween scenarios: several scenarios of one id play in a row, a scenario is
// built afresh for every play, intervals between steps are skipped, embedded
// scenarios and particle bursts take part, and stopping or cancelling a play
// keeps its completion from being reported as a success.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/ZEMTDebug.h"
#include "engine/base/Cancellation.h"
#include "engine/driver/Engine.h"
#include "engine/render-state/Rendering.h"
#include "support/RecordingDebug.h"
#include "ui/tweens/TweenSequencer.h"
#include "ui/tweens/UiBaseAnimUtil.h"

namespace {

using ZEMTFramework::Engine::ActionIdentifier;
using ZEMTFramework::Engine::AnimationStep;
using ZEMTFramework::Engine::ScenarioStep;
using ZEMTFramework::Engine::SequenceScenario;
using ZEMTFramework::Engine::TweenAnimation;
using ZEMTFramework::Engine::TweenSequencer;
using Join = AnimationStep::JoinOrAppend;

// Plays scenarios in a live scene and judges them by object scales, completion callbacks, returned
// tasks and logged lines. The helpers nest: animations go into steps, steps into scenarios, and
// scenarios into a sequencer that is activated last. Scenarios and embedding steps share the
// fixture's identifiers, which is how a step names another scenario. Simulated time passes as the
// tests run frames, so each wait is chosen to end clearly before or after a step's end.
class TweenSequencerTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.f / 60.f;

    void SetUp() override {
        debug = std::make_shared<TestSupport::RecordingDebug>();
        // A new recorder is installed for each test before a sequencer exists, so a logged line
        // found later comes from that test.
        ZEMTFramework::Core::ZEMTDebug::Init(debug);
        root = engine::GameObject::Create("Panel");
    }
    void TearDown() override { game.scene().Clear(); }

    // A scale animation of `seconds` on a new child, to scale `end`.
    TweenAnimation* Animation(const char* name, float seconds, float end = 2.f) {
        // Being a child of the panel lets a test find the object by name. Its scale tells what
        // happened: 1 while untouched, the end value once the animation is through.
        auto* a = engine::GameObject::Create(name, root->transform())->AddComponent<TweenAnimation>();
        a->duration = seconds;
        // One number fills all three axes, so the checks need to read x alone.
        a->endValue = glm::vec3(end);
        return a;
    }
    static ScenarioStep Steps(std::vector<AnimationStep> animations, Join join = Join::Append) {
        ScenarioStep step;
        step.JoinOrAppend = join;
        step.Animations = std::move(animations);
        return step;
    }
    static SequenceScenario Scenario(const std::shared_ptr<ActionIdentifier>& id, std::vector<ScenarioStep> steps) {
        return SequenceScenario{.ActionIdentifier = id, .Animations = std::move(steps)};
    }
    // The sequencer, started once its scenarios are in.
    TweenSequencer* Sequencer(std::vector<SequenceScenario> scenarios) {
        engine::GameObject* go = engine::GameObject::Create("Sequencer");
        // The object stays inactive while the component is added and filled. Activating it earlier
        // would let the sequencer start with an empty scenario list.
        go->SetActive(false);
        auto* s = go->AddComponent<TweenSequencer>();
        s->SequenceScenario = std::move(scenarios);
        go->SetActive(true);
        return s;
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : debug->lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    void Run(float seconds) {
        // Runs whole frames until the time is covered, so it can overshoot by a frame. The tests
        // leave slack for this, such as 0.6 s for an animation of 0.5 s.
        for (float t = 0.f; t < seconds; t += kStep) game.RunFrame(kStep);
    }

    engine::Engine game;
    std::shared_ptr<TestSupport::RecordingDebug> debug;
    // Owned by the scene; the pointer is no longer valid once TearDown has cleared it.
    engine::GameObject* root = nullptr;
    std::shared_ptr<ActionIdentifier> show = std::make_shared<ActionIdentifier>("Show");
    std::shared_ptr<ActionIdentifier> burst = std::make_shared<ActionIdentifier>("Burst");
};

TEST_F(TweenSequencerTest, ScenariosOfOneIdPlayInTurnAndIntervalStepsAddNothing) {
    TweenAnimation* first = Animation("First", 0.5f);
    TweenAnimation* second = Animation("Second", 0.5f, 3.f);
    // An Interval step of a scenario is skipped, even with animations in it.
    ScenarioStep skipped = Steps({{Join::Append, Animation("Skipped", 5.f), 0.f}}, Join::Interval);
    // Unlike an Interval step of a scenario, an Interval among a step's animations does take time.
    // The first scenario ends at 0.5 s, the pause lasts until 0.75 s, and the second animation
    // runs until 1.25 s.
    TweenSequencer* sequencer =
        Sequencer({Scenario(show, {Steps({{Join::Append, first, 0.f}}), skipped}),
                   Scenario(show, {Steps({{Join::Interval, {}, 0.25f}, {Join::Append, second, 0.f}})})});
    int completed = 0;
    sequencer->Play(*show, [&] { ++completed; });
    // Two scenarios under one id count as a single play, with a single completion.
    EXPECT_EQ(sequencer->ActiveCount(), 1);
    Run(0.6f);
    EXPECT_FLOAT_EQ(first->transform()->localScale().x, 2.f);
    EXPECT_FLOAT_EQ(second->transform()->localScale().x, 1.f);  // in its interval still
    // That makes about 1.35 s in all, past the end at 1.25 s. Had the skipped step's 5 s counted,
    // the second animation could not be finished yet.
    Run(0.75f);
    EXPECT_FLOAT_EQ(second->transform()->localScale().x, 3.f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(sequencer->ActiveCount(), 0);
    EXPECT_FLOAT_EQ(root->transform()->Find("Skipped")->localScale().x, 1.f);

    // A second play builds the scenarios again; the first alone for a lookup.
    first->transform()->SetLocalScale(glm::vec3(1.f));
    // The scale was set back to 1, so reaching 2 again shows that the animation really ran a
    // second time. This call takes the id's value instead of the identifier.
    sequencer->Play(show->Id(), [&] { ++completed; });
    Run(1.4f);
    EXPECT_EQ(completed, 2);
    EXPECT_FLOAT_EQ(first->transform()->localScale().x, 2.f);
    // The lookup covers the first scenario of the id and not the whole row: 0.5 s instead of 1.25
    // s. It returns a live tween, which is killed here so that it does not run in the frames
    // below.
    engine::Tween lookup = sequencer->GetScenarioTween(*show);
    ASSERT_TRUE(lookup.IsActive());
    EXPECT_FLOAT_EQ(lookup.Duration(), 0.5f);
    lookup.Kill();

    // No scenario of the id: done at once.
    sequencer->Play(ActionIdentifier("None"), [&] { ++completed; });
    game.RunFrame(kStep);
    EXPECT_EQ(completed, 3);
}

TEST_F(TweenSequencerTest, EmbeddedScenariosAndBurstsJoinTheSequenceAndASelfReferenceEnds) {
    auto* particles = engine::GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
    ScenarioStep sparks;
    sparks.ScenarioType = ScenarioStep::TypeStep::Particles;
    sparks.ParticleSystem = particles;
    ScenarioStep embed;
    embed.ScenarioType = ScenarioStep::TypeStep::Step;
    embed.AnimationScenario = burst;
    ScenarioStep itself = embed;
    // The scenario for this id will hold this step, so building it meets its own id again.
    itself.AnimationScenario = show;
    TweenAnimation* grow = Animation("Grow", 0.25f);
    // The embedded scenario stands after the one that embeds it, so it has to be found by id and
    // not by its place in the list.
    TweenSequencer* sequencer =
        Sequencer({Scenario(show, {embed, itself}), Scenario(burst, {Steps({{Join::Append, grow, 0.f}}), sparks})});
    bool done = false;
    sequencer->Play(*show, [&] { done = true; });
    // No frame has run yet: the self reference is noticed while the sequence is built. It is
    // logged and left out, and the other steps still play to the end.
    EXPECT_TRUE(Logged("contains itself"));
    Run(0.4f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(grow->transform()->localScale().x, 2.f);
    EXPECT_TRUE(particles->isPlaying());
}

TEST_F(TweenSequencerTest, StopAndCancellationNeverReportACompletion) {
    TweenSequencer* sequencer = Sequencer({Scenario(show, {Steps({{Join::Append, Animation("A", 0.5f), 0.f}})})});
    bool completed = false;
    sequencer->Play(*show, [&] { completed = true; });
    Run(0.1f);
    sequencer->Stop();
    // This runs well past the 0.5 s the animation needed, so a completion that survived the stop
    // would have shown up.
    Run(1.f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(sequencer->ActiveCount(), 0);

    // A token cancelled beforehand refuses the play at once. The task already holds the exception
    // before a frame runs, and no play is counted as active.
    engine::CancellationTokenSource before;
    before.Cancel();
    auto refused = sequencer->PlayAsync(show->Id(), before.Token());
    EXPECT_THROW(refused.Result(), engine::OperationCanceledException);
    EXPECT_EQ(sequencer->ActiveCount(), 0);

    engine::CancellationTokenSource during;
    auto cancelled = sequencer->PlayAsync(show->Id(), during.Token());
    Run(0.1f);
    during.Cancel();
    // The animation runs on to its end at 0.5 s although the token was cancelled at about 0.1 s.
    // The task then ends with the cancellation instead of a success.
    EXPECT_FALSE(cancelled.IsCompleted());  // only looked at once the play ends
    Run(0.6f);
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_THROW(cancelled.Result(), engine::OperationCanceledException);

    EXPECT_EQ(sequencer->ActiveCount(), 0) << "after the cancelled play";
    // The same sequencer and id, now without a token, complete normally, so the cancelled plays
    // left nothing behind that affects a later one.
    auto played = sequencer->PlayAsync(show->Id());
    Run(0.6f);
    ASSERT_TRUE(played.IsCompleted());
    EXPECT_NO_THROW(played.Result());
    EXPECT_EQ(sequencer->ActiveCount(), 0);
}

TEST(UiBaseAnimUtilTest, PlaysReportAStartAndStopsDoNothing) {
    engine::Engine game;
    auto* util = engine::GameObject::Create("Anim")->AddComponent<Wendor::Core::Ui::UiBaseAnimUtil>();
    std::vector<int> states;
    auto record = [&](int s) { states.push_back(s); };
    util->Play(record);
    util->PlayByIndex(2, record);
    util->PlayRandom(record);
    util->PlayRandomRange(0, 3, record);
    util->PlayQueue(record);
    util->Stop();
    util->StopByIndex(1);
    util->Restart();
    util->Play();
    // Each of the five plays with a callback reports 1 exactly once, inside the call, as no frame
    // is run. The stops, the restart and the play without a callback add nothing.
    EXPECT_EQ(states, (std::vector<int>{1, 1, 1, 1, 1}));
    game.scene().Clear();
}

}  // namespace
