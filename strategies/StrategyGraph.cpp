/*
 * Tells generic code which links each node type has, as lists that pair a link's name with a
 * function returning a reference to it. A caller asks a node through the virtual ConnectionFields
 * and then applies an accessor to that same node to read or set the link, without knowing its
 * concrete class. The lists are function-local statics shared by all nodes of a type, so they hold
 * no node and stay valid after the call. The strategy index at the end is cached per strategy
 * object.
 */
#include "strategies/StrategyGraph.h"

#include "core/base/IndexGenerator.h"

namespace Strategies {

namespace {

// The member is a template argument, so each instantiation is a plain function with one common
// signature, and links of different classes fit in one list. The cast is unchecked: the node
// passed in must be a Node or derive from it, which holds when the list came from that node's own
// ConnectionFields.
template <typename Node, NodeLink Node::*Field>
NodeLink& Access(BaseDecisionNode& node) {
    return static_cast<Node&>(node).*Field;
}

// Puts the inherited fields ahead of the class's own and leaves the base list untouched.
std::vector<ConnectionField> Join(const std::vector<ConnectionField>& base, std::vector<ConnectionField> own) {
    own.insert(own.begin(), base.begin(), base.end());
    return own;
}

}  // namespace

// The default for a node type that declares no links: an empty list, not an error.
const std::vector<ConnectionField>& BaseDecisionNode::ConnectionFields() const {
    static const std::vector<ConnectionField> none;
    return none;
}

const std::vector<ConnectionField>& InterDecision::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {{"parent", &Access<InterDecision, &InterDecision::parent>},
                                                        {"Next", &Access<InterDecision, &InterDecision::Next>}};
    return fields;
}

const std::vector<ConnectionField>& DilemmaDecision::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        {"Input", &Access<DilemmaDecision, &DilemmaDecision::Input>},
        {"Positive", &Access<DilemmaDecision, &DilemmaDecision::Positive>},
        {"Negative", &Access<DilemmaDecision, &DilemmaDecision::Negative>}};
    return fields;
}

const std::vector<ConnectionField>& FinalDecision::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {{"node", &Access<FinalDecision, &FinalDecision::node>}};
    return fields;
}

const std::vector<ConnectionField>& StartDecision::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        {"startDecision", &Access<StartDecision, &StartDecision::startDecision>}};
    return fields;
}

const std::vector<ConnectionField>& UpdateStateNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {{"Update", &Access<UpdateStateNode, &UpdateStateNode::Update>}};
    return fields;
}

const std::vector<ConnectionField>& ChainEnd::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {{"inputNode", &Access<ChainEnd, &ChainEnd::inputNode>}};
    return fields;
}

const std::vector<ConnectionField>& ExitStateNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        {"Input", &Access<ExitStateNode, &ExitStateNode::Input>},
        {"CallNodesWhenExit", &Access<ExitStateNode, &ExitStateNode::CallNodesWhenExit>}};
    return fields;
}

const std::vector<ConnectionField>& SetStateNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        {"Input", &Access<SetStateNode, &SetStateNode::Input>},
        {"OnStartStateNodes", &Access<SetStateNode, &SetStateNode::OnStartStateNodes>},
        {"EarlyUpdateNodes", &Access<SetStateNode, &SetStateNode::EarlyUpdateNodes>},
        {"Exit", &Access<SetStateNode, &SetStateNode::Exit>}};
    return fields;
}

// Gives Input, Positive, Negative, OptionalTarget, in that order. The base call is qualified on
// purpose: an unqualified one would dispatch back to this override while its static is still being
// initialised.
const std::vector<ConnectionField>& IsHaveComponentNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        Join(DilemmaDecision::ConnectionFields(),
             {{"OptionalTarget", &Access<IsHaveComponentNode, &IsHaveComponentNode::OptionalTarget>}});
    return fields;
}

// -1 marks an index not yet computed. The name is read on the first call, so a later change of
// name does not alter the index.
int BaseStrategy::StrategyIndex() {
    if (indexCash == -1) indexCash = ZEMTFramework::Core::IndexGenerator::GetIndexForType(GetName());
    return indexCash;
}

}  // namespace Strategies
