#pragma once
// The player's sitting and dancing poses (animator bools), and a behaviour
// that switches one on whenever it is enabled.
#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"
#include "gameplay/player/body/BodyTypes.h"

namespace Parkour {

class PlayerAnimator : public engine::Behaviour {
public:
    static constexpr const char* SittingParameter = "IsSitting";
    static constexpr const char* DancingParameter = "IsDancing";

    PlayerAnimator();
    PlayerAnimator(const PlayerAnimator& other) = default;

    engine::Handle<engine::Animator> animator;

    void SetAnimation(PlayerAnimationId id, bool value);
    void SetSitting(bool value) { SetAnimation(PlayerAnimationId::Sitting, value); }
    void SetDancing(bool value) { SetAnimation(PlayerAnimationId::Dancing, value); }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    int _sittingCached;
    int _dancingCached;
};

class AnimationPlayer : public engine::Behaviour {
public:
    PlayerAnimationId animationId = PlayerAnimationId::Sitting;
    engine::Handle<PlayerAnimator> animator;
    void OnEnable() override;
    void RemapReferences(const engine::CloneMap& map) override { animator = map.Map(animator.Get()); }
};

// Shows the head of a character on the head socket.
class BodyPartPlace;
class HeadApplier : public engine::Behaviour {
public:
    engine::Handle<BodyPartPlace> bodyPartPlace;
    void TurnOnHead(Game::BodyType type);
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Parkour
