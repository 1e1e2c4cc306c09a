// The simulation objects of the colliders and bodies: building their shapes,
// pushing the scene's poses and settings into them and pulling the results back.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/app/EngineCore.h"
#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

namespace {

// The larger magnitude of the two; signs are dropped, so a mirrored scale still gives a positive
// size.
float ScaleMaxAbs(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

// Reduces a collider's shape settings and scale to six numbers, with unused slots at zero.
// BuildShape makes the shape from them and Push compares them with the stored ones to notice a
// change, so a setting that affects the size has to show up here. A sphere of radius 0.5 under
// scale (1,-3,2) gives 1.5 in the first slot.
std::array<float, 6> ShapeDimsOf(const Collider& c, const glm::vec3& scale) {
    switch (c.shape()) {
        case Collider::Shape::Box: {
            const auto& b = static_cast<const BoxCollider&>(c);
            const glm::vec3& size = b.size();
            return {std::abs(size.x * scale.x), std::abs(size.y * scale.y), std::abs(size.z * scale.z), 0, 0, 0};
        }
        case Collider::Shape::Sphere: {
            const float s = ScaleMaxAbs(ScaleMaxAbs(scale.x, scale.y), scale.z);
            return {static_cast<const SphereCollider&>(c).radius() * s, 0, 0, 0, 0, 0};
        }
        case Collider::Shape::Capsule: {
            const auto& k = static_cast<const CapsuleCollider&>(c);
            const int axis = std::clamp(k.direction(), 0, 2);
            const float along = std::abs(scale[axis]);
            // The two axes other than the capsule's own: for axis 1 these are 2 and 0. The radius
            // follows the larger of their scales, the height only the scale along the axis.
            const float across = ScaleMaxAbs(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            return {k.radius() * across, k.height() * along, float(axis), 0, 0, 0};
        }
        case Collider::Shape::Character: {
            const auto& k = static_cast<const CharacterController&>(c);
            // A character ignores the object's scale and stands along axis 1, y.
            return {k.radius(), k.height(), 1, 0, 0, 0};
        }
        // The signed scale itself, which BuildShape applies to the unscaled triangles as local
        // scaling.
        case Collider::Shape::Mesh: return {scale.x, scale.y, scale.z, 0, 0, 0};
        case Collider::Shape::None: break;
    }
    return {};
}

bool PoseNear(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec3(1e-6f)));
}
// The dot product's magnitude is compared because q and -q are the same rotation.
bool PoseNear(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) >= 1.f - 1e-7f; }

}  // namespace

