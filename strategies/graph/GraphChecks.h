#pragma once
// Checks of a graph's links that would otherwise fail while it runs: a value
// link to a node of the wrong value type, and a cycle through value links
// (pulling it would recurse without end).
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

}  // namespace Strategies
