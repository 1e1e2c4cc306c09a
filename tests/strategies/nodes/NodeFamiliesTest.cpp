// The animation, transform and navigation, and ability and action nodes:
// their values and branches, their fallbacks and errors, and a graph of
// them read from JSON and rebuilt from its MessagePack frame.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "commands/records/AbilityCommands.h"
#include "components/base/ActorChildrenComponents.h"
#include "core/bridge/Actor.h"
#include "engine/driver/Engine.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Colliders.h"
#include "serialization/entities/ResolversMap.h"
#include "strategies/abilities/AbilitiesHolderComponent.h"
#include "strategies/abilities/AbilityBaseComponents.h"
#include "strategies/animation/AnimationCheckOutsHolderComponent.h"
#include "strategies/animation/AnimatorStateComponent.h"
#include "strategies/nodes/AbilityNodes.h"
#include "strategies/nodes/AnimationNodes.h"
#include "strategies/nodes/CounterNodes.h"
#include "strategies/nodes/TransformNodes.h"
#include "support/StrategyTestKit.h"

namespace {

using namespace StrategyTest;
using ZEMTFramework::Engine::AnimationEventIdentifier;

// The tests link nodes by hand, feed their inputs from Constant nodes, run them on an entity and
// look at the returned value, the mark that ran, the log or the exception. A value node is
// evaluated when another node pulls it, and the pulls counter shows inputs that were left unread.
// Nodes made with Add or Const belong to the fixture's graph, so raw links between them stay valid
// for the whole test. Other nodes are locals, linked but not owned. The last test instead loads a
// graph from JSON and sends it through its frame.
template <typename T>
struct Constant : GenericNode<T> {
    T value{};
    int pulls = 0;
    std::string TitleOfNode() const override { return "Constant"; }
    T Value(Entity*) override {
        ++pulls;
        return value;
    }
};

// Tests name T themselves where the argument does not give the wanted type, as with Const<Entity*>
// and a null pointer.
template <typename T>
Constant<T>* Const(BaseStrategy& graph, T value) {
    auto* node = Add<Constant<T>>(graph);
    node->value = value;
    return node;
}

class NodeFamiliesTest : public Fixture {
protected:
    // Initialised at once and without a game object behind it. Tests that need a component or
    // system in place before Init call Entity::Get themselves.
    Entity* Plain(const char* name) { return Entity::Get(w0, name)->Init(); }
    // An actor's entity at `at`, with the engine components `setup` adds.
    Actor* Body(const char* name, glm::vec3 at) {
        engine::GameObject* body = engine::GameObject::Create(name);
        body->transform()->SetPosition(at);
        Actor* actor = body->AddComponent<Actor>();
        // The entity is not initialised here. The caller does that with InitEntity and can add
        // components first, as the navigation test does.
        actor->InitActorWithoutEntity(w0);
        return actor;
    }
    // A decision with two marks; runs it and says which one ran.
    std::string Branch(DilemmaDecision& node, Entity* entity) {
        std::string trace;
        auto* yes = Add<Mark>(graph);
        auto* no = Add<Mark>(graph);
        yes->tag = "+";
        no->tag = "-";
        // The marks point to a local string, so the node must not run again with these marks after
        // Branch has returned.
        yes->trace = no->trace = &trace;
        node.Positive = yes;
        node.Negative = no;
        node.Execute(entity);
        // Shows more than the branch taken: an empty string means that neither mark ran, and two
        // characters that both did.
        return trace;
    }
    engine::Engine engine;
    Strategy graph;
};

TEST_F(NodeFamiliesTest, AnimationTimingAndParameterReaders) {
    Entity* e = Plain("Hero");
    AnimationEventIdentifier hit("Hit");
    AnimationEventIdentifier end("End");
    auto* holder = e->AddComponent<AnimationCheckOutsHolderComponent>();
    // For "Hit" the event lies at 0.6 and the clip is 2.0 long, which gives the 1.4 to the end
    // checked below. "End" lies at 2.0 and leaves 0.
    holder->animationDoneCheckOutInfos.push_back({nullptr, &hit, 0.6f, 0.3f, 2.0f});
    holder->animationDoneCheckOutInfos.push_back({nullptr, &end, 2.0f, 1.0f, 2.0f});

    struct Case {
        const char* name;
        bool connected;
        float multiplier;
        float expected;
    };
    // The event time is divided by the multiplier: 0.6 / 2 = 0.3 and 0.6 / 0.5 = 1.2. Zero must
    // not reach the division, so it counts as one, the same as an unconnected input.
    for (const Case& c : {Case{"unconnected", false, 0.f, 0.6f}, Case{"double speed", true, 2.f, 0.3f},
                          Case{"zero counts as one", true, 0.f, 0.6f}, Case{"half speed", true, 0.5f, 1.2f}}) {
        GetAnimationEventTime node;
        node.AnimationEventID = hit.Id();
        Constant<float> multiplier;
        multiplier.value = c.multiplier;
        if (c.connected) node.Multiplier = &multiplier;
        EXPECT_FLOAT_EQ(node.Value(e), c.expected) << c.name;
    }
    GetTimeFromEventToEndOfClip toEnd;
    toEnd.AnimationEventID = end.Id();
    EXPECT_FLOAT_EQ(toEnd.Value(e), 0.f);
    toEnd.AnimationEventID = hit.Id();
    EXPECT_FLOAT_EQ(toEnd.Value(e), 1.4f);

    Entity* bare = Plain("Bare");
    GetAnimationEventTime missing;
    missing.AnimationEventID = hit.Id();
    try {
        missing.Value(bare);
        FAIL() << "a missing checkout holder is an error";
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "we dont have checkout component on Bare");
    }
    // The same missing holder is an error for the event time node, but here it gives 0 and a log
    // line.
    EXPECT_FLOAT_EQ(toEnd.Value(bare), 0.f);
    EXPECT_TRUE(Logged("Bare doesnt have AnimationCheckoutHolder"));
    GetCurrentAnimationNormalizedTimeNode normalized;
    EXPECT_FLOAT_EQ(normalized.Value(bare), 0.f);
    EXPECT_TRUE(Logged("Bare " + bare->GetGUID().ToString() + " doent have animator state component"));

