/*
 * Each record pairs In, which copies a live object's data into the record and returns a copy of
 * the record, with Out, which writes the data back into an object. MessagePackFields exposes the
 * record's members to the formatter as a tuple of member pointers. Graph records hold node
 * contexts, whose bytes are node frames; a node that refers to a graph holds a frame again, so
 * records nest as deep as the graphs do.
 */
#pragma once
// Resolver records of the strategy graphs and of the node types they carry.
// A graph record lists every node as its custom frame plus its links by
// field name and node position; nodes that refer to a further graph hold
// that graph's whole frame.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "serialization/wire/IResolver.h"
#include "serialization/wire/MessagePackFormatters.h"
#include "strategies/graph/StrategyGraph.h"
#include "strategies/graph/ValueNodes.h"
#include "strategies/nodes/NodeRecords.h"

namespace ZEMTFramework::Core {

// One outgoing link. Name is matched against the names in the node's ConnectionFields when
// reading, so renaming such a field makes stored links under the old name be skipped.
struct ConnectionInfo {
    std::string Name;
    // Refers to the target's NodeContext::Index, not to its place in the record list, though
    // writing makes the two equal.
    int NodeIndex = 0;
    static constexpr auto MessagePackFields() { return std::tuple{&ConnectionInfo::Name, &ConnectionInfo::NodeIndex}; }
};

struct NodeContext {
    // Written as the node's position in the graph; reading only needs it to be unique within the
    // graph.
    int Index = 0;
    std::vector<std::uint8_t> NodeData;
    // Holds an entry for each link that is set; a node without links has an empty list.
    std::vector<ConnectionInfo> Connections;
    static constexpr auto MessagePackFields() {
        return std::tuple{&NodeContext::Index, &NodeContext::NodeData, &NodeContext::Connections};
    }
};

// In replaces whatever Nodes and Name held before, so a record can be filled again. Out leaves the
// record unchanged and replaces the graph's nodes and name.
struct StrategyResolver {
    std::vector<NodeContext> Nodes;
    std::string Name;
    StrategyResolver In(Strategies::Strategy& data);
    void Out(Strategies::Strategy& data);
    static constexpr auto MessagePackFields() { return std::tuple{&StrategyResolver::Nodes, &StrategyResolver::Name}; }
};

// Has the same layout as StrategyResolver, but is tied to State through its In and Out parameters.
struct StateResolver {
    std::vector<NodeContext> Nodes;
    std::string Name;
    StateResolver In(Strategies::State& data);
    void Out(Strategies::State& data);
    static constexpr auto MessagePackFields() { return std::tuple{&StateResolver::Nodes, &StateResolver::Name}; }
};

// Nodes without data of their own.
ZEMT_NODE_RECORD0(ChainEndNodeResolver, Strategies::ChainEnd)
ZEMT_NODE_RECORD0(CompleteFinalNodeResolver, Strategies::CompleteFinalNode)
ZEMT_NODE_RECORD0(ExitStateNodeResolver, Strategies::ExitStateNode)
ZEMT_NODE_RECORD0(SetDefaultStrategyNodeResolver, Strategies::SetDefaultStrategyNode)
ZEMT_NODE_RECORD0(StartDecisionResolver, Strategies::StartDecision)
ZEMT_NODE_RECORD0(UpdateStateNodeResolver, Strategies::UpdateStateNode)
ZEMT_NODE_RECORD0(PositiveExitNodeResolver, Strategies::PositiveExitNode)
ZEMT_NODE_RECORD0(NegativeExitNodeResolver, Strategies::NegativeExitNode)
ZEMT_NODE_RECORD0(StopStrategyNodeResolver, Strategies::StopStrategyNode)
ZEMT_NODE_RECORD0(OnForceStopNodeResolver, Strategies::OnForceStopNode)

ZEMT_NODE_RECORD2(DebugDecisionResolver, Strategies::DebugDecision, std::string, DebugMessage, bool, PrintEntityGUID)
ZEMT_NODE_RECORD2(WaitNodeResolver, Strategies::WaitNode, float, WaitTime, float, MaxWaitTime)

struct IsHaveComponentNodeResolver : IData {
    // Copied both ways as a plain number, with no check against the components that exist.
    int ComponentMask = 0;
    IsHaveComponentNodeResolver In(Strategies::IsHaveComponentNode& node) {
        ComponentMask = node.ComponentMask;
        return *this;
    }
    void Out(Strategies::IsHaveComponentNode& node) { node.ComponentMask = ComponentMask; }
    static constexpr auto MessagePackFields() { return std::tuple{&IsHaveComponentNodeResolver::ComponentMask}; }
};

// Stores the same single number as the record above, kept as its own type because In and Out take
// a different node type.
struct IsHaveWorldSingleComponentNodeResolver : IData {
    int ComponentMask = 0;
    IsHaveWorldSingleComponentNodeResolver In(Strategies::IsHaveWorldSingleComponentNode& node) {
        ComponentMask = node.ComponentMask;
        return *this;
    }
    void Out(Strategies::IsHaveWorldSingleComponentNode& node) { node.ComponentMask = ComponentMask; }
    static constexpr auto MessagePackFields() {
        return std::tuple{&IsHaveWorldSingleComponentNodeResolver::ComponentMask};
    }
};

// An absent graph reference travels as nil and comes back absent.
struct ChangeStrategyDecisionNodeResolver {
    // The nested graph's frame as raw bytes. The optional keeps "no strategy" apart from a frame
    // that merely has no bytes.
    std::optional<std::vector<std::uint8_t>> Strategy;
    ChangeStrategyDecisionNodeResolver In(Strategies::ChangeStrategyDecision& node);
    void Out(Strategies::ChangeStrategyDecision& node);
    static constexpr auto MessagePackFields() { return std::tuple{&ChangeStrategyDecisionNodeResolver::Strategy}; }
};

struct SetStateNodeResolver {
    // The nested state's frame, empty optional when the node refers to no state.
    std::optional<std::vector<std::uint8_t>> State;
    SetStateNodeResolver In(Strategies::SetStateNode& node);
    void Out(Strategies::SetStateNode& node);
    static constexpr auto MessagePackFields() { return std::tuple{&SetStateNodeResolver::State}; }
};

}  // namespace ZEMTFramework::Core
