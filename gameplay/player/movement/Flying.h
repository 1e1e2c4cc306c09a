#pragma once
// Flying a vehicle: the vehicle's model shows on the character, the
// character controller lets go, and every physics step the body is pushed
// along the camera's view and turned with it.
#include <map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"

namespace Game {
class CinemachineCameraController;
}

namespace Parkour {

class PlayerController;

struct ModelData {
    int itemIdentifier = 0;  // the vehicle item's id
    engine::Handle<engine::GameObject> model;
};

class Flying : public engine::Behaviour {
public:
    static constexpr float CameraBottomClampWhenFlying = -80.f;
    static constexpr const char* MovementAction = "Movement";

    engine::Handle<engine::CharacterInputHandler> inputHandler;
    engine::Handle<Parkour::PlayerController> playerController;
    float rotationSpeed = 5.f;
    float speed = 1.f;
    float maxSpeed = 10.f;
    float stopDamping = 2.f;
    float turnSpeed = 60.f;
    std::vector<ModelData> vehicleModels;

    bool IsFlying = false;
    int VehicleId = 0;

    void EnableFlying(int vehicleId);
    void DisableFlying();
    void FlyEnabled(bool on);
    void SetCameraAngles(bool on);
    // The controller the camera clamp and turns go to (the game factory's by default).
    void SetCameraController(Game::CinemachineCameraController* controller);
    // Without a rigid body the flight moves the transform with a velocity of its own.
    glm::vec3 Velocity() const;
    engine::GameObject* CurrentModel() const { return _model.Get(); }

    void Start() override;
    void FixedUpdate() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void SetVelocity(const glm::vec3& v);
    std::map<int, engine::Handle<engine::GameObject>> _vehicleIdModels;
    engine::Handle<engine::Rigidbody> _rb;
    engine::Handle<engine::GameObject> _model;
    engine::Handle<Game::CinemachineCameraController> _cameraController;
    engine::Handle<engine::Camera> _camera;
    float _cachedCamClampAngle = 0.f;
    glm::vec3 _ownVelocity{0.f};
    bool _started = false;
};

}  // namespace Parkour