    // The parameter reader falls back to 1 until a value was set through the state.
    GetFloatAnimParameterValueFrom read;
    // The number just has to match the AnimParameter of the setter below.
    read.AnimIdentifer = 77;
    EXPECT_FLOAT_EQ(read.Value(bare), 1.f);
    e->AddComponent<AnimatorStateComponent>();
    // The state component exists now but has no value for 77 yet, so the fallback of 1 still
    // applies.
    EXPECT_FLOAT_EQ(read.Value(e), 1.f);
    auto* set = Add<SetAnimationFloatInterDecision>(graph);
    set->AnimParameter = 77;
    set->FloatValue = Const(graph, 0.25f);
    set->Next = Add<Mark>(graph);
    // The entity has no view in this test, so the value is read back from the state component
    // without an animator.
    set->Execute(e);
    EXPECT_FLOAT_EQ(read.Value(e), 0.25f);
    SetAnimationBoolParametr setBool;
    setBool.Next = set->Next;
    // Writing needs the state component and throws without it, where reading above fell back to 1.
    EXPECT_THROW(setBool.Execute(bare), InvalidOperationException);
}

// Every node family reports a missing component the same way: the node, the
// entity and the component.
TEST_F(NodeFamiliesTest, AMissingRequiredComponentNamesTheNodeTheEntityAndTheComponent) {
    Entity* bare = Plain("Bare");
    SetOrAddIntCounterNode counter;
    SetAnimationTriggerParametr trigger;
    // The message is built from the node's title, the entity's ID and the component. A null entity
    // becomes "no entity" in the text and must not crash the report. None of the nodes has a Next,
    // since the throw comes before the chain goes on.
    struct Case {
        BaseDecisionNode* node;
        Entity* entity;
        std::string expected;
    };
    for (const Case& c :
         {Case{&counter, bare,
               "node Set or Add IntCounter: entity " + bare->GetID() + " has no CountersHolderComponent"},
          Case{&trigger, bare,
               "node SetAnimationTriggerParametr: entity " + bare->GetID() + " has no AnimatorStateComponent"},
          Case{&counter, nullptr, "node Set or Add IntCounter: no entity has no CountersHolderComponent"}}) {
        try {
            c.node->Execute(c.entity);
            ADD_FAILURE() << c.expected;
        } catch (const InvalidOperationException& error) {
            EXPECT_EQ(error.what(), c.expected);
        }
    }
}

