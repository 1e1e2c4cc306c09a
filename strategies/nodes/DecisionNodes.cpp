/*
 * Implements the two-way branches of a strategy graph. In the DilemmaDecision nodes, Run reduces
 * the node's inputs, pulled through value links or read from the world, to one bool and passes it
 * to Decide with the graph entity. ConnectionFields joins the base class's links with the node's
 * own in a function-local static, so the table is built on the first call and shared by every
 * instance. CheckGenericEntityAlive is a value node that can also be executed, so it picks its
 * branch itself. Liveness goes through IsEntityLive or an AliveEntity handle first and IsNotDead
 * second, an order the code depends on.
 */
#include "strategies/nodes/DecisionNodes.h"

#include "components/base/EntityDataComponents.h"
#include "components/base/GameStateSource.h"
#include "core/base/Exceptions.h"
#include "core/base/IndexGenerator.h"
#include "core/blueprints/BluePrint.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/ecs/World.h"
#include "strategies/graph/GraphChecks.h"
#include "strategies/graph/NodeLinks.h"

namespace Strategies {

using ZEMTFramework::Core::AliveEntity;

// The null test comes first, so callers may pass a null pointer and get false. An entity that is
// alive but already disposed also counts as not live.
bool IsEntityLive(const Entity* entity) { return entity && entity->IsAlive() && !entity->IsDisposed(); }

// Dereferences its argument without a test, so callers must establish liveness first. Being dead
// is a tag, separate from liveness: a live entity carrying the tag is positive for IsEntityAlive
// and negative for IsEntityAliveAndNotDead.
bool IsNotDead(const Entity* entity) { return !entity->HasComponent<Components::IsDeadTagComponent>(); }

const std::vector<ConnectionField>& BoolDecisionNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        JoinFields(DilemmaDecision::ConnectionFields(), {ZEMT_VALUE_LINK(BoolDecisionNode, OuterDecision, bool)});
    return fields;
}

void BoolDecisionNode::Run(Entity* entity) {
    Decide(PullValue<bool>(OuterDecision, *this, "OuterDecision", entity), entity);
}

const std::vector<ConnectionField>& CompareIntNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        JoinFields(DilemmaDecision::ConnectionFields(), {ZEMT_VALUE_LINK(CompareIntNode, IntValue, int)});
    return fields;
}

void CompareIntNode::Run(Entity* entity) {
    bool result = false;
    // When Compare reports no result, the early return runs neither branch. Deciding on the
    // initial false instead would send the graph down the negative branch.
    if (!Compare(
            Operations, [&] { return PullValue<int>(IntValue, *this, "IntValue", entity); }, [&] { return Value; },
            result))
        return;
    Decide(result, entity);
}

const std::vector<ConnectionField>& CompareIntGenericNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        JoinFields(DilemmaDecision::ConnectionFields(),
                   {ZEMT_VALUE_LINK(CompareIntGenericNode, A, int), ZEMT_VALUE_LINK(CompareIntGenericNode, B, int)});
    return fields;
}

void CompareIntGenericNode::Run(Entity* entity) {
    // A is pulled into a local so that it is evaluated before B; two pulls inside one ==
    // expression would have no fixed order in C++.
    const int a = PullValue<int>(A, *this, "A", entity);
    Decide(a == PullValue<int>(B, *this, "B", entity), entity);
}

const std::vector<ConnectionField>& PredicateNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        JoinFields(DilemmaDecision::ConnectionFields(),
                   {ZEMT_VALUE_LINK(PredicateNode, Owner, Entity*), ZEMT_VALUE_LINK(PredicateNode, Target, Entity*)});
    return fields;
}

void PredicateNode::Run(Entity* entity) {
    Entity* target = PullValue<Entity*>(Target, *this, "Target", entity);
    Entity* owner = PullValue<Entity*>(Owner, *this, "Owner", entity);
    // An unset blueprint and a blueprint that yields no predicate both end in the exception below,
    // which is raised only after both links have been pulled.
    ZEMTFramework::Core::IPredicate* predicate = PredicateBluePrint ? PredicateBluePrint->GetPredicate() : nullptr;
    if (!predicate)
        throw ZEMTFramework::Core::InvalidOperationException("node " + NodeName(*this) + " has no predicate set");
    Decide(predicate->IsReady(target, owner), entity);
}

