/*
 * Runs behaviour graphs and lists the links of their node types. BaseStrategy::Init checks the
 * value links, prepares the nodes and remembers the start and force-stop nodes, which Execute and
 * ForceStop then enter. From there nodes call their successors directly, passing the same entity
 * along, until a final node ends the chain by sending the entity a command. The static field
 * tables feed the value link check, which cannot see a link that its table leaves out.
 */
#include "strategies/graph/GraphModel.h"

#include <unordered_map>

#include "commands/CommandBus.h"
#include "commands/records/StrategyCommands.h"
#include "core/base/Exceptions.h"
#include "core/base/IndexGenerator.h"
#include "core/base/Random.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/ecs/World.h"
#include "core/types/TypesMap.h"
#include "strategies/graph/GraphChecks.h"
#include "strategies/graph/NodeLinks.h"
#include "strategies/graph/ValueNodes.h"

namespace Strategies {

using ZEMTFramework::Core::InvalidOperationException;

std::string NodeName(const BaseDecisionNode& node) {
    return node.GetName().empty() ? node.TitleOfNode() : node.GetName();
}

// Init does not look for missing flow links, so one is reported only when a chain reaches it.
void ExecuteRequired(BaseDecisionNode* link, const BaseDecisionNode& from, const char* field, Entity* entity) {
    if (!link) throw InvalidOperationException("node " + NodeName(from) + " has no " + field + " connected");
    link->Execute(entity);
}

void ThrowUnconnected(const BaseDecisionNode& from, const char* field) {
    throw InvalidOperationException("node " + NodeName(from) + " has no " + field + " connected");
}

// The table is returned by reference, so it has to be static. A node type without links can leave
// this as it is.
const std::vector<ConnectionField>& BaseDecisionNode::ConnectionFields() const {
    static const std::vector<ConnectionField> none;
    return none;
}

// The table is built on the first call and shared by all nodes of the type. It therefore holds
// ways to reach a field, and the node in question is passed to Access.
const std::vector<ConnectionField>& InterDecision::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_NODE_LINK(InterDecision, parent),
                                                        ZEMT_NODE_LINK(InterDecision, Next)};
    return fields;
}

const std::vector<ConnectionField>& DilemmaDecision::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_NODE_LINK(DilemmaDecision, Input),
                                                        ZEMT_NODE_LINK(DilemmaDecision, Positive),
                                                        ZEMT_NODE_LINK(DilemmaDecision, Negative)};
    return fields;
}

const std::vector<ConnectionField>& FinalDecision::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_NODE_LINK(FinalDecision, node)};
    return fields;
}

const std::vector<ConnectionField>& StartDecision::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_NODE_LINK(StartDecision, startDecision)};
    return fields;
}

const std::vector<ConnectionField>& OnForceStopNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_NODE_LINK(OnForceStopNode, Stop)};
    return fields;
}

const std::vector<ConnectionField>& IsHaveComponentNode::ConnectionFields() const {
    // An override replaces the inherited table, so the base's entries are joined in; otherwise
    // Input, Positive and Negative would drop out of it. OptionalTarget is listed as a value link,
    // which makes the checks compare its node's value type with Entity*.
    static const std::vector<ConnectionField> fields = JoinFields(
        DilemmaDecision::ConnectionFields(), {ZEMT_VALUE_LINK(IsHaveComponentNode, OptionalTarget, Entity*)});
    return fields;
}

int BaseStrategy::StrategyIndex() {
    // -1 means not computed yet. SetName does not clear the cached index, so the name has to be
    // final before the first read.
    if (indexCash == -1) indexCash = ZEMTFramework::Core::IndexGenerator::GetIndexForType(GetName());
    return indexCash;
}

