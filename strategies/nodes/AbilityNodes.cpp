/*
 * Runs the nodes that look up abilities, test them and send commands or actions to entities. The
 * lookups and tests share AbilityOf, which answers null for whatever is missing, while the nodes
 * that address another entity use RequiredEntity and throw instead. Acting nodes pull their
 * inputs, act, and then call RunNext with the graph entity, so the entity they acted on never
 * replaces the one the graph runs on.
 */
#include "strategies/nodes/AbilityNodes.h"

#include "commands/CommandBus.h"
#include "commands/records/AbilityCommands.h"
#include "core/base/Exceptions.h"
#include "core/blueprints/BluePrint.h"
#include "strategies/abilities/AbilitiesHolderComponent.h"
#include "strategies/abilities/AbilityBaseComponents.h"
#include "strategies/abilities/Actions.h"
#include "strategies/graph/NodeLinks.h"

namespace Strategies {

namespace {

// Accepts a null owner, so callers can pass on a pulled entity without testing it first. The
// lookup uses find because operator[] on a map would add an empty entry for an unknown index.
Entity* AbilityOf(Entity* owner, int index) {
    auto* holder = owner ? owner->GetComponent<Components::AbilitiesHolderComponent>() : nullptr;
    if (!holder) return nullptr;
    auto it = holder->IndexToAbility.find(index);
    return it == holder->IndexToAbility.end() ? nullptr : it->second;
}

// PullValue rejects an unconnected link, but a connected node may still give null. This turns that
// null into an error naming the node and the field, since the callers go on to call Command on the
// result.
Entity* RequiredEntity(BaseDecisionNode* link, const BaseDecisionNode& from, const char* field, Entity* entity) {
    Entity* value = PullValue<Entity*>(link, from, field, entity);
    if (!value)
        throw ZEMTFramework::Core::InvalidOperationException("node " + from.TitleOfNode() + ": " + field +
                                                             " gave no entity");
    return value;
}

}  // namespace

bool IsAbilityReady(Entity* owner, int abilityIndex, BaseDecisionNode* target, const BaseDecisionNode& from,
                    Entity* graphEntity) {
    Entity* ability = AbilityOf(owner, abilityIndex);
    if (!ability) return false;
    auto* predicates = ability->GetComponent<Components::AbilityPredicateComponent>();
    if (!predicates) return true;
    // The three predicate sets are asked in turn, target, ability, owner, and the first that is
    // not ready ends the test. Without a Target link the target set is skipped altogether. A link
    // that gives null does not skip it: the set is then asked with a null target.
    if (target) {
        Entity* targetEntity = PullValue<Entity*>(target, from, "Target", graphEntity);
        if (!predicates->TargetPredicates.IsReady(targetEntity, ability)) return false;
    }
    if (!predicates->AbilityPredicates.IsReady(ability, nullptr)) return false;
    // The owner predicates get the target as their second argument, or null without a link. Target
    // is pulled with the graph entity, not with the owner, which can be a different entity when
    // CheckAbilityIsReady has its AbilityOwner link set.
    Entity* ownerOfTest = target ? PullValue<Entity*>(target, from, "Target", graphEntity) : nullptr;
    return predicates->AbilityOwnerPredicates.IsReady(owner, ownerOfTest);
}

const std::vector<ConnectionField>& GetAbilityNode::ConnectionFields() const {
    // The table is built on the first call and shared by all instances, including those of
    // GetAbilityByAdditionalIDNode, which inherits this method. It may therefore hold nothing that
    // depends on one node's values.
    static const std::vector<ConnectionField> fields = {ZEMT_VALUE_LINK(GetAbilityNode, AdditionalEntity, Entity*),
                                                        ZEMT_NODE_LINK(GetAbilityNode, Out)};
    return fields;
}

Entity* GetAbilityNode::Value(Entity* entity) {
    // A null chosen entity is passed on and comes back as a null ability.
    return AbilityOf(ChosenEntity(AdditionalEntity, *this, "AdditionalEntity", entity), AbilityIndex);
}

void GetAbilityNode::Execute(Entity*) {
    throw ZEMTFramework::Core::InvalidOperationException("The method or operation is not implemented.");
}

const std::vector<ConnectionField>& GetAbilityOwnerNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_NODE_LINK(GetAbilityOwnerNode, Out)};
    return fields;
}

Entity* GetAbilityOwnerNode::Value(Entity* entity) {
    // Reads the entity the graph runs on, with no link to choose another, so the graph has to run
    // on an ability entity that carries AbilityOwnerComponent.
    return RequireComponent<Components::AbilityOwnerComponent>(entity, *this).AbilityOwner;
}

