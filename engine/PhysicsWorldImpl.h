#pragma once
// Inside of the physics world, shared by its .cpp files only: it brings in
// the simulation library.
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "engine/CharacterController.h"
#include "engine/PhysicsWorld.h"
#include "engine/Rigidbody.h"

namespace engine {

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

namespace detail {

enum class Role { Static, Kinematic, Dynamic, Character };

struct PhysicsEntry {
    Collider* collider = nullptr;  // valid while the entry exists
    Handle<Collider> handle;
    Rigidbody* body = nullptr;  // the rigid body moving it, if any
    Role role = Role::Static;
    std::uint32_t id = 0;   // order of joining
    std::size_t index = 0;  // in Impl::entries
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btStridingMeshInterface> meshInterface;
    std::shared_ptr<const MeshData> mesh;  // keeps the triangles alive
    std::unique_ptr<btMotionState> motion;
    std::unique_ptr<btCollisionObject> object;
    // What was last pushed or pulled, to notice code moving the object.
    glm::vec3 syncedPosition{0.f};
    glm::quat syncedRotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 syncedScale{1.f};
    std::array<float, 6> dims{};  // the shape's own sizes when built
    bool trigger = false;
    glm::vec3 velocityBeforeStep{0.f};
    glm::vec3 characterVelocity{0.f};

    btRigidBody* rigid() const { return body ? static_cast<btRigidBody*>(object.get()) : nullptr; }
    bool moving() const { return role != Role::Static; }
};

struct PairKey {
    std::uint64_t value;
    PairKey(std::uint32_t a, std::uint32_t b)
        : value(a < b ? (std::uint64_t(a) << 32 | b) : (std::uint64_t(b) << 32 | a)) {}
    bool operator==(const PairKey&) const = default;
};
struct PairKeyHash {
    std::size_t operator()(const PairKey& k) const { return std::hash<std::uint64_t>()(k.value); }
};

struct PairState {
    Handle<Collider> a, b;
    bool trigger = false;
    bool announced = false;  // its enter went out
};

struct ContactEvent {
    ContactPhase phase = ContactPhase::Enter;
    bool trigger = false;
    bool leaving = false;  // sent as a collider leaves the world
    PairKey key{0, 0};
    Handle<Collider> a, b;
    Collision forA, forB;  // collider and gameObject filled at dispatch
};

}  // namespace detail

struct PhysicsWorld::Impl {
    Engine* engine = nullptr;
    std::uint64_t fixedStepListener = 0;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btOverlapFilterCallback> filter;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::vector<std::unique_ptr<detail::PhysicsEntry>> entries;
    std::uint32_t nextId = 1;
    std::unordered_map<detail::PairKey, detail::PairState, detail::PairKeyHash> pairs;
    bool stepping = false;
    std::vector<detail::ContactEvent> events;  // of the last step
    std::vector<Handle<Collider>> pending;     // enabled, no shape yet
    std::vector<Handle<Rigidbody>> bodies;     // bound to this world

    // Reused by the queries.
    struct QueryHit {
        const btCollisionObject* object;
        float fraction;
        btVector3 point, normal;
    };
    std::vector<QueryHit> queryHits;
    btSphereShape querySphere{1.f};
    btBoxShape queryBox{btVector3(1, 1, 1)};
    btCapsuleShape queryCapsule{1.f, 2.f};
    btCollisionObject probe;
    btConvexShape* QueryShapeFor(const QueryShape& shape, btQuaternion& rotation);

    void BuildPending();

    void Gather();
    void Dispatch(std::vector<detail::ContactEvent>& events);

    detail::PhysicsEntry* Build(Collider& collider);
    void Destroy(detail::PhysicsEntry* entry);
    void BuildShape(detail::PhysicsEntry& e);
    void Push(detail::PhysicsEntry& e, bool force);
    void Pull(detail::PhysicsEntry& e);
    void ApplyBodySettings(detail::PhysicsEntry& e);
    // The pose the simulation object takes for the collider's transform.
    btTransform PoseOf(const detail::PhysicsEntry& e) const;
    static detail::PhysicsEntry* EntryOf(const btCollisionObject* o) {
        return o ? static_cast<detail::PhysicsEntry*>(o->getUserPointer()) : nullptr;
    }
    // Whether a query may report the entry.
    static bool Accepts(const detail::PhysicsEntry* e, int layerMask, bool hitTriggers);
};

}  // namespace engine
