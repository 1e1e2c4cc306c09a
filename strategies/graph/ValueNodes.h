#pragma once
// Value nodes: pulled for a typed value by the node that consumes them, with
// the consumer's graph entity, every time; nothing is cached. Value links
// are marked in the connection tables, so a graph's value cycles can be
// found before it runs (BaseStrategy::Init, the content loader).
#include <string>

#include "strategies/graph/GraphModel.h"

namespace Strategies {

template <typename T>
class IGenericNode {
public:
    virtual ~IGenericNode() = default;
    virtual T Value(Entity* entity) = 0;
};

ZEMT_DOC(Doc::ZEMT, Doc::Strategy, "this is base for providing value by other node")
template <typename T>
class GenericNode : public BaseDecisionNode, public IGenericNode<T> {
public:
    T Value(Entity* entity) override = 0;
    // Value nodes are pulled, not stepped.
    void Execute(Entity*) override {}
};

// Pulls the value behind a value link: an unconnected link, or one to a node
// of another value type, is a graph error naming the node and the field.
// The test a value link's table entry carries.
template <typename T>
bool GivesValue(const BaseDecisionNode* node) {
    return dynamic_cast<const GenericNode<T>*>(node) != nullptr;
}

// Pulls the value behind a value link. The link's type was checked when its
// graph initialised; an unconnected link is a graph error naming the node
// and the field.
template <typename T>
T PullValue(BaseDecisionNode* link, const BaseDecisionNode& from, const char* field, Entity* entity) {
    if (!link) ThrowUnconnected(from, field);
    return static_cast<GenericNode<T>*>(link)->Value(entity);
}

ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "gives the entity the strategy runs on")
class GetStrategyOwner : public GenericNode<Entity*> {
public:
    std::string TitleOfNode() const override { return "GetStrategyOwner"; }
    Entity* Value(Entity* entity) override { return entity; }
};

// One computed entity fed to two consumers.
ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "feeds one entity to two consumers")
class SplitEntityNode : public GenericNode<Entity*> {
public:
    NodeLink In = nullptr;
    NodeLink A = nullptr;
    NodeLink B = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "SplitEntityNode"; }
    Entity* Value(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "gives a float value set in the graph")
class FloatNode : public GenericNode<float> {
public:
    float SetValue = 1.0f;
    std::string TitleOfNode() const override { return "FloatNode"; }
    float Value(Entity*) override { return SetValue; }
};

ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "multiplies two float values")
class FloatMultiplier : public GenericNode<float> {
public:
    NodeLink ValueA = nullptr;
    NodeLink ValueB = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "FloatMultiplier"; }
    float Value(Entity* entity) override;
};

enum class CompareOperations { InEqual = 0, InMore = 1, InLess = 2, MoreOrEqual = 3, LessOrEqual = 4 };

ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "compares two float values")
class CompareFloatNode : public DilemmaDecision {
public:
    NodeLink ValueA = nullptr;
    NodeLink ValueB = nullptr;
    CompareOperations Operations = CompareOperations::InEqual;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "CompareFloatNode"; }

protected:
    void Run(Entity* entity) override;
};

// Positive when a roll of 0..99 is above 50.
ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "RandomDecisionNode")
class RandomDecisionNode : public DilemmaDecision {
public:
    std::string TitleOfNode() const override { return "RandomDecisionNode"; }

protected:
    void Run(Entity* entity) override;
};

}  // namespace Strategies
