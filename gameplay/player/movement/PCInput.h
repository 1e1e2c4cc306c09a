#pragma once
// Desktop input into the input values: jump on the space key, movement on
// the movement keys, looking on the mouse (while the cursor is hidden, or
// while the camera key is held). Nothing calls the handlers every frame by
// itself: a desktop set-up that wants them calls them.
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "MorvaneFramework/Fwd.h"
#include "engine/input/InputDevices.h"
#include "engine/scene/GameObject.h"

namespace Game {
class InputData;
}

namespace Parkour::Scripts {

class PCInput : public engine::Behaviour {
public:
    bool inputIfCursorLocked = false;
    engine::MouseButton moveCameraKey = engine::MouseButton::Left;
    std::string moveAction = "Movement";
    std::string lookAction = "Look";
    std::string jumpAction = "Jump";
    std::shared_ptr<Game::InputData> inputData;
    MorvaneFramework::BoolVariable* playerMoveLocked = nullptr;
    MorvaneFramework::BoolVariable* playerLookLocked = nullptr;
    MorvaneFramework::BoolVariable* isCursorHided = nullptr;
    MorvaneFramework::FloatVariable* sensitivity = nullptr;
    MorvaneFramework::FloatVariable* pcSensitivityMultiplier = nullptr;

    // Each writes its value under its action name and returns it.
    bool HandleJump();
    glm::vec2 HandleMove();
    glm::vec2 HandleLook();

    // The raw axes: "Movement X" (D or right minus A or left), "Movement Y"
    // (W or up minus S or down), "Mouse X" and "Mouse Y" (the mouse's movement).
    static float GetAxisRaw(const std::string& axis);
};

}  // namespace Parkour::Scripts
