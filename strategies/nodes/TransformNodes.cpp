/*
 * Implements graph nodes that read or change an entity's engine transform and its navigation
 * agent. Value nodes answer a pull with a transform, position or radius, while action nodes pull
 * their inputs in Run, apply them and pass control on through RunNext; the two condition nodes end
 * in Decide instead. Access comes in two kinds: the Required helpers throw when something is
 * missing, and the Optional and Guarded ones let the chain go on without the change. Rotation
 * nodes share LookTowards, which builds on LookRotation, and the gradual one adds RotateTowards to
 * limit each step.
 */
#include "strategies/nodes/TransformNodes.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "components/base/ActorChildrenComponents.h"
#include "core/base/Exceptions.h"
#include "core/base/ZEMTDebug.h"
#include "core/bridge/ActorProviderComponent.h"
#include "engine/base/Euler.h"
#include "engine/base/Time.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/GameObject.h"
#include "strategies/graph/NodeLinks.h"

namespace Strategies {

using Components::NavMeshAgentComponent;
using ZEMTFramework::Core::EngineTransformComponent;

namespace {

// Degrees per radian, 180 / pi; std::acos gives radians while the node inputs and thresholds are
// in degrees.
constexpr float kRad2Deg = 57.29578f;

// The engine transform of the entity, read unguarded.
engine::Transform& RequiredTransform(Entity* entity, const BaseDecisionNode& from) {
    // Two things can be absent, the component and the transform behind it, and each is checked on
    // its own. The dereference below relies on ThrowMissingComponent not returning.
    engine::Transform* t = RequireComponent<EngineTransformComponent>(entity, from).GetTransform();
    if (!t) ThrowMissingComponent(entity, from, "live actor transform");
    return *t;
}

// The engine transform when the entity has one (guarded access).
engine::Transform* OptionalTransform(Entity* entity) {
    // A null entity, a missing component and a component without a transform all end as null, so
    // callers need a single test.
    auto* component = entity ? entity->GetComponent<EngineTransformComponent>() : nullptr;
    return component ? component->GetTransform() : nullptr;
}

// Same two-stage check as RequiredTransform: first the component, then the engine agent it holds.
// Callers may use the reference without a further test.
engine::NavMeshAgent& RequiredAgent(Entity* entity, const BaseDecisionNode& from) {
    engine::NavMeshAgent* agent = RequireComponent<NavMeshAgentComponent>(entity, from).NavMeshAgent();
    if (!agent) ThrowMissingComponent(entity, from, "navigation agent");
    return *agent;
}

// The agent, or null after logging the guarded setters' error.
NavMeshAgentComponent* GuardedAgent(Entity* entity) {
    // The entity is dereferenced without a test, so callers must pass a real one; only the missing
    // component is handled here.
    auto* agent = entity->GetComponent<NavMeshAgentComponent>();
    if (!agent)
        ZEMTFramework::Core::ZEMTDebug::LogError("we dont have navmesh agent on entity " + entity->GetContainerID());
    return agent;
}

// The rotation that makes `turned` face `target`. With fixYAxis the height difference is dropped,
// so the result turns about world up only and does not tilt. A target straight above or below then
// leaves a zero direction, for which LookRotation gives the identity.
glm::quat LookTowards(const engine::Transform& target, const engine::Transform& turned, bool fixYAxis) {
    glm::vec3 direction = target.position() - turned.position();
    if (fixYAxis) direction.y = 0.0f;
    return LookRotation(direction);
}

}  // namespace

// Builds an orthonormal basis with forward on +z and converts it to a quaternion. For direction
// (3, 0, 0), forward is (1, 0, 0), right is (0, 0, -1) and trueUp is (0, 1, 0), a quarter turn
// about y.
glm::quat LookRotation(const glm::vec3& direction) {
    const float length = glm::length(direction);
    // Written as a negated comparison so that a NaN length also takes this exit, before the
    // division below.
    if (!(length > 1e-6f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 forward = direction / length;
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    // Within about 0.8 degrees of vertical the cross product with world up nears zero and cannot
    // be normalized reliably, so a z axis stands in. The sign follows the direction: straight up
    // and straight down both give right = (1, 0, 0).
    if (std::abs(glm::dot(forward, up)) > 0.9999f) up = glm::vec3(0.0f, 0.0f, forward.y > 0.0f ? -1.0f : 1.0f);
    // The order of the operands matters: up x forward gives +x for forward +z. Swapping them would
    // mirror the basis, and a mirrored matrix is no rotation for quat_cast.
    const glm::vec3 right = glm::normalize(glm::cross(up, forward));
    const glm::vec3 trueUp = glm::cross(forward, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, forward)));
}

glm::quat RotateTowards(const glm::quat& current, const glm::quat& target, float maxDegrees) {
    // A quaternion and its negation are the same rotation, so abs measures the shorter way round.
    // The cap at 1 keeps rounding from pushing acos out of its domain.
    const float c = std::min(std::abs(glm::dot(current, target)), 1.0f);
    // This cosine of the half angle corresponds to a turn of about 0.16 degrees; anything smaller
    // snaps to the target, whatever maxDegrees is.
    if (c > 0.999999f) return target;
    // The dot product is the cosine of half the turn, hence the factor 2. For orientations 90
    // degrees apart c is about 0.7071 and angle is 90; with maxDegrees 30, t becomes 1/3.
    const float angle = 2.0f * std::acos(c) * kRad2Deg;
    if (angle == 0.0f) return target;
    const float t = std::min(1.0f, maxDegrees / angle);
    // The whole remaining turn fits in this step: land on the target itself.
    if (t >= 1.0f) return target;
    // glm::slerp also takes the shorter arc, which matches the angle measured with abs above.
    return glm::slerp(current, target, t);
}

const std::vector<ConnectionField>& GetTransformNode::ConnectionFields() const {
    // Built on the first call and shared by all nodes of this type, so the returned reference
    // stays valid. The other nodes here keep their field tables the same way.
    static const std::vector<ConnectionField> fields = {ZEMT_VALUE_LINK(GetTransformNode, AdditionalEntity, Entity*)};
    return fields;
}

engine::Transform* GetTransformNode::Value(Entity* entity) {
    // Never null: a missing transform throws, so callers such as Position can dereference the
    // result directly.
    return &RequiredTransform(ChosenEntity(AdditionalEntity, *this, "AdditionalEntity", entity), *this);
}

glm::vec3 GetTransformNode::Position(Entity* entity) { return Value(entity)->position(); }

const std::vector<ConnectionField>& GetPositionEngineNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ZEMT_VALUE_LINK(GetPositionEngineNode, AdditionalEntity, Entity*)};
    return fields;
}

