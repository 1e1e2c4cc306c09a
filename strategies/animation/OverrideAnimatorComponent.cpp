/*
 * Swaps clips on the animator found under the actor's object, and measures and validates scripted
 * clip sequences. SetupOverrideAnimator finds the animator, picks the helper by the controller's
 * name, makes sure there is an override controller and then calls OverrideClips. OverrideClips can
 * be called again later to apply a changed list. The scenario types share no state with this and
 * work on their own data.
 */
#include "strategies/animation/OverrideAnimatorComponent.h"

#include <string>

#include "core/base/ZEMTDebug.h"
#include "core/bridge/Actor.h"
#include "engine/base/Log.h"

namespace Strategies {

using ZEMTFramework::Engine::AnimatorManager;

void OverrideAnimatorComponent::SetupOverrideAnimator() {
    engine::GameObject* object = actor ? actor->GetGameObject() : nullptr;
    animator = object ? object->GetComponentInChildren<engine::Animator>(true) : nullptr;
    engine::Animator* target = animator.Get();
    if (!target) {
        ZEMTFramework::Core::ZEMTDebug::LogError("no animator to override on " +
                                                 (object ? object->name() : std::string("null")));
        return;
    }
    const std::string controllerName = target->controller() ? target->controller()->name : std::string();
    // The helper is looked up first, so a missing one leaves the animator as it was.
    animatorHelper = &AnimatorManager::GetAnimatorHelper(controllerName);
    // An override already on the animator is used, not wrapped again.
    if (!target->overrideController())
        target->SetOverrideController(std::make_shared<engine::AnimatorOverrideController>());
    OverrideClips();
}

void OverrideAnimatorComponent::OverrideClips() {
    // Until a setup has found a helper, or once the animator has no override controller, the call
    // does nothing.
    engine::AnimatorOverrideController* overrides = AnimatorOverrideController();
    if (!animatorHelper || !overrides) return;
    for (const OverrideAnimatonClip& entry : overrideAnimatonClips)
        if (entry.AnimatorStateIdentifier)
            animatorHelper->SetOverride(*overrides, entry.AnimatorStateIdentifier->Id(), entry.AnimationClip);
}

bool OverrideAnimatorComponent::IsValid() {
    // An empty list is valid. OverrideClips is more lenient than this check: it skips an entry
    // without a state but passes on one whose clip is null.
    for (const OverrideAnimatonClip& entry : overrideAnimatonClips)
        if (!entry.AnimationClip || !entry.AnimatorStateIdentifier) return false;
    return true;
}

float ScenarioAnimation::GetScenarioLenght() const {
    float length = 0.f;
    // Steps of 1.5, 0.5 and 2 give 4, and no steps give 0. The figures are the stored
    // AnimationLenght values; the clips themselves are not asked.
    for (const AnimationZEMTInfo& step : AnimationSteps) length += step.AnimationLenght;
    return length;
}

bool ScenarioAnimationComponent::TryGetScenarioLenght(int index, float& length) const {
    for (const ScenarioAnimation& scenario : ScenarioAnimations) {
        // When two scenarios have the same index, the one listed first wins.
        if (scenario.ScenarioIndex != index) continue;
        length = scenario.GetScenarioLenght();
        return true;
    }
    // The output is written on failure too, so a caller that ignores the result reads 0 and not a
    // stale length.
    length = 0.f;
    return false;
}

bool ScenarioAnimationComponent::IsValid() {
    for (const ScenarioAnimation& scenario : ScenarioAnimations)
        for (const AnimationZEMTInfo& step : scenario.AnimationSteps)
            if (!step.animationClip) {
                engine::Log::Error("we dont have animation clip here");
                return false;
            }
    return true;
}

}  // namespace Strategies
