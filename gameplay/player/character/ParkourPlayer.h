#pragma once
// The course behaviour on the player character: it fails the player on a fall
// too far below the course's reference height or on a touch of a damaging
// trigger, counts and reports failures, plays the spawn, fail and coin
// sounds, teleports the character for respawns and pushes soccer balls.
//
// The reference height is the level manager's: it writes it into the
// `failReferenceHeight` variable, read every physics step (without one,
// `lastBigCheckpointHeight` stays as code sets it).
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "MorvaneFramework/Fwd.h"
#include "core/base/Event.h"
#include "core/base/Guid.h"
#include "engine/Fwd.h"
#include "engine/base/Event.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"
#include "gameplay/course/ICoursePlayer.h"

namespace MorvaneFramework {
class TransformVariable;
}  // namespace MorvaneFramework

namespace Parkour::Scripts {

class FailedPlayerState;

class ParkourPlayer : public engine::Behaviour, public ICoursePlayer {
public:
    static inline std::string damageTag = "Damage";
    static constexpr const char* LobbySceneName = "Lobby";
    static constexpr const char* FailedCountEvent = "LEVEL_FAILED_COUNT";
    // Frames after a respawn in which a fall does not fail.
    static constexpr int RespawnGraceFrames = 10;

    ParkourPlayer() = default;
    ParkourPlayer(const ParkourPlayer&) = default;

    MorvaneFramework::VoidEventChannel* onCoinCollected = nullptr;
    engine::AudioClip* spawnClip = nullptr;
    engine::AudioClip* failedClip = nullptr;
    engine::AudioClip* collectedClip = nullptr;
    MorvaneFramework::IntVariable* failCount = nullptr;
    engine::Handle<engine::NormalMovement> movementState;
    engine::Handle<FailedPlayerState> failedState;
    engine::Handle<engine::CharacterStateController> controller;
    engine::Handle<engine::GameObject> visual;
    engine::Handle<engine::CharacterActor> actor;
    MorvaneFramework::TransformVariable* playerTransform = nullptr;
    float failHeightOffset = 10.f;
    MorvaneFramework::VoidEventChannel* failedEvent = nullptr;
    engine::Handle<engine::GameObject> spawnedFX;
    engine::Handle<engine::GameObject> failedFX;
    MorvaneFramework::StringVariable* currentElementName = nullptr;
    float pushStrength = 1.f;
    MorvaneFramework::FloatVariable* failReferenceHeight = nullptr;
    float lastBigCheckpointHeight = 0.f;

    bool Failed() const { return failed; }
    int LastRespawn() const { return lastRespawn; }

    // Position, rotation and up of the point.
    void Teleport(const engine::Transform& point);
    void Teleport(const glm::vec3& position);
    void OnRespawned() override;
    void ForceGrounded() override;
    // The level manager's calls.
    void Teleport(engine::Transform* point) override {
        if (point) Teleport(*point);
    }
    void SetLastBigCheckpointHeight(float height) override { lastBigCheckpointHeight = height; }
    void OnFailed();

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Component& other) override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void PlayClip(engine::AudioClip* clip) const;
    void PlaceFX(const engine::Handle<engine::GameObject>& fx) const;
    void OnCoinCollected();
    void OnControllerHit(const engine::ControllerColliderHit& hit);

    engine::NotCloned<bool> failed = false;
    engine::NotCloned<int> lastRespawn = 0;
    engine::NotCloned<ZEMTFramework::Core::Guid> GUID;
    engine::NotCloned<ZEMTFramework::Core::EventSubscription> coinSubscription;
    engine::NotCloned<engine::Event<const engine::ControllerColliderHit&>::Id> hitSubscription = 0;
};

}  // namespace Parkour::Scripts
