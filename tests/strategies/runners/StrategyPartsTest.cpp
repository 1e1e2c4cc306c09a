// The smaller parts around graphs: periodic strategies, button strategies,
// the strategies controller's trace filter, state membership, cast buffers,
// the state predicate, clip overrides and scenarios, the animator-move hand
// over and the asynchronous action holders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "components/view/ViewReadyTagComponent.h"
#include "core/bridge/ActorProviderComponent.h"
#include "core/ecs/World-inl.h"
#include "engine/base/Log.h"
#include "engine/driver/Engine.h"
#include "game/states/GameStateComponent.h"
#include "game/states/GameStatePredicate.h"
#include "serialization/containers/AnimatorState.h"
#include "serialization/wire/PredicateSerialization.h"
#include "strategies/animation/AnimatorMoveUpdate.h"
#include "strategies/animation/OverrideAnimatorComponent.h"
#include "strategies/graph/StateDataComponents.h"
#include "strategies/graph/StrategyScratchComponents.h"
#include "strategies/nodes/CastContexts.h"
#include "strategies/nodes/UINodeAccess.h"
#include "strategies/predicates/AsyncActions.h"
#include "strategies/predicates/Predicates.h"
#include "strategies/runners/ButtonStrategyActor.h"
#include "strategies/runners/CoroutineStrategies.h"
#include "strategies/runners/StrategyRunnerSystems.h"
#include "support/StrategyTestKit.h"