// Creates the simulation entry of a collider, either as a part of the body above it or with a
// collision object of its own. Returns null if there is no game object or no shape; neither the
// collider nor `entries` has been touched by then. A nonzero id is kept, which lets a collider
// built again hold its place in the id order; zero takes the next number.
detail::PhysicsEntry* PhysicsWorld::Impl::Build(Collider& collider, std::uint32_t id) {
    GameObject* go = collider.gameObject();
    if (!go) return nullptr;
    auto owned = std::make_unique<detail::PhysicsEntry>();
    detail::PhysicsEntry& e = *owned;
    e.collider = &collider;
    e.transform = go->transform();
    e.handle = &collider;
    e.id = id ? id : nextId++;
    // Matches the slot that push_back fills below; Destroy relies on it to find the entry without
    // a search.
    e.index = entries.size();
    e.trigger = collider.isTrigger();
    detail::PhysicsBody* body = nullptr;
    if (collider.shape() == Collider::Shape::Character) {
        e.role = detail::Role::Character;
    } else if (Rigidbody* rb = BodyAbove(*go)) {
        e.attached = rb;
        body = rb->sim_;
        // Mesh and trigger colliders do not join the body's compound. They get a kinematic object
        // of their own, while `attached` still names the body for contact events.
        if (collider.shape() == Collider::Shape::Mesh || e.trigger) {
            if (collider.shape() == Collider::Shape::Mesh && !body->kinematic)
                Log::Warning("A mesh collider cannot be simulated; '" + go->name() +
                             "' moves it as a kinematic follower");
            e.role = detail::Role::Kinematic;
            body = nullptr;  // a follower with its own object
        } else {
            e.role = body->kinematic ? detail::Role::Kinematic : detail::Role::Dynamic;
        }
    }
    BuildShape(e);
    if (!e.shape) return nullptr;
    // The entry lives on the heap behind a unique_ptr, so this address stays valid while `entries`
    // grows or is reordered.
    e.shape->setUserPointer(&e);
    e.syncedPosition = go->transform()->position();
    e.syncedRotation = go->transform()->rotation();
    e.syncedScale = go->transform()->lossyScale();
    collider.entry_ = &e;
    collider.world_ = engine ? engine->Find<PhysicsWorld>() : nullptr;
    entries.push_back(std::move(owned));
    Watch(e);
    MarkChanged(e);
    // A part has no collision object; it meets the world through its body's, so the setup below is
    // skipped.
    if (body) {
        AddPart(*body, e);
        return &e;
    }
    e.object = std::make_unique<btCollisionObject>();
    e.object->setCollisionShape(e.shape.get());
    e.object->setWorldTransform(PoseOf(e));
    int flags = e.object->getCollisionFlags();
    if (e.role == detail::Role::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (e.role == detail::Role::Kinematic || e.role == detail::Role::Character) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // Moved by the scene rather than by forces, these would otherwise fall asleep and stop
        // being treated as active.
        e.object->setActivationState(DISABLE_DEACTIVATION);
    }
    // Contacts of a trigger are still detected and reach Gather, but the solver does not push on
    // them.
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.object->setCollisionFlags(flags);
    e.object->setUserIndex(detail::kEntryObject);
    e.object->setUserPointer(&e);
    // Group 1 with a mask of all bits lets the broadphase pair this object with the others in
    // group 1; layers are judged apart from this, as Gather does with LayersMeet.
    world->addCollisionObject(e.object.get(), 1, -1);
    return &e;
}

void PhysicsWorld::Impl::AddPart(detail::PhysicsBody& b, detail::PhysicsEntry& e) {
    // Set before PoseOf is called, which returns a pose relative to the body only once the entry
    // has a host. The child index is the current part count because `parts` and the compound's
    // children grow in step.
    e.host = &b;
    e.childIndex = int(b.parts.size());
    b.parts.push_back(&e);
    b.compound->addChildShape(PoseOf(e), e.shape.get());
    // The inertia depends on the compound's children, so it is worked out again whenever a part
    // comes or goes.
    ApplyBodySettings(b);
    // Drops the cached collision data of the body's pairs, which was made for the previous set of
    // children.
    world->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(b.object->getBroadphaseHandle(),
                                                                           &dispatcher);
    world->updateSingleAabb(b.object.get());
}

void PhysicsWorld::Impl::RemovePart(detail::PhysicsEntry& e) {
    detail::PhysicsBody& b = *e.host;
    const std::size_t i = std::size_t(e.childIndex);
    // The compound moves its last child into the gap; so do we.
    b.compound->removeChildShapeByIndex(e.childIndex);
    // With parts [A, B, C], removing A moves C into slot 0 and leaves [C, B], with C's index now
    // 0. If the removed part is the last one, it is written over itself and its index is reset
    // below.
    b.parts[i] = b.parts.back();
    b.parts[i]->childIndex = int(i);
    b.parts.pop_back();
    e.host = nullptr;
    e.childIndex = -1;
    ApplyBodySettings(b);
    world->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(b.object->getBroadphaseHandle(),
                                                                           &dispatcher);
    world->updateSingleAabb(b.object.get());
}