TEST_F(NodeFamiliesTest, RotateToTargetStepsAtItsSpeedAndEndsExactlyOnTheLookRotation) {
    Actor* turner = Body("Turner", {0.f, 0.f, 0.f});
    // Seen from the turner this is 45 degrees around the vertical axis, and 3 higher. The height
    // matters only once FixYAxis is off.
    Actor* target = Body("Target", {5.f, 3.f, 5.f});
    turner->InitEntity();
    target->InitEntity();
    auto* rotate = Add<RotateToTargetNode>(graph);
    rotate->Target = Const<Entity*>(graph, target->Entity);
    auto* speed = Const(graph, 10.f);
    rotate->RotationSpeed = speed;
    rotate->Next = Add<Mark>(graph);
    engine::Transform* t = turner->gameObject()->transform();
    const glm::quat look = LookRotation({5.f, 0.f, 5.f});  // flattened by FixYAxis

    // Sets the frame time directly, without running a frame: 10 degrees per second * 0.1 seconds =
    // 1 degree.
    engine::Time::BeginFrame(0.1f);
    rotate->Execute(turner->Entity);  // 1 degree of the 45
    // The dot product with the identity is the quaternion's w, and twice its arc cosine is the
    // angle. abs treats q and -q as the same rotation, and min keeps a rounding error above 1 away
    // from acos.
    const float turned = 2.f * std::acos(std::min(1.f, std::abs(glm::dot(t->rotation(), glm::quat(1, 0, 0, 0)))));
    EXPECT_NEAR(glm::degrees(turned), 1.f, 1e-3f);
    EXPECT_FALSE(rotate->IsRotatingComplete(turner->Entity));

    // 1000 * 0.1 = 100 degrees against the 44 left, so a step that was not limited would turn past
    // the target.
    speed->value = 1000.f;  // more than what is left
    rotate->Execute(turner->Entity);
    // Compared exactly and not within a tolerance: the last step has to land on the look rotation
    // itself.
    EXPECT_EQ(t->rotation(), glm::normalize(look));
    rotate->Execute(turner->Entity);  // facing already: the look rotation itself
    EXPECT_EQ(t->rotation(), glm::normalize(look));

    auto* instant = Add<RotateInstantNode>(graph);
    instant->Target = rotate->Target;
    auto* transform = Add<GetTransformNode>(graph);
    instant->TransformToRotate = transform;
    instant->FixYAxis = false;
    instant->Next = rotate->Next;
    instant->Execute(turner->Entity);
    // Without flattening the direction is (5, 3, 5), so forward.y is 3 / sqrt(59), about 0.39.
    EXPECT_GT(t->forward().y, 0.3f);  // tilted up towards the higher target
    // The rotating node still flattens its direction, so the tilt does not undo its completion.
    EXPECT_TRUE(rotate->IsRotatingComplete(turner->Entity));
}

