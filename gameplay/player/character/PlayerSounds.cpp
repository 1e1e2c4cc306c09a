/*
 * Turns movement into sound commands. Jump sounds follow the movement component's events, while
 * landing and the scream are worked out from the actor in each FixedUpdate. All commands carry the
 * GUID made in Awake, which is how a stop command finds the scream this player started.
 */
#include "gameplay/player/character/PlayerSounds.h"

#include "commands/CommandBus.h"
#include "commands/records/SoundCommands.h"
#include "core/ecs/EntityManager.h"
#include "engine/physics/CharacterActor.h"
#include "engine/physics/CharacterStates.h"

namespace Parkour::Scripts {

using ZEMTFramework::Core::EntityManager;

void PlayerSounds::RemapReferences(const engine::CloneMap& map) {
    actor = map.Map(actor.Get());
    movement = map.Map(movement.Get());
}

void PlayerSounds::Awake() {
    GUID = ZEMTFramework::Core::Guid::NewGuid();
    if (!actor) actor = GetComponent<engine::CharacterActor>();
    if (!movement) movement = GetComponent<engine::NormalMovement>();
    if (engine::NormalMovement* m = movement.Get()) {
        groundedJump = m->groundedJumpPerformed().Add([this] { Play(jumpClip, false); });
        airJump = m->notGroundedJumpPerformed().Add([this] { Play(jumpClip, false); });
    }
}

void PlayerSounds::OnDestroy() {
    // The movement may already count as destroyed during teardown, yet the listeners capture this
    // and still have to come off.
    if (engine::NormalMovement* m = movement.GetEvenIfDestroyed()) {
        m->groundedJumpPerformed().Remove(groundedJump);
        m->notGroundedJumpPerformed().Remove(airJump);
    }
}

void PlayerSounds::Play(engine::AudioClip* clip, bool repeatable) const {
    EntityManager::Command(
        Commands::PlaySoundCommand{
            .Owner = GUID, .Clip = clip, .AudioType = Commands::SoundType::FX, .IsRepeatable = repeatable},
        0);
}

void PlayerSounds::FixedUpdate() {
    const engine::CharacterActor* a = actor.Get();
    if (!a) return;
    _grounded = a->IsGrounded();
    // Only the change from air to ground plays the clip, so standing still is silent.
    if (_grounded && !_wasGrounded) Play(landClip, false);
    _wasGrounded = _grounded;
    const float vertical = a->VerticalVelocity();
    // Two thresholds prevent flicker: with -15 and -5, a fall at -16 starts the scream, -10 keeps
    // it going and -5 ends it.
    if (screamPlaying) {
        if (vertical >= screamEndSpeed) {
            EntityManager::Command(Commands::StopSoundCommand{.Owner = GUID, .Clip = screamClip}, 0);
            screamPlaying = false;
        }
    } else if (vertical <= screamStartSpeed) {
        Play(screamClip, true);
        screamPlaying = true;
    }
}

}  // namespace Parkour::Scripts
