/*
 * Keeps an entity animator's bool and float parameters in maps and moves them to and from a
 * saveable record. The setters write the map first and the live animator second, so a value is
 * kept even with no animator attached.
 */
#include "serialization/containers/AnimatorState.h"

#include <algorithm>

namespace ZEMTFramework::Core {

AnimatorStateResolver AnimatorStateResolver::In(AnimatorState& state) {
    // IntStates is cleared here because Save never touches it; old integer entries would otherwise
    // stay in a reused record.
    BoolStates.clear();
    IntStates.clear();
    FloatStates.clear();
    AnimatorID = state.GetAnimatorID();
    state.Save(*this);
    return *this;
}

void AnimatorStateResolver::Out(AnimatorState& state) { state.Load(*this); }

void AnimatorState::SetBool(int id, bool value) {
    boolParameters[id] = value;
    if (engine::Animator* a = animator.Get()) a->SetBool(id, value);
}

void AnimatorState::SetFloat(int id, float value, float deltaTime, float damp) {
    floatParameters[id] = value;
    engine::Animator* a = animator.Get();
    if (!a) return;
    if (damp <= 0.0f || deltaTime <= 0.0f) {
        a->SetFloat(id, value);
        return;
    }
    const float current = a->GetFloat(id);
    // The step is clamped to 1 so a long frame cannot overshoot. With current 2, value 10,
    // deltaTime 0.1 and damp 0.4 the animator gets 2 + 8 * 0.25 = 4, while the map already holds
    // 10.
    a->SetFloat(id, current + (value - current) * std::min(1.0f, deltaTime / damp));
}

bool AnimatorState::TryGetBool(int id, bool& value) const {
    const auto it = boolParameters.find(id);
    if (it == boolParameters.end()) return false;
    value = it->second;
    return true;
}

bool AnimatorState::TryGetFloat(int id, float& value) const {
    const auto it = floatParameters.find(id);
    if (it == floatParameters.end()) return false;
    value = it->second;
    return true;
}

void AnimatorState::Save(AnimatorStateResolver& resolver) {
    resolver.BoolStates.clear();
    resolver.FloatStates.clear();
    for (const auto& [id, v] : boolParameters) resolver.BoolStates[id] = {v};
    for (const auto& [id, v] : floatParameters) resolver.FloatStates[id] = {v};
    resolver.AnimatorID = AnimatorID;
}

void AnimatorState::Load(AnimatorStateResolver& resolver) {
    // Parameters missing from the record keep their present value.
    for (const auto& [id, v] : resolver.BoolStates) boolParameters[id] = v.Value;
    for (const auto& [id, v] : resolver.FloatStates) floatParameters[id] = v.Value;
    AnimatorID = resolver.AnimatorID;
}

}  // namespace ZEMTFramework::Core
