#pragma once
// What game code asks of an animator's layers: the state a layer plays, as
// the id of its short name, and how far it is through it. The animator has
// one layer, 0; asking for another is std::out_of_range.
#include <string_view>

#include "engine/animation/Animator.h"

namespace engine {

struct AnimatorStateInfo {
    // Animator::NameId of the state's name; 0 when nothing plays.
    int shortNameHash = 0;
    // Time in the state over its clip's length (past 1 once it has played through).
    float normalizedTime = 0.f;
    // The clip's length in seconds.
    float length = 0.f;
    bool IsName(std::string_view name) const { return shortNameHash == Animator::NameId(name); }
};

inline constexpr int kAnimatorLayerCount = 1;

AnimatorStateInfo GetCurrentAnimatorStateInfo(const Animator& animator, int layer);
// Restarts the current state from its beginning and evaluates the animator
// once with no time passing, as after a rebind.
void RebindAndEvaluate(Animator& animator);

}  // namespace engine
