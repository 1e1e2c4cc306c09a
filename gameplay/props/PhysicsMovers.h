#pragma once
// Moving obstacles on rigid bodies: one that eases back and forth along an
// axis, and one that drives along waypoints and brakes to a stop at one of
// them for a while.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Fwd.h"
#include "engine/base/Task.h"
#include "engine/scene/GameObject.h"

namespace Parkour {

class PhysicsObjectMove : public engine::Behaviour {
public:
    engine::Handle<engine::Rigidbody> rb;
    glm::vec3 moveAxis{1.f, 0.f, 0.f};
    float moveDistance = 5.f;
    float moveTime = 2.f;
    bool movingForward = true;

    // The eased share of the way at `t` (0..1 of the move time).
    static float Ease(float t);

    void Start() override;
    void FixedUpdate() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    glm::vec3 startPos{0.f}, targetPos{0.f};
    float timer = 0.f;
};

class PhysicsMovementController : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::Transform>> waypoints;
    float speed = 5.f;
    float stoppingDistance = 0.5f;
    float brakingDistance = 2.f;
    float acceleration = 10.f;  // not read
    float rotationSpeed = 5.f;
    float stopDuration = 3.f;
    float brakeForce = 2.f;
    int stopPointIndex = 0;
    engine::Handle<engine::Rigidbody> rb;

    int CurrentWaypointIndex() const { return currentWaypointIndex; }
    bool IsStopping() const { return isStopping; }
    bool IsStopped() const { return isStopped; }

    void Start() override;
    void FixedUpdate() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Advance();
    engine::Task<> StopRoutine();
    int currentWaypointIndex = 0;
    bool isStopping = false;
    bool isStopped = false;
};

}  // namespace Parkour
