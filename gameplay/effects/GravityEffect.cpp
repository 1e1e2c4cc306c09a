/*
 * Takes a gravity change from asset data to the player's character and back. GravityEffectSetup
 * reads the command and builds one GravityEffect, whose Activate and Deactivate send commands
 * through the shared channel. NormalMovementController listens on that channel and edits the
 * actor's gravity, so effect and movement never refer to each other. The setup has to read its
 * fields before its first GetEffect call.
 */
#include "gameplay/effects/GravityEffect.h"

#include <algorithm>

#include "MorvaneFramework/assets/AssetFields.h"
#include "core/base/ZEMTDebug.h"
#include "engine/physics/CharacterActor.h"

namespace Gameplay {

using ZEMTFramework::Core::ZEMTDebug;
namespace Fields = MorvaneFramework::AssetFields;
using Fields::ContentError;
using SelmFramework::Core::ModifierCalculationType;

namespace {

// Matching is exact and case-sensitive, so "add" throws. "Add" stands when Read leaves the text
// untouched.
ModifierCalculationType ReadGravityCalculation(const nlohmann::json& fields, const std::string& file) {
    std::string text = "Add";
    Fields::Read(fields, "CalculationType", text, file);
    if (text == "Add") return ModifierCalculationType::Add;
    if (text == "Subtract") return ModifierCalculationType::Subtract;
    if (text == "Multiply") return ModifierCalculationType::Multiply;
    if (text == "Divide") return ModifierCalculationType::Divide;
    throw ContentError(file, "CalculationType", "expected Add, Subtract, Multiply or Divide");
}

}  // namespace

// Refills the time and sets isAlive again because the setup hands out the same instance for every
// use.
void GravityEffect::Activate(const IEffectProperties*) {
    remainingTime = duration;
    if (_gravityVariable) _gravityVariable->Invoke(_changeGravityCommand);
    state = EffectState::Active;
    isAlive = true;
}

void GravityEffect::Deactivate() {
    // With the disable flag set, the listener returns before it looks at Value or CalculationType.
    if (_gravityVariable)
        _gravityVariable->Invoke(ChangeGravityCommand{
            .DisableModifierGravity = true, .Value = 0.f, .CalculationType = ModifierCalculationType::Add});
    state = EffectState::Inactive;
    isAlive = false;
}

// Values are copied on the first call only, so later edits to the setup do not reach the effect.
// The setup keeps ownership of the returned pointer.
IGameEffect* GravityEffectSetup::GetEffect() {
    if (!_instance) {
        _instance = std::make_unique<GravityEffect>();
        _instance->id = ZEMTFramework::Core::IndexGenerator::GetIndexForType(_identifierContainer);
        _instance->effectName = EffectName();
        _instance->description = Description();
        _instance->icon = icon;
        _instance->duration = duration;
        _instance->remainingTime = duration;
        _instance->_gravityVariable = _gravityVariable;
        _instance->_changeGravityCommand = changeGravityCommand;
    }
    return _instance.get();
}

void GravityEffectSetup::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                                    const std::string& file) {
    GameEffect::ReadFields(fields, assets, file);
    Fields::Read(fields, "_identifierContainer", _identifierContainer, file);
    Fields::Ref(fields, "_gravityVariable", _gravityVariable, assets, file);
    Fields::Read(fields, "Icon", icon, file);
    Fields::Read(fields, "Duration", duration, file);
    // An absent or null entry keeps the command as it was; the default adds 0 and so changes
    // nothing.
    if (auto it = fields.find("changeGravityCommand"); it != fields.end() && !it->is_null()) {
        if (!it->is_object()) throw ContentError(file, "changeGravityCommand", "expected an object");
        Fields::Read(*it, "DisableModifierGravity", changeGravityCommand.DisableModifierGravity, file);
        Fields::Read(*it, "Value", changeGravityCommand.Value, file);
        changeGravityCommand.CalculationType = ReadGravityCalculation(*it, file);
    }
    // GetEffect derives the effect's id from this text.
    if (_identifierContainer.empty())
        throw ContentError(file, "_identifierContainer", "an effect needs its identifier");
}

void NormalMovementController::Awake() {
    // Read once, before listening, as the value a later restore returns to; _normalMovement must
    // be set by then.
    if (engine::CharacterActor* actor = _normalMovement.Get()) _currentGravity = actor->gravity;
    if (_gravity && !listening) {
        subscription = _gravity->AddListener([this](const ChangeGravityCommand& c) { OnGravityChanged(c); });
        listening = true;
    }
}

void NormalMovementController::OnDestroy() {
    // The listener captures this, so it has to go before the controller does.
    if (_gravity && listening) _gravity->RemoveListener(subscription);
    listening = false;
}

void NormalMovementController::OnGravityChanged(const ChangeGravityCommand& command) {
    engine::CharacterActor* actor = _normalMovement.Get();
    if (!actor) return;
    if (command.DisableModifierGravity) {
        // Returns to the gravity from Awake, not to the last value: 10 lowered twice by 2 is 6,
        // and goes back to 10.
        actor->gravity = _currentGravity;
        return;
    }
    if (command.CalculationType == ModifierCalculationType::Subtract) {
        // A gravity of zero or pointing up would float the player away.
        actor->gravity -= command.Value;
        // With gravity 10, subtracting 4 gives 6 and subtracting 12 gives -2, which becomes 1. A
        // result of 0.5 stays, as only zero and below are replaced.
        if (actor->gravity <= 0.f) actor->gravity = 1.f;
    } else if (command.CalculationType == ModifierCalculationType::Add) {
        actor->gravity += command.Value;
    }
}

}  // namespace Gameplay
