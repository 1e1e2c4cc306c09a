/*
 * Switches between a first-person and a third-person camera and feeds look input to the active
 * one. Construct supplies the service, the follow targets and, if none was set, the shared input
 * data. Update handles the mode button before the look, so a look in the frame of a switch already
 * goes to the new mode's controller. CameraRotation is a separate path that turns the follow
 * target directly from a delta.
 */
#include "game/camera/CinemachineCameraController.h"

#include <algorithm>

#include "engine/base/Euler.h"
#include "game/input/WebInputService.h"

namespace Game {

void CinemachineCameraController::Construct(WebInputService* service, engine::Transform* firstPersonTarget,
                                            engine::Transform* thirdPersonTarget) {
    inputService = service;
    firstPersonFollow = firstPersonTarget;
    thirdPersonFollow = thirdPersonTarget;
    currentFollow = thirdPersonTarget;
    // The rig reads the look the service's producers write.
    if (!data && service) data = service->SharedData();
    if (engine::VirtualCamera* tps = thirdPersonCamera.Get()) tps->follow = thirdPersonTarget;
}

void CinemachineCameraController::Update() {
    if (inputService && inputService->CameraModeButton().IsPressedThisFrame()) SwitchMode();
    RotateCam();
}

void CinemachineCameraController::SwitchMode() {
    SetMode(currentMode == CamMode::FirstPerson ? CamMode::ThirdPerson : CamMode::FirstPerson);
}

// The new camera gets its target before it is activated, and the old one is switched off first, so
// the switch does not have both active. A missing camera is skipped, but the mode changes all the
// same.
void CinemachineCameraController::SetMode(CamMode mode) {
    const bool third = mode == CamMode::ThirdPerson;
    currentFollow = third ? thirdPersonFollow : firstPersonFollow;
    engine::VirtualCamera* on = third ? thirdPersonCamera.Get() : firstPersonCamera.Get();
    engine::VirtualCamera* off = third ? firstPersonCamera.Get() : thirdPersonCamera.Get();
    if (on) on->follow = currentFollow;
    if (off) off->gameObject()->SetActive(false);
    if (on) on->gameObject()->SetActive(true);
    currentMode = mode;
}

void CinemachineCameraController::RotateCam() {
    if (!data || !data->HasVector2(LookActionName)) return;
    const glm::vec2 look = data->GetVector2(LookActionName);
    if (look.x * look.x + look.y * look.y < 1e-10f) return;
    ManualInputAxisController* controller =
        currentMode == CamMode::FirstPerson ? fpsInputAxisController.Get() : tpsInputAxisController.Get();
    if (!controller) return;
    // Both readers get the whole look vector, not one component each.
    for (std::size_t i = 0; i < 2; ++i)
        if (auto* reader = controller->Reader(i)) reader->SetAxis(look);
}

void CinemachineCameraController::CameraRotation(glm::vec2 delta) {
    // Deltas shorter than 0.1 are ignored: (0.05, 0.05) has a squared length of 0.005, below 0.01.
    // The stored angles are still clamped and written to the target.
    if (delta.x * delta.x + delta.y * delta.y >= 0.01f) {
        targetYaw += delta.x;
        targetPitch -= delta.y;
    }
    targetYaw = ClampAngle(targetYaw, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
    targetPitch = ClampAngle(targetPitch, bottomClamp, TopClamp);
    if (engine::Transform* follow = currentFollow.Get())
        follow->SetRotation(engine::EulerToQuat({targetPitch, targetYaw, 0.f}));
}

// Wraps by one turn at most before clamping, so 370 becomes 10 and -370 becomes -10.
float CinemachineCameraController::ClampAngle(float angle, float min, float max) {
    if (angle < -360.f) angle += 360.f;
    if (angle > 360.f) angle -= 360.f;
    return std::clamp(angle, min, max);
}

}  // namespace Game
