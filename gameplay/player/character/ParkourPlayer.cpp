/*
 * Runs the fail and respawn cycle of the course player. FixedUpdate detects falls and
 * OnTriggerEnter detects damage; both call OnFailed and raise failedEvent, since OnFailed does not
 * raise it itself. The failed flag then blocks further failures until OnRespawned clears it.
 * Teleport only moves the character and shows the spawn effect, so a respawn needs OnRespawned as
 * well. Awake and OnDestroy pair the coin and collision subscriptions.
 */
#include "gameplay/player/character/ParkourPlayer.h"

#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/channels/SceneLoader.h"
#include "MorvaneFramework/variables/Variables.h"
#include "commands/CommandBus.h"
#include "commands/records/AnalyticsCommands.h"
#include "commands/records/SoundCommands.h"
#include "core/ecs/EntityManager.h"
#include "engine/base/Time.h"
#include "engine/physics/CharacterActor.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterStates.h"
#include "gameplay/course/TransformVariable.h"
#include "gameplay/player/character/FailedPlayerState.h"
#include "gameplay/player/character/SoccerBall.h"

namespace Parkour::Scripts {

using ZEMTFramework::Core::EntityManager;

void ParkourPlayer::RemapReferences(const engine::CloneMap& map) {
    movementState = map.Map(movementState.Get());
    failedState = map.Map(failedState.Get());
    controller = map.Map(controller.Get());
    visual = map.Map(visual.Get());
    actor = map.Map(actor.Get());
    spawnedFX = map.Map(spawnedFX.Get());
    failedFX = map.Map(failedFX.Get());
}

void ParkourPlayer::Awake() {
    if (!actor) actor = GetComponent<engine::CharacterActor>();
    if (playerTransform) playerTransform->SetValue(transform());
    // This callback and the collision one below capture the raw pointer, so OnDestroy must remove
    // both before the object goes.
    if (onCoinCollected) coinSubscription = onCoinCollected->AddListener([this] { OnCoinCollected(); });
    if (auto* cc = GetComponent<engine::CharacterController>())
        hitSubscription = cc->hit().Add([this](const engine::ControllerColliderHit& hit) { OnControllerHit(hit); });
    // A fresh id for each instance, passed as the owner of the sounds it plays.
    GUID = ZEMTFramework::Core::Guid::NewGuid();
}

void ParkourPlayer::OnDestroy() {
    if (onCoinCollected) onCoinCollected->RemoveListener(coinSubscription);
    coinSubscription = {};
    if (auto* cc = GetComponent<engine::CharacterController>()) cc->hit().Remove(hitSubscription);
    hitSubscription = 0;
}

void ParkourPlayer::PlayClip(engine::AudioClip* clip) const {
    EntityManager::Command(
        Commands::PlaySoundCommand{
            .Owner = GUID, .Clip = clip, .AudioType = Commands::SoundType::FX, .IsRepeatable = false},
        0);
}

void ParkourPlayer::PlaceFX(const engine::Handle<engine::GameObject>& fx) const {
    engine::GameObject* effect = fx.Get();
    if (!effect) return;
    effect->transform()->SetPosition(transform()->position());
    effect->SetActive(true);
}

void ParkourPlayer::Teleport(const engine::Transform& point) {
    if (engine::CharacterActor* a = actor.Get()) {
        a->Teleport(point.position(), point.rotation());
        a->SetUpDirection(point.up());
        // With constrained rotation, the up reference is cleared and the constraint direction set
        // to the point's up, so that the constraint agrees with the new orientation.
        if (a->constrainRotation) {
            a->upDirectionReference = nullptr;
            a->constraintUpDirection = point.up();
        }
    } else {
        transform()->SetPositionAndRotation(point.position(), point.rotation());
    }
    PlaceFX(spawnedFX);
}

void ParkourPlayer::Teleport(const glm::vec3& position) {
    if (engine::CharacterActor* a = actor.Get()) a->Teleport(position);
    else transform()->SetPosition(position);
    PlaceFX(spawnedFX);
}

void ParkourPlayer::OnRespawned() {
    // Starts the grace period that FixedUpdate measures in frames.
    lastRespawn = engine::Time::frameCount();
    PlayClip(spawnClip);
    failed = false;
    if (engine::GameObject* v = visual.Get()) v->SetActive(true);
}

void ParkourPlayer::ForceGrounded() {
    if (engine::CharacterActor* a = actor.Get()) a->ForceGrounded();
}

void ParkourPlayer::OnFailed() {
    if (failCount) failCount->SetValue(failCount->Value() + 1);
    EntityManager::Command(Commands::AnalyticsEventCommand{.EventName = FailedCountEvent}, 0);
    PlayClip(failedClip);
    failed = true;
    // Only the visual is hidden; this behaviour's object stays active, and OnRespawned shows the
    // visual again.
    if (engine::GameObject* v = visual.Get()) v->SetActive(false);
    PlaceFX(failedFX);
}

void ParkourPlayer::FixedUpdate() {
    if (failed) return;
    // Overwrites any height set through SetLastBigCheckpointHeight, so that setter has a lasting
    // effect only when no variable is assigned.
    if (failReferenceHeight) lastBigCheckpointHeight = failReferenceHeight->Value();
    const float height = transform()->position().y;
    // In the lobby a fall leads back to the origin. The height was read before this move, so the
    // check below still uses the old value.
    if (height <= -2.5f && MorvaneFramework::SceneLoader::CurrentSceneName == LobbySceneName) Teleport(glm::vec3(0.f));
    // With a reference of 20 and an offset of 10, a height of 9.5 fails (10.5 > 10), while exactly
    // 10 does not. After a respawn at frame 100, falls are ignored through frame 109 and count
    // again from frame 110.
    if (lastBigCheckpointHeight - height > failHeightOffset &&
        engine::Time::frameCount() - lastRespawn >= RespawnGraceFrames) {
        // The failed flag is set before the listeners run, so they already see Failed() as true.
        OnFailed();
        if (failedEvent) failedEvent->Invoke();
    }
}

void ParkourPlayer::OnTriggerEnter(engine::Component& other) {
    // The failed check keeps several damaging triggers touched in one life from counting as
    // several failures.
    if (failed || !other.gameObject()->CompareTag(damageTag)) return;
    if (failedEvent) failedEvent->Invoke();
    OnFailed();
}

void ParkourPlayer::OnCoinCollected() { PlayClip(collectedClip); }

void ParkourPlayer::OnControllerHit(const engine::ControllerColliderHit& hit) {
    engine::GameObject* other = hit.gameObject();
    SoccerBall* ball = other ? other->GetComponent<SoccerBall>() : nullptr;
    const engine::CharacterActor* a = actor.Get();
    if (!ball || !a) return;
    const glm::vec3 velocity = a->Velocity();
    // Compares the squared speed, so a character slower than about 0.00001 units per second counts
    // as standing and does not push.
    if (glm::dot(velocity, velocity) < 1e-10f) return;
    // The offset is not normalised, so the force grows with the distance between the two
    // positions: 0.5 apart with a strength of 4 gives a force of 2, directed away from the player.
    ball->PushTo(pushStrength * (other->transform()->position() - transform()->position()));
}

}  // namespace Parkour::Scripts
