#pragma once
// A kinematic character: a capsule (height, radius, center) moved by code with
// Move(delta), which slides along walls, climbs steps up to stepOffset and
// slopes up to slopeLimit, keeps skinWidth from what it touches, and reports
// where it touched (collision flags, isGrounded, the hit event). Gravity and
// jumping are the caller's: add them to the delta. The capsule takes part in
// triggers like a rigid body; it gets no collision callbacks.
#include <glm/vec3.hpp>

#include "engine/Fwd.h"
#include "engine/base/Event.h"
#include "engine/physics/Colliders.h"

namespace engine {

struct CollisionFlags {
    enum : int { None = 0, Sides = 1, Above = 2, Below = 4 };
};

struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};
    glm::vec3 moveDirection{0.f};
    float moveLength = 0.f;
    GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
};

class CharacterController : public Collider {
public:
    CharacterController() = default;
    CharacterController(const CharacterController& other);

    float height() const { return height_; }
    void SetHeight(float value) {
        height_ = value;
        ShapeChanged();
    }
    float radius() const { return radius_; }
    void SetRadius(float value) {
        radius_ = value;
        ShapeChanged();
    }
    float slopeLimit = 45.f;  // degrees
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;
    float minMoveDistance = 0.001f;

    Shape shape() const override { return Shape::Character; }

    // Moves by `motion` (world space); returns the collision flags of the
    // move. Outside a physics world the object simply moves.
    int Move(const glm::vec3& motion);
    bool isGrounded() const { return (flags_ & CollisionFlags::Below) != 0; }
    int collisionFlags() const { return flags_; }
    // The speed of the last move.
    const glm::vec3& velocity() const { return velocity_; }

    // Raised during Move for every collider the capsule runs into.
    Event<const ControllerColliderHit&>& hit() { return hit_; }

private:
    friend class PhysicsWorld;
    float height_ = 2.f;
    float radius_ = 0.5f;
    int flags_ = CollisionFlags::None;
    glm::vec3 velocity_{0.f};
    Event<const ControllerColliderHit&> hit_;
};

}  // namespace engine
