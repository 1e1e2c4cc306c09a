#pragma once
// A character on the kinematic capsule (CharacterController on the same
// object): it keeps a velocity, falls along its down direction, walks on the
// ground and knows whether it stands on it. Each fixed step it asks its
// listeners (the state controller) for this step's intentions, then moves.
// Grounded and airborne states, teleports, a kinematic mode (code moves it,
// nothing else does) and a never-grounded mode for states that float.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Fwd.h"
#include "engine/base/Event.h"
#include "engine/scene/GameObject.h"

namespace engine {

class CharacterActor : public Behaviour {
public:
    CharacterActor() = default;
    CharacterActor(const CharacterActor& other);

    // Settings.
    float gravity = 9.81f;
    float maxFallSpeed = 50.f;
    // How far below the feet ForceGrounded looks for ground.
    float groundProbeDistance = 0.5f;
    // While set, the character's up follows constraintUpDirection, or the up
    // of upDirectionReference when that is set.
    bool constrainRotation = false;
    Handle<Transform> upDirectionReference;
    glm::vec3 constraintUpDirection{0.f, 1.f, 0.f};
    // Never grounded (a state that floats or is carried).
    bool alwaysNotGrounded = false;

    bool IsGrounded() const { return grounded_; }
    // Snaps down onto ground within groundProbeDistance; grounded when found.
    void ForceGrounded();
    // Leaves the ground (a jump): grounded is false until it lands again.
    void ForceNotGrounded() { grounded_ = false; }

    const glm::vec3& Velocity() const { return velocity_; }
    void SetVelocity(const glm::vec3& velocity) { velocity_ = velocity; }
    // The part of the velocity along the character's up.
    float VerticalVelocity() const { return glm::dot(velocity_, Up()); }
    void SetVerticalVelocity(float speed);
    // The part across the up direction.
    glm::vec3 PlanarVelocity() const { return velocity_ - Up() * VerticalVelocity(); }
    void SetPlanarVelocity(const glm::vec3& planar);

    glm::vec3 Up() const { return up_; }
    void SetUpDirection(const glm::vec3& up);

    bool IsKinematic() const { return kinematic_; }
    // Kinematic: the character stays where code puts it; the velocity is cleared.
    void SetKinematic(bool kinematic);

    // Puts the character there at once (no sweep), keeps the velocity.
    void Teleport(const glm::vec3& position);
    void Teleport(const glm::vec3& position, const glm::quat& rotation);

    // Raised at the start of each fixed step, before the move, with the step.
    Event<float>& preSimulation() { return preSimulation_; }
    // Raised after the move.
    Event<float>& postSimulation() { return postSimulation_; }
    // The capsule it moves with (null before Awake or without one).
    CharacterController* controller() const { return controller_; }

    void Awake() override;
    void FixedUpdate() override;
    // Advances by `dt` (the fixed step calls it; tests may too).
    void Simulate(float dt);

private:
    CharacterController* controller_ = nullptr;
    glm::vec3 velocity_{0.f};
    glm::vec3 up_{0.f, 1.f, 0.f};
    bool grounded_ = false;
    bool kinematic_ = false;
    Event<float> preSimulation_;
    Event<float> postSimulation_;
};

}  // namespace engine
