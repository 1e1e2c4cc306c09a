/*
 * Passes pose and head requests on to the animator and the body part place, doing nothing when the
 * handle is empty.
 */
#include "gameplay/player/movement/PlayerAnimator.h"

#include "engine/animation/Animator.h"
#include "gameplay/player/body/BodyPartPlace.h"

namespace Parkour {

// Looks the parameter ids up once, so SetAnimation needs no name lookup; copies take the ids over.
PlayerAnimator::PlayerAnimator()
    : _sittingCached(engine::Animator::NameId(SittingParameter)),
      _dancingCached(engine::Animator::NameId(DancingParameter)) {}

void PlayerAnimator::SetAnimation(PlayerAnimationId id, bool value) {
    engine::Animator* a = animator.Get();
    if (!a) return;
    switch (id) {
        case PlayerAnimationId::Sitting: a->SetBool(_sittingCached, value); break;
        case PlayerAnimationId::Dancing: a->SetBool(_dancingCached, value); break;
    }
}

void PlayerAnimator::RemapReferences(const engine::CloneMap& map) { animator = map.Map(animator.Get()); }

// Only switches the pose on; disabling this behaviour leaves the bool set.
void AnimationPlayer::OnEnable() {
    if (PlayerAnimator* a = animator.Get()) a->SetAnimation(animationId, true);
}

void HeadApplier::TurnOnHead(Game::BodyType type) {
    if (BodyPartPlace* place = bodyPartPlace.Get()) place->SetBodyPartEnabled(type);
}

void HeadApplier::RemapReferences(const engine::CloneMap& map) { bodyPartPlace = map.Map(bodyPartPlace.Get()); }

}  // namespace Parkour
