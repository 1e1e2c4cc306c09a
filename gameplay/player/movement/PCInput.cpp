/*
 * Turns keyboard and mouse state into jump, move and look values. Each handler works out its
 * value, neutral when its lock variable is true, writes it to inputData when there is one, and
 * returns it; move and look read through GetAxisRaw.
 */
#include "gameplay/player/movement/PCInput.h"

#include "MorvaneFramework/variables/ScriptableVariable-inl.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/input/InputSystem.h"
#include "game/input/InputData.h"

namespace Parkour::Scripts {

namespace {

// A null variable counts as false, so an unassigned lock never blocks.
bool Locked(MorvaneFramework::BoolVariable* v) { return v && v->Value(); }

float Pair(const engine::Keyboard& k, engine::Key plus, engine::Key plusAlt, engine::Key minus, engine::Key minusAlt) {
    const bool p = k.IsPressed(plus) || k.IsPressed(plusAlt);
    const bool m = k.IsPressed(minus) || k.IsPressed(minusAlt);
    // Opposite keys cancel: D and A together give 1 - 1 = 0, while D with the right arrow still
    // gives 1.
    return float(p) - float(m);
}

}  // namespace

float PCInput::GetAxisRaw(const std::string& axis) {
    const engine::InputSystem* input = engine::InputSystem::Current();
    if (!input) return 0.f;
    using engine::Key;
    const engine::Keyboard& k = input->keyboard();
    if (axis == "Movement X") return Pair(k, Key::D, Key::RightArrow, Key::A, Key::LeftArrow);
    if (axis == "Movement Y") return Pair(k, Key::W, Key::UpArrow, Key::S, Key::DownArrow);
    if (axis == "Mouse X") return input->mouse().delta().x;
    if (axis == "Mouse Y") return input->mouse().delta().y;
    return 0.f;
}

bool PCInput::HandleJump() {
    const engine::InputSystem* input = engine::InputSystem::Current();
    const bool jump = !Locked(playerMoveLocked) && input && input->keyboard().IsPressed(engine::Key::Space);
    // Written even when false, so a release or a lock clears an earlier press.
    if (inputData) inputData->Set(jumpAction, jump);
    return jump;
}

glm::vec2 PCInput::HandleMove() {
    const glm::vec2 move =
        Locked(playerMoveLocked) ? glm::vec2(0.f) : glm::vec2(GetAxisRaw("Movement X"), GetAxisRaw("Movement Y"));
    if (inputData) inputData->Set(moveAction, move);
    return move;
}

glm::vec2 PCInput::HandleLook() {
    glm::vec2 look(0.f);
    if (!Locked(playerLookLocked)) {
        const engine::InputSystem* input = engine::InputSystem::Current();
        // Locked serves here as a null-safe read: the cursor must be hidden, so a null
        // isCursorHided gives no look at all in this mode.
        const bool use = inputIfCursorLocked ? Locked(isCursorHided) : input && input->mouse().IsPressed(moveCameraKey);
        if (use) {
            const float scale = (pcSensitivityMultiplier ? pcSensitivityMultiplier->Value() : 1.f) *
                                (sensitivity ? sensitivity->Value() : 1.f);
            look = glm::vec2(GetAxisRaw("Mouse X"), GetAxisRaw("Mouse Y")) * scale;
        }
    }
    if (inputData) inputData->Set(lookAction, look);
    return look;
}

}  // namespace Parkour::Scripts