glm::vec3 GetPositionEngineNode::Value(Entity* entity) {
    return RequiredTransform(ChosenEntity(AdditionalEntity, *this, "AdditionalEntity", entity), *this).position();
}

void GetPositionEngineNode::Execute(Entity*) {
    throw ZEMTFramework::Core::InvalidOperationException("The method or operation is not implemented.");
}

const std::vector<ConnectionField>& GetNavmeshRadius::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_VALUE_LINK(GetNavmeshRadius, AdditionalEntity, Entity*)};
    return fields;
}

float GetNavmeshRadius::Value(Entity* entity) {
    Entity* chosen = ChosenEntity(AdditionalEntity, *this, "AdditionalEntity", entity);
    // The radius comes from the component itself, so this node does not go through RequiredAgent
    // and its check for a live engine agent.
    return RequireComponent<NavMeshAgentComponent>(chosen, *this).Radius();
}

const std::vector<ConnectionField>& SetPositionNode::ConnectionFields() const {
    // The base class's links are joined with the node's own; leaving them out would drop the
    // inherited connections from the table.
    static const std::vector<ConnectionField> fields =
        JoinFields(InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(SetPositionNode, AdditionalEntity, Entity*),
                                                       ZEMT_VALUE_LINK(SetPositionNode, Position, glm::vec3)});
    return fields;
}

void SetPositionNode::Run(Entity* entity) {
    if (engine::Transform* t = OptionalTransform(ChosenEntity(AdditionalEntity, *this, "AdditionalEntity", entity)))
        t->SetPosition(PullValue<glm::vec3>(Position, *this, "Position", entity));
    // The chain continues with the graph entity, even when the position was set on the one from
    // AdditionalEntity.
    RunNext(entity);
}

const std::vector<ConnectionField>& SetRotationAxisNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        JoinFields(InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(SetRotationAxisNode, AdditionalEntity, Entity*),
                                                       ZEMT_VALUE_LINK(SetRotationAxisNode, Rotation, glm::vec3)});
    return fields;
}

