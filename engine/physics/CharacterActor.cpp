/*
 * Turns a stored velocity into one move per fixed step. Listeners of the first event set the
 * velocity, gravity or a small downward press is applied along up, and the controller sweeps the
 * result and reports what it touched. The grounded flag carries over between steps and picks press
 * or gravity in the next one.
 */
#include "engine/physics/CharacterActor.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"
#include "engine/physics/CharacterController.h"

namespace engine {
namespace {

constexpr float kEpsilon = 1e-6f;
// While grounded the character presses this fast into the ground, so the
// capsule keeps touching it on slopes and steps down.
constexpr float kGroundStickSpeed = 2.f;

// Zero, tiny or non-finite vectors give the fallback, so up_ keeps unit length, which the dot
// products that split the velocity rely on.
glm::vec3 NormalizedOr(const glm::vec3& v, const glm::vec3& fallback) {
    const float length = glm::length(v);
    return length > kEpsilon && std::isfinite(length) ? v / length : fallback;
}

}  // namespace

// Velocity, grounded state, controller and event listeners are not copied: a copy starts at rest
// and finds its own controller in Awake.
CharacterActor::CharacterActor(const CharacterActor& o)
    : Behaviour(o),
      gravity(o.gravity),
      maxFallSpeed(o.maxFallSpeed),
      groundProbeDistance(o.groundProbeDistance),
      constrainRotation(o.constrainRotation),
      upDirectionReference(o.upDirectionReference),
      constraintUpDirection(o.constraintUpDirection),
      alwaysNotGrounded(o.alwaysNotGrounded),
      up_(o.up_),
      kinematic_(o.kinematic_) {}

void CharacterActor::Awake() { controller_ = GetComponent<CharacterController>(); }

void CharacterActor::SetVerticalVelocity(float speed) { velocity_ = PlanarVelocity() + Up() * speed; }

void CharacterActor::SetPlanarVelocity(const glm::vec3& planar) {
    const glm::vec3 across = planar - Up() * glm::dot(planar, Up());
    velocity_ = across + Up() * VerticalVelocity();
}

void CharacterActor::SetUpDirection(const glm::vec3& up) { up_ = NormalizedOr(up, up_); }

void CharacterActor::SetKinematic(bool kinematic) {
    kinematic_ = kinematic;
    if (kinematic) {
        velocity_ = glm::vec3(0.f);
        grounded_ = false;
    }
}

void CharacterActor::Teleport(const glm::vec3& position) {
    transform()->SetPosition(position);
    grounded_ = false;
}

void CharacterActor::Teleport(const glm::vec3& position, const glm::quat& rotation) {
    transform()->SetPositionAndRotation(position, rotation);
    grounded_ = false;
}

void CharacterActor::ForceGrounded() {
    if (alwaysNotGrounded || kinematic_) return;
    if (controller_ && controller_->enabled()) {
        controller_->Move(-Up() * std::max(groundProbeDistance, 0.f));
        grounded_ = controller_->isGrounded();
    } else {
        grounded_ = true;
    }
    if (grounded_ && VerticalVelocity() < 0.f) SetVerticalVelocity(0.f);
}

void CharacterActor::FixedUpdate() { Simulate(Time::fixedDeltaTime()); }

void CharacterActor::Simulate(float dt) {
    if (constrainRotation) {
        const Transform* reference = upDirectionReference.Get();
        SetUpDirection(reference ? reference->up() : constraintUpDirection);
    }
    // Raised before kinematic_ and the velocity are read, so what a listener changes counts in
    // this same step.
    preSimulation_.Raise(dt);
    if (kinematic_ || dt <= 0.f) {
        postSimulation_.Raise(dt);
        return;
    }
    float vertical = VerticalVelocity();
    // A rising character takes the gravity branch even while grounded, so the press never cancels
    // a jump. With dt 0.02 and gravity 9.81, a vertical speed of 8 becomes 7.8038, while a
    // grounded one at 0 becomes -2 and moves 0.04 down.
    if (grounded_ && vertical <= 0.f) vertical = -kGroundStickSpeed;
    else vertical = std::max(vertical - gravity * dt, -maxFallSpeed);
    SetVerticalVelocity(vertical);

    const glm::vec3 motion = velocity_ * dt;
    if (controller_ && controller_->enabled()) {
        const int flags = controller_->Move(motion);
        grounded_ = (flags & CollisionFlags::Below) != 0;
        if ((flags & CollisionFlags::Above) != 0 && VerticalVelocity() > 0.f) SetVerticalVelocity(0.f);
    } else {
        transform()->SetPosition(transform()->position() + motion);
        grounded_ = false;
    }
    if (alwaysNotGrounded) grounded_ = false;
    // Takes the press or landing speed out again, so listeners after the move read a vertical
    // speed of 0 on the ground.
    if (grounded_ && VerticalVelocity() < 0.f) SetVerticalVelocity(0.f);
    postSimulation_.Raise(dt);
}

}  // namespace engine
