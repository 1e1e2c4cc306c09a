#pragma once
// The physics world of one engine: it keeps a simulation object for every
// enabled collider, steps in the engine's fixed step, and turns the touching
// pairs into contact events. Physics, Rigidbody and CharacterController talk
// to it; other code uses those. The simulation library stays in the .cpp files.
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Fwd.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class EngineCore;

// The shape of a query, placed at the query's origin.
struct QueryShape {
    enum class Kind { Ray, Sphere, Box, Capsule } kind = Kind::Ray;
    float radius = 0.f;
    glm::vec3 halfExtents{0.f};          // box
    glm::vec3 point1{0.f}, point2{0.f};  // capsule ends, relative to the origin
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(EngineCore& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the running engine, or null.
    static PhysicsWorld* Current();

    void Add(Collider& collider);
    // With `sendExits`, the collider's contacts get their exits now.
    void Remove(Collider& collider, bool sendExits);
    // Builds the colliders at and under `object` anew (same ids, so their
    // contacts go on): a body there came or went.
    void RebindObject(GameObject& object);
    // A body joins with a compound of the colliders it moves; leaving, it
    // leaves them static (or to a body further up).
    void Bind(Rigidbody& body);
    void Unbind(Rigidbody& body);
    // A body going without its OnDisable: the colliders going with it leave
    // quietly, the others stay as in Unbind.
    void Forget(Rigidbody& body);

    // Pushes transforms, steps `dt`, pulls dynamic bodies back into their
    // transforms, then dispatches the step's contacts; then the 2D step.
    void Step(float dt);
    void SyncTransforms();
    // A collider's settings changed (`pose`: its offset); the next sync pushes it.
    void ColliderChanged(Collider& collider, bool pose);
    std::size_t colliderCount() const;
    // The 2D contacts, stepped after the 3D step.
    Physics2DWorld& world2D() { return *world2D_; }

    // Every hit along the way, ordered by distance, into `out` (cleared).
    void Cast(const QueryShape& shape, const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
              int layerMask, bool hitTriggers, std::vector<RaycastHit>& out);
    // Every collider touching the shape at `origin`, ordered (see Physics.h).
    void Overlap(const QueryShape& shape, const glm::vec3& origin, int layerMask, bool hitTriggers,
                 std::vector<Collider*>& out);
    // Scratch buffers of the non-allocating queries.
    std::vector<RaycastHit>& hitScratch() { return hitScratch_; }
    std::vector<Collider*>& colliderScratch() { return colliderScratch_; }

    // Rigid body access while bound.
    void PushBody(Rigidbody& body);
    glm::vec3 BodyVelocity(const Rigidbody& body) const;
    glm::vec3 BodyAngularVelocity(const Rigidbody& body) const;
    void SetBodyVelocity(Rigidbody& body, const glm::vec3& v, bool angular);
    void ApplyForce(Rigidbody& body, const glm::vec3& force, ForceMode mode, bool torque);
    bool BodySleeping(const Rigidbody& body) const;
    void WakeBody(Rigidbody& body);

    int MoveCharacter(CharacterController& controller, const glm::vec3& motion);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<Physics2DWorld> world2D_;
    std::vector<RaycastHit> hitScratch_;
    std::vector<Collider*> colliderScratch_;
};

}  // namespace engine
