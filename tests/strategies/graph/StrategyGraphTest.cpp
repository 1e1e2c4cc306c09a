// Strategy graphs as custom frames: codes, round trips, links, failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "serialization/entities/ResolversMap.h"
#include "strategies/graph/StrategyGraph.h"
#include "strategies/resolvers/StrategyResolvers.h"
#include "support/SerializationTestSupport.h"

using namespace ZEMTFramework::Core;
using namespace Strategies;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The tests turn nodes and graphs into byte frames through the resolvers map and read them back. A
// frame is a four-byte type code followed by a MessagePack record, and the code selects the
// resolver that reads the rest. Inside a graph record a node is known by its index in the node
// list, and a link is a field name with the index of the node it points to. That is why links must
// stay inside the list and why order matters in the checks. The failure tests break one of these
// rules at a time.
class StrategyGraphTest : public SerializationTest::WithWorld {
protected:
    // The map belongs to the static EntityManager, so this relies on the base fixture having set
    // up a world.
    ResolversMap& map() { return *EntityManager::GetResolversMap(); }

    // A missing frame marks the test as failed but yields empty bytes, so the caller still gets a
    // value to work with.
    template <typename T>
    Bytes Frame(const T& object) {
        auto frame = map().SerializeCustom(&object);
        EXPECT_TRUE(frame.has_value());
        return frame.value_or(Bytes{});
    }

    // The graph's list shares ownership of the node. Links are raw pointers, so a linked node has
    // to stay in the list, and the order of Add calls decides its index.
    template <typename N>
    static std::shared_ptr<N> Add(BaseStrategy& graph) {
        auto node = std::make_shared<N>();
        graph.nodes.push_back(node);
        return node;
    }
};

TEST_F(StrategyGraphTest, FramesStartWithTheLittleEndianTypeCode) {
    WaitNode wait;
    wait.WaitTime = 2.5f;
    wait.MaxWaitTime = 4.0f;
    // The code 1150659432 is 0x4495AB68, stored lowest byte first as 68 AB 95 44. Then 0x92 opens
    // an array of two and 0xCA marks a 32-bit float, which MessagePack stores highest byte first:
    // 40 20 00 00 is 2.5 and 40 80 00 00 is 4.0.
    EXPECT_EQ(Frame(wait),
              (Bytes{0x68, 0xAB, 0x95, 0x44, 0x92, 0xCA, 0x40, 0x20, 0x00, 0x00, 0xCA, 0x40, 0x80, 0x00, 0x00}));
    auto back = map().Deserialize<WaitNode>(Frame(wait));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->WaitTime, 2.5f);
    EXPECT_EQ(back->MaxWaitTime, 4.0f);
    EXPECT_EQ(map().GetTypeByIndex(1150659432).Name, "WaitNode");
    EXPECT_THROW(map().GetTypeByIndex(5), KeyNotFoundException);
}

TEST_F(StrategyGraphTest, RegistryFailures) {
    DilemmaStrategy derived;
    try {
        // Asked for as a Strategy, yet looked up by the object's real type. The error therefore
        // names the derived class, and the object is not cut down to its base.
        map().SerializeCustom<Strategy>(&derived);
        ADD_FAILURE();
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "we dont have needed resolver for DilemmaStrategy, mby u forgot run codogen?");
    }
    try {
        // A code of 0 belongs to no type, so the message can name only the number.
        map().Deserialize<Strategy>(Bytes{0, 0, 0, 0, 0x90});
        ADD_FAILURE();
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "we dont have needed resolver for 0, mby u forgot run codogen?");
    }
    // Three bytes are too short to hold the type code.
    EXPECT_THROW(map().Deserialize<Strategy>(Bytes{1, 2, 3}), ArgumentOutOfRangeException);
    // Four bytes pass the length check; then there is no record to read.
    EXPECT_THROW(map().Deserialize<Strategy>(Bytes{0x9E, 0xAD, 0x97, 0x4B}), std::exception);

    State state;
    state.SetName("S");
    log->lines.clear();
    // A valid frame of an unrelated type is not an exception: the result is null and one line is
    // logged.
    EXPECT_EQ(map().Deserialize<Strategy>(Frame(state)), nullptr);
    EXPECT_EQ(log->lines, std::vector<std::string>{"we cant cast State to Strategy"});

    WaitNode target;
    WaitNode source;
    source.WaitTime = 9;
    // Fills an object the caller already has instead of creating a new one.
    map().DeserializeTo(&target, Frame(source));
    EXPECT_EQ(target.WaitTime, 9);
}

