/*
 * Finds the stage's objects by path when the behaviours wake and carries out the mode's visible
 * reactions on them. The girl's turn is started by a call and then advanced frame by frame in
 * Update, while the shot player's fall is handed to the tween system and needs no Update here. The
 * win zone latches a flag that is read through IsInTrigger.
 */
#include "gameplay/modes/RedGreenLightStage.h"

#include <algorithm>

#include "core/base/ZEMTDebug.h"
#include "engine/animation/Animator.h"
#include "engine/base/Euler.h"
#include "engine/base/Time.h"
#include "engine/tween/Tweens.h"
#include "gameplay/modes/ModeSupport.h"

namespace LegacyMirlo::RedGreenLight {

// ---- colliders ---------------------------------------------------------------

void LevelColliders::Awake() {
    // A block that is already linked wins over the path.
    if (!mainPlayZoneBlockCollider && !blockPath.empty())
        if (engine::GameObject* block = FindOnStage(*gameObject(), blockPath)) mainPlayZoneBlockCollider = block;
}

void LevelColliders::SetPlayZoneBlocked(bool blocked) {
    if (engine::GameObject* block = mainPlayZoneBlockCollider.Get()) block->SetActive(blocked);
}

// ---- the girl ---------------------------------------------------------------

void GirlAnimator::Awake() {
    // An empty path turns the behaviour's own object. A path that is not found leaves no body, and
    // Turn and Update then do nothing.
    engine::GameObject* found = bodyPath.empty() ? gameObject() : FindOnStage(*gameObject(), bodyPath);
    body = found ? found->transform() : nullptr;
}

void GirlAnimator::Turn(const glm::vec3& euler) {
    engine::Transform* t = body.Get();
    if (!t) return;
    // Starting from the present rotation lets a turn called in the middle of another go on without
    // a jump, again over the full rotateTime.
    from = t->localRotation();
    to = engine::EulerToQuat(euler);
    elapsed = 0.f;
    turning = true;
}

void GirlAnimator::Update() {
    engine::Transform* t = body.Get();
    if (!turning || !t) return;
    elapsed += engine::Time::deltaTime();
    // A rotateTime of zero or less finishes in one frame. With 0.3 seconds, 0.15 elapsed gives k =
    // 0.5, and min stops k at the end.
    const float k = rotateTime <= 0.f ? 1.f : std::min(1.f, elapsed / rotateTime);
    t->SetLocalRotation(glm::slerp(from, to, k));
    turning = k < 1.f;
}

// ---- the shot player ----------------------------------------------------------

void PlayerKillAnimator::Awake() {
    if (!animateTransform) {
        // This path is looked up below the behaviour's own transform, which also stands in when
        // nothing is found.
        engine::Transform* found = animateTransformPath.empty() ? nullptr : transform()->Find(animateTransformPath);
        animateTransform = found ? found : transform();
    }
    if (!mainAnimator) mainAnimator = gameObject()->GetComponentInChildren<engine::Animator>();
}

void PlayerKillAnimator::Play() {
    // The body's animator may have come after this behaviour woke.
    if (!mainAnimator) mainAnimator = gameObject()->GetComponentInChildren<engine::Animator>();
    // Speed zero holds the pose while the tween tips the body.
    if (engine::Animator* animator = mainAnimator.Get()) animator->speed = 0.f;
    played = true;
    engine::Transform* body = animateTransform.Get();
    if (!body) return;
    engine::Tweens::LocalRotate(body, glm::vec3(-90.f, 0.f, 0.f), duration).SetTarget(gameObject());
    Gameplay::ModeLog(kRedGreenLightLog, "the kill animation plays on " + gameObject()->name());
}

// ---- the win zone -----------------------------------------------------------

void RedGreenWinZone::OnTriggerEnter(engine::Component& other) {
    if (_isInTrigger || !other.gameObject()->CompareTag("Player")) return;
    // Nothing here clears the flag, so later crossings are ignored.
    _isInTrigger = true;
    Gameplay::ModeLog(kRedGreenLightLog, "player crossed the zone");
}

}  // namespace LegacyMirlo::RedGreenLight