// Unlinks the entry from the watch and change queues, the simulation and the collider, and only
// then frees it. The order matters, since all of these hold pointers to it.
void PhysicsWorld::Impl::Destroy(detail::PhysicsEntry* entry) {
    Unwatch(*entry);
    Unqueue(*entry);
    if (entry->host) RemovePart(*entry);
    else world->removeCollisionObject(entry->object.get());
    entry->collider->entry_ = nullptr;
    entry->collider->world_ = nullptr;
    const std::size_t index = entry->index;
    // The last entry fills the gap, so removal takes constant time but changes the order: of five
    // entries, removing index 1 puts entry 4 there. The move assignment already frees the removed
    // entry; for the last entry pop_back does it.
    if (index + 1 != entries.size()) {
        entries[index] = std::move(entries.back());
        entries[index]->index = index;
    }
    entries.pop_back();
}

// Measures the collider and makes its Bullet shape; `e.shape` ends up null for Shape::None. The
// caller has to set the shape's user pointer and hand the shape to an object.
void PhysicsWorld::Impl::BuildShape(detail::PhysicsEntry& e) {
    const Collider& c = *e.collider;
    const glm::vec3 scale = c.transform()->lossyScale();
    e.dims = ShapeDimsOf(c, scale);
    const auto& d = e.dims;
    e.meshInterface.reset();
    e.mesh.reset();
    switch (c.shape()) {
        // Bullet boxes take half extents, so a size of 2 becomes 1.
        case Collider::Shape::Box: e.shape = std::make_unique<btBoxShape>(btVector3(d[0], d[1], d[2]) * 0.5f); break;
        case Collider::Shape::Sphere: e.shape = std::make_unique<btSphereShape>(std::max(d[0], 0.f)); break;
        case Collider::Shape::Capsule:
        case Collider::Shape::Character: {
            const float r = std::max(d[0], 1e-4f);
            // Bullet wants the length between the cap centres. Height 2 with radius 0.5 leaves 1;
            // height 0.5 with the same radius would give -0.5, so it is held at 0 and the capsule
            // becomes a sphere.
            const float cylinder = std::max(d[1] - 2.f * r, 0.f);
            const int axis = int(d[2]);
            if (axis == 0) e.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (axis == 2) e.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            else e.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            break;
        }
        case Collider::Shape::Mesh: {
            const auto& mc = static_cast<const MeshCollider&>(c);
            // Bullet reads the indices and vertices in place instead of copying them, so the entry
            // keeps the mesh for as long as the shape uses it.
            e.mesh = mc.mesh();
            btIndexedMesh part;
            part.m_numTriangles = int(e.mesh->triangleCount());
            part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(e.mesh->triangles.data());
            // One step per triangle of three 32-bit indices, 12 bytes.
            part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
            part.m_numVertices = int(e.mesh->vertices.size());
            part.m_vertexBase = reinterpret_cast<const unsigned char*>(e.mesh->vertices.data());
            part.m_vertexStride = sizeof(glm::vec3);
            part.m_indexType = PHY_INTEGER;
            part.m_vertexType = PHY_FLOAT;
            auto array = std::make_unique<btTriangleIndexVertexArray>();
            array->addIndexedMesh(part, PHY_INTEGER);
            auto shape = std::make_unique<btBvhTriangleMeshShape>(array.get(), true);
            shape->setLocalScaling(btVector3(d[0], d[1], d[2]));
            // The shape points at this array without owning it; moving the unique_ptr leaves the
            // array at the same address.
            e.meshInterface = std::move(array);
            e.shape = std::move(shape);
            break;
        }
        case Collider::Shape::None: e.shape.reset(); break;
    }
}

// Computes the pose from the scene's transforms: in world space for an entry with its own object,
// in the body's space for a part. With position (5,0,0), no rotation, scale 2 and centre (0,1,0)
// the result is (5,2,0), or (5,1,0) for a character, whose centre is not scaled. Under a body at
// (5,0,0) the first becomes (0,2,0).
btTransform PhysicsWorld::Impl::PoseOf(const detail::PhysicsEntry& e) const {
    const Transform* t = e.collider->transform();
    const glm::quat rotation = t->rotation();
    const glm::vec3 offset =
        e.role == detail::Role::Character ? e.collider->center() : e.collider->center() * t->lossyScale();
    const btTransform world(ToBt(rotation), ToBt(t->position() + rotation * offset));
    if (!e.host) return world;
    const Transform* bt = e.host->rb->transform();
    return btTransform(ToBt(bt->rotation()), ToBt(bt->position())).inverseTimes(world);
}