void SetRotationAxisNode::Run(Entity* entity) {
    // Rotation is pulled only once a transform is found. It arrives as Euler angles and is
    // converted, since the transform is set from a quaternion.
    if (engine::Transform* t = OptionalTransform(ChosenEntity(AdditionalEntity, *this, "AdditionalEntity", entity)))
        t->SetRotation(engine::EulerToQuat(PullValue<glm::vec3>(Rotation, *this, "Rotation", entity)));
    RunNext(entity);
}

const std::vector<ConnectionField>& SetScaleByVector3Node::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = JoinFields(
        InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(SetScaleByVector3Node, AdditionalEntity, Entity*),
                                            ZEMT_VALUE_LINK(SetScaleByVector3Node, Scale, glm::vec3)});
    return fields;
}

void SetScaleByVector3Node::Run(Entity* entity) {
    // Sets the local scale, so a parent's scale still applies on top. As in SetPositionNode, no
    // transform means no pull and no change.
    if (engine::Transform* t = OptionalTransform(ChosenEntity(AdditionalEntity, *this, "AdditionalEntity", entity)))
        t->SetLocalScale(PullValue<glm::vec3>(Scale, *this, "Scale", entity));
    RunNext(entity);
}

const std::vector<ConnectionField>& RotateInstantNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = JoinFields(
        InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(RotateInstantNode, Target, Entity*),
                                            ZEMT_VALUE_LINK(RotateInstantNode, TransformToRotate, engine::Transform*)});
    return fields;
}

void RotateInstantNode::Run(Entity* entity) {
    // Both inputs are pulled before either is checked, Target first. The transform to turn has no
    // fallback to the graph entity, unlike in RotateToTargetNode, so null is an error here.
    Entity* target = PullValue<Entity*>(Target, *this, "Target", entity);
    engine::Transform* turned = PullValue<engine::Transform*>(TransformToRotate, *this, "TransformToRotate", entity);
    if (!turned)
        throw ZEMTFramework::Core::InvalidOperationException("node " + TitleOfNode() + ": no transform to rotate");
    turned->SetRotation(LookTowards(RequiredTransform(target, *this), *turned, FixYAxis));
    RunNext(entity);
}

const std::vector<ConnectionField>& RotateToTargetNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = JoinFields(
        InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(RotateToTargetNode, Target, Entity*),
                                            ZEMT_VALUE_LINK(RotateToTargetNode, RotationSpeed, float),
                                            ZEMT_VALUE_LINK(RotateToTargetNode, TransformSource, engine::Transform*),
                                            ZEMT_NODE_LINK(RotateToTargetNode, IsRotatingOut)});
    return fields;
}

// Chooses what is turned: the graph entity's own transform when TransformSource is unconnected,
// else the pulled one. A connected source that gives null throws and does not fall back to the
// entity.
engine::Transform& RotateToTargetNode::Turned(Entity* entity) {
    if (!TransformSource) return RequiredTransform(entity, *this);
    engine::Transform* t = PullValue<engine::Transform*>(TransformSource, *this, "TransformSource", entity);
    if (!t) throw ZEMTFramework::Core::InvalidOperationException("node " + TitleOfNode() + ": no transform to rotate");
    return *t;
}

// Makes one step of the turn per call, so the node has to run again on later frames until the
// target rotation is reached.
void RotateToTargetNode::Run(Entity* entity) {
    engine::Transform& target = RequiredTransform(PullValue<Entity*>(Target, *this, "Target", entity), *this);
    engine::Transform& turned = Turned(entity);
    const glm::quat look = LookTowards(target, turned, FixYAxis);
    // Degrees per second times the frame's seconds gives this step's limit: 180 at a frame time of
    // 0.02 allows 3.6 degrees.
    const float maxStep = PullValue<float>(RotationSpeed, *this, "RotationSpeed", entity) * engine::Time::deltaTime();
    turned.SetRotation(RotateTowards(turned.rotation(), look, maxStep));
    RunNext(entity);
}

