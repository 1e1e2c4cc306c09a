#pragma once
// The player's follow camera: switches between the third- and first-person
// cameras on the camera-mode button, feeds "Look" from InputData into the
// active camera's axes, and orbits the follow target by a delta within the
// pitch limits.
#include <cstdint>
#include <limits>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/camera/CameraRig.h"
#include "engine/scene/GameObject.h"
#include "game/camera/ManualInputAxisController.h"
#include "game/input/InputData.h"

namespace Game {

class WebInputService;

enum class CamMode : std::uint8_t { FirstPerson = 0, ThirdPerson = 1 };

class CinemachineCameraController : public engine::Behaviour {
public:
    static constexpr const char* LookActionName = "Look";

    engine::Handle<engine::VirtualCamera> thirdPersonCamera;
    engine::Handle<engine::VirtualCamera> firstPersonCamera;
    std::shared_ptr<InputData> data;
    engine::Handle<ManualInputAxisController> tpsInputAxisController;
    engine::Handle<ManualInputAxisController> fpsInputAxisController;
    float TopClamp = 70.f;

    float BottomClamp() const { return bottomClamp; }
    void SetBottomClamp(float value) { bottomClamp = value; }

    void Construct(WebInputService* service, engine::Transform* firstPersonTarget,
                   engine::Transform* thirdPersonTarget);
    void Update() override;
    void SwitchMode();
    void SetMode(CamMode mode);
    void RotateCam();
    void CameraRotation(glm::vec2 delta);
    static float ClampAngle(float angle, float min, float max);

    CamMode CurrentMode() const { return currentMode; }
    float TargetYaw() const { return targetYaw; }
    float TargetPitch() const { return targetPitch; }
    engine::Transform* CurrentFollow() const { return currentFollow.Get(); }

private:
    float bottomClamp = 0.f;
    float targetYaw = 0.f;
    float targetPitch = 0.f;
    WebInputService* inputService = nullptr;
    engine::Handle<engine::Transform> currentFollow, firstPersonFollow, thirdPersonFollow;
    CamMode currentMode = CamMode::ThirdPerson;
};

}  // namespace Game
