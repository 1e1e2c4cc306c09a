/*
 * Runs the animator nodes of a strategy graph: the Run methods push a parameter through the
 * entity's AnimatorStateComponent and then pass control on with RunNext, while the Value methods
 * compute a float on demand. Where a node has an AnimatorOwner link, ChosenEntity picks the entity
 * to work on, yet inputs are still pulled with the graph entity. The setters demand their
 * component through RequireComponent. The readers fall back to 0 or 1 when data is missing, except
 * GetAnimationEventTime, which throws. Event timings come from AnimationCheckOutsHolderComponent,
 * clip progress from the bound engine animator.
 */
#include "strategies/nodes/AnimationNodes.h"

#include "core/base/Exceptions.h"
#include "core/base/IndexGenerator.h"
#include "core/base/ZEMTDebug.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/base/Log.h"
#include "strategies/animation/AnimationCheckOutsHolderComponent.h"
#include "strategies/animation/AnimatorStateComponent.h"
#include "strategies/graph/NodeLinks.h"

namespace Strategies {

using ZEMTFramework::Core::ZEMTDebug;

namespace {

// The bound animator of the owner, or null (the graph entity is named in the warning).
engine::Animator* BoundAnimator(Entity* owner, Entity* graphEntity) {
    // A null owner, a missing component and an unbound animator all end in the same null result,
    // so callers need a single test.
    AnimatorStateComponent* state = owner ? owner->GetComponent<AnimatorStateComponent>() : nullptr;
    engine::Animator* animator = state ? state->Animator.Get() : nullptr;
    // The owner may be null here, so the message is built from graphEntity, which therefore must
    // not be null.
    if (!animator)
        ZEMTDebug::LogWarning(graphEntity->GetID() + " " + graphEntity->GetGUID().ToString() +
                              " doent have animator state component");
    return animator;
}

}  // namespace

const std::vector<ConnectionField>& SetAnimationBoolParametr::ConnectionFields() const {
    // Built on the first call and shared by all instances, so the list may depend on the node type
    // only, not on the state of one node. JoinFields keeps the links inherited from InterDecision
    // in the list.
    static const std::vector<ConnectionField> fields = JoinFields(
        InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(SetAnimationBoolParametr, AnimatorOwner, Entity*)});
    return fields;
}

void SetAnimationBoolParametr::Run(Entity* entity) {
    Entity* owner = ChosenEntity(AnimatorOwner, *this, "AnimatorOwner", entity);
    // The bool goes through the component's State, not straight to the engine animator.
    RequireComponent<AnimatorStateComponent>(owner, *this).State.SetBool(boolWithIdentifier, Value);
    // The next node gets the graph entity, not the owner, so a connected AnimatorOwner affects
    // this step alone.
    RunNext(entity);
}

const std::vector<ConnectionField>& SetAnimationFloatInterDecision::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = JoinFields(
        InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(SetAnimationFloatInterDecision, AnimatorOwner, Entity*),
                                            ZEMT_VALUE_LINK(SetAnimationFloatInterDecision, FloatValue, float)});
    return fields;
}

void SetAnimationFloatInterDecision::Run(Entity* entity) {
    Entity* owner = ChosenEntity(AnimatorOwner, *this, "AnimatorOwner", entity);
    AnimatorStateComponent& state = RequireComponent<AnimatorStateComponent>(owner, *this);
    // Pulled with the graph entity even when the animator belongs to another one.
    const float value = PullValue<float>(FloatValue, *this, "FloatValue", entity);
    state.State.SetFloat(AnimParameter, value, 0.0f, 0.0f);
    RunNext(entity);
}

void SetAnimationTriggerParametr::Run(Entity* entity) {
    // Triggers go through the component itself, not through its State as the bool and float nodes
    // do.
    RequireComponent<AnimatorStateComponent>(entity, *this).SetTrigger(TriggerIdentifier);
    RunNext(entity);
}

const std::vector<ConnectionField>& GetCurrentAnimationNormalizedTimeNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ZEMT_VALUE_LINK(GetCurrentAnimationNormalizedTimeNode, AnimatorOwner, Entity*)};
    return fields;
}

float GetCurrentAnimationNormalizedTimeNode::Value(Entity* entity) {
    engine::Animator* animator = BoundAnimator(ChosenEntity(AnimatorOwner, *this, "AnimatorOwner", entity), entity);
    // A value of 2.25 means two full loops plus a quarter of the third. A result of 0 can also be
    // the true start of a state; the warning is what tells a missing animator apart.
    return animator ? engine::GetCurrentAnimatorStateInfo(*animator, AnimationLayer).normalizedTime : 0.0f;
}