TEST_F(NodeFamiliesTest, AnAgentDrivenByTheNavigationNodesReachesItsTarget) {
    constexpr float kStep = 0.02f;
    // The same step as the frames below, so fixed and frame time advance together.
    engine::Time::SetFixedDeltaTime(kStep);
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    // The box is 1 high, so its top lies at y = 0, the height of the walker and its goal. With 30
    // to a side it reaches from -15 to 15 and covers both.
    ground->transform()->SetPosition({0.f, -0.5f, 0.f});
    ground->AddComponent<engine::BoxCollider>()->SetSize({30.f, 1.f, 30.f});
    // The ground has to exist before baking, and without a mesh the agent could not walk.
    ASSERT_TRUE(engine::NavMesh::Bake());
    Actor* walker = Body("Walker", {-5.f, 0.f, 0.f});
    walker->gameObject()->AddComponent<engine::NavMeshAgent>();
    // The engine agent is on the game object and this component on the entity before InitEntity
    // runs.
    walker->Entity->AddComponent<Components::NavMeshAgentComponent>();
    walker->InitEntity();
    engine.RunFrames(1, kStep);

    std::string trace;
    auto* speed = Add<SetNavmeshSpeed>(graph);
    speed->GetSpeed = Const(graph, 4.f);
    auto* go = Add<SetNavmeshAgentDistance>(graph);
    speed->Next = go;
    go->GetDistance = Const(graph, glm::vec3(5.f, 0.f, 0.f));
    auto* reached = Add<NavmeshReachDistance>(graph);
    reached->RemainingDistance = 0.3f;
    go->Next = reached;
    auto* arrived = Add<Mark>(graph);
    arrived->tag = "!";
    arrived->trace = &trace;
    reached->Positive = arrived;
    // This mark has no trace, so "not there yet" leaves the string empty and the loop goes on.
    reached->Negative = Add<Mark>(graph);
    int steps = 0;
    // The whole chain runs again before each frame: set speed, set goal, test the distance. The
    // walk of 10 at speed 4 takes about 2.5 seconds, or 125 steps. The limit of 600 steps, 12
    // seconds, ends the loop if the agent never arrives.
    for (; steps < 600 && trace.empty(); ++steps) {
        speed->Execute(walker->Entity);
        engine.RunFrames(1, kStep);
    }
    EXPECT_EQ(trace, "!");
    EXPECT_LT(steps, 600);
    // Wider than the 0.3 at which the reach node already says yes.
    EXPECT_NEAR(glm::distance(walker->gameObject()->transform()->position(), glm::vec3(5.f, 0.f, 0.f)), 0.f, 0.5f);

    // Without an agent the guarded setter logs and the chain goes on.
    Entity* bare = Plain("Bare");
    trace.clear();
    // Links past the distance test, so the mark shows that the setter itself went on.
    go->Next = arrived;
    go->Execute(bare);
    EXPECT_EQ(trace, "!");
    EXPECT_TRUE(Logged("we dont have navmesh agent on entity "));
    NavmeshAgentEnableDisableNode off;
    off.Next = arrived;
    // With its fields left at their defaults the node switches the agent off.
    off.Execute(walker->Entity);
    EXPECT_FALSE(walker->gameObject()->GetComponent<engine::NavMeshAgent>()->enabled());
}

TEST_F(NodeFamiliesTest, DistanceAndReachBranchesAtTheirEdges) {
    Actor* a = Body("A", {0.f, 0.f, 0.f});
    // 3 and 4 along two axes put the actors exactly 5 apart, so the first two cases test equality.
    Actor* b = Body("B", {3.f, 4.f, 0.f});
    a->InitEntity();
    b->InitEntity();
    struct Case {
        float distance;
        bool less;
        const char* expected;
    };
    // Less asks whether the actors are closer than Distance, and equality does not count: 5 < 5
    // fails. Without Less the test is "at least", so 5 passes there, as it does for 4.99.
    for (const Case& c : {Case{5.f, true, "-"}, Case{5.f, false, "+"}, Case{5.01f, true, "+"}, Case{4.99f, false, "+"},
                          Case{4.99f, true, "-"}}) {
        auto* node = Add<Vector3DistanceNode>(graph);
        node->A = Const<Entity*>(graph, a->Entity);
        node->B = Const<Entity*>(graph, b->Entity);
        node->Distance = Const(graph, c.distance);
        node->Less = c.less;
        EXPECT_EQ(Branch(*node, a->Entity), c.expected) << c.distance << " less " << c.less;
    }
    // A guarded setter without a transform does not pull its value.
    Entity* bare = Plain("Bare");
    auto* place = Add<SetPositionNode>(graph);
    auto* where = Const(graph, glm::vec3(1.f));
    place->Position = where;
    place->Next = Add<Mark>(graph);
    place->Execute(bare);
    // The transform is looked for first, and without one the input is left alone.
    EXPECT_EQ(where->pulls, 0);
    // A reader has no value to give without a transform, so it throws where the setter went on.
    EXPECT_THROW(Add<GetPositionEngineNode>(graph)->Value(bare), InvalidOperationException);
}