void BaseStrategy::Init() {
    if (isInited) return;
    // Checked before anything is marked, so a refused graph stays refused.
    ThrowOnBadValueLinks(*this);
    isInited = true;
    for (const NodeRef& node : nodes)
        if (auto* initable = dynamic_cast<IInitable*>(node.get())) initable->Init();
    // Both special nodes are looked up afresh, so a ForceInit after a change to the list does not
    // keep an old pointer. If there are several of a kind, the first in the list is used.
    onForceStopNode = nullptr;
    for (const NodeRef& node : nodes)
        if (!onForceStopNode && dynamic_cast<OnForceStopNode*>(node.get())) onForceStopNode = node.get();
    start = FirstStartNode();
}

BaseDecisionNode* BaseStrategy::FirstStartNode() const {
    for (const NodeRef& node : nodes)
        if (dynamic_cast<StartDecision*>(node.get())) return node.get();
    return nullptr;
}

void BaseStrategy::ForceInit(bool) {
    // Clearing the flag makes Init repeat the link check, the nodes' own Init and the lookups,
    // whatever the argument. The cached StrategyIndex stays.
    isInited = false;
    Init();
}

void BaseStrategy::Execute(Entity* entity) {
    // `start` is null before Init as well as in a graph without a StartDecision, so both end in
    // this exception.
    if (!start) throw InvalidOperationException("strategy " + GetName() + " has no start node");
    start->Execute(entity);
}

void BaseStrategy::ForceStop(Entity* entity) {
    // Only Init fills this pointer; until then, as in a graph without such a node, the call does
    // nothing.
    if (onForceStopNode) onForceStopNode->Execute(entity);
}

void CompleteFinalNode::Run(Entity* entity) { entity->Command(Commands::NeedDecisionCommand{}); }

void SetDefaultStrategyNode::Run(Entity* entity) { entity->Command(Commands::SetDefaultStrategyCommand{}); }

void StopStrategyNode::Run(Entity* entity) { entity->Command(Commands::ForceStopAICommand{}); }

void ChangeStrategyDecision::Run(Entity* entity) {
    Commands::ChangeStrategyCommand command;
    // The command gets a plain pointer, and the shared ownership stays with this node.
    command.Strategy = Strategy.get();
    entity->Command(command);
}

void DebugDecision::Run(Entity* entity) {
    // The flag silences only the message; the chain goes on either way.
    if (IsOnline) {
        std::string line = DebugMessage;
        if (PrintEntityGUID && entity) line += " " + entity->GetGUID().ToString();
        ZEMTFramework::Core::ZEMTDebug::Log(line);
    }
    RunNext(entity);
}

void IsHaveComponentNode::Run(Entity* entity) {
    // The graph's entity stands in only when the link is unset. A connected node that gives null
    // is not replaced by it, and the decision is then negative.
    Entity* target = OptionalTarget ? PullValue<Entity*>(OptionalTarget, *this, "OptionalTarget", entity) : entity;
    ZEMTFramework::Core::ComponentMaskAndIndex info;
    // The lookup comes first, so a mask that names no component type decides negative without
    // asking the target. `info` is only there to receive the result and is not read.
    const bool has = target && ZEMTFramework::Core::TypesMap::GetComponentInfo(ComponentMask, info) &&
                     target->ContainsMask(ComponentMask);
    Decide(has, entity);
}

void CheckComponentMask(int mask) {
    ZEMTFramework::Core::ComponentMaskAndIndex info;
    // This only logs and does not throw, so a graph with an unknown mask still finishes its Init.
    if (!ZEMTFramework::Core::TypesMap::GetComponentInfo(mask, info))
        ZEMTFramework::Core::ZEMTDebug::LogError("is have component node contains wrong mask " + std::to_string(mask));
}

void IsHaveComponentNode::Init() { CheckComponentMask(ComponentMask); }
void IsHaveWorldSingleComponentNode::Init() { CheckComponentMask(ComponentMask); }

void IsHaveWorldSingleComponentNode::Run(Entity* entity) {
    // The component is sought in the world, not on the entity. The entity must not be null, as it
    // leads to that world and is then passed to the chosen branch.
    Decide(entity->GetWorld()->IsHaveSingleComponent(ComponentMask), entity);
}

}  // namespace Strategies
