#pragma once
// The stage of red light, green light: the block of the play zone, the girl
// who turns, the fall of a shot player, the zone whose crossing wins and the
// points the bots wander between; and how the mode's pieces find each other.
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"
#include "gameplay/modes/ModeSupport.h"

namespace LegacyMirlo::RedGreenLight {

// The mode's log source.
inline constexpr const char* kRedGreenLightLog = "RedGreenLight";

// The object at `path` from the root of `self`'s hierarchy ("." the root
// itself); null, and logged as the mode's error, when there is none.
inline engine::GameObject* FindOnStage(const engine::GameObject& self, const std::string& path) {
    return Gameplay::FindOnStage(self, path, kRedGreenLightLog);
}

// Blocks the play zone while the preparation runs.
class LevelColliders : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> mainPlayZoneBlockCollider;
    std::string blockPath;
    void Awake() override;
    void SetPlayZoneBlocked(bool blocked);
};

class GirlAnimator : public engine::Behaviour {
public:
    std::string bodyPath;
    float rotateTime = 0.3f;
    glm::vec3 faceToPlayerRotation{0.f, 180.f, 0.f}, faceAwayPlayerRotation{0.f};
    void Awake() override;
    void Update() override;
    void TurnToPlayer() { Turn(faceToPlayerRotation); }
    void TurnAway() { Turn(faceAwayPlayerRotation); }

private:
    void Turn(const glm::vec3& euler);
    engine::Handle<engine::Transform> body;
    glm::quat from{1.f, 0.f, 0.f, 0.f}, to{1.f, 0.f, 0.f, 0.f};
    float elapsed = 0.f;
    bool turning = false;
};

// On the player's body: the fall of a shot player.
class PlayerKillAnimator : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> animateTransform;
    engine::Handle<engine::Animator> mainAnimator;
    float duration = 0.4f;
    std::string animateTransformPath;

    void Awake() override;
    // Stops the body's animation and tips it over backwards.
    void Play();
    bool Played() const { return played; }

private:
    bool played = false;
};

// Marks the crossing of the zone by the player.
class RedGreenWinZone : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Component& other) override;
    bool IsInTrigger() const { return _isInTrigger; }

private:
    bool _isInTrigger = false;
};

// Marks a point the bots wander between before the first light change (the
// configuration's points, when it lists none).
class BotMovePoint : public engine::Behaviour {};

}  // namespace LegacyMirlo::RedGreenLight