namespace {

using namespace StrategyTest;
using ZEMTFramework::Engine::AnimatorHelper;
using ZEMTFramework::Engine::AnimatorManager;
using ZEMTFramework::Engine::AnimatorStateIdentifier;

// Exercises the pieces that surround strategy graphs, mostly by running frames on the fixture's
// engine driver and comparing what happened with an expected string or list. Mark nodes and Delay
// actions append to the fixture's shared trace, so a single string shows both how often and in
// which order things ran. Setup comes first in each test: components are filled in, the entity or
// actor is initialised, and only then do frames, clicks or direct calls follow. Animator helpers
// and state records live in a static registry that is emptied after each test.
struct Host : engine::Behaviour {};

class StrategyPartsTest : public Fixture {
protected:
    void TearDown() override {
        // The registry outlives a test. A helper or record left under Hero would stop other tests
        // from getting the exceptions they expect before registering their own.
        AnimatorManager::Clear();
        // The scenario test installs a sink that refers to a local vector, which no longer exists
        // at this point, so the sink goes before the base teardown can log anything.
        engine::Log::SetSink(nullptr);
        Fixture::TearDown();
    }
    // Start -> Mark(tag).
    std::shared_ptr<Strategy> Marking(const std::string& tag) {
        // Each call builds a separate two-node graph whose Mark writes to the fixture's trace, so
        // the trace must live for as long as the graph can run.
        auto s = std::make_shared<Strategy>();
        auto* start = Add<StartDecision>(*s);
        auto* mark = Add<Mark>(*s);
        mark->tag = tag;
        mark->trace = &trace;
        start->startDecision = mark;
        return s;
    }
    std::string trace;
    engine::Engine driver;
};

TEST_F(StrategyPartsTest, PeriodicStrategiesRunInOrderOncePerPeriodStartingOnePeriodIn) {
    w0->GetGlobalUpdateSystem()->InitCustomUpdate(engine::GameObject::Create("Host")->AddComponent<Host>());
    Entity* e = Entity::Get(w0, "Ticker");
    auto* holder = e->AddComponent<StrategiesForCoroutineUpdateHolder>();
    holder->Strategies = {Marking("a"), Marking("b")};
    holder->UpdatePeriod = 0.5f;
    e->AddZemtSystem(std::make_shared<ExecuteStrategiesByCoroutineSystem>());
    e->Init();
    // Initialising the entity also initialises the strategies in the holder, before the first
    // period has passed.
    EXPECT_TRUE(holder->Strategies[0]->IsInited());
    // Four frames of 0.1 s reach 0.4 s, short of the 0.5 s period, so a strategy that ran at once
    // would show up here.
    driver.RunFrames(4, 0.1f);
    EXPECT_EQ(trace, "");
    driver.RunFrames(12, 0.1f);  // 1.6 s in all
    // Within 1.6 s the periods end at 0.5, 1.0 and 1.5 s, giving three passes of a then b. The
    // extra 0.1 s keeps the third pass clear of rounding in the summed frame times.
    EXPECT_EQ(trace, "ababab");
}

TEST_F(StrategyPartsTest, AButtonRunsItsInitStrategyOnceAndItsClickStrategyPerClick) {
    auto* object = engine::GameObject::Create("PlayButton");
    auto* button = object->AddComponent<engine::Button>();
    auto* actor = object->AddComponent<ButtonStrategyActor>();
    actor->InitStrategy = Marking("i");
    actor->OnClickStrategy = Marking("c");
    // The strategies are assigned before this first frame, in which the actor creates its entity
    // and runs the init strategy.
    driver.RunFrame(0.1f);
    ASSERT_NE(actor->Entity, nullptr);
    EXPECT_TRUE(actor->Entity->IsInited());
    EXPECT_EQ(actor->Entity->GetWorld(), EntityManager::Default());
    // Its entity carries the UI access provider the click graph's UI nodes read.
    EXPECT_NO_THROW(Strategies::IUINodeAccess::Current().ProviderAccess(actor->Entity, false));
    EXPECT_EQ(trace, "i");
    // No frame runs between the clicks and the check, so the click strategy has to run inside
    // Invoke itself, while the init strategy stays at its single i.
    button->onClick.Invoke();
    button->onClick.Invoke();
    EXPECT_EQ(trace, "icc");
    engine::Object::Destroy(actor);
    // The listener count is read after a frame has passed, giving the destruction time to take
    // effect. A listener left behind would call into an actor that is gone.
    driver.RunFrame(0.1f);
    EXPECT_EQ(button->onClick.GetListenerCount(), 0u);

    // Without a click strategy the button stays inert and says why.
    auto* bare = engine::GameObject::Create("Bare");
    bare->AddComponent<engine::Button>();
    bare->AddComponent<ButtonStrategyActor>();
    driver.RunFrame(0.1f);
    EXPECT_TRUE(Logged("ButtonStrategyActor without an OnClickStrategy on Bare"));
}

TEST_F(StrategyPartsTest, TheControllerKeepsTheTraceFilterAndStateMembershipIsBatched) {
    // The test does not create this entity; it is expected to exist in the world already. The
    // lambda checks for null before it reads the ID.
    Entity* controller = w0->GetEntity([](Entity* e) { return e && e->GetID() == "Strategies Controller"; });
    ASSERT_NE(controller, nullptr);
    auto* service = controller->GetSystem<StrategiesMainServiceSystem>();
    ASSERT_NE(service, nullptr);
    ASSERT_NE(service->StackInfos(), nullptr);
    Entity* traced = Entity::Get(w0, "Traced");
    auto* info = traced->AddComponent<StateInfoComponent>();
    traced->Init();
    Tick();
    // Only the traced entity has a StateInfoComponent, so a count of 1 shows that the filter
    // leaves out the other entities of the world.
    EXPECT_EQ(service->StackInfos()->Count(), 1);
    info->StateStack.push_back(nullptr);
    // Dispose empties the stack even when it holds a null entry.
    info->Dispose();
    EXPECT_TRUE(info->StateStack.empty());

    Entity* holder = Entity::Get(w0, "State");
    auto* data = holder->AddComponent<StateDataComponent>();
    holder->Init();
    Entity* a = Entity::Get(w0, "A");
    Entity* b = Entity::Get(w0, "B");
    // Additions and removals are only queued here. The second request for a is deliberate: after
    // the update it is still listed once.
    data->AddToState(a);
    data->AddToState(a);
    data->AddToState(b);
    data->RemoveFromState(b);  // removals go first, so b is still added
    // Code that reads the membership between a request and UpdateCollection still sees the old
    // list.
    EXPECT_TRUE(data->EntitiesInCurrentState().empty());
    data->UpdateCollection();
    EXPECT_EQ(data->EntitiesInCurrentState(), (std::vector<Entity*>{a, b}));
    // Unlike adding, pausing works at once, without UpdateCollection, and pausing twice has the
    // effect of pausing once.
    data->Pause(a);
    data->Pause(a);
    EXPECT_EQ(data->EntitiesInCurrentState(), (std::vector<Entity*>{b}));
    data->UnPause(a);
    // A resumed entity goes to the end of the list, turning {a, b} into {b, a}, so its earlier
    // place is not restored.
    EXPECT_EQ(data->EntitiesInCurrentState(), (std::vector<Entity*>{b, a}));
    // An empty pause list shows that the doubled Pause left no second entry for a behind.
    EXPECT_TRUE(data->OnPause().empty());
    EXPECT_EQ(data->OwnerID(), "State");
}

TEST_F(StrategyPartsTest, CastBuffersGrowOnlyForALargerCountAndSortNearestFirst) {
    Entity* owner = Entity::Get(w0, "Caster");
    auto* sphere = owner->AddComponent<SphereCastContext>();
    auto* overlap = owner->AddComponent<OverlapSphereCastContext>();
    owner->Init();
    sphere->Entities.Add(owner);
    // 16 fits the buffers as they are, so nothing is replaced and the entity added above survives.
    sphere->CheckCount(16);
    EXPECT_EQ(sphere->Entities.Count(), 1);  // kept, contents too
    // 40 needs larger buffers, and growing them drops the collected entities. The count must
    // therefore be checked before results are gathered, not after.
    sphere->CheckCount(40);
    EXPECT_EQ(sphere->Entities.Count(), 0);
    EXPECT_EQ(sphere->RaycastHits.size(), 40u);
    EXPECT_GE(sphere->Entities.Capacity(), 40);
    overlap->CheckCount(20);
    EXPECT_EQ(overlap->Colliders.size(), 20u);

    std::vector<Entity*> byDistance;
    // The positions are out of order on purpose: byDistance holds the entities at 3, 1 and 2, so
    // nearest first from the origin means indexes 1, 2, 0.
    for (float x : {3.f, 1.f, 2.f}) {
        auto* object = engine::GameObject::Create("At" + std::to_string(static_cast<int>(x)));
        object->transform()->SetPosition({x, 0.f, 0.f});
        auto* actor = object->AddComponent<Actor>();
        actor->InitWithContainer(w0);
        // The sort gets its positions through this component, so each entity needs it linked to
        // its actor before it is sorted.
        actor->Entity->GetOrAddComponent<EngineTransformComponent>()->SetActor(actor);
        byDistance.push_back(actor->Entity);
    }
    // Copies the buffer in its current order into a plain vector, since the comparisons below need
    // a snapshot that later changes do not touch.
    auto listed = [&] {
        std::vector<Entity*> out;
        for (int i = 0; i < overlap->Entities.Count(); ++i) out.push_back(overlap->Entities[i]);
        return out;
    };
    overlap->Entities.Clear();
    for (Entity* e : byDistance) overlap->Entities.Add(e);
    overlap->SortByDistanceFrom({0.f, 0.f, 0.f});
    EXPECT_EQ(listed(), (std::vector<Entity*>{byDistance[1], byDistance[2], byDistance[0]}));
    // An entity without a transform fails before the list changes.
    overlap->Entities.Add(owner);
    const auto before = listed();
    // The owner has no transform component, and the sort has to throw for it rather than give it
    // some default distance.
    EXPECT_THROW(overlap->SortByDistanceFrom({}), InvalidOperationException);
    EXPECT_EQ(listed(), before);
}

TEST_F(StrategyPartsTest, TheStatePredicateAsksTheDefaultWorldsGameState) {
    IsNeededStatePredicate predicate;
    predicate.state = 1226977641;
    // Without a game state in the world the answer is false, not an exception, and null arguments
    // are accepted.
    EXPECT_FALSE(predicate.IsReady(nullptr, nullptr));  // no game state yet
    Entity* logic = Entity::Get(w0, "GameLogic");
    auto* gameState = logic->AddComponent<Components::GameStateComponent>();
    logic->Init();
    // The component exists now but its state has not been set, so the predicate compares values
    // and does not settle for finding the component.
    EXPECT_FALSE(predicate.IsReady(nullptr, nullptr));
    gameState->SetState(1226977641);
    Entity* elsewhere = Entity::Get(w1, "Other");
    // The entity passed in lives in w1 while the game state is in w0, so the predicate must not
    // look in the world of its argument.
    EXPECT_TRUE(predicate.IsReady(elsewhere, nullptr));

    // Saved and restored under its type name.
    using ZEMTFramework::Serialize::PredicateTypes;
    const auto back = PredicateTypes::DeserializeList(PredicateTypes::SerializeList({&predicate}));
    ASSERT_EQ(back.size(), 1u);
    // The cast succeeds only if the list was rebuilt with the concrete predicate type, and the
    // check after it shows that the field came along.
    auto* restored = dynamic_cast<IsNeededStatePredicate*>(back[0].get());
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->state, 1226977641);
}