// Takes the pose from the simulation rather than the scene, so it gives where Bullet has the
// collider right now.
btTransform PhysicsWorld::Impl::WorldPoseOf(const detail::PhysicsEntry& e) {
    if (!e.host) return e.object->getWorldTransform();
    return e.host->object->getWorldTransform() * e.host->compound->getChildTransform(e.childIndex);
}

void PhysicsWorld::Impl::PushBody(detail::PhysicsBody& b, bool force) {
    const Transform* t = b.rb->transform();
    const glm::vec3 position = t->position();
    const glm::quat rotation = t->rotation();
    // An exact comparison works because Pull stores the values as the transform returns them: a
    // pose that came from the simulation is not pushed back and does not wake the body.
    if (!force && position == b.syncedPosition && rotation == b.syncedRotation) return;
    b.syncedPosition = position;
    b.syncedRotation = rotation;
    const btTransform pose(ToBt(rotation), ToBt(position));
    btRigidBody* rb = b.object.get();
    rb->setWorldTransform(pose);
    // The interpolation pose and the motion state move along too, or the body would be shown
    // blending from where it was before.
    rb->setInterpolationWorldTransform(pose);
    b.motion->setWorldTransform(pose);
    rb->activate(true);
    world->updateSingleAabb(rb);
}

void PhysicsWorld::Impl::Push(detail::PhysicsEntry& e, bool force) {
    const Transform* t = e.transform;
    // Queries sync often and most colliders stay put: one whose transform
    // did not move since it was last synced, with its collider as built,
    // has nothing to push.
    const unsigned long long version = t->worldVersion();
    // A changed centre alters neither the measured sizes nor the transform's version, so it needs
    // its own flag to get past the early return.
    if (e.centerChanged) {
        e.centerChanged = false;
        force = true;
    }
    // Measuring with the last synced scale finds edits of the collider's own sizes; a change of
    // scale shows up in the version instead.
    if (!force && version == e.syncedWorldVersion && e.collider->isTrigger() == e.trigger &&
        ShapeDimsOf(*e.collider, e.syncedScale) == e.dims)
        return;
    const glm::vec3 position = t->position();
    const glm::quat rotation = t->rotation();
    const glm::vec3 scale = t->lossyScale();
    if (e.collider->isTrigger() != e.trigger) {
        // A body's part turning trigger becomes a follower, and back.
        if (e.attached) {
            // The entry stays as it is until the queued collider is built again. Nothing is marked
            // as synced here, so the difference remains visible.
            rebuild.emplace_back(e.collider);
            return;
        }
        e.trigger = e.collider->isTrigger();
        int flags = e.object->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
        e.object->setCollisionFlags(e.trigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE : flags);
    }
    if (ShapeDimsOf(*e.collider, scale) != e.dims) {
        if (e.host) {
            // A part takes its new shape in a fresh child.
            rebuild.emplace_back(e.collider);
            return;
        }
        // A new size: a new shape in the same object.
        std::unique_ptr<btCollisionShape> old = std::move(e.shape);
        // The old shape and its mesh interface stay alive until the end of this block, because the
        // object points at the shape until setCollisionShape replaces it.
        std::unique_ptr<btStridingMeshInterface> oldMesh = std::move(e.meshInterface);
        BuildShape(e);
        if (!e.shape) {
            e.shape = std::move(old);
            e.meshInterface = std::move(oldMesh);
        } else {
            e.shape->setUserPointer(&e);
            e.object->setCollisionShape(e.shape.get());
            // Cached pair data was made for the old shape and must not be used with the new one.
            world->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(e.object->getBroadphaseHandle(),
                                                                                   &dispatcher);
        }
        force = true;
    }
    if (!force && position == e.syncedPosition && rotation == e.syncedRotation && scale == e.syncedScale) {
        // The version moved but the pose did not; storing it lets the next call leave at the cheap
        // test above.
        e.syncedWorldVersion = version;
        return;
    }
    e.syncedPosition = position;
    e.syncedRotation = rotation;
    e.syncedScale = scale;
    e.syncedWorldVersion = version;
    const btTransform pose = PoseOf(e);
    if (e.host) {
        // Moved with its body (the usual case) it keeps its place in it.
        const btTransform& was = e.host->compound->getChildTransform(e.childIndex);
        // The relative pose is computed from two world poses and carries rounding noise, hence the
        // tolerance. Leaving here matters: the lines below would wake the body whenever it moved.
        if (!force && PoseNear(ToGlm(was.getOrigin()), ToGlm(pose.getOrigin())) &&
            PoseNear(ToGlm(was.getRotation()), ToGlm(pose.getRotation())))
            return;
        e.host->compound->updateChildTransform(e.childIndex, pose, true);
        e.host->object->activate(true);
        world->updateSingleAabb(e.host->object.get());
        return;
    }
    e.object->setWorldTransform(pose);
    world->updateSingleAabb(e.object.get());
}

