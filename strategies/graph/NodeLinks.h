#pragma once
// Building blocks of every node: connection-field tables (LinkAccess,
// JoinFields, ZEMT_NODE_LINK, ZEMT_VALUE_LINK), the optional-entity rule
// (ChosenEntity) and the required-component input (RequireComponent).
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/TypeName.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "strategies/graph/GraphChecks.h"
#include "strategies/graph/ValueNodes.h"

namespace Strategies {

template <typename Node, NodeLink Node::*Field>
NodeLink& LinkAccess(BaseDecisionNode& node) {
    return static_cast<Node&>(node).*Field;
}

// The base type's fields followed by the node type's own.
inline std::vector<ConnectionField> JoinFields(const std::vector<ConnectionField>& base,
                                               std::initializer_list<ConnectionField> own) {
    std::vector<ConnectionField> all = base;
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

// A step or editor link, and a value link reading T.
#define ZEMT_NODE_LINK(Node, Field) \
    ::Strategies::ConnectionField { #Field, &::Strategies::LinkAccess < Node, &Node::Field> }
#define ZEMT_VALUE_LINK(Node, Field, T) \
    ::Strategies::ConnectionField { \
#Field, &::Strategies::LinkAccess < Node, &Node::Field>, &::Strategies::GivesValue < T> \
    }

// The optional-entity rule: the linked node's entity when connected, else
// the graph entity.
inline Entity* ChosenEntity(BaseDecisionNode* optional, const BaseDecisionNode& from, const char* field,
                            Entity* entity) {
    return optional ? PullValue<Entity*>(optional, from, field, entity) : entity;
}

// Unguarded component access: a missing entity or component is a graph
// error naming the node, the entity and the component type.
[[noreturn]] inline void ThrowMissingComponent(Entity* entity, const BaseDecisionNode& node,
                                               std::string_view component) {
    const std::string who = entity ? "entity " + entity->GetID() : std::string("no entity");
    throw ZEMTFramework::Core::InvalidOperationException("node " + NodeName(node) + ": " + who + " has no " +
                                                         std::string(component));
}
template <typename T>
T& RequireComponent(Entity* entity, const BaseDecisionNode& node) {
    T* component = nullptr;
    if (!entity || !entity->TryGetComponent(component) || !component)
        ThrowMissingComponent(entity, node, ZEMTFramework::Core::ShortTypeName<T>());
    return *component;
}

// Applies a known operator to left() and right(), pulled in that order;
// false, with nothing pulled, for any other stored operator value.
template <typename Left, typename Right>
bool Compare(CompareOperations op, Left&& left, Right&& right, bool& result) {
    if (static_cast<int>(op) < 0 || static_cast<int>(op) > 4) return false;
    const auto a = left();
    const auto b = right();
    switch (op) {
        case CompareOperations::InEqual: result = a == b; break;
        case CompareOperations::InMore: result = a > b; break;
        case CompareOperations::InLess: result = a < b; break;
        case CompareOperations::MoreOrEqual: result = a >= b; break;
        case CompareOperations::LessOrEqual: result = a <= b; break;
    }
    return true;
}

// The same rule as a free operation on a node that may be unset.
class StrategiesExtentions {
public:
    static Entity* Get(GenericNode<Entity*>* node, Entity* entity) { return node ? node->Value(entity) : entity; }
};

}  // namespace Strategies