// The name Hero is the key under which helpers and state records are looked up. There are no
// transitions, so tests reach Run by calling Play.
constexpr const char* kController = R"({
  "name": "Hero",
  "clips": [{"name": "IdleClip", "length": 1.0, "loop": true}, {"name": "RunClip", "length": 1.0, "loop": true}],
  "states": [{"name": "Idle", "clip": "IdleClip"}, {"name": "Run", "clip": "RunClip"}]
})";

TEST_F(StrategyPartsTest, ClipOverridesUseTheControllersHelperAndReuseAnOverrideInPlace) {
    auto* object = engine::GameObject::Create("Hero");
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::FromJson(nlohmann::json::parse(kController)));
    auto* actor = object->AddComponent<Actor>();
    actor->InitWithContainer(w0);
    auto* overrides = actor->Entity->AddComponent<OverrideAnimatorComponent>();
    overrides->SetActor(actor);
    // The override list stores the addresses of these two locals, so they have to stay alive until
    // the last use of the component. Jump is no state of this controller.
    AnimatorStateIdentifier run("Run"), unknown("Jump");
    auto sprint = std::make_shared<engine::AnimationClip>("SprintClip", 0.5f, true);
    // The unknown state comes first, so skipping it must not end the loop: the entry for Run
    // behind it still has to be applied.
    overrides->overrideAnimatonClips = {{&unknown, sprint}, {&run, sprint}};
    EXPECT_TRUE(overrides->IsValid());

    try {
        overrides->SetupOverrideAnimator();
        FAIL() << "no helper is registered for Hero";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "we dont have animator helper for Hero");
    }
    // The missing helper is noticed before the animator is changed, so a failed setup leaves no
    // half-made override.
    EXPECT_EQ(animator->overrideController(), nullptr);  // untouched

    // The helper turns a state id into the name of the clip to replace. For Run that is RunClip,
    // which the override then maps to SprintClip.
    AnimatorManager::RegisterAnimatorHelper("Hero", AnimatorHelper({{run.Id(), "RunClip"}}));
    auto existing = std::make_shared<engine::AnimatorOverrideController>();
    animator->SetOverrideController(existing);
    overrides->SetupOverrideAnimator();
    EXPECT_EQ(animator->overrideController(), existing.get());  // not wrapped again
    EXPECT_EQ(existing->count(), 1u);                           // the unknown state is skipped
    // Counting overrides does not show that the right clip was replaced, so the state is played
    // and its actual clip compared.
    animator->Play("Run");
    EXPECT_EQ(animator->currentClip(), sprint);

    overrides->overrideAnimatonClips.push_back({&run, nullptr});
    // A null clip makes the component invalid, whereas the unknown state did not: IsValid accepted
    // the list above with Jump in it.
    EXPECT_FALSE(overrides->IsValid());
}