// A query apart from Run: it changes nothing and resolves the target and the turned transform
// afresh, so it sees their present state.
bool RotateToTargetNode::IsRotatingComplete(Entity* entity) {
    engine::Transform& target = RequiredTransform(PullValue<Entity*>(Target, *this, "Target", entity), *this);
    engine::Transform& turned = Turned(entity);
    const glm::vec3 forward = turned.forward();
    const glm::vec3 direction = target.position() - turned.position();
    const float lengths = glm::length(forward) * glm::length(direction);
    // With both transforms at the same point there is no direction to face; this counts as
    // complete and avoids dividing by zero.
    if (lengths < 1e-15f) return true;
    // Rounding can put the quotient slightly beyond 1, where acos gives NaN and the comparison
    // below would never be true.
    const float cosine = std::clamp(glm::dot(forward, direction) / lengths, -1.0f, 1.0f);
    // Just below 1, float cosines lie about 6e-8 apart, which is about 0.02 degrees, so a much
    // smaller tolerance would demand an exact cosine of 1.
    return std::acos(cosine) * kRad2Deg < 0.05f;
}

const std::vector<ConnectionField>& SetNavmeshAgentDistance::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = JoinFields(
        InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(SetNavmeshAgentDistance, GetDistance, glm::vec3)});
    return fields;
}

void SetNavmeshAgentDistance::Run(Entity* entity) {
    // The pulled vector is a destination point, not a length. It is pulled only when the agent
    // component exists.
    if (NavMeshAgentComponent* agent = GuardedAgent(entity))
        agent->SetDestination(PullValue<glm::vec3>(GetDistance, *this, "GetDistance", entity));
    RunNext(entity);
}

const std::vector<ConnectionField>& SetNavmeshSpeed::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        JoinFields(InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(SetNavmeshSpeed, GetSpeed, float)});
    return fields;
}

void SetNavmeshSpeed::Run(Entity* entity) {
    if (NavMeshAgentComponent* component = GuardedAgent(entity)) {
        const float speed = PullValue<float>(GetSpeed, *this, "GetSpeed", entity);
        // The component may exist without an engine agent; the speed has then been pulled but is
        // dropped, with no error logged.
        if (engine::NavMeshAgent* agent = component->NavMeshAgent()) agent->speed = speed;
    }
    RunNext(entity);
}

const std::vector<ConnectionField>& SetNavmeshStopingDistance::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        JoinFields(InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(SetNavmeshStopingDistance, SetDistance, float)});
    return fields;
}

// Stricter than the speed and destination nodes: a missing component or agent throws, before
// SetDistance is pulled and before the chain goes on.
void SetNavmeshStopingDistance::Run(Entity* entity) {
    engine::NavMeshAgent& agent = RequiredAgent(entity, *this);
    agent.stoppingDistance = PullValue<float>(SetDistance, *this, "SetDistance", entity);
    RunNext(entity);
}

const std::vector<ConnectionField>& NavmeshAgentEnableDisableNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = JoinFields(
        InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(NavmeshAgentEnableDisableNode, AdditionalEntity, Entity*)});
    return fields;
}

void NavmeshAgentEnableDisableNode::Run(Entity* entity) {
    // Enable is a fixed setting of the node, so switching an agent on and off takes two nodes or a
    // changed setting.
    RequiredAgent(ChosenEntity(AdditionalEntity, *this, "AdditionalEntity", entity), *this).SetEnabled(Enable);
    RunNext(entity);
}

void NavmeshReachDistance::Run(Entity* entity) {
    // The comparison is strict: with RemainingDistance at 1, a remaining distance of exactly 1
    // decides negative.
    Decide(RequiredAgent(entity, *this).remainingDistance() < RemainingDistance, entity);
}

const std::vector<ConnectionField>& Vector3DistanceNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        JoinFields(DilemmaDecision::ConnectionFields(),
                   {ZEMT_VALUE_LINK(Vector3DistanceNode, A, Entity*), ZEMT_VALUE_LINK(Vector3DistanceNode, B, Entity*),
                    ZEMT_VALUE_LINK(Vector3DistanceNode, Distance, float)});
    return fields;
}

// Pulls A, B and Distance in that order on each run; an entity without a transform throws before
// anything is decided.
void Vector3DistanceNode::Run(Entity* entity) {
    const glm::vec3 a = RequiredTransform(PullValue<Entity*>(A, *this, "A", entity), *this).position();
    const glm::vec3 b = RequiredTransform(PullValue<Entity*>(B, *this, "B", entity), *this).position();
    const bool closer = glm::distance(a, b) < PullValue<float>(Distance, *this, "Distance", entity);
    // Equal distances count as not closer: two entities 5 apart with Distance 5 decide negative
    // with Less and positive without it.
    Decide(Less ? closer : !closer, entity);
}

}  // namespace Strategies
