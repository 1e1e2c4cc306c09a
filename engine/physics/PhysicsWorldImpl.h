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

#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

namespace detail {

enum class Role { Static, Kinematic, Dynamic, Character };

struct PhysicsBody;
struct TransformWatch;

// One collider in the world. A collider that a rigid body moves is either a
// part of the body's compound (solid convex shapes) or a follower with its
// own object placed after the body (triggers and meshes, which the compound
// cannot carry: contact response and child lookup are per object there).
struct PhysicsEntry {
    Collider* collider = nullptr;          // valid while the entry exists
    const Transform* transform = nullptr;  // the collider's
    Handle<Collider> handle;
    Rigidbody* attached = nullptr;  // the rigid body moving it, if any
    PhysicsBody* host = nullptr;    // the body whose compound holds it (a part)
    int childIndex = -1;            // in the host's compound
    Role role = Role::Static;
    std::uint32_t id = 0;   // order of joining
    std::size_t index = 0;  // in Impl::entries
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btStridingMeshInterface> meshInterface;
    std::shared_ptr<const MeshData> mesh;       // keeps the triangles alive
    std::unique_ptr<btCollisionObject> object;  // not for parts
    // What was last pushed, to notice code moving the object.
    glm::vec3 syncedPosition{0.f};
    glm::quat syncedRotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 syncedScale{1.f};
    // The transform's world version the synced pose was read at.
    unsigned long long syncedWorldVersion = ~0ull;
    std::array<float, 6> dims{};  // the shape's own sizes when built
    bool trigger = false;
    glm::vec3 characterVelocity{0.f};
    // Hears of its transform's moves; null when another watcher holds the
    // transform (then `unwatched`: every sync visits it) or the transform went.
    TransformWatch* watch = nullptr;
    bool unwatched = false;
    bool queued = false;         // in Impl::changed, for the next sync
    bool centerChanged = false;  // the collider's offset was set since

    bool moving() const { return role != Role::Static; }
    bool part() const { return host != nullptr; }
};

// The simulation body of a bound Rigidbody: a compound of its parts, posed
// at the Rigidbody's transform.
struct PhysicsBody {
    Rigidbody* rb = nullptr;
    bool kinematic = false;
    std::size_t index = 0;  // in Impl::simBodies
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btMotionState> motion;
    std::unique_ptr<btRigidBody> object;
    std::vector<PhysicsEntry*> parts;  // by child index
    glm::vec3 syncedPosition{0.f};
    glm::quat syncedRotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 velocityBeforeStep{0.f};
};

// The colliders on one transform, told of its moves so a sync visits only
// them. Owned by the world's Impl, as long as an entry is on the transform.
struct TransformWatch final : TransformWatcher {
    PhysicsWorld::Impl* impl = nullptr;
    Transform* transform = nullptr;
    std::vector<PhysicsEntry*> entries;
    std::size_t index = 0;  // in Impl::watches
    void WorldChanged(Transform& t) override;
    void TransformGone(Transform& t) override;
};

// Simulation objects tell what they are by their user index.
constexpr int kEntryObject = 1;
constexpr int kBodyObject = 2;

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
    Handle<Rigidbody> bodyA, bodyB;  // the bodies moving them, told too
    bool trigger = false;
    bool announced = false;  // its enter went out
};

struct ContactEvent {
    ContactPhase phase = ContactPhase::Enter;
    bool trigger = false;
    bool leaving = false;  // sent as a collider leaves the world
    PairKey key{0, 0};
    Handle<Collider> a, b;
    Handle<Rigidbody> bodyA, bodyB;
    Collision forA, forB;  // collider and gameObject filled at dispatch
};

// The layer matrix lets the two colliders' layers meet.
bool LayersMeet(const PhysicsEntry& a, const PhysicsEntry& b);
// Colliders of one object, or moved by one body, never meet.
bool Together(const PhysicsEntry& a, const PhysicsEntry& b);

}  // namespace detail

