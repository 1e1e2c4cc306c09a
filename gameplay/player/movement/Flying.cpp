/*
 * Steers a flight through velocity: each fixed step reads the input, changes the velocity, turns
 * the character toward the camera's forward, caps the speed and writes the velocity back.
 * EnableFlying and DisableFlying switch the model and go through FlyEnabled, which tells the
 * player controller and swaps the camera clamp. The velocity lives in the rigid body when there is
 * one, otherwise in _ownVelocity; Velocity and SetVelocity hide that choice from the step.
 */
#include "gameplay/player/movement/Flying.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/Time.h"
#include "engine/camera/Camera.h"
#include "engine/physics/CharacterStates.h"
#include "engine/physics/Rigidbody.h"
#include "game/camera/CinemachineCameraController.h"
#include "gameplay/player/movement/ICourseFactory.h"
#include "gameplay/player/movement/PlayerController.h"

namespace Parkour {

void Flying::RemapReferences(const engine::CloneMap& map) {
    inputHandler = map.Map(inputHandler.Get());
    playerController = map.Map(playerController.Get());
    for (auto& v : vehicleModels) v.model = map.Map(v.model.Get());
}

void Flying::SetCameraController(Game::CinemachineCameraController* controller) { _cameraController = controller; }

// EnableFlying also calls this, so flight can begin before the first frame; _started makes the
// second run do nothing. The id map is built once here: later changes to vehicleModels are not
// seen, and of two entries with one id the last wins.
void Flying::Start() {
    if (_started) return;
    _started = true;
    _rb = GetComponent<engine::Rigidbody>();
    if (!inputHandler) inputHandler = GetComponent<engine::CharacterInputHandler>();
    if (!playerController) playerController = GetComponent<Parkour::PlayerController>();
    _camera = engine::Camera::main();
    if (!_cameraController)
        if (ICourseFactory* factory = ICourseFactory::Current()) _cameraController = factory->CameraController();
    for (const ModelData& v : vehicleModels) _vehicleIdModels[v.itemIdentifier] = v.model;
}

void Flying::EnableFlying(int vehicleId) {
    Start();
    if (engine::GameObject* old = _model.Get()) old->SetActive(false);
    auto it = _vehicleIdModels.find(vehicleId);
    if (it == _vehicleIdModels.end()) return;
    _model = it->second;
    if (engine::GameObject* model = _model.Get()) model->SetActive(true);
    VehicleId = vehicleId;
    FlyEnabled(true);
}

void Flying::DisableFlying() {
    FlyEnabled(false);
    if (engine::GameObject* model = _model.Get()) model->SetActive(false);
}

void Flying::FlyEnabled(bool on) {
    // The early return protects the cached clamp: enabling twice would otherwise cache -80, the
    // flying clamp, and landing would restore that.
    if (IsFlying == on) return;
    IsFlying = on;
    if (PlayerController* controller = playerController.Get()) controller->SetFlying(on);
    _ownVelocity = glm::vec3(0.f);
    SetCameraAngles(on);
}

void Flying::SetCameraAngles(bool on) {
    Game::CinemachineCameraController* camera = _cameraController.Get();
    if (!camera) return;
    if (on) {
        _cachedCamClampAngle = camera->BottomClamp();
        camera->SetBottomClamp(CameraBottomClampWhenFlying);
    } else {
        camera->SetBottomClamp(_cachedCamClampAngle);
    }
}

glm::vec3 Flying::Velocity() const {
    if (const engine::Rigidbody* rb = _rb.Get()) return rb->velocity();
    return _ownVelocity;
}

void Flying::SetVelocity(const glm::vec3& v) {
    if (engine::Rigidbody* rb = _rb.Get()) rb->SetVelocity(v);
    else _ownVelocity = v;
}

void Flying::FixedUpdate() {
    if (!IsFlying) return;
    const float dt = engine::Time::fixedDeltaTime();
    const engine::CharacterInputHandler* input = inputHandler.Get();
    const glm::vec2 m = input ? input->GetVector2(MovementAction) : glm::vec2(0.f);
    const engine::Camera* camera = _camera.Get();
    const glm::vec3 forward = camera ? camera->transform()->forward() : transform()->forward();

    glm::vec3 velocity = Velocity();
    // Thrust is added per step, not scaled by dt: with speed 1 and full input, ten steps from rest
    // reach the cap of 10. Without forward input a 0.02 s step removes 2 * 0.02 = 4% of the
    // velocity, and the clamp stops a long step from overshooting zero.
    if (std::abs(m.y) > 0.1f) velocity += forward * (m.y * speed);
    else velocity += (glm::vec3(0.f) - velocity) * std::clamp(stopDamping * dt, 0.f, 1.f);

    const glm::vec3 flat = glm::length(forward) > 0.00001f ? glm::normalize(forward) : glm::vec3(0, 0, 1);
    // Skipped when looking almost straight up or down, where world up gives no sideways axis to
    // build a rotation from. The vector keeps its vertical part, so the character pitches too.
    if (std::abs(glm::dot(flat, glm::vec3(0, 1, 0))) < 0.9999f) {
        const glm::quat look = glm::quatLookAt(-flat, glm::vec3(0, 1, 0));
        const glm::quat turned = glm::slerp(transform()->rotation(), look, std::clamp(rotationSpeed * dt, 0.f, 1.f));
        if (engine::Rigidbody* rb = _rb.Get()) rb->MoveRotation(turned);
        else transform()->SetRotation(turned);
    }
    if (glm::length(velocity) > maxSpeed) velocity = glm::normalize(velocity) * maxSpeed;
    SetVelocity(velocity);
    if (!_rb) transform()->Translate(velocity * dt);

    if (Game::CinemachineCameraController* controller = _cameraController.Get())
        controller->CameraRotation({m.x * dt * turnSpeed, 0.f});
}

}  // namespace Parkour
