/*
 * Copies an animator's current state into a plain snapshot, and restarts that state on request.
 */
#include "engine/animation/AnimatorStateInfo.h"

#include <stdexcept>
#include <string>

namespace engine {

AnimatorStateInfo GetCurrentAnimatorStateInfo(const Animator& animator, int layer) {
    if (layer < 0 || layer >= kAnimatorLayerCount)
        throw std::out_of_range("animator layer " + std::to_string(layer) + " does not exist");
    AnimatorStateInfo info;
    const std::string& name = animator.currentStateName();
    if (name.empty()) return info;
    info.shortNameHash = Animator::NameId(name);
    info.normalizedTime = animator.normalizedTime();
    if (auto clip = animator.currentClip()) info.length = clip->length;
    return info;
}

void RebindAndEvaluate(Animator& animator) {
    const std::string name = animator.currentStateName();
    if (!name.empty()) animator.Play(name, 0.f);
    // Even a zero step fires events at time 0, because Play marked the state as just entered, and
    // it may take a transition.
    animator.Advance(0.f);
}

}  // namespace engine
