#include "strategies/graph/ValueNodes.h"

#include "core/base/Random.h"
#include "strategies/nodes/NodeLinks.h"

namespace Strategies {

namespace {
template <typename Node, NodeLink Node::*Field>
NodeLink& Access(BaseDecisionNode& node) {
    return static_cast<Node&>(node).*Field;
}
}  // namespace

const std::vector<ConnectionField>& SplitEntityNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        {"In", &Access<SplitEntityNode, &SplitEntityNode::In>, &GivesValue<Entity*>},
        {"A", &Access<SplitEntityNode, &SplitEntityNode::A>},
        {"B", &Access<SplitEntityNode, &SplitEntityNode::B>}};
    return fields;
}

Entity* SplitEntityNode::Value(Entity* entity) { return PullValue<Entity*>(In, *this, "In", entity); }

const std::vector<ConnectionField>& FloatMultiplier::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        {"ValueA", &Access<FloatMultiplier, &FloatMultiplier::ValueA>, &GivesValue<float>},
        {"ValueB", &Access<FloatMultiplier, &FloatMultiplier::ValueB>, &GivesValue<float>}};
    return fields;
}

float FloatMultiplier::Value(Entity* entity) {
    const float a = PullValue<float>(ValueA, *this, "ValueA", entity);
    return a * PullValue<float>(ValueB, *this, "ValueB", entity);
}

const std::vector<ConnectionField>& CompareFloatNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = [this] {
        std::vector<ConnectionField> all = DilemmaDecision::ConnectionFields();
        all.push_back({"ValueA", &Access<CompareFloatNode, &CompareFloatNode::ValueA>, &GivesValue<float>});
        all.push_back({"ValueB", &Access<CompareFloatNode, &CompareFloatNode::ValueB>, &GivesValue<float>});
        return all;
    }();
    return fields;
}

void CompareFloatNode::Run(Entity* entity) {
    // An operator value outside the enumeration runs no branch and pulls nothing.
    bool result = false;
    if (!Compare(
            Operations, [&] { return PullValue<float>(ValueA, *this, "ValueA", entity); },
            [&] { return PullValue<float>(ValueB, *this, "ValueB", entity); }, result))
        return;
    Decide(result, entity);
}

void RandomDecisionNode::Run(Entity* entity) { Decide(ZEMTFramework::Core::Random::Range(0, 100) > 50, entity); }

}  // namespace Strategies
