#pragma once
// A rigid body: makes the colliders on its object and its children (up to a
// child with a body of its own) one dynamic body (moved by the simulation,
// its transform following it) or one kinematic body (moved by code, pushing
// dynamic bodies). Without colliders it still moves (a dynamic one falls). Settings take effect at once when the body
// is in the world and are kept for when it joins.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace detail {
struct PhysicsBody;
}

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Freezes per axis, as bits.
struct RigidbodyConstraints {
    enum : int {
        None = 0,
        FreezePositionX = 1 << 1,
        FreezePositionY = 1 << 2,
        FreezePositionZ = 1 << 3,
        FreezeRotationX = 1 << 4,
        FreezeRotationY = 1 << 5,
        FreezeRotationZ = 1 << 6,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePosition | FreezeRotation,
    };
};

class Rigidbody : public Behaviour {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    bool isKinematic() const { return kinematic_; }
    void SetIsKinematic(bool value);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value);
    float drag() const { return drag_; }
    void SetDrag(float value);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value);
    int constraints() const { return constraints_; }
    void SetConstraints(int value);

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& value);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& value);

    // Force: continuous, scaled by mass; Acceleration: continuous, not;
    // Impulse: at once, scaled by mass; VelocityChange: at once, not.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // Kinematic: moves there during the next step (pushing what is in the
    // way); dynamic: placed there before the next step.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);
    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void Push();

    float mass_ = 1.f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    int constraints_ = RigidbodyConstraints::None;
    glm::vec3 velocity_{0.f};
    glm::vec3 angularVelocity_{0.f};
    bool hasMove_ = false, hasRotate_ = false;
    glm::vec3 movePosition_{0.f};
    glm::quat moveRotation_{1.f, 0.f, 0.f, 0.f};
    PhysicsWorld* world_ = nullptr;
    detail::PhysicsBody* sim_ = nullptr;  // while bound
};

}  // namespace engine