// Writes the simulated pose into the scene. The rotation is normalized first, and the synced
// values are read back from the transform, since passing through a parent may round them and
// PushBody compares exactly.
void PhysicsWorld::Impl::Pull(detail::PhysicsBody& b) {
    Transform* t = b.rb->transform();
    const btTransform& pose = b.object->getWorldTransform();
    const glm::quat rotation = glm::normalize(ToGlm(pose.getRotation()));
    t->SetPositionAndRotation(ToGlm(pose.getOrigin()), rotation);
    b.syncedPosition = t->position();
    b.syncedRotation = t->rotation();
}

// Copies the Rigidbody's settings into the Bullet body; may be called before that body exists, and
// does nothing then. AddPart and RemovePart call it too, as mass and inertia are set together.
void PhysicsWorld::Impl::ApplyBodySettings(detail::PhysicsBody& pb) {
    btRigidBody* rb = pb.object.get();
    if (!rb) return;
    Rigidbody& b = *pb.rb;
    if (!pb.kinematic) {
        const float mass = std::max(b.mass(), 1e-4f);
        btVector3 inertia(0, 0, 0);
        // Without children there is no volume to measure, so the inertia stays zero, which Bullet
        // takes as no turning under torque.
        if (pb.compound->getNumChildShapes() > 0) pb.compound->calculateLocalInertia(mass, inertia);
        rb->setMassProps(mass, inertia);
        rb->updateInertiaTensor();
    }
    int flags = rb->getFlags();
    if (b.useGravity()) {
        // The disable flag keeps the world from handing its own gravity to the body, so it has to
        // be cleared or set along with the gravity value.
        rb->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        rb->setGravity(world->getGravity());
    } else {
        rb->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        rb->setGravity(btVector3(0, 0, 0));
    }
    // Bullet's damping is a fraction from 0 to 1, so a drag of 3 acts as 1.
    rb->setDamping(std::clamp(b.drag(), 0.f, 1.f), std::clamp(b.angularDrag(), 0.f, 1.f));
    const int c = b.constraints();
    // A factor of 0 cancels motion along that axis: freezing only Y gives (1, 0, 1).
    rb->setLinearFactor(btVector3(c & RigidbodyConstraints::FreezePositionX ? 0 : 1,
                                  c & RigidbodyConstraints::FreezePositionY ? 0 : 1,
                                  c & RigidbodyConstraints::FreezePositionZ ? 0 : 1));
    rb->setAngularFactor(btVector3(c & RigidbodyConstraints::FreezeRotationX ? 0 : 1,
                                   c & RigidbodyConstraints::FreezeRotationY ? 0 : 1,
                                   c & RigidbodyConstraints::FreezeRotationZ ? 0 : 1));
    // A sleeping body would not react to the new settings until something else woke it.
    rb->activate(true);
}

}  // namespace engine