TEST_F(NodeFamiliesTest, CheckAbilityIsReadyFollowsItsTestInOrder) {
    // Not made with Plain, because the holder and its ability must be there before Init.
    Entity* owner = Entity::Get(w0, "Owner");
    auto* holder = owner->AddComponent<Components::AbilitiesHolderComponent>();
    Entity* free = Plain("Free");  // no predicates
    holder->IndexToAbility[1] = free;
    owner->Init();
    Entity* stranger = Plain("Stranger");

    struct Case {
        const char* name;
        Entity* graphEntity;
        bool ownerLinked;
        Entity* ownerValue;
        int index;
        const char* expected;
    };
    // The linked owner is used when it yields an entity; otherwise the graph's own entity is
    // asked, as the last case shows. A missing holder or index takes the negative branch instead
    // of raising an error.
    for (const Case& c :
         {Case{"ability without predicates", owner, false, nullptr, 1, "+"},
          Case{"missing index", owner, false, nullptr, 2, "-"}, Case{"no holder", stranger, false, nullptr, 1, "-"},
          Case{"owner input", stranger, true, owner, 1, "+"},
          Case{"owner input yielding none", owner, true, nullptr, 1, "+"}}) {
        auto* check = Add<CheckAbilityIsReady>(graph);
        // Linked in every case but never pulled: with no predicates to ask, the answer does not
        // depend on the target.
        auto* target = Const<Entity*>(graph, stranger);
        check->Target = target;
        check->AbilityIndex = c.index;
        if (c.ownerLinked) check->AbilityOwner = Const<Entity*>(graph, c.ownerValue);
        EXPECT_EQ(Branch(*check, c.graphEntity), c.expected) << c.name;
        EXPECT_EQ(target->pulls, 0) << c.name;
    }
    GetAbilityNode get;
    get.AbilityIndex = 2;
    // An unknown index gives null, whereas the owner node below throws for an entity that is not
    // an ability with an owner.
    EXPECT_EQ(get.Value(owner), nullptr);
    get.AbilityIndex = 1;
    EXPECT_EQ(get.Value(owner), free);
    EXPECT_THROW(GetAbilityOwnerNode{}.Value(stranger), InvalidOperationException);
}

// Keeps a copy of each command it receives, by kind and in order of arrival, so the test can read
// the fields after the nodes have run.
struct AbilityProbe : BaseSystem,
                      IReactCommand<Commands::ExecuteAbilityCommand>,
                      IReactCommand<Commands::ExecuteAbilityByIDCommand> {
    void InitSystem() override {}
    void CommandReact(const Commands::ExecuteAbilityCommand& c) override { byCommand.push_back(c); }
    void CommandReact(const Commands::ExecuteAbilityByIDCommand& c) override { byId.push_back(c); }
    std::vector<Commands::ExecuteAbilityCommand> byCommand;
    std::vector<Commands::ExecuteAbilityByIDCommand> byId;
};

TEST_F(NodeFamiliesTest, AbilityExecuteNodesSendTheirDefaults) {
    Entity* receiver = Entity::Get(w0, "Receiver");
    auto probe = std::make_shared<AbilityProbe>();
    receiver->AddZemtSystem(probe);
    // Registered by hand for the receiver's world with a raw pointer; the shared pointer above
    // keeps the probe alive.
    LocalCommandListener<Commands::ExecuteAbilityCommand>::AddListener(w0->GetIndex(), probe.get());
    LocalCommandListener<Commands::ExecuteAbilityByIDCommand>::AddListener(w0->GetIndex(), probe.get());
    receiver->Init();
    Entity* target = Plain("Target");
    auto* next = Add<Mark>(graph);

    ExecuteAbilityByCommandNode byCommand;
    byCommand.Owner = Const<Entity*>(graph, receiver);
    byCommand.Target = Const<Entity*>(graph, target);
    byCommand.Next = next;
    // Run on the target, yet the command must arrive at the receiver: the Owner input decides, not
    // the entity that runs the graph.
    byCommand.Execute(target);
    ExecuteAbilityOnEntity onEntity;
    onEntity.EntityWithAbility = byCommand.Owner;
    onEntity.Target = byCommand.Target;
    onEntity.AbilityIndex = 5;
    onEntity.Next = next;
    onEntity.Execute(target);
    ExecuteAbilityByIDNode byId;
    byId.AbilityId = 6;
    byId.Next = next;
    // This node gets no entity input, so it has to run on the receiver itself.
    byId.Execute(receiver);

    ASSERT_EQ(probe->byCommand.size(), 1u);
    // The nodes differ in what they send when left alone. By command both flags are on, on another
    // entity both are off, and by id Enable is on. The expectations below pin these defaults.
    EXPECT_TRUE(probe->byCommand[0].Enabled);
    EXPECT_TRUE(probe->byCommand[0].IgnorePredicates);
    EXPECT_EQ(probe->byCommand[0].Owner, receiver);
    EXPECT_EQ(probe->byCommand[0].Target, target);
    ASSERT_EQ(probe->byId.size(), 2u);
    EXPECT_EQ(probe->byId[0].AbilityIndex, 5);
    EXPECT_FALSE(probe->byId[0].Enable);
    EXPECT_FALSE(probe->byId[0].IgnorePredicates);
    EXPECT_EQ(probe->byId[1].AbilityIndex, 6);
    EXPECT_TRUE(probe->byId[1].Enable);
    EXPECT_EQ(probe->byId[1].Owner, receiver);
    // No target was linked, and the command carries null instead of the owner.
    EXPECT_EQ(probe->byId[1].Target, nullptr);
    // All three nodes share this mark, so 3 means that each went on once.
    EXPECT_EQ(next->runs, 3);

    ExecuteActionByIdentifierNode action;  // no actions holder: only goes on
    action.Next = next;
    action.Execute(target);
    EXPECT_EQ(next->runs, 4);
}

