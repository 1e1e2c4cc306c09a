/*
 * Switches the character between walking control, no control and flight, and answers whether the
 * player is giving input. The movement, actor and body are reached through handles that may be
 * empty, and each step is skipped when its handle is. Awake fills in unassigned handles and Start
 * fetches the rigid body, so a control change made before Start leaves the body untouched.
 */
#include "gameplay/player/movement/PlayerController.h"

#include <glm/glm.hpp>

#include "engine/physics/CharacterActor.h"
#include "engine/physics/CharacterStates.h"
#include "engine/physics/Rigidbody.h"
#include "game/input/InputData.h"
#include "game/input/OnScreenControls.h"
#include "gameplay/player/body/Body.h"
#include "gameplay/player/movement/PlayerAnimator.h"
#include "gameplay/player/movement/PlayerWin.h"

namespace Parkour {

void PlayerController::RemapReferences(const engine::CloneMap& map) {
    Animator = map.Map(Animator.Get());
    Trails = map.Map(Trails.Get());
    PlayerWin = map.Map(PlayerWin.Get());
    Body = map.Map(Body.Get());
    ThirdPersonCamFollow = map.Map(ThirdPersonCamFollow.Get());
    FirstPersonCamFollow = map.Map(FirstPersonCamFollow.Get());
    normalMovement = map.Map(normalMovement.Get());
    characterActor = map.Map(characterActor.Get());
    inputHandler = map.Map(inputHandler.Get());
}

void PlayerController::Awake() {
    if (!characterActor) characterActor = GetComponent<engine::CharacterActor>();
    if (!normalMovement) normalMovement = GetComponent<engine::NormalMovement>();
    if (!inputHandler) inputHandler = GetComponent<engine::CharacterInputHandler>();
}

void PlayerController::Start() { _rb = GetComponent<engine::Rigidbody>(); }

bool PlayerController::HasInputAxis() const {
    const engine::CharacterInputHandler* input = inputHandler.Get();
    // The length is tested, not each axis: (0.08, 0.08) is about 0.113 long and counts as input.
    if (input && glm::length(input->GetVector2(MovementAction)) >= InputThreshold) return true;
    return HasVirtualJoystickInput();
}

bool PlayerController::HasVirtualJoystickInput() const {
    const Game::UIVirtualJoystick* stick = joystick.Get();
    // A stick that is not being dragged does not count, whatever value it still holds.
    return stick && stick->IsJoystickDragging() && glm::length(stick->JoystickInput()) >= InputThreshold;
}

bool PlayerController::HasJumpInput() const {
    const engine::CharacterInputHandler* input = inputHandler.Get();
    return input && input->GetBool(JumpAction);
}

void PlayerController::SetPlayerControl(bool on) {
    if (engine::NormalMovement* m = normalMovement.Get()) m->SetEnabled(on);
    if (engine::CharacterActor* a = characterActor.Get()) a->SetEnabled(on);
    // The engine's bodies do not interpolate, so only the kinematic switch applies.
    if (engine::Rigidbody* rb = _rb.Get()) rb->SetIsKinematic(!on);
}

void PlayerController::SetFlying(bool flying) {
    // Identity rotation, as glm takes w first: both taking off and landing drop the tilt and the
    // heading.
    transform()->SetRotation(glm::quat(1, 0, 0, 0));
    if (engine::NormalMovement* m = normalMovement.Get()) m->SetEnabled(!flying);
    if (engine::CharacterActor* a = characterActor.Get()) a->SetEnabled(!flying);
    if (engine::Rigidbody* rb = _rb.Get()) {
        // Non-kinematic in both directions, even after SetPlayerControl(false) made it kinematic,
        // so that the velocity Flying sets can move the body.
        rb->SetIsKinematic(false);
        rb->SetVelocity(glm::vec3(0.f));
    }
    if (flying) WarpVertically();
}

void PlayerController::WarpVertically() {
    engine::Rigidbody* rb = _rb.Get();
    if (!rb) return;
    rb->MovePosition(transform()->position() + glm::vec3(0.f, verticalOffsetWhenStartFlying, 0.f));
}

void PlayerController::Jump() {
    // The value stays true until another writer of the same action clears it.
    if (inputData) inputData->Set(JumpAction, true);
}

}  // namespace Parkour
