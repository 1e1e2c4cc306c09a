#pragma once
// Checks of a graph's links that would otherwise fail while it runs: a value
// link to a node of the wrong value type, a cycle through value links
// (pulling it would recurse without end), and a flow that comes back to a
// node without a step that waits (running it would never return).
#include <optional>
#include <string>

#include "strategies/graph/GraphModel.h"

namespace Strategies {

// The node's asset name, or its title when it has none.
std::string NodeName(const BaseDecisionNode& node);

// The first fault, as "node <name>: <what>", or none.
std::optional<std::string> FindBadValueLink(const BaseStrategy& strategy);
// InvalidOperationException naming the graph and the node.
void ThrowOnBadValueLinks(const BaseStrategy& strategy);

// A flow from one of the graph's nodes that runs a node again before that
// node returns, following the steps each node runs in the same call
// (BaseDecisionNode::SameCallSteps, into the graphs it runs too). The first,
// with the node that closes it.
struct RunawayFlow {
    const BaseDecisionNode* node = nullptr;
    // "node <name>: its flow comes back to it without a step that waits: a -> b -> a"
    std::string message;
};
std::optional<RunawayFlow> FindRunawayFlow(const BaseStrategy& strategy);

}  // namespace Strategies
