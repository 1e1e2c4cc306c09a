#pragma once
// What is shared by the node library's nodes: the connection-table accessor
// and the required-component input; the optional entity input is
// ChosenEntity in NodeLinks.h.
#include "strategies/graph/ValueNodes.h"
#include "strategies/nodes/NodeLinks.h"

namespace Strategies {

template <typename Node, NodeLink Node::*Field>
NodeLink& LinkOf(BaseDecisionNode& node) {
    return static_cast<Node&>(node).*Field;
}

// A value link entry of a connection table.
template <typename T, typename Node, NodeLink Node::*Field>
ConnectionField ValueLink(const char* name) {
    return {name, &LinkOf<Node, Field>, &GivesValue<T>};
}
// A link to a node that is executed, not pulled.
template <typename Node, NodeLink Node::*Field>
ConnectionField StepLink(const char* name) {
    return {name, &LinkOf<Node, Field>};
}

// The base table followed by the node's own links.
std::vector<ConnectionField> WithLinks(const std::vector<ConnectionField>& base, std::vector<ConnectionField> own);

// The entity's component T, read unguarded: a missing entity or component is
// an InvalidOperationException naming the node and the component. The body
// is in NodeInputs-inl.h.
template <typename T>
T& RequiredComponent(Entity* entity, const BaseDecisionNode& from, const char* component);
[[noreturn]] void ThrowMissingComponent(Entity* entity, const BaseDecisionNode& from, const char* component);

}  // namespace Strategies
