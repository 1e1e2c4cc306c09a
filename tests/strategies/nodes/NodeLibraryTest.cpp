// The node library: comparisons, maths, counters, waits and entity nodes,
// run on real entities; the JSON format and the MessagePack round trip.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "components/base/EntityDataComponents.h"
#include "components/counters/CountersHolderComponent.h"
#include "core/base/Exceptions.h"
#include "core/counters/DefaultCounters.h"
#include "engine/ui/Graphic.h"
#include "game/states/GameStateComponent.h"
#include "serialization/entities/ResolversMap.h"
#include "strategies/nodes/CounterNodes.h"
#include "strategies/nodes/DecisionNodes.h"
#include "strategies/nodes/EntityQueryNodes.h"
#include "strategies/nodes/FlowNodes.h"
#include "strategies/nodes/ValueMathNodes.h"
#include "strategies/resolvers/StrategyResolvers.h"
#include "support/StrategyTestKit.h"

namespace {

using namespace StrategyTest;
using Components::CountersHolderComponent;

// A value input that counts its pulls.
template <typename T>
struct Probe : GenericNode<T> {
    // The test sets the value that Value() hands back; the entity passed in is ignored.
    T value{};
    int pulls = 0;
    std::string TitleOfNode() const override { return "Probe"; }
    T Value(Entity*) override {
        ++pulls;
        return value;
    }
};

// Base fixture for the node tests. The nodes under test are locals that hold raw pointers to their
// links, while the marks, the trace and the probes are members here, so everything a node points
// at outlives it.
class NodeLibraryTest : public Fixture {
protected:
    // A branch node wired to two marks; returns "P", "N" or "" for no branch.
    std::string Branch(BaseDecisionNode& node, NodeLink& positive, NodeLink& negative, Entity* e) {
        // Marks append to the shared trace, so without this a second call in the same test would
        // return the earlier branch as well, for example "PN".
        trace.clear();
        // Tags and trace targets are set again on each call because tests also use pos as a plain
        // Next link with another tag. The also hook is left alone, so one set before the call
        // still runs.
        pos.tag = "P", neg.tag = "N", pos.trace = neg.trace = &trace;
        positive = &pos;
        negative = &neg;
        node.Execute(e);
        return trace;
    }
    // Creates the entity in world w0 and initialises it at once. Components added by a test
    // therefore arrive after Init, unless the test calls Entity::Get itself.
    Entity* Live(const std::string& id = "E") { return Entity::Get(w0, id)->Init(); }
    template <typename T>
    Probe<T>* P(T value) {
        auto p = std::make_shared<Probe<T>>();
        p->value = value;
        // The fixture keeps ownership and the caller gets a raw pointer, so a probe stays valid
        // until the end of the test even after a node is linked to another one.
        probes.push_back(p);
        return p.get();
    }
    std::string trace;
    Mark pos, neg;
    std::vector<std::shared_ptr<BaseDecisionNode>> probes;
};

// One row of the float comparison table. An empty expected string means that neither branch may
// run.
struct CompareCase {
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold
    // only letters, digits or underscores.
    const char* name;
    // Kept as a plain int and cast in the test, so that a row can also carry a number that is no
    // known operator.
    int op;
    float a, b;
    const char* expected;
};

class CompareFloatTable : public NodeLibraryTest, public ::testing::WithParamInterface<CompareCase> {};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST_P(CompareFloatTable, TakesTheBranchTheOperatorSays) {
    const CompareCase& c = GetParam();
    CompareFloatNode node;
    node.Operations = static_cast<CompareOperations>(c.op);
    auto* a = P(c.a);
    auto* b = P(c.b);
    node.ValueA = a, node.ValueB = b;
    EXPECT_EQ(Branch(node, node.Positive, node.Negative, Live()), c.expected);
    // An unknown operator must be noticed before the inputs are read, hence no pulls. In the other
    // rows each input is read exactly once, which matters when an input is costly or has side
    // effects.
    const int pulls = std::string(c.expected).empty() ? 0 : 1;
    EXPECT_EQ(a->pulls, pulls);
    EXPECT_EQ(b->pulls, pulls);
}

// Any ordered or equality comparison with NaN is false, so the NaN rows end in the negative
// branch, even NaN against itself. In EqualExact the float sum 0.1f + 0.2f rounds to the same
// float as 0.3f, so exact equality holds. 3.4e38f lies just below the largest finite float, and
// infinity must still be greater.
INSTANTIATE_TEST_SUITE_P(
    Operators, CompareFloatTable,
    ::testing::Values(CompareCase{"EqualExact", 0, 0.1f + 0.2f, 0.3f, "P"}, CompareCase{"EqualNaN", 0, kNaN, kNaN, "N"},
                      CompareCase{"EqualInf", 0, kInf, kInf, "P"}, CompareCase{"MoreInf", 1, kInf, 3.4e38f, "P"},
                      CompareCase{"MoreNaN", 1, kNaN, 0.0f, "N"}, CompareCase{"LessMinusInf", 2, -kInf, 0.0f, "P"},
                      CompareCase{"LessNaN", 2, 0.0f, kNaN, "N"}, CompareCase{"MoreOrEqualSame", 3, 5.0f, 5.0f, "P"},
                      CompareCase{"MoreOrEqualNaN", 3, kNaN, 5.0f, "N"},
                      CompareCase{"LessOrEqualInf", 4, 1.0f, kInf, "P"},
                      CompareCase{"LessOrEqualNaN", 4, kNaN, kInf, "N"},
                      CompareCase{"UnknownOperator", 7, 1.0f, 1.0f, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The left side comes from the linked input and the right side from the node's own Value. With 5
// on both sides, 5 >= 5 goes positive and 5 > 5 goes negative.
TEST_F(NodeLibraryTest, CompareIntUsesTheConstantOnTheRightAndPullsNothingForAnUnknownOperator) {
    CompareIntNode node;
    auto* left = P(5);
    node.IntValue = left;
    node.Value = 5;
    Entity* e = Live();
    node.Operations = CompareOperations::MoreOrEqual;
    EXPECT_EQ(Branch(node, node.Positive, node.Negative, e), "P");
    node.Operations = CompareOperations::InMore;
    EXPECT_EQ(Branch(node, node.Positive, node.Negative, e), "N");
    node.Operations = static_cast<CompareOperations>(7);
    EXPECT_EQ(Branch(node, node.Positive, node.Negative, e), "");
    // The probe is shared by all three runs: one pull for each of the two known operators and none
    // for the third.
    EXPECT_EQ(left->pulls, 2);
}

TEST_F(NodeLibraryTest, LivenessTestsTellDeadTaggedRecycledAndNullEntities) {
    Entity* e = Live("A");
    IsEntityAlive alive;
    EXPECT_EQ(Branch(alive, alive.Positive, alive.Negative, e), "P");
    // The executing entity e is still alive, so the negative branch shows that a linked input
    // replaces it, even when that input gives null.
    alive.OptionalEntity = P<Entity*>(nullptr);
    EXPECT_EQ(Branch(alive, alive.Positive, alive.Negative, e), "N");

    // The tag alone does not dispose the entity; only the node that also looks for the tag must
    // refuse it. From here on e merely serves as the entity that the other nodes are executed
    // with.
    e->AddComponent<Components::IsDeadTagComponent>();
    IsEntityAliveAndNotDead notDead;
    EXPECT_EQ(Branch(notDead, notDead.Positive, notDead.Negative, e), "N");

    Entity* other = Live("B");
    AliveEntityCheckAlive handle;
    // The handle is taken while the entity is alive, so it keeps the identity from before the
    // Dispose below. A later occupant of the same slot must not make it valid again.
    auto* source = P(AliveEntity(other));
    handle.AliveEntity = source;
    EXPECT_EQ(Branch(handle, handle.Positive, handle.Negative, e), "P");
    other->Dispose();
    Entity* reused = Live("C");  // may take the slot again, with a new generation
    (void)reused;
    EXPECT_EQ(Branch(handle, handle.Positive, handle.Negative, e), "N");

    // This node has two roles: as a value input it returns its entity, and as a decision it picks
    // a branch on whether that entity is alive.
    CheckGenericEntityAlive check;
    check.InEntity = P(other);
    EXPECT_EQ(check.Value(e), other);  // passed on unchanged, dead or not
    EXPECT_EQ(Branch(check, check.Positive, check.Negative, e), "N");
}

TEST_F(NodeLibraryTest, IsStateNodeReadsTheWorldsGameStateAndFailsWithoutOne) {
    IsStateNode node;
    node.StateID = 42;
    Entity* e = Live();
    // Must run before the GameLogic entity exists, since the missing game state is what makes the
    // node throw.
    EXPECT_THROW(node.Execute(e), InvalidOperationException);
    Entity* logic = Entity::Get(w0, "GameLogic");
    // The state sits on a separate entity, not on e, so the node has to find it through the world.
    logic->AddComponent<Components::GameStateComponent>()->SetState(42);
    logic->Init();
    EXPECT_EQ(Branch(node, node.Positive, node.Negative, e), "P");
    node.StateID = 7;
    EXPECT_EQ(Branch(node, node.Positive, node.Negative, e), "N");
}

TEST_F(NodeLibraryTest, DivisionByZeroLogsAndGivesTheDefinedValueNeverNaN) {
    Entity* e = Live();
    FloatDivideNode divide;
    auto* a = P(3.0f);
    divide.ValueA = a;
    // Negative zero compares equal to zero but has its sign bit set, so both must take the guarded
    // path. The log is cleared in each round so that the count of one belongs to that division
    // alone.
    for (float zero : {0.0f, -0.0f}) {
        divide.ValueB = P(zero);
        log->lines.clear();
        EXPECT_EQ(divide.Value(e), 0.0f);
        EXPECT_EQ(log->lines.size(), 1u);
        EXPECT_TRUE(Logged("we divide on zero E + "));
    }
    // Checked before the valid division below: the divisor is tested first, and on zero the
    // dividend is never read.
    EXPECT_EQ(a->pulls, 0);
    divide.ValueB = P(2.0f);
    EXPECT_EQ(divide.Value(e), 1.5f);

    using ZEMTFramework::Core::ModifierCalculationType;
    using ZEMTFramework::Core::ModifierValueType;
    MathIntOperationsNode ints;
    ints.CalculationType = ModifierCalculationType::Divide;
    ints.ValueA = P(7), ints.ValueB = P(2);
    // Integer division drops the fraction, so 7 / 2 gives 3.
    EXPECT_EQ(ints.Value(e), 3);
    ints.ValueB = P(0);
    // This node answers a zero divisor with -1, whereas FloatDivideNode above answers with 0.
    // Graphs that test for the fallback must know which node they use.
    EXPECT_EQ(ints.Value(e), -1);

    MathFloatOperationsNode floats;
    floats.CalculationType = ModifierCalculationType::Divide;
    floats.ValueType = ModifierValueType::Percent;
    // ValueB is 50 here, not 0, yet in percent mode a zero ValueA is enough to reach the -1
    // fallback, with one log line.
    floats.ValueA = P(0.0f), floats.ValueB = P(50.0f);
    log->lines.clear();
    EXPECT_EQ(floats.Value(e), -1.0f);
    EXPECT_EQ(log->lines.size(), 1u);
    floats.ValueType = ModifierValueType::Value;
    // Plain float division would give infinity here; the node must return its fallback instead.
    floats.ValueA = P(kInf), floats.ValueB = P(0.0f);
    EXPECT_EQ(floats.Value(e), -1.0f);
}

TEST_F(NodeLibraryTest, LerpClampsAndDirectionNormalisesAboveTheThreshold) {
    Entity* e = Live();
    LerpFloatNode lerp;
    lerp.From = P(1.0f), lerp.To = P(3.0f);
    // Progress is limited to 0..1: 2 acts as 1 and gives 3, -1 acts as 0 and gives 1, and 0.5
    // gives 1 + (3 - 1) * 0.5 = 2. NaN has to end at From, as ordinary arithmetic would carry it
    // into the result.
    for (auto [progress, expected] : {std::pair{2.0f, 3.0f}, {-1.0f, 1.0f}, {0.5f, 2.0f}, {kNaN, 1.0f}}) {
        lerp.Progress = P(progress);
        EXPECT_EQ(lerp.Value(e), expected) << progress;
    }
    DirectionNode direction;
    direction.Normilized = true;
    // A vector this short is below the threshold, so the result is the zero vector rather than a
    // unit vector made from a tiny length.
    direction.To = P(glm::vec3(1e-5f, 0, 0)), direction.From = P(glm::vec3(0.0f));
    EXPECT_EQ(direction.Value(e), glm::vec3(0.0f));
    // From is still the origin. The length of (0, 3, 4) is 5, so the result is (0, 0.6, 0.8).
    direction.To = P(glm::vec3(0, 3, 4));
    EXPECT_EQ(direction.Value(e), glm::vec3(0, 0.6f, 0.8f));
    CombineString text;
    text.A = P(std::string()), text.B = P(std::string("b"));
    EXPECT_EQ(text.Value(e), "b");
    // With no value set, the node gives 1, not 0.
    FloatNode fallback;
    EXPECT_EQ(fallback.Value(e), 1.0f);
}

TEST_F(NodeLibraryTest, CounterNodesSaturateCacheAndKeepWhatIsThere) {
    Entity* e = Live("Bot");
    auto* holder = e->AddComponent<CountersHolderComponent>();
    // One below the limit, so adding 10 would overflow a plain int; the node must stop at INT_MAX.
    // The other entity mirrors this at INT_MIN with -10.
    holder->GetOrAddIntCounter(1)->SetValue(INT_MAX - 1);
    holder->GetOrAddFloatCounter(2)->SetValue(4.0f);

    Entity* other = Live("Other");
    other->AddComponent<CountersHolderComponent>()->GetOrAddIntCounter(1)->SetValue(INT_MIN + 1);
    ChangeIntCounterNode change;
    change.CounterID = P(1);
    change.Value = P(10);
    change.Next = &pos;
    pos.trace = &trace, pos.tag = "next";
    change.Execute(e);
    EXPECT_EQ(holder->GetIntValue(1), INT_MAX);
    change.Value = P(-10);
    change.AdditonalEntity = P(other);
    // The change applies to the linked entity, but the chain must go on with the executing one.
    // The hook stays on pos, so it also checks the later nodes that continue through it.
    pos.also = [&](Entity* ran) { EXPECT_EQ(ran, e); };
    change.Execute(e);
    EXPECT_EQ(other->GetComponent<CountersHolderComponent>()->GetIntValue(1), INT_MIN);
    EXPECT_EQ(trace, "nextnext");

    GetFloatValueFromCacheCounter cached;
    cached.CounterID = 2;
    // The counter already holds 4, but nothing has been cached yet, and this node reads only the
    // cache.
    EXPECT_EQ(cached.Value(e), 0.0f);
    CacheFloatCounterNode cache;
    cache.CounterID = 2;
    cache.Next = &pos;
    cache.Execute(e);
    // The first run cached 4. The second must overwrite it, otherwise the read below would still
    // give 4.
    holder->GetOrAddFloatCounter(2)->SetValue(9.0f);
    cache.Execute(e);
    EXPECT_EQ(cached.Value(e), 9.0f);

    GetOrAddFloatCounterNode add;
    add.CounterID = 1;  // an int counter already uses the id
    add.Next = &pos;
    add.Execute(e);
    // The id stays with the int counter: the node neither replaces it nor throws, and a lookup as
    // a float counter finds nothing.
    EXPECT_EQ(holder->GetCounter<ZEMTFramework::Core::ICounter<float>>(1), nullptr);

    GetMaxFloatValueFromCounterNode max;
    max.CounterID = 2;
    // The node falls back to 9, the value last set on the counter, and logs the counter id and the
    // entity.
    EXPECT_EQ(max.Value(e), 9.0f);
    EXPECT_TRUE(Logged("counter id 2 on Bot"));

    Entity* bare = Live("Bare");
    GetBaseFloatValueFromCounterNode base;
    // Written as try and catch because the message is checked too; ADD_FAILURE covers the case
    // where nothing is thrown.
    try {
        base.Value(bare);
        ADD_FAILURE();
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Bare doesnt have counters holder component");
    }
    try {
        cache.Execute(bare);
        ADD_FAILURE();
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "we dont have Counter Holder on Entity");
    }
    SetFloatCounterNode set;
    set.Counter = 77;
    set.Next = &pos;
    EXPECT_THROW(set.Execute(e), InvalidOperationException);  // unguarded: no such counter
}

// Fixture for the timed wait. StartWait builds and runs the graph up to the pause and hands back
// the entity and its context, so that each test only decides what happens during the wait.
class WaitFloatGenericTest : public NodeLibraryTest {
protected:
    // Start -> WaitFloatGenericNode(1 s) -> Mark.
    Entity* StartWait(Strategy& graph, StateContextComponent*& context) {
        auto* start = Add<StartDecision>(graph);
        auto* time = Add<FloatNode>(graph);
        time->SetValue = 1.0f;
        auto* wait = Add<WaitFloatGenericNode>(graph);
        auto* after = Add<Mark>(graph);
        after->tag = "after", after->trace = &trace;
        start->startDecision = wait;
        wait->TimeForWait = time;
        wait->Next = after;
        // All links are set before Init, and Init comes before Execute.
        graph.Init();
        Entity* e = Live();
        context = e->AddComponent<StateContextComponent>();
        // Starting from Run means that the Pause checked after Execute was set by the wait.
        context->StrategyState = StrategyState::Run;
        graph.Execute(e);
        EXPECT_EQ(context->StrategyState, StrategyState::Pause);
        return e;
    }
};

TEST_F(WaitFloatGenericTest, ContinuesAfterItsTimeAndResumesWhatItPaused) {
    Strategy graph;
    StateContextComponent* context = nullptr;
    StartWait(graph, context);
    // Five ticks fall short of the one second wait; the six below bring the total to eleven, which
    // is past it.
    Ticks(5);
    EXPECT_EQ(trace, "");
    Ticks(6);
    EXPECT_EQ(trace, "after");
    EXPECT_EQ(context->StrategyState, StrategyState::Run);
}

TEST_F(WaitFloatGenericTest, DropsItselfAfterARestartOrADeath) {
    Strategy graph;
    StateContextComponent* context = nullptr;
    StartWait(graph, context);
    // The wait belongs to the iteration in which it began. Once the number differs, it must
    // neither run its Next node nor set the state back to Run, as that would disturb the newer
    // decision.
    ++context->CurrentIteration;  // the runner started another decision
    Ticks(12);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(context->StrategyState, StrategyState::Pause);

    Strategy second;
    Entity* e = StartWait(second, context);
    // The entity goes away while its wait is pending, so context must not be read after this; only
    // the trace is checked.
    e->Dispose();
    EXPECT_NO_THROW(Ticks(12));
    EXPECT_EQ(trace, "");
}

TEST_F(NodeLibraryTest, WaitTimerAtExactlyZeroIsCompleteAndSetWaitEndsTheChain) {
    Entity* e = Live();
    SetWaitNode set;
    set.Time = P(0.0f);
    set.Next = &pos;
    pos.trace = &trace, pos.tag = "next";
    set.Execute(e);
    // Next is linked but must not run: setting the wait ends this pass through the graph, even for
    // a time of zero.
    EXPECT_EQ(trace, "");
    IsWaitStateComplete complete;
    EXPECT_EQ(Branch(complete, complete.Positive, complete.Negative, e), "P");
    // Testing for completion leaves the timer as it was, and exactly zero already counts as
    // complete.
    EXPECT_EQ(e->GetComponent<WaitStateComponent>()->CurrentWaitTimer, 0.0f);
    // This entity never had a wait set, which is an error and not simply an incomplete wait.
    Entity* none = Live("None");
    EXPECT_THROW(complete.Execute(none), InvalidOperationException);
}

TEST_F(NodeLibraryTest, ComponentNodesAddOnlyWhatIsMissingAndTestTheOtherEntity) {
    Entity* e = Live();
    const int mask = ZEMTFramework::Core::IndexGenerator::GetIndexForType<CountersHolderComponent>();
    auto* existing = e->AddComponent<CountersHolderComponent>();
    GetOrAddComponentNode add;
    add.ComponentIndex = mask;
    add.Next = &pos;
    add.Execute(e);
    // Comparing pointers shows that the component was kept, not replaced by a fresh one that would
    // have lost its counters.
    EXPECT_EQ(e->GetComponent<CountersHolderComponent>(), existing);
    Entity* other = Live("Other");
    add.AdditionalEntity = P(other);
    add.Execute(e);
    EXPECT_TRUE(other->ContainsMask(mask));

    IsHaveComponentNode has;
    has.ComponentMask = mask;
    // The executing entity lacks the component, so a positive result can only come from the linked
    // target. The hook then checks that the branch still runs on the executing entity.
    Entity* bare = Live("Bare");
    has.OptionalTarget = P(other);
    pos.also = [&](Entity* ran) { EXPECT_EQ(ran, bare); };
    EXPECT_EQ(Branch(has, has.Positive, has.Negative, bare), "P");
    pos.also = nullptr;

    RemoveComponentNode remove;
    remove.ComponentMask = 12345;
    // An unknown mask is reported in the log during Init, before the node is ever executed.
    log->lines.clear();
    remove.Init();
    EXPECT_TRUE(Logged("is have component node contains wrong mask 12345"));
}

TEST_F(NodeLibraryTest, AGraphOfLibraryNodesLoadsFromJsonAndRoundTripsThroughMessagePack) {
    auto& library = StrategyLibrary::Current();
    // The order of the nodes matters, because the checks after the round trip find them by
    // position. The nodes where, only, sprite, counterId and await are linked to nothing; they are
    // there to cover loading and rebuilding of their field types. Component, counter and action
    // names are written as strings and become numeric indices.
    const auto body = nlohmann::json::parse(R"({ "nodes": [
        { "id": "start", "type": "StartDecision", "links": { "startDecision": "compare" } },
        { "id": "compare", "type": "CompareIntNode", "fields": { "Value": 3, "Operations": 3 },
          "links": { "IntValue": "math", "Positive": "count", "Negative": "end" } },
        { "id": "math", "type": "MathIntOperationsNode", "fields": { "CalculationType": 2, "ValueType": 0 },
          "links": { "ValueA": "two", "ValueB": "two" } },
        { "id": "two", "type": "IntNode", "fields": { "ValueInt": 2 } },
        { "id": "count", "type": "SetOrAddIntCounterNode", "fields": { "Counter": "Points", "Value": 7 },
          "links": { "Next": "filter" } },
        { "id": "filter", "type": "GetOrAddComponentNode", "fields": { "ComponentIndex": "CountersHolderComponent" },
          "links": { "Next": "end" } },
        { "id": "where", "type": "Vector3Node", "fields": { "Vector3": [1, 2, 3] } },
        { "id": "only", "type": "FilterNode", "fields": { "Include": ["CountersHolderComponent"], "Exclude": [] } },
        { "id": "end", "type": "EmptyFinalNode" },
        { "id": "sprite", "type": "SpriteNode", "fields": { "Sprite": "Icons/Coin" } },
        { "id": "counterId", "type": "CounterIdentifierToInt" },
        { "id": "await", "type": "AwaitTweenSequencerScenarioNode", "fields": { "ActionIdentifier": "Pop" } } ] })");
    library.LoadGraph("LibraryGraph", "Strategy", body, "LibraryGraph.json");
    auto graph = library.Find<Strategy>("LibraryGraph");
    ASSERT_NE(graph, nullptr);
    graph->Init();
    Entity* e = Live();
    e->AddComponent<CountersHolderComponent>();
    graph->Execute(e);
    // The counter is set only on the positive branch of compare, so a 7 shows that the math result
    // reached at least 3 and that the links were followed.
    EXPECT_EQ(e->GetComponent<CountersHolderComponent>()->GetIntValue(
                  ZEMTFramework::Core::IndexGenerator::GetIndexForType("Points")),
              7);

    auto back = RebuiltFromItsFrame(*graph);
    ASSERT_NE(back, nullptr);
    // Fatal on a mismatch, since the lines below index into the list.
    ASSERT_EQ(back->nodes.size(), graph->nodes.size());
    auto* compare = dynamic_cast<CompareIntNode*>(back->nodes[1].get());
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(compare->Operations, CompareOperations::MoreOrEqual);
    // The link must point to the node inside the rebuilt graph, not to its counterpart in the
    // original.
    EXPECT_EQ(compare->IntValue, back->nodes[2].get());
    EXPECT_EQ(dynamic_cast<Vector3Node&>(*back->nodes[6]).Vector3, glm::vec3(1, 2, 3));
    EXPECT_EQ(dynamic_cast<FilterNode&>(*back->nodes[7]).Include.Lenght, 1);
    EXPECT_EQ(dynamic_cast<SpriteNode&>(*back->nodes[9]).Sprite, engine::Sprite::Get("Icons/Coin"));
    EXPECT_NE(dynamic_cast<CounterIdentifierToInt*>(back->nodes[10].get()), nullptr);
    EXPECT_EQ(dynamic_cast<AwaitTweenSequencerScenarioNode&>(*back->nodes[11]).ActionIdentifier,
              ZEMTFramework::Core::IndexGenerator::GetIndexForType("Pop"));
}

TEST_F(NodeLibraryTest, WrongLibraryFieldsAreContentErrorsNamingTheField) {
    auto& library = StrategyLibrary::Current();
    // Returns the error text, or an empty string if loading succeeds. Searching an empty string
    // finds nothing, so a graph that is wrongly accepted fails the checks below.
    const auto load = [&](const char* text) {
        try {
            library.LoadGraph("Bad", "Strategy", nlohmann::json::parse(text), "Bad.json");
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    // The loading test uses 3 as a valid operator; 5 must be refused, with the full path to the
    // field in the message.
    EXPECT_NE(load(R"({ "nodes": [ { "id": "n", "type": "CompareIntNode", "fields": { "Operations": 5 } } ] })")
                  .find("nodes[0].fields.Operations"),
              std::string::npos);
    EXPECT_NE(load(R"({ "nodes": [ { "id": "n", "type": "Vector3Node", "fields": { "Vector3": [1, 2] } } ] })")
                  .find("expected [x, y, z]"),
              std::string::npos);
    // Eight entries, one more than the filter accepts.
    EXPECT_NE(
        load(R"({ "nodes": [ { "id": "n", "type": "FilterNode", "fields": { "Include": [1,2,3,4,5,6,7,8] } } ] })")
            .find("at most seven"),
        std::string::npos);
}

}  // namespace
