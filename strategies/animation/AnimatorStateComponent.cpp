/*
 * Finds the entity's animator, ties the component and its recorded State to it, and gives later
 * calls access through Bound. Init binds at once when the entity has neither a view reference nor
 * a view dependency tag; otherwise the binding is left to InitAfterView. SetupAnimatorState sets
 * Animator, State's animator and Activated together, and Reset undoes all three.
 */
#include "strategies/animation/AnimatorStateComponent.h"

#include <string>

#include "components/pooling/ViewReferenceComponent.h"
#include "components/view/ViewReadyTagComponent.h"
#include "components/view/ViewTags.h"
#include "core/base/Exceptions.h"
#include "core/bridge/Actor.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/types/AliveEntity.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/base/Log.h"

namespace ZEMTFramework::Core {

// Defined beside the component it fills (the record is serialization's).
void AnimatorStateResolver::Out(Entity& entity) {
    // An entity without the component is left as it is, and the record is not applied.
    if (!entity.HasComponent<Strategies::AnimatorStateComponent>()) return;
    if (auto* component = StandartEntitiesExtentions::GetComponent<Strategies::AnimatorStateComponent>(&entity))
        Out(component->State);
}

}  // namespace ZEMTFramework::Core

namespace Strategies {

using ZEMTFramework::Core::Entity;

void AnimatorStateComponent::Init() {
    Entity* owner = GetOwner();
    if (!owner) return;
    if (!owner->HasComponent<Components::ViewReferenceGameObjectComponent>() &&
        !owner->HasComponent<Components::ViewDependencyTagComponent>())
        SetupAnimatorState();
}

void AnimatorStateComponent::SetupAnimatorState() {
    Entity* owner = GetOwner();
    engine::Animator* found = nullptr;
    Components::ViewReadyTagComponent* ready = nullptr;
    // The ready tag decides where to look: once the entity has it, the actor is not searched, even
    // if the view turns out to have no animator.
    if (owner && owner->TryGetComponent(ready)) {
        if (engine::GameObject* view = ready->View.Get()) found = view->GetComponentInChildren<engine::Animator>(true);
    } else if (actor && actor->GetGameObject()) {
        found = actor->GetGameObject()->GetComponentInChildren<engine::Animator>(true);
    }
    if (!found) {
        const std::string actorName = actor && actor->GetGameObject() ? actor->GetGameObject()->name() : "null";
        engine::Log::Error("we have problems with animator on " + actorName +
                           "  with container = " + (actor ? actor->ContainerID() : std::string()));
        return;
    }
    Animator = found;
    State.SetAnimator(found);
    Activated = true;
    // Comes after the assignments because ResetAnimator works on the Animator handle and does
    // nothing while that is empty.
    ResetAnimator();
}

void AnimatorStateComponent::ResetAnimator() {
    engine::Animator* animator = Animator.Get();
    if (!animator) return;
    animator->SetEnabled(true);
    engine::RebindAndEvaluate(*animator);
}

void AnimatorStateComponent::Reset() {
    Animator = nullptr;
    State.SetAnimator(nullptr);
    Activated = false;
}

engine::Animator& AnimatorStateComponent::Bound(const char* operation) {
    // Activated is false before setup and after Reset, while the handle gives null when the
    // animator itself is gone. Either case ends in the exception, so callers can use the returned
    // reference without a check of their own.
    engine::Animator* animator = Activated ? Animator.Get() : nullptr;
    if (!animator)
        throw ZEMTFramework::Core::InvalidOperationException(std::string(operation) +
                                                             " needs the entity's animator bound first");
    return *animator;
}

void AnimatorStateComponent::SetTrigger(int id) { Bound("SetTrigger").SetTrigger(id); }

namespace {

// The parameters are taken by value so that the coroutine's frame holds its own copies. The wait
// spans frames, and a reference to the caller's locals would dangle after the first suspension.
engine::Task<> WaitState(ZEMTFramework::Core::AliveEntity owner, engine::Handle<engine::Animator> animator, int layer,
                         int stateHash) {
    for (;;) {
        // The handle and the owner are asked again after every resumption, since either may have
        // gone while the coroutine was suspended.
        engine::Animator* a = animator.Get();
        if (!owner.IsAlive() || !a) co_return;
        const engine::AnimatorStateInfo info = engine::GetCurrentAnimatorStateInfo(*a, layer);
        // A normalizedTime of 0.6 with the same hash waits another frame, and 1.0 or more ends the
        // wait. A different hash ends it at any time, even at 0.1, because the layer has then
        // moved to another state.
        if (info.normalizedTime >= 1.f || info.shortNameHash != stateHash) co_return;
        co_await engine::NextFrame();
    }
}

}  // namespace

engine::Task<> AnimatorStateComponent::WaitStateComplete(int layer) {
    engine::Animator& animator = Bound("WaitStateComplete");
    // This is an ordinary function that returns the coroutine's task, so an unbound animator
    // throws from the call itself. The hash read here fixes which state is waited for.
    const int stateHash = engine::GetCurrentAnimatorStateInfo(animator, layer).shortNameHash;
    return WaitState(ZEMTFramework::Core::AliveEntity(GetOwner()), Animator, layer, stateHash);
}

}  // namespace Strategies