struct PhysicsWorld::Impl {
    EngineCore* engine = nullptr;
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
    std::vector<detail::ContactEvent> events;                     // of the last step
    std::vector<Handle<Collider>> pending;                        // enabled, no shape yet
    std::vector<std::unique_ptr<detail::PhysicsBody>> simBodies;  // of the bound rigid bodies
    std::vector<Handle<Collider>> rebuild;                        // to build anew at the next sync
    // The entries a sync visits: those whose transform or settings changed
    // since they were last pushed, and the unwatched ones.
    std::vector<detail::PhysicsEntry*> changed;
    std::vector<detail::PhysicsEntry*> changedScratch;
    std::vector<std::unique_ptr<detail::TransformWatch>> watches;

    // Reused by the queries.
    struct QueryHit {
        const detail::PhysicsEntry* entry;
        float fraction;
        btVector3 point, normal;
    };
    std::vector<QueryHit> queryHits;
    btSphereShape querySphere{1.f};
    btBoxShape queryBox{btVector3(1, 1, 1)};
    btCapsuleShape queryCapsule{1.f, 2.f};
    btCollisionObject probe;
    // What a character's move may run into, gathered once per move (see
    // CharacterController.cpp); reused, as moves come one at a time.
    std::vector<btBroadphaseProxy*> characterNearby;
    btConvexShape* QueryShapeFor(const QueryShape& shape, btQuaternion& rotation);

    void BuildPending();
    void MarkChanged(detail::PhysicsEntry& e) {
        if (e.queued) return;
        e.queued = true;
        changed.push_back(&e);
    }
    void Unqueue(detail::PhysicsEntry& e);
    // Pushes the changed entries in joining-list order (as a visit of every
    // entry would, so the simulation sees the same calls in the same order).
    void PushChanged();
    void Watch(detail::PhysicsEntry& e);
    void Unwatch(detail::PhysicsEntry& e);
    void DropWatch(detail::TransformWatch& w);

    void Gather();
    void Dispatch(std::vector<detail::ContactEvent>& events);

    // `id` 0 takes the next one; a rebuild keeps the old one, so its
    // contacts go on.
    detail::PhysicsEntry* Build(Collider& collider, std::uint32_t id = 0);
    void Destroy(detail::PhysicsEntry* entry);
    // Builds the colliders anew (same ids), as their bodies changed.
    void RebuildColliders(const std::vector<Collider*>& colliders);
    void FlushRebuilds();
    void BuildShape(detail::PhysicsEntry& e);
    void Push(detail::PhysicsEntry& e, bool force);
    void PushBody(detail::PhysicsBody& b, bool force);
    void Pull(detail::PhysicsBody& b);
    void ApplyBodySettings(detail::PhysicsBody& b);
    void MakeRigidBody(detail::PhysicsBody& b);
    void AddPart(detail::PhysicsBody& b, detail::PhysicsEntry& e);
    void RemovePart(detail::PhysicsEntry& e);
    // The pose the simulation object takes for the collider's transform; for
    // a part, its pose in its body.
    btTransform PoseOf(const detail::PhysicsEntry& e) const;
    // The collider's pose in the world as the simulation has it.
    static btTransform WorldPoseOf(const detail::PhysicsEntry& e);
    static btCollisionObject* ObjectOf(const detail::PhysicsEntry& e) {
        return e.host ? e.host->object.get() : e.object.get();
    }
    // The entry of a simulation object: a standalone collider, or the part
    // `child` of a body (null when the child is unknown).
    static detail::PhysicsEntry* EntryOf(const btCollisionObject* o, int child = -1) {
        if (!o) return nullptr;
        if (o->getUserIndex() == detail::kEntryObject) return static_cast<detail::PhysicsEntry*>(o->getUserPointer());
        if (o->getUserIndex() != detail::kBodyObject) return nullptr;
        const auto* b = static_cast<const detail::PhysicsBody*>(o->getUserPointer());
        return child >= 0 && std::size_t(child) < b->parts.size() ? b->parts[std::size_t(child)] : nullptr;
    }
    static glm::vec3 VelocityOf(const detail::PhysicsEntry& e);
    // The nearest bound, enabled rigid body at or above the object.
    static Rigidbody* BodyAbove(GameObject& go);
    static detail::PhysicsBody* BodyOf(const btCollisionObject* o) {
        return o && o->getUserIndex() == detail::kBodyObject ? static_cast<detail::PhysicsBody*>(o->getUserPointer())
                                                             : nullptr;
    }
    // Whether a query may report the entry.
    static bool Accepts(const detail::PhysicsEntry* e, int layerMask, bool hitTriggers);
};

}  // namespace engine