const std::vector<ConnectionField>& ExecuteAbilityByCommandNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        JoinFields(InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(ExecuteAbilityByCommandNode, Target, Entity*),
                                                       ZEMT_VALUE_LINK(ExecuteAbilityByCommandNode, Owner, Entity*)});
    return fields;
}

void ExecuteAbilityByCommandNode::Run(Entity* entity) {
    // Checked before the command is built, so an Owner link that gives null throws before Target
    // is pulled or anything is sent.
    Entity* receiver = RequiredEntity(Owner, *this, "Owner", entity);
    Commands::ExecuteAbilityCommand command;
    command.Owner = PullValue<Entity*>(Owner, *this, "Owner", entity);
    command.Target = PullValue<Entity*>(Target, *this, "Target", entity);
    command.Enabled = Enabled;
    command.IgnorePredicates = IgnorePredicates;
    receiver->Command(command);
    RunNext(entity);
}

const std::vector<ConnectionField>& ExecuteAbilityByIDNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        JoinFields(InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(ExecuteAbilityByIDNode, Target, Entity*)});
    return fields;
}

void ExecuteAbilityByIDNode::Run(Entity* entity) {
    Commands::ExecuteAbilityByIDCommand command;
    command.AbilityIndex = AbilityId;
    // Target is optional here: an unconnected link sends a null target. ExecuteAbilityOnEntity
    // pulls its Target without this test, so there the link has to be connected.
    command.Target = Target ? PullValue<Entity*>(Target, *this, "Target", entity) : nullptr;
    command.Owner = entity;
    command.Enable = true;
    command.IgnorePredicates = IgnorePredicates;
    entity->Command(command);
    RunNext(entity);
}

const std::vector<ConnectionField>& ExecuteAbilityOnEntity::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = JoinFields(
        InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(ExecuteAbilityOnEntity, EntityWithAbility, Entity*),
                                            ZEMT_VALUE_LINK(ExecuteAbilityOnEntity, Target, Entity*)});
    return fields;
}

void ExecuteAbilityOnEntity::Run(Entity* entity) {
    // The entity that holds the ability receives the command and is also named as its Owner. The
    // graph entity only serves for pulling the links and for RunNext.
    Entity* receiver = RequiredEntity(EntityWithAbility, *this, "EntityWithAbility", entity);
    Commands::ExecuteAbilityByIDCommand command;
    command.AbilityIndex = AbilityIndex;
    command.Owner = PullValue<Entity*>(EntityWithAbility, *this, "EntityWithAbility", entity);
    command.Target = PullValue<Entity*>(Target, *this, "Target", entity);
    command.Enable = Enable;
    command.IgnorePredicates = IgnorePredicates;
    receiver->Command(command);
    RunNext(entity);
}

void ExecuteActionNode::Run(Entity* entity) {
    // Both a missing blueprint and a blueprint that gives no action are passed over, and the graph
    // still moves on to the next node.
    if (ActionBluePrint)
        if (ZEMTFramework::Core::IAction* action = ActionBluePrint->GetAction()) action->Execute(entity, nullptr);
    RunNext(entity);
}

const std::vector<ConnectionField>& ExecuteActionByIdentifierNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = JoinFields(
        InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(ExecuteActionByIdentifierNode, GetEntityNode, Entity*)});
    return fields;
}

void ExecuteActionByIdentifierNode::Run(Entity* entity) {
    Entity* chosen = ChosenEntity(GetEntityNode, *this, "GetEntityNode", entity);
    // A null entity or one without the holder is skipped without an error, and the next node runs
    // either way.
    if (auto* holder = chosen ? chosen->GetComponent<Components::ActionsHolderComponent>() : nullptr)
        holder->ExecuteAction(ActionIdentifier, nullptr);
    RunNext(entity);
}

}  // namespace Strategies

using namespace Strategies;

const std::vector<ConnectionField>& CheckAbilityIsReady::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        JoinFields(DilemmaDecision::ConnectionFields(), {ZEMT_VALUE_LINK(CheckAbilityIsReady, Target, Entity*),
                                                         ZEMT_VALUE_LINK(CheckAbilityIsReady, AbilityOwner, Entity*)});
    return fields;
}

void CheckAbilityIsReady::Run(Entity* entity) {
    // The fallback to the graph entity covers two cases: no AbilityOwner link, and a link that
    // gives null.
    Entity* owner = AbilityOwner ? PullValue<Entity*>(AbilityOwner, *this, "AbilityOwner", entity) : nullptr;
    if (!owner) owner = entity;
    Decide(IsAbilityReady(owner, AbilityIndex, Target, *this, entity), entity);
}
