/*
 * Turns strategy and state graphs into flat node records and back. On the way in, each node
 * becomes its own frame and its links become node indices; on the way out, all nodes are rebuilt
 * first and linked second. A node that refers to another graph serializes that graph inside its
 * own frame, so the work can nest, and a per-thread stack of open graphs stops a cycle. Both graph
 * kinds share the same two helpers and differ only in the type passed in.
 */
#include "strategies/resolvers/StrategyResolvers.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "commands/CommandBus.h"
#include "core/base/Exceptions.h"
#include "serialization/entities/ResolversMap.h"

namespace ZEMTFramework::Core {

namespace {

using Strategies::BaseDecisionNode;
using Strategies::BaseStrategy;

// The graphs being serialized on this thread, outermost first. A graph that
// is reached again from inside itself would nest forever.
thread_local std::vector<const BaseStrategy*> graphsInProgress;

// Keeps a graph on the in-progress stack for one scope. If A refers to B and B refers back to A,
// the stack holds A, B when A is met again, and that third guard throws. The same graph met twice
// side by side is fine, because the first guard has popped it by then.
class GraphGuard {
public:
    // The check comes before the push: when it throws, no destructor runs for this guard, so
    // nothing may have been added yet.
    explicit GraphGuard(const BaseStrategy& graph) {
        if (std::find(graphsInProgress.begin(), graphsInProgress.end(), &graph) != graphsInProgress.end())
            throw InvalidOperationException("strategy graph \"" + graph.GetName() +
                                            "\" is reachable from itself and cannot be serialized");
        graphsInProgress.push_back(&graph);
    }
    // Guards are scoped locals and end in reverse order, so the last element is this guard's own
    // graph, also when an exception unwinds.
    ~GraphGuard() { graphsInProgress.pop_back(); }
    GraphGuard(const GraphGuard&) = delete;
    GraphGuard& operator=(const GraphGuard&) = delete;
};

void GraphIn(BaseStrategy& graph, std::vector<NodeContext>& nodes, std::string& name) {
    GraphGuard guard(graph);
    nodes.clear();
    // Every node gets its position before any link is translated, so a link may point forward,
    // backward or to the node itself.
    std::unordered_map<const BaseDecisionNode*, int> nodeIndices;
    for (std::size_t i = 0; i < graph.nodes.size(); ++i) {
        const BaseDecisionNode* node = graph.nodes[i].get();
        if (!node) throw ArgumentNullException("strategy graph \"" + graph.GetName() + "\" has an empty node slot");
        if (!nodeIndices.emplace(node, static_cast<int>(i)).second)
            throw ArgumentException("An item with the same key has already been added: a node listed twice in \"" +
                                    graph.GetName() + "\"");
    }
    // Gives a node's position in graph.nodes. A link to a node that the graph does not list throws
    // here instead of being dropped.
    const auto indexOf = [&](const BaseDecisionNode* node) {
        const auto it = nodeIndices.find(node);
        if (it == nodeIndices.end())
            throw KeyNotFoundException("a node of \"" + graph.GetName() + "\" links to a node outside the graph");
        return it->second;
    };
    for (const auto& node : graph.nodes) {
        auto frame = EntityManager::RequireResolversMap().SerializeCustom<BaseDecisionNode>(node.get());
        NodeContext context;
        context.Index = indexOf(node.get());
        context.NodeData = frame ? std::move(*frame) : std::vector<std::uint8_t>{};
        for (const auto& field : node->ConnectionFields()) {
            // Only set links are recorded. With three nodes, a link from the first to the last is
            // stored in the first node's context as the field's name and index 2.
            if (const Strategies::NodeLink linked = field.Access(*node))
                context.Connections.push_back({field.Name, indexOf(linked)});
        }
        nodes.push_back(std::move(context));
    }
    name = graph.GetName();
}

// Rebuilds the graph in locals and hands it over at the end. Indices must be unique but need not
// be consecutive or sorted: records with indices 5 and 2 give a two-node graph in that order, and
// links to 5 or 2 still resolve.
void GraphOut(BaseStrategy& graph, const std::vector<NodeContext>& nodes, const std::string& name) {
    std::map<int, Strategies::NodeRef> byIndex;
    std::vector<Strategies::NodeRef> ordered;
    ordered.reserve(nodes.size());
    for (const NodeContext& context : nodes) {
        auto node = EntityManager::RequireResolversMap().Deserialize<BaseDecisionNode>(context.NodeData);
        if (!node)
            throw InvalidOperationException("node " + std::to_string(context.Index) + " of \"" + name +
                                            "\" is not a node");
        // The map takes a copy of the reference, so the original can still be moved into the
        // ordered list below.
        if (!byIndex.emplace(context.Index, node).second)
            throw ArgumentException("An item with the same key has already been added: node index " +
                                    std::to_string(context.Index) + " twice in \"" + name + "\"");
        ordered.push_back(std::move(node));
    }
    // Links wait for a second pass because a target may come later in the list than the node that
    // points to it.
    for (const NodeContext& context : nodes) {
        BaseDecisionNode& node = *byIndex.at(context.Index);
        const auto& fields = node.ConnectionFields();
        for (const ConnectionInfo& connection : context.Connections) {
            const auto field =
                std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return connection.Name == f.Name; });
            // A stored link whose field the node type does not have is skipped, while an unknown
            // target index for an existing field is an error.
            if (field == fields.end()) continue;
            const auto target = byIndex.find(connection.NodeIndex);
            if (target == byIndex.end())
                throw KeyNotFoundException("a node of \"" + name + "\" links to missing node index " +
                                           std::to_string(connection.NodeIndex));
            field->Access(node) = target->second.get();
        }
    }
    // Only now is the graph touched: a failure above leaves it as it was.
    graph.nodes = std::move(ordered);
    graph.SetName(name);
}

}  // namespace

// Fills this record from the graph and returns a copy of it.
StrategyResolver StrategyResolver::In(Strategies::Strategy& data) {
    GraphIn(data, Nodes, Name);
    return *this;
}
void StrategyResolver::Out(Strategies::Strategy& data) { GraphOut(data, Nodes, Name); }

StateResolver StateResolver::In(Strategies::State& data) {
    GraphIn(data, Nodes, Name);
    return *this;
}
void StateResolver::Out(Strategies::State& data) { GraphOut(data, Nodes, Name); }

ChangeStrategyDecisionNodeResolver ChangeStrategyDecisionNodeResolver::In(Strategies::ChangeStrategyDecision& node) {
    Strategy = EntityManager::RequireResolversMap().SerializeCustom<Strategies::Strategy>(node.Strategy.get());
    return *this;
}
void ChangeStrategyDecisionNodeResolver::Out(Strategies::ChangeStrategyDecision& node) {
    // An absent frame clears the reference, so a strategy the node held before does not survive.
    node.Strategy =
        Strategy ? EntityManager::RequireResolversMap().Deserialize<Strategies::Strategy>(*Strategy) : nullptr;
}

SetStateNodeResolver SetStateNodeResolver::In(Strategies::SetStateNode& node) {
    State = EntityManager::RequireResolversMap().SerializeCustom<Strategies::State>(node.State.get());
    return *this;
}
void SetStateNodeResolver::Out(Strategies::SetStateNode& node) {
    node.State = State ? EntityManager::RequireResolversMap().Deserialize<Strategies::State>(*State) : nullptr;
}

}  // namespace ZEMTFramework::Core