TEST_F(StrategyGraphTest, GraphRoundTripRestoresNodesLinksAndNestedGraphs) {
    auto inner = std::make_shared<State>();
    inner->SetName("Inner");
    Add<ChainEnd>(*inner);

    State outer;
    outer.SetName("Outer");
    auto start = Add<StartDecision>(outer);
    auto debug = Add<DebugDecision>(outer);
    auto set = Add<SetStateNode>(outer);
    auto loop = Add<WaitNode>(outer);
    start->startDecision = debug.get();
    debug->DebugMessage = "hi";
    // Set away from its default so that the check below can tell a lost value from a carried one:
    // it comes back true.
    debug->IsOnline = false;  // not carried
    debug->Next = set.get();
    set->State = inner;
    set->OnStartStateNodes = loop.get();
    // A link stored as an index can point at its own node, here 3 to 3, without the writer
    // following it round in a circle.
    loop->Next = loop.get();  // linked to itself

    const Bytes frame = Frame(outer);
    auto back = map().Deserialize<State>(frame);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetName(), "Outer");
    ASSERT_EQ(back->nodes.size(), 4u);
    auto* rStart = dynamic_cast<StartDecision*>(back->nodes[0].get());
    auto* rDebug = dynamic_cast<DebugDecision*>(back->nodes[1].get());
    auto* rSet = dynamic_cast<SetStateNode*>(back->nodes[2].get());
    auto* rLoop = dynamic_cast<WaitNode*>(back->nodes[3].get());
    // A node of the wrong type gives a null cast, so this must hold before the pointers are used
    // below.
    ASSERT_TRUE(rStart && rDebug && rSet && rLoop);
    EXPECT_EQ(rStart->startDecision, back->nodes[1].get());
    EXPECT_EQ(rDebug->DebugMessage, "hi");
    EXPECT_TRUE(rDebug->IsOnline);
    EXPECT_EQ(rDebug->Next, back->nodes[2].get());
    EXPECT_EQ(rDebug->parent, nullptr);
    EXPECT_EQ(rSet->OnStartStateNodes, back->nodes[3].get());
    EXPECT_EQ(rLoop->Next, back->nodes[3].get());
    ASSERT_NE(rSet->State, nullptr);
    // The nested graph is rebuilt as an object of its own and not shared with the source.
    EXPECT_NE(rSet->State, inner);
    EXPECT_EQ(rSet->State->GetName(), "Inner");
    EXPECT_EQ(rSet->State->nodes.size(), 1u);

    // An empty graph keeps its name.
    Strategy empty;
    empty.SetName("Empty");
    auto emptyBack = map().Deserialize<Strategy>(Frame(empty));
    EXPECT_TRUE(emptyBack->nodes.empty());
    // The index comes from the name, so equal indices show that the name survived.
    EXPECT_EQ(emptyBack->StrategyIndex(), IndexGenerator::GetIndexForType("Empty"));
}

