#pragma once
// The bridge from the player character to its character controller and its
// input: whether there is move or jump input, control on and off, flying on
// and off, and a jump asked for by code.
#include <memory>

#include "engine/Fwd.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"

namespace Game {
class InputData;
class UIVirtualJoystick;
}  // namespace Game

namespace Parkour {

class Body;
class PlayerAnimator;
class PlayerWin;
class Trails;

class PlayerController : public engine::Behaviour {
public:
    static constexpr const char* MovementAction = "Movement";
    static constexpr const char* JumpAction = "Jump";
    static constexpr float InputThreshold = 0.1f;

    PlayerController() = default;
    PlayerController(const PlayerController&) = default;

    engine::Handle<PlayerAnimator> Animator;
    engine::Handle<Parkour::Trails> Trails;
    engine::Handle<Parkour::PlayerWin> PlayerWin;
    engine::Handle<Parkour::Body> Body;
    engine::Handle<engine::Transform> ThirdPersonCamFollow;
    engine::Handle<engine::Transform> FirstPersonCamFollow;
    float verticalOffsetWhenStartFlying = 1.f;
    engine::Handle<engine::NormalMovement> normalMovement;
    engine::Handle<engine::CharacterActor> characterActor;
    engine::Handle<engine::CharacterInputHandler> inputHandler;
    std::shared_ptr<Game::InputData> inputData;
    // The on-screen joystick, when the game has one.
    engine::Handle<Game::UIVirtualJoystick> joystick;

    bool HasInputAxis() const;
    bool HasVirtualJoystickInput() const;
    bool HasJumpInput() const;
    void SetPlayerControl(bool on);
    void SetFlying(bool flying);
    void WarpVertically();
    // Presses jump for the character controller.
    void Jump();

    void Awake() override;
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::NotCloned<engine::Handle<engine::Rigidbody>> _rb;
};

}  // namespace Parkour
