/*
 * Declares the command, the channel that carries it, the timed effect that sends it, the asset
 * that configures the effect and the movement component that obeys it. Sender and listener must
 * point at the same channel object for a change to arrive.
 */
#pragma once
// The gravity effect: a channel that changes the player's gravity for a time.
#include <memory>
#include <string>

#include "MorvaneFramework/app/SelmModifiers.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "core/base/Attributes.h"
#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"
#include "gameplay/effects/TimedGameEffect.h"

namespace Gameplay {

struct ChangeGravityCommand {
    // Takes precedence over the two fields below: when true, the saved gravity is restored.
    bool DisableModifierGravity = false;
    // Amount applied to the current gravity, so successive commands add up until a restore.
    float Value = 0.f;
    SelmFramework::Core::ModifierCalculationType CalculationType = SelmFramework::Core::ModifierCalculationType::Add;
};

ZEMT_DOC(Doc::Character, Doc::Modifiers, Doc::Physics, "modifies the gravity of the normal movement")
class NormalMovementGravityModifier : public MorvaneFramework::GenericEventChannel<ChangeGravityCommand> {};

// The countdown comes from TimedGameEffect, which calls Deactivate when time runs out.
class GravityEffect final : public TimedGameEffect {
public:
    std::string effectName, description;
    // Not owned; without a channel the effect still runs its time but sends nothing.
    NormalMovementGravityModifier* _gravityVariable = nullptr;
    ChangeGravityCommand _changeGravityCommand;

    GravityEffect() { isAlive = true; }
    std::string EffectName() const override { return effectName; }
    std::string Description() const override { return description; }
    IGameEffect* Initialize() override { return this; }
    void Activate(const IEffectProperties* properties) override;
    void Deactivate() override;
};

class GravityEffectSetup final : public GameEffect {
public:
    std::string _identifierContainer;
    NormalMovementGravityModifier* _gravityVariable = nullptr;
    ChangeGravityCommand changeGravityCommand;
    std::string icon;
    // Copied into the effect as its full running time, in the units of Time::deltaTime.
    float duration = 0.f;

    IGameEffect* GetEffect() override;
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;

private:
    // Created by the first GetEffect and reused afterwards.
    std::unique_ptr<GravityEffect> _instance;
};

// Applies the gravity channel to the player's movement: subtracts (never
// below 1), adds, or restores the gravity read when it was created.
class NormalMovementController : public engine::Behaviour {
public:
    engine::Handle<engine::CharacterActor> _normalMovement;
    NormalMovementGravityModifier* _gravity = nullptr;
    // The gravity saved in Awake, not the actor's present one.
    float CurrentGravity() const { return _currentGravity; }

    void Awake() override;
    void OnDestroy() override;
    void OnGravityChanged(const ChangeGravityCommand& command);

private:
    float _currentGravity = 0.f;
    // Keeps a repeated Awake from subscribing twice.
    bool listening = false;
    ZEMTFramework::Core::EventSubscription subscription;
};

}  // namespace Gameplay