TEST_F(NodeFamiliesTest, AGraphOfLibraryNodesFromJsonEqualsOneRebuiltFromItsFrame) {
    StrategyLibrary& library = StrategyLibrary::Current();
    // Links name nodes by id and may point forward, as "start" does to "ready". The position in
    // this list becomes the index used below: owner is 1, hit 3, anim 4, near 5, speed 6 and turn
    // 7.
    library.LoadGraph("Chaser", "Strategy", nlohmann::json::parse(R"({"nodes": [
        {"id": "start", "type": "StartDecision", "links": {"startDecision": "ready"}},
        {"id": "owner", "type": "GetAbilityOwnerNode"},
        {"id": "ready", "type": "CheckAbilityIsReady", "fields": {"AbilityIndex": 7},
         "links": {"AbilityOwner": "owner", "Positive": "hit", "Negative": "near"}},
        {"id": "hit", "type": "ExecuteAbilityOnEntity",
         "fields": {"AbilityIndex": 7, "Enable": true, "IgnorePredicates": true},
         "links": {"EntityWithAbility": "owner", "Target": "owner", "Next": "anim"}},
        {"id": "anim", "type": "SetAnimationBoolParametr", "fields": {"boolWithIdentifier": 12, "Value": false},
         "links": {"Next": "done"}},
        {"id": "near", "type": "NavmeshReachDistance", "fields": {"RemainingDistance": 2.5},
         "links": {"Positive": "turn", "Negative": "done"}},
        {"id": "speed", "type": "GetAnimationEventTime", "fields": {"AnimationEventID": 90}},
        {"id": "turn", "type": "RotateToTargetNode", "fields": {"FixYAxis": false},
         "links": {"Target": "owner", "RotationSpeed": "speed", "Next": "done"}},
        {"id": "done", "type": "CompleteFinalNode"}]})"),
                      "Strategies/Chaser.json");
    auto fromJson = library.Find<Strategy>("Chaser");
    ASSERT_NE(fromJson, nullptr);
    // From here on both ways of building a graph are covered: the JSON loader made the first one,
    // the resolvers make the second.
    auto rebuilt = RebuiltFromItsFrame(*fromJson);
    ASSERT_NE(rebuilt, nullptr);
    ASSERT_EQ(rebuilt->nodes.size(), fromJson->nodes.size());
    // Same titles at the same positions, which the casts by index below depend on.
    for (std::size_t i = 0; i < rebuilt->nodes.size(); ++i)
        EXPECT_EQ(rebuilt->nodes[i]->TitleOfNode(), fromJson->nodes[i]->TitleOfNode());
    auto& hit = static_cast<ExecuteAbilityOnEntity&>(*rebuilt->nodes[3]);
    EXPECT_EQ(hit.AbilityIndex, 7);
    EXPECT_TRUE(hit.Enable && hit.IgnorePredicates);
    // The link must lead to the rebuilt owner node and not back into the graph loaded from JSON.
    EXPECT_EQ(hit.EntityWithAbility, rebuilt->nodes[1].get());
    EXPECT_FALSE(static_cast<SetAnimationBoolParametr&>(*rebuilt->nodes[4]).Value);
    EXPECT_EQ(static_cast<NavmeshReachDistance&>(*rebuilt->nodes[5]).RemainingDistance, 2.5f);
    EXPECT_EQ(static_cast<GetAnimationEventTime&>(*rebuilt->nodes[6]).AnimationEventID, 90);
    // The node flattens by default, so false shows that the value from the JSON was carried
    // through.
    EXPECT_FALSE(static_cast<RotateToTargetNode&>(*rebuilt->nodes[7]).FixYAxis);
}

}  // namespace
