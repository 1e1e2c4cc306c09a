/*
 * Table and run code for the value, compare and random nodes. A consumer pulls a value node
 * through PullValue, which calls Value on the linked node, and that node pulls its own inputs in
 * turn, so one pull runs the whole chain behind the link. The deciding nodes end that chain by
 * turning the result into a branch with Decide.
 */
#include "strategies/graph/ValueNodes.h"

#include "core/base/Random.h"
#include "strategies/graph/NodeLinks.h"

namespace Strategies {

namespace {}  // namespace

const std::vector<ConnectionField>& SplitEntityNode::ConnectionFields() const {
    // In is a value link and needs its type here, because PullValue casts without a check. A and B
    // are plain node links that Value doesn't read.
    static const std::vector<ConnectionField> fields = {ZEMT_VALUE_LINK(SplitEntityNode, In, Entity*),
                                                        ZEMT_NODE_LINK(SplitEntityNode, A),
                                                        ZEMT_NODE_LINK(SplitEntityNode, B)};
    return fields;
}

Entity* SplitEntityNode::Value(Entity* entity) { return PullValue<Entity*>(In, *this, "In", entity); }

const std::vector<ConnectionField>& FloatMultiplier::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_VALUE_LINK(FloatMultiplier, ValueA, float),
                                                        ZEMT_VALUE_LINK(FloatMultiplier, ValueB, float)};
    return fields;
}

float FloatMultiplier::Value(Entity* entity) {
    // The local fixes the order: C++ may evaluate the operands of a product either way round.
    const float a = PullValue<float>(ValueA, *this, "ValueA", entity);
    return a * PullValue<float>(ValueB, *this, "ValueB", entity);
}

const std::vector<ConnectionField>& CompareFloatNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = [this] {
        std::vector<ConnectionField> all = DilemmaDecision::ConnectionFields();
        all.push_back(ZEMT_VALUE_LINK(CompareFloatNode, ValueA, float));
        all.push_back(ZEMT_VALUE_LINK(CompareFloatNode, ValueB, float));
        return all;
    }();
    return fields;
}

void CompareFloatNode::Run(Entity* entity) {
    // An operator value outside the enumeration runs no branch and pulls nothing.
    bool result = false;
    // The values go in as functions, so each is pulled only when Compare calls it.
    if (!Compare(
            Operations, [&] { return PullValue<float>(ValueA, *this, "ValueA", entity); },
            [&] { return PullValue<float>(ValueB, *this, "ValueB", entity); }, result))
        return;
    Decide(result, entity);
}

// 51 decides positive, 50 negative.
void RandomDecisionNode::Run(Entity* entity) { Decide(ZEMTFramework::Core::Random::Range(0, 100) > 50, entity); }

}  // namespace Strategies