TEST_F(StrategyGraphTest, ValueAndExitNodesTravelWithTheirDataAndValueLinks) {
    Strategy source;
    source.SetName("Values");
    auto start = Add<StartDecision>(source);
    auto a = Add<FloatNode>(source);
    auto b = Add<FloatMultiplier>(source);
    auto compare = Add<CompareFloatNode>(source);
    auto yes = Add<PositiveExitNode>(source);
    auto no = Add<NegativeExitNode>(source);
    // These five nodes get no links or data. They are here to have their types make the trip, at
    // indices 6 to 10.
    for (auto node : {NodeRef(Add<StopStrategyNode>(source)), NodeRef(Add<OnForceStopNode>(source)),
                      NodeRef(Add<GetStrategyOwner>(source)), NodeRef(Add<SplitEntityNode>(source)),
                      NodeRef(Add<RandomDecisionNode>(source))})
        (void)node;
    a->SetValue = 2.5f;
    // One value node feeds both inputs, so two links carry the same index, 1.
    b->ValueA = b->ValueB = a.get();
    compare->ValueA = a.get();
    compare->ValueB = b.get();
    compare->Operations = CompareOperations::MoreOrEqual;
    compare->Positive = yes.get();
    compare->Negative = no.get();
    start->startDecision = compare.get();

    auto back = map().Deserialize<Strategy>(Frame(source));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->nodes.size(), source.nodes.size());
    // typeid compares the exact type, so a node rebuilt as its base class would not pass. The
    // static casts below rely on this.
    for (std::size_t i = 0; i < source.nodes.size(); ++i)
        EXPECT_EQ(typeid(*back->nodes[i]), typeid(*source.nodes[i])) << i;
    auto* rA = static_cast<FloatNode*>(back->nodes[1].get());
    auto* rB = static_cast<FloatMultiplier*>(back->nodes[2].get());
    auto* rCompare = static_cast<CompareFloatNode*>(back->nodes[3].get());
    EXPECT_EQ(rA->SetValue, 2.5f);
    EXPECT_EQ(rB->ValueA, rA);
    EXPECT_EQ(rCompare->ValueB, rB);
    EXPECT_EQ(rCompare->Operations, CompareOperations::MoreOrEqual);
    // The exits sit at 4 and 5, so this also shows that Positive and Negative were not swapped.
    EXPECT_EQ(rCompare->Negative, back->nodes[5].get());
}

TEST_F(StrategyGraphTest, AGraphReachableFromItselfIsRefusedByName) {
    auto a = std::make_shared<Strategy>();
    a->SetName("Patrol");
    auto b = std::make_shared<Strategy>();
    b->SetName("Chase");
    // These links own their graph, so the two strategies now keep each other alive as well as
    // being reachable in a circle.
    Add<ChangeStrategyDecision>(*a)->Strategy = b;
    Add<ChangeStrategyDecision>(*b)->Strategy = a;
    try {
        map().SerializeCustom(a.get());
        ADD_FAILURE();
    } catch (const InvalidOperationException& e) {
        // Looks for the quoted name anywhere in the message, leaving the rest of the wording free.
        EXPECT_NE(std::string(e.what()).find("\"Patrol\""), std::string::npos) << e.what();
    }
    // The guard unwound: the same graphs serialize once the cycle is cut.
    b->nodes.clear();
    EXPECT_TRUE(map().SerializeCustom(a.get()).has_value());
    a->nodes.clear();  // break the ownership cycle for the leak checker
}

TEST_F(StrategyGraphTest, BrokenGraphsFailWithoutTouchingTheTarget) {
    Strategy graph;
    graph.SetName("G");
    auto wait = Add<WaitNode>(graph);
    WaitNode outside;
    wait->Next = &outside;  // not in the list
    // The writer finds no index for a node outside the list and refuses the whole graph.
    EXPECT_THROW(map().SerializeCustom(&graph), KeyNotFoundException);
    wait->Next = nullptr;
    graph.nodes.push_back(wait);  // listed twice
    // A node listed twice would have two indices, so this is refused too.
    EXPECT_THROW(map().SerializeCustom(&graph), ArgumentException);

    graph.nodes.pop_back();
    // Built without the map, so the record can be damaged in ways that a written graph would not
    // show.
    StrategyResolver record = StrategyResolver{}.In(graph);
    record.Nodes.push_back(record.Nodes[0]);  // repeated index
    Strategy target;
    target.SetName("Keep");
    EXPECT_THROW(record.Out(target), ArgumentException);
    record.Nodes.pop_back();
    record.Nodes[0].Connections.push_back({"Next", 7});  // missing node
    EXPECT_THROW(record.Out(target), KeyNotFoundException);
    // After both failed reads the target keeps its name and its empty list: a record has to prove
    // sound before anything is written to it.
    EXPECT_EQ(target.GetName(), "Keep");
    EXPECT_TRUE(target.nodes.empty());

    // A link under a field name the type lacks is dropped.
    record.Nodes[0].Connections = {{"Gone", 0}, {"Next", 0}};
    // The unknown "Gone" is skipped and the link after it still works: "Next" with index 0 leads
    // the single node to itself.
    record.Out(target);
    EXPECT_EQ(dynamic_cast<WaitNode&>(*target.nodes[0]).Next, target.nodes[0].get());
}

}  // namespace
