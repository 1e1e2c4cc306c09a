#pragma once
// The player's movement sounds: jumps, landing, and a looping scream while
// falling fast (it starts at `screamStartSpeed` and stops once the vertical
// speed is back at `screamEndSpeed` or above).
#include "core/base/Guid.h"
#include "engine/Fwd.h"
#include "engine/base/Event.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"

namespace Parkour::Scripts {

class PlayerSounds : public engine::Behaviour {
public:
    PlayerSounds() = default;
    PlayerSounds(const PlayerSounds&) = default;

    engine::Handle<engine::CharacterActor> actor;
    engine::Handle<engine::NormalMovement> movement;
    engine::AudioClip* jumpClip = nullptr;
    engine::AudioClip* footstepClip = nullptr;
    engine::AudioClip* landClip = nullptr;
    engine::AudioClip* screamClip = nullptr;
    float screamStartSpeed = -15.f;
    float screamEndSpeed = -5.f;

    bool ScreamPlaying() const { return screamPlaying; }

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Play(engine::AudioClip* clip, bool repeatable) const;
    engine::NotCloned<bool> _wasGrounded = false;
    engine::NotCloned<bool> _grounded = false;
    engine::NotCloned<bool> screamPlaying = false;
    engine::NotCloned<ZEMTFramework::Core::Guid> GUID;
    engine::NotCloned<engine::Event<>::Id> groundedJump = 0, airJump = 0;
};

}  // namespace Parkour::Scripts
