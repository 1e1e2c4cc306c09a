// The node that waits for a tween scenario: it pauses the strategy, plays the
// scenario on the pulled sequencer and goes on when the play ends, only in
// the strategy iteration it paused; the id and sprite value nodes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/blueprints/EngineIdentifierKinds.h"
#include "engine/driver/Engine.h"
#include "engine/ui/Graphic.h"
#include "strategies/nodes/FlowNodes.h"
#include "strategies/nodes/ValueMathNodes.h"
#include "support/StrategyTestKit.h"
#include "ui/tweens/TweenSequencer.h"

namespace {

using namespace StrategyTest;
using ZEMTFramework::Engine::ActionIdentifier;
using ZEMTFramework::Engine::AnimationStep;
using ZEMTFramework::Engine::CounterIdentifierContainer;
using ZEMTFramework::Engine::ScenarioStep;
using ZEMTFramework::Engine::SequenceScenario;
using ZEMTFramework::Engine::TweenAnimation;
using ZEMTFramework::Engine::TweenSequencer;

// Play builds a graph whose await node pulls the sequencer from a Given node, starts the "Pop"
// scenario and pauses the strategy context if the entity has one. Engine frames then move the
// tween forward. When it ends, the node compares the context's iteration with the one it paused,
// and either sets the context running and goes on to the Mark or leaves both alone. The tests see
// the outcome in the shared trace string and in the context's state.
template <typename T>
struct Given : GenericNode<T> {
    T value{};
    std::string TitleOfNode() const override { return "Given"; }
    T Value(Entity*) override { return value; }
};

class AwaitTweenNodeTest : public Fixture {
protected:
    static constexpr float kStep = 0.1f;

    void SetUp() override {
        Fixture::SetUp();
        pop = std::make_shared<ActionIdentifier>("Pop");
        // "Pop" scales a child for half a second.
        auto* host = engine::GameObject::Create("Sequencer");
        // Inactive until the tween and its scenario are filled in, so neither component becomes
        // active half set up.
        host->SetActive(false);
        auto* animation = engine::GameObject::Create("Bubble", host->transform())->AddComponent<TweenAnimation>();
        animation->duration = 0.5f;
        ScenarioStep step;
        step.Animations = {AnimationStep{.TweenAnimation = animation}};
        sequencer = host->AddComponent<TweenSequencer>();
        sequencer->SequenceScenario = {SequenceScenario{.ActionIdentifier = pop, .Animations = {step}}};
        host->SetActive(true);
    }
    void TearDown() override {
        // The scene is emptied first, while the base fixture's world still exists.
        game.scene().Clear();
        Fixture::TearDown();
    }

    // Start -> Await(Pop) -> Mark("after"); run on `e`.
    void Play(Strategy& graph, Entity* e) {
        // The graph owns these nodes, and the chain goes on from a later frame. The caller must
        // keep the graph alive until its last Run.
        auto* start = Add<StartDecision>(graph);
        auto* given = Add<Given<TweenSequencer*>>(graph);
        given->value = sequencer;
        auto* await = Add<AwaitTweenSequencerScenarioNode>(graph);
        await->TweenSequencer = given;
        await->ActionIdentifier = pop->Id();
        auto* after = Add<Mark>(graph);
        after->tag = "after", after->trace = &trace;
        start->startDecision = await;
        await->Next = after;
        // The graph is initialised after its links are in place and before it is executed.
        graph.Init();
        graph.Execute(e);
    }
    // Play(graph) on a new entity "Runner" whose context runs; that context.
    StateContextComponent* PlayOnARunner(Strategy& graph) {
        Entity* e = Entity::Get(w0, "Runner")->Init();
        auto* context = e->AddComponent<StateContextComponent>();
        // Set by hand, so that a later Pause can come only from the node.
        context->StrategyState = StrategyState::Run;
        Play(graph, e);
        return context;
    }
    // Runs whole frames, so the time is rounded up: 0.25 seconds would take three frames of 0.1.
    void Run(float seconds) {
        for (float t = 0.f; t < seconds; t += kStep) game.RunFrame(kStep);
    }

    engine::Engine game;
    std::shared_ptr<ActionIdentifier> pop;
    TweenSequencer* sequencer = nullptr;
    std::string trace;
};

TEST_F(AwaitTweenNodeTest, PausesUntilThePlayEndsThenResumesAndGoesOn) {
    Strategy graph;
    StateContextComponent* context = PlayOnARunner(graph);
    EXPECT_EQ(context->StrategyState, StrategyState::Pause);
    // 0.3 of the tween's 0.5 seconds: still playing. The next 0.5 bring the total to about 0.8,
    // past its end.
    Run(0.3f);
    EXPECT_EQ(trace, "");
    Run(0.5f);
    EXPECT_EQ(trace, "after");
    EXPECT_EQ(context->StrategyState, StrategyState::Run);
}

TEST_F(AwaitTweenNodeTest, ARestartedStrategyStaysWhereItIsAndNoContextStillGoesOn) {
    Strategy restarted;
    StateContextComponent* context = PlayOnARunner(restarted);
    // The node paused an earlier iteration, so the end of the play no longer concerns this one.
    // The context stays paused, as resuming it would disturb the new decision.
    ++context->CurrentIteration;  // the runner started another decision
    Run(1.f);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(context->StrategyState, StrategyState::Pause);

    // With no context there is nothing to pause or compare, and the chain goes on when the play
    // ends.
    Strategy bare;
    Play(bare, Entity::Get(w0, "Bare")->Init());
    Run(1.f);
    EXPECT_EQ(trace, "after");

    // A dead entity hears nothing.
    trace.clear();
    Strategy dying;
    Entity* doomed = Entity::Get(w0, "Doomed")->Init();
    Play(dying, doomed);
    // Disposed while the tween still plays, so its end arrives for an entity that is gone.
    doomed->Dispose();
    EXPECT_NO_THROW(Run(1.f));
    EXPECT_EQ(trace, "");
}

TEST_F(AwaitTweenNodeTest, IdAndSpriteValueNodes) {
    Entity* e = Entity::Get(w0, "E")->Init();
    CounterIdentifierContainer points("Points");
    Given<CounterIdentifierContainer*> given;
    given.value = &points;
    CounterIdentifierToInt toInt;
    toInt.Identifier = &given;
    EXPECT_EQ(toInt.Value(e), points.Id());
    given.value = nullptr;
    // A linked input that yields null is an error, not an id of zero.
    EXPECT_THROW(toInt.Value(e), InvalidOperationException);

    SpriteNode sprite;
    sprite.Sprite = engine::Sprite::Get("Icons/Coin");
    // Asking for the same path again gives an equal sprite.
    EXPECT_EQ(sprite.Value(e), engine::Sprite::Get("Icons/Coin"));
    EXPECT_THROW(sprite.Execute(e), std::exception);  // a value node run as a step
}

}  // namespace