TEST_F(StrategyPartsTest, ScenarioLengthsAndTheRecordedStateRegistry) {
    Entity* e = Entity::Get(w0, "Scenes");
    auto* scenarios = e->AddComponent<ScenarioAnimationComponent>();
    auto clip = std::make_shared<engine::AnimationClip>("Bow", 1.f);
    // Index 7 has no steps, and index 8 appears twice, first with two steps and then with none, so
    // the lookups show how empty and repeated entries are treated.
    scenarios->ScenarioAnimations = {{7, {}}, {8, {{0, 0.5f, clip}, {0, 1.25f, clip}}}, {8, {}}};
    // Starting at -1 makes sure the 0 checked next was really written by the call.
    float length = -1.f;
    EXPECT_TRUE(scenarios->TryGetScenarioLenght(7, length));
    EXPECT_EQ(length, 0.f);
    EXPECT_TRUE(scenarios->TryGetScenarioLenght(8, length));  // the first of that index
    // The sum 0.5 + 1.25 comes from the steps' own durations; two lengths of the 1 s clip would
    // have given 2.
    EXPECT_EQ(length, 1.75f);
    EXPECT_FALSE(scenarios->TryGetScenarioLenght(9, length));
    // A failed lookup resets the output to 0, so the 1.75 from the previous call does not linger.
    EXPECT_EQ(length, 0.f);
    EXPECT_TRUE(scenarios->IsValid());
    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    // The second step of the first entry for index 8 loses its clip, which is enough to make the
    // whole component invalid and log one error.
    scenarios->ScenarioAnimations[1].AnimationSteps[1].animationClip = nullptr;
    EXPECT_FALSE(scenarios->IsValid());
    EXPECT_EQ(errors, (std::vector<std::string>{"we dont have animation clip here"}));

    try {
        (void)AnimatorManager::GetAnimatorState("Hero");
        FAIL() << "no state resolver is registered for Hero";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Doesn't have needed provider for Animator Hero, probably u should run codogen");
    }
    // The record serves as a template: it is registered once per animator name, and each later
    // request gets its own state built from it.
    auto record = std::make_shared<AnimatorStateResolver>();
    record->BoolStates[11] = BoolParameterResolver{true};
    AnimatorManager::RegisterAnimatorStateResolver("Hero", record);
    auto first = AnimatorManager::GetAnimatorState("Hero");
    auto second = AnimatorManager::GetAnimatorState("Hero");
    bool value = false;
    // The call fills value before && reads it, so the line demands both that the parameter exists
    // and that it is true.
    EXPECT_TRUE(first->TryGetBool(11, value) && value);
    EXPECT_NE(first.get(), second.get());
    // Writing to the first state must not reach the second; if they shared storage, entities with
    // the same animator would overwrite each other's parameters.
    first->SetBool(11, false);
    EXPECT_TRUE(second->TryGetBool(11, value) && value);
}