const std::vector<ConnectionField>& GetCurrentAnimationLenghtNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ZEMT_VALUE_LINK(GetCurrentAnimationLenghtNode, AnimatorOwner, Entity*)};
    return fields;
}

float GetCurrentAnimationLenghtNode::Value(Entity* entity) {
    engine::Animator* animator = BoundAnimator(ChosenEntity(AnimatorOwner, *this, "AnimatorOwner", entity), entity);
    // Without an animator the length is 0, so a graph that divides by this value has to expect
    // that.
    return animator ? engine::GetCurrentAnimatorStateInfo(*animator, AnimationLayer).length : 0.0f;
}

const std::vector<ConnectionField>& GetAnimationCheckoutNormalizedTime::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ZEMT_VALUE_LINK(GetAnimationCheckoutNormalizedTime, AnimatorOwner, Entity*)};
    return fields;
}

float GetAnimationCheckoutNormalizedTime::Value(Entity* entity) {
    Entity* owner = ChosenEntity(AnimatorOwner, *this, "AnimatorOwner", entity);
    // A null owner is handled like an owner without a holder.
    auto* holder = owner ? owner->GetComponent<AnimationCheckOutsHolderComponent>() : nullptr;
    AnimationDoneCheckOutInfo info;
    if (!holder) {
        engine::Log::Warning("we dont have checkout holder on " + entity->GetContainerID());
        return 0.0f;
    }
    // An event id the holder doesn't know gives 0 without a log line, unlike the missing holder
    // above.
    return holder->TryGetCheckoutInfo(AnimationEventID, info) ? info.TimingNormalized : 0.0f;
}

float GetTimeFromEventToEndOfClip::Value(Entity* entity) {
    // There is no owner link on this node, so the holder is looked up on the graph entity itself.
    auto* holder = entity->GetComponent<AnimationCheckOutsHolderComponent>();
    AnimationDoneCheckOutInfo info;
    if (!holder) {
        ZEMTDebug::LogError(entity->GetID() + " doesnt have AnimationCheckoutHolder");
        return 0.0f;
    }
    // With a clip of 2.0 seconds and the event at 0.5 the result is 1.5. An unknown event id gives
    // 0 and logs nothing.
    return holder->TryGetCheckoutInfo(AnimationEventID, info) ? info.ClipLenght - info.Timing : 0.0f;
}

}  // namespace Strategies

using namespace Strategies;

GetFloatAnimParameterValueFrom::GetFloatAnimParameterValueFrom()
    : animatorStateComponentMask(ZEMTFramework::Core::IndexGenerator::GetIndexForType<AnimatorStateComponent>()) {}

const std::vector<ConnectionField>& GetFloatAnimParameterValueFrom::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_NODE_LINK(GetFloatAnimParameterValueFrom, Connect)};
    return fields;
}

float GetFloatAnimParameterValueFrom::Value(Entity* entity) {
    auto* state = entity ? entity->GetComponent<AnimatorStateComponent>() : nullptr;
    float value = 1.0f;
    // Returns the literal 1 rather than value, so the result doesn't depend on what a failed
    // lookup leaves in it. A null entity takes this path too.
    if (!state || !state->State.TryGetFloat(AnimIdentifer, value)) return 1.0f;
    return value;
}

const std::vector<ConnectionField>& GetAnimationEventTime::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_VALUE_LINK(GetAnimationEventTime, Multiplier, float)};
    return fields;
}

float GetAnimationEventTime::Value(Entity* entity) {
    auto* holder = entity ? entity->GetComponent<AnimationCheckOutsHolderComponent>() : nullptr;
    AnimationDoneCheckOutInfo info;
    // A null entity, a missing holder and an unknown event id all throw here; the test order keeps
    // a null holder from being dereferenced.
    if (!holder || !holder->TryGetCheckoutInfo(AnimationEventID, info))
        throw ZEMTFramework::Core::InvalidOperationException("we dont have checkout component on " +
                                                             (entity ? entity->GetID() : std::string()));
    if (!Multiplier) return info.Timing;
    float multiplier = PullValue<float>(Multiplier, *this, "Multiplier", entity);
    // Replaces an exact zero so the division below stays finite. With Timing 0.6, a multiplier of
    // 2 gives 0.3 and a multiplier of 0 gives 0.6.
    if (multiplier == 0.0f) multiplier = 1.0f;
    return info.Timing / multiplier;
}