void IsStateNode::Run(Entity* entity) {
    // The game's state single lives in a higher layer: it is found by its
    // type name and read through the interface it implements.
    static constexpr int single =
        ZEMTFramework::Core::IndexGenerator::GetIndexForType(Components::IGameStateSource::SingleTypeName);
    ZEMTFramework::Core::World* world = entity->GetWorld();
    // The owner is looked up only once the world confirms that the single exists; otherwise it
    // stays null and fails the liveness test below.
    Entity* owner = world->IsHaveSingleComponent(single) ? world->GetEntityBySingleComponent(single) : nullptr;
    // A dead owner, an owner that no longer holds the component, and a component that does not
    // implement the interface all give null here, so one check covers every way the state can be
    // absent.
    auto* state = IsEntityLive(owner) && owner->ContainsMask(single)
                      ? dynamic_cast<Components::IGameStateSource*>(
                            ZEMTFramework::Core::StandartEntitiesExtentions::GetComponent(owner, single))
                      : nullptr;
    if (!state)
        throw ZEMTFramework::Core::InvalidOperationException("node " + NodeName(*this) +
                                                             ": the world has no GameStateComponent");
    Decide(state->CurrentGameState() == StateID, entity);
}

const std::vector<ConnectionField>& IsEntityAlive::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        JoinFields(DilemmaDecision::ConnectionFields(), {ZEMT_VALUE_LINK(IsEntityAlive, OptionalEntity, Entity*)});
    return fields;
}

void IsEntityAlive::Run(Entity* entity) {
    // A null choice is a valid input and decides negative.
    Decide(IsEntityLive(ChosenEntity(OptionalEntity, *this, "OptionalEntity", entity)), entity);
}

const std::vector<ConnectionField>& IsEntityAliveAndNotDead::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = JoinFields(
        DilemmaDecision::ConnectionFields(), {ZEMT_VALUE_LINK(IsEntityAliveAndNotDead, AdditionalNode, Entity*)});
    return fields;
}

void IsEntityAliveAndNotDead::Run(Entity* entity) {
    Entity* chosen = ChosenEntity(AdditionalNode, *this, "AdditionalNode", entity);
    // The short circuit keeps IsNotDead from being called on a null or dead entity.
    Decide(IsEntityLive(chosen) && IsNotDead(chosen), entity);
}

const std::vector<ConnectionField>& AliveEntityCheckAlive::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        JoinFields(DilemmaDecision::ConnectionFields(),
                   {ZEMT_VALUE_LINK(AliveEntityCheckAlive, AliveEntity, ZEMTFramework::Core::AliveEntity)});
    return fields;
}

void AliveEntityCheckAlive::Run(Entity* entity) {
    // The type is written in full because the member link AliveEntity hides the type of the same
    // name inside this class.
    Decide(PullValue<ZEMTFramework::Core::AliveEntity>(AliveEntity, *this, "AliveEntity", entity).IsAlive(), entity);
}

const std::vector<ConnectionField>& AliveEntityCheckAliveAndNotDead::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        JoinFields(DilemmaDecision::ConnectionFields(),
                   {ZEMT_VALUE_LINK(AliveEntityCheckAliveAndNotDead, AliveEntity, ZEMTFramework::Core::AliveEntity)});
    return fields;
}

void AliveEntityCheckAliveAndNotDead::Run(Entity* entity) {
    const auto handle = PullValue<ZEMTFramework::Core::AliveEntity>(AliveEntity, *this, "AliveEntity", entity);
    // Both tests use the same pulled handle, and its entity pointer is read only after the handle
    // reports it alive.
    Decide(handle.IsAlive() && IsNotDead(handle.Entity), entity);
}

// The base here is not DilemmaDecision, so the two branch links have to be listed by the node
// itself.
const std::vector<ConnectionField>& CheckGenericEntityAlive::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ZEMT_VALUE_LINK(CheckGenericEntityAlive, InEntity, Entity*), ZEMT_NODE_LINK(CheckGenericEntityAlive, Positive),
        ZEMT_NODE_LINK(CheckGenericEntityAlive, Negative), ZEMT_NODE_LINK(CheckGenericEntityAlive, CheckedEntity),
        ZEMT_NODE_LINK(CheckGenericEntityAlive, Input)};
    return fields;
}

Entity* CheckGenericEntityAlive::Value(Entity* entity) {
    return PullValue<Entity*>(InEntity, *this, "InEntity", entity);
}

void CheckGenericEntityAlive::Execute(Entity* entity) {
    // Going through Value pulls InEntity once per execution; a null entity takes the Negative
    // branch.
    if (IsEntityLive(Value(entity))) ExecuteRequired(Positive, *this, "Positive", entity);
    else ExecuteRequired(Negative, *this, "Negative", entity);
}

}  // namespace Strategies