// Counts the calls it receives. It is never handed to the injecting system explicitly; being on
// the same entity and implementing the interface has to be enough.
struct RootMotion : BaseSystem, Components::IUpdateOnAnimatorMove {
    int moves = 0;
    void InitSystem() override {}
    void UpdateOnAnimatorMove() override { ++moves; }
};

TEST_F(StrategyPartsTest, RootMotionReachesTheEntitysSystemsOnlyWhileItsViewIsReady) {
    auto* view = engine::GameObject::Create("View");
    auto* animator = view->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::FromJson(nlohmann::json::parse(kController)));
    Entity* e = Entity::Get(w0, "Mover");
    auto motion = std::make_shared<RootMotion>();
    auto inject = std::make_shared<Components::InjectAnimatorMoveUpdateSystem>();
    e->AddZemtSystem(motion);
    e->AddZemtSystem(inject);
    e->Init();
    driver.RunFrame(0.1f);
    EXPECT_EQ(motion->moves, 0);  // no view yet
    e->AddComponent<Components::ViewReadyTagComponent>()->View = view;
    // The view arrives after Init here, so the hook that follows a view becoming ready is called
    // by hand.
    inject->InitAfterView();
    driver.RunFrames(3, 0.1f);
    // One call per frame: three frames give three moves, so the system is hooked up exactly once.
    EXPECT_EQ(motion->moves, 3);
    // The tag is removed before the reset, so Reset finds no view to attach to and the count stays
    // at 3.
    e->RemoveComponent<Components::ViewReadyTagComponent>();
    inject->Reset();  // clears; no view to set up again
    driver.RunFrame(0.1f);
    EXPECT_EQ(motion->moves, 3);
}

// Waits the given frames, recording its start and end.
struct Delay : IAsyncAction {
    int frames = 1;
    std::string tag;
    std::string* trace = nullptr;
    bool fail = false;
    engine::Task<> ActionAsync(Entity*, Entity*, engine::CancellationToken) override {
        *trace += tag + "<";
        // The number of awaited frames sets the duration; with 0 the action would finish without
        // waiting at all.
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
        // A failing action throws before writing its closing mark, so in the trace a tag with <
        // but no > stands for a failure.
        if (fail) throw InvalidOperationException(tag + " failed");
        *trace += tag + ">";
    }
};

// Gives tests typed access to the action the blueprint holds, so its tag, duration and trace can
// be set before it runs.
template <class A>
struct AsyncBluePrint : ZEMTFramework::Engine::AsyncActionBluePrint<A> {
    // The static_cast relies on the blueprint's action being an A. The this-> is required because
    // the base class depends on the template parameter.
    A& Get() { return *static_cast<A*>(this->GetAction()); }
};

// The blueprints own the actions, so they outlive the worlds, as content does.
class AsyncHolderTest : public StrategyPartsTest {
protected:
    AsyncBluePrint<Delay> slow, quick, other;
};

TEST_F(AsyncHolderTest, AsyncHoldersRunAnEntryTogetherOrOneAfterAnother) {
    auto set = [&](AsyncBluePrint<Delay>& bp, const char* tag, int frames) {
        bp.Get().tag = tag;
        bp.Get().frames = frames;
        bp.Get().trace = &trace;
    };
    set(slow, "s", 3);
    set(quick, "q", 1);
    set(other, "o", 1);
    Entity* e = Entity::Get(w0, "Actor");
    auto* holder = e->AddComponent<Components::AsyncActionsHolderComponent>();
    // Identifier 5 has two entries, {slow, quick} and {other}, with 6 placed between them. Running
    // entry 6 by mistake would add a second o<o> to the trace.
    holder->ActionBPToIdentifiers = {{5, {&slow, &quick}}, {6, {&other}}, {5, {&other}}};
    e->Init();

    // Within an entry the actions overlap, but entries follow one another: slow and quick start
    // together, and other starts once slow has ended. That takes 3 + 1 frames, so 5 are enough.
    engine::Task<> together = holder->ExecuteAction(5, e, nullptr);
    driver.RunFrames(5, 0.1f);
    EXPECT_TRUE(together.IsCompleted());
    EXPECT_EQ(trace, "s<q<q>s>o<o>");

    trace.clear();
    // In sequence the waits add up to 3 + 1 + 1 = 5 frames, one less than the 6 that are run, and
    // each action closes before the next one opens.
    engine::Task<> inTurn = holder->ExecuteActionSequentialy(5, e, nullptr);
    driver.RunFrames(6, 0.1f);
    EXPECT_TRUE(inTurn.IsCompleted());
    EXPECT_EQ(trace, "s<s>q<q>o<o>");

    trace.clear();
    // Quick fails after one frame while slow still has two to wait, so the test sees whether a
    // failure cuts its neighbour short.
    quick.Get().fail = true;
    engine::Task<> failing = holder->ExecuteAction(5, e, nullptr);
    driver.RunFrames(5, 0.1f);
    // The task must have ended before its result is read, hence the ASSERT.
    ASSERT_TRUE(failing.IsCompleted());
    EXPECT_EQ(trace, "s<q<s>");  // the entry's other action finishes; the next entry never starts
    // The exception does not escape while frames run; the task keeps it until Result is called.
    EXPECT_THROW(failing.Result(), InvalidOperationException);
}

}  // namespace
