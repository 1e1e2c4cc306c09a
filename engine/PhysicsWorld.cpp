/*
 * Mirrors enabled colliders into a Bullet world, steps it, and turns its contacts into enter, stay
 * and exit messages. Each built collider has one entry with its Bullet shape and object; entry,
 * collider and body point at each other, and those links are made and cut together with the entry.
 * A step copies transforms in, simulates, copies dynamic bodies back out, and compares the
 * touching pairs with the previous ones. Messages go out last, because their receivers may add,
 * remove or disable colliders.
 */
#include "engine/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Manifold points closer than this count as touching.
constexpr float kTouchDistance = 0.01f;

float MaxAbs(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

// Boils a collider and its scale down to six numbers. BuildShape builds from them, and Push
// compares them to notice a change of size. The meaning of a slot depends on the shape: three side
// lengths for a box; radius, height and axis for a capsule.
std::array<float, 6> DimsOf(const Collider& c, const glm::vec3& scale) {
    switch (c.shape()) {
        case Collider::Shape::Box: {
            const auto& b = static_cast<const BoxCollider&>(c);
            return {std::abs(b.size.x * scale.x), std::abs(b.size.y * scale.y), std::abs(b.size.z * scale.z), 0, 0, 0};
        }
        case Collider::Shape::Sphere: {
            // A sphere cannot be stretched, so the largest axis scale wins: radius 0.5 under scale
            // (1, 3, 2) becomes 1.5.
            const float s = MaxAbs(MaxAbs(scale.x, scale.y), scale.z);
            return {static_cast<const SphereCollider&>(c).radius * s, 0, 0, 0, 0, 0};
        }
        case Collider::Shape::Capsule: {
            const auto& k = static_cast<const CapsuleCollider&>(c);
            const int axis = std::clamp(k.direction, 0, 2);
            const float along = std::abs(scale[axis]);
            // The modulo picks the two axes across the capsule. Radius 0.5 and height 2 along Y
            // under scale (2, 3, 1) give radius 1 and height 6.
            const float across = MaxAbs(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            return {k.radius * across, k.height * along, float(axis), 0, 0, 0};
        }
        case Collider::Shape::Character: {
            const auto& k = static_cast<const CharacterController&>(c);
            // A character keeps its radius and height whatever the object's scale; PoseOf leaves
            // its centre unscaled to match.
            return {k.radius, k.height, 1, 0, 0, 0};
        }
        // The vertices stay in the mesh's own units and the shape is scaled instead, so the scale
        // is kept with its sign.
        case Collider::Shape::Mesh: return {scale.x, scale.y, scale.z, 0, 0, 0};
        case Collider::Shape::None: break;
    }
    return {};
}

// Asked when a pair forms, before its narrow phase and again in Gather, since the layer matrix or
// an object's layer can change in between.
bool LayersMeet(const detail::PhysicsEntry& a, const detail::PhysicsEntry& b) {
    return !Physics::GetIgnoreLayerCollision(a.collider->gameObject()->layer(), b.collider->gameObject()->layer());
}

// Pairs that can never report anything are kept out of the simulation: two
// static colliders, two colliders of one object, layers kept apart.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = PhysicsWorld::Impl::EntryOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        auto* b = PhysicsWorld::Impl::EntryOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        if (!a || !b) return true;
        if (!a->moving() && !b->moving()) return false;
        if (a->collider->gameObject() == b->collider->gameObject()) return false;
        return LayersMeet(*a, *b);
    }
};

// The matrix may change after a pair was made; the narrow phase asks again.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* a = PhysicsWorld::Impl::EntryOf(static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject));
    auto* b = PhysicsWorld::Impl::EntryOf(static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject));
    if (a && b && !LayersMeet(*a, *b)) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Speeds for contact reports. A dynamic body gives the one it had before the step, because the
// solver has already changed the current one when Gather runs: a ball that hit the floor would
// seem to have arrived at rest.
glm::vec3 VelocityOf(const detail::PhysicsEntry& e) {
    switch (e.role) {
        case detail::Role::Dynamic: return e.velocityBeforeStep;
        case detail::Role::Kinematic:
            if (btRigidBody* rb = e.rigid()) return ToGlm(rb->getInterpolationLinearVelocity());
            return glm::vec3(0.f);
        case detail::Role::Character: return e.characterVelocity;
        case detail::Role::Static: break;
    }
    return glm::vec3(0.f);
}

}  // namespace

// ---- Collider and Bounds ------------------------------------------------------

bool Bounds::Contains(const glm::vec3& p) const {
    // Borders count as inside, here and in Intersects: the spans 0 to 1 and 1 to 2 meet at 1.
    const glm::vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    const glm::vec3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

Collider::~Collider() {
    // Destroy clears world_, so a collider that was disabled before, or that outlives the world,
    // does nothing here. No exits are sent for an object in the middle of its destruction.
    if (world_) world_->Remove(*this, false);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(*this);
}

void Collider::OnDisable() {
    // The collider still exists at this point, so both sides can be told that their contacts
    // ended.
    if (world_) world_->Remove(*this, true);
}

// World-space box around the Bullet shape, at the pose of the last sync or step. Without an entry
// only the centre is filled in, from the transform.
Bounds Collider::bounds() const {
    Bounds b;
    if (!entry_) {
        b.center = transform() ? transform()->position() : glm::vec3(0.f);
        return b;
    }
    btVector3 lo, hi;
    entry_->object->getCollisionShape()->getAabb(entry_->object->getWorldTransform(), lo, hi);
    b.center = ToGlm((lo + hi) * 0.5f);
    b.extents = ToGlm((hi - lo) * 0.5f);
    return b;
}

Rigidbody* Collider::attachedRigidbody() const { return entry_ ? entry_->body : nullptr; }

// ---- the world ----------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>()) {
    impl_->engine = &engine;
    impl_->queryBox.setMargin(0.f);  // its scale is then its half extents
    // Filter and near callback are in place before the first collider is added, so no pair forms
    // without them. Bullet keeps plain pointers to the filter, dispatcher, broadphase, solver and
    // configuration, so Impl has to keep them alive as long as the world uses them.
    impl_->filter = std::make_unique<PairFilter>();
    impl_->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(impl_->filter.get());
    impl_->dispatcher.setNearCallback(&NearCallback);
    impl_->world = std::make_unique<btDiscreteDynamicsWorld>(&impl_->dispatcher, &impl_->broadphase, &impl_->solver,
                                                             &impl_->configuration);
    impl_->world->setGravity(ToBt(Physics::gravity()));
    // The listener captures this, so the destructor has to remove it.
    impl_->fixedStepListener = engine.fixedStep().Add([this] { Step(Time::fixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() {
    // Unhooked first, so no step runs on a half-emptied world. Entries then go from the back,
    // which spares Destroy its swap, and no exits are sent.
    impl_->engine->fixedStep().Remove(impl_->fixedStepListener);
    while (!impl_->entries.empty()) impl_->Destroy(impl_->entries.back().get());
    // Bodies already marked as destroyed may still exist, so they are reached too; none may keep a
    // pointer to the dead world.
    for (const Handle<Rigidbody>& h : impl_->bodies)
        if (Rigidbody* b = h.GetEvenIfDestroyed()) b->world_ = nullptr;
    impl_->pairs.clear();
}

PhysicsWorld* PhysicsWorld::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->physics() : nullptr;
}

// Colliders still waiting for a shape are not counted.
std::size_t PhysicsWorld::colliderCount() const { return impl_->entries.size(); }

void PhysicsWorld::Add(Collider& collider) {
    if (collider.entry_) return;
    // A shape given after the component was added (a mesh, typically) is
    // picked up at the next sync.
    if (collider.shape() == Collider::Shape::None) impl_->pending.emplace_back(&collider);
    else impl_->Build(collider);
}

void PhysicsWorld::Impl::BuildPending() {
    // Returning true drops the handle: the collider is gone, disabled, already built, or built
    // just now. One that still has no shape stays for the next sync or step.
    std::erase_if(pending, [this](const Handle<Collider>& h) {
        Collider* c = h.Get();
        if (!c || !c->isActiveAndEnabled() || c->entry_) return true;
        if (c->shape() == Collider::Shape::None) return false;
        Build(*c);
        return true;
    });
}

// Takes the collider out of the world together with its pairs. Exits are collected first but sent
// last, once entry and pairs are gone, so a handler that enables the collider again finds the
// world settled.
void PhysicsWorld::Remove(Collider& collider, bool sendExits) {
    detail::PhysicsEntry* entry = collider.entry_;
    if (!entry) return;
    std::vector<detail::ContactEvent> exits;
    const std::uint32_t id = entry->id;
    for (auto it = impl_->pairs.begin(); it != impl_->pairs.end();) {
        // A key packs two entry ids into 64 bits. With 3 in the upper half and 7 in the lower, the
        // pair goes when either of those entries is removed.
        const std::uint32_t lo = std::uint32_t(it->first.value >> 32), hi = std::uint32_t(it->first.value);
        if (lo != id && hi != id) {
            ++it;
            continue;
        }
        // A pair whose enter was never delivered gets no exit, which keeps the two messages
        // matched.
        if (sendExits && it->second.announced) {
            detail::ContactEvent e;
            e.phase = ContactPhase::Exit;
            e.trigger = it->second.trigger;
            // Tells Dispatch to accept colliders that have lost their entry or are marked as
            // destroyed.
            e.leaving = true;
            e.key = it->first;
            e.a = it->second.a;
            e.b = it->second.b;
            exits.push_back(std::move(e));
        }
        it = impl_->pairs.erase(it);
    }
    impl_->Destroy(entry);
    if (!exits.empty()) impl_->Dispatch(exits);
}

void PhysicsWorld::RebindObject(GameObject& object) {
    std::vector<Collider*> colliders;
    object.GetComponents<Collider>(colliders);
    for (Collider* c : colliders) {
        detail::PhysicsEntry* entry = c->entry_;
        if (!entry) continue;
        // Rebuilt in place: same id, so its contacts go on.
        const std::uint32_t id = entry->id;
        // Destroy frees the body's link, so the Build that follows can claim the body again. When
        // an object has several colliders, the first one rebuilt while the body is free gets it.
        impl_->Destroy(entry);
        if (detail::PhysicsEntry* rebuilt = impl_->Build(*c)) rebuilt->id = id;
    }
}

void PhysicsWorld::Bind(Rigidbody& body) {
    // Binding again must not list the body twice. world_ is set before the rebuild because Build
    // takes only a body that has one.
    if (!body.world_) impl_->bodies.emplace_back(&body);
    body.world_ = this;
    if (body.gameObject()) RebindObject(*body.gameObject());
}

void PhysicsWorld::Unbind(Rigidbody& body) {
    detail::PhysicsEntry* entry = body.entry_;
    if (entry) {
        // Saved while the entry still exists; a later Build starts the new Bullet body with these
        // velocities.
        body.velocity_ = BodyVelocity(body);
        body.angularVelocity_ = BodyAngularVelocity(body);
    }
    body.world_ = nullptr;
    std::erase_if(impl_->bodies, [&](const Handle<Rigidbody>& h) {
        Rigidbody* b = h.GetEvenIfDestroyed();
        return !b || b == &body;
    });
    if (entry) {
        entry->body = nullptr;  // the rebuild leaves it out
        // Destroy clears this link through entry->body, which has just been emptied, so it has to
        // be cleared here.
        body.entry_ = nullptr;
        if (body.gameObject()) RebindObject(*body.gameObject());
    }
}

// Unlike Unbind, this drops the collider's entry and pairs without an exit, rebuilds nothing and
// saves no velocities.
void PhysicsWorld::Forget(Rigidbody& body) {
    if (body.entry_) Remove(*body.entry_->collider, false);
    body.world_ = nullptr;
    std::erase_if(impl_->bodies, [&](const Handle<Rigidbody>& h) {
        // A body already marked as destroyed must still be recognised here, or its handle would
        // stay in the list.
        Rigidbody* b = h.GetEvenIfDestroyed();
        return !b || b == &body;
    });
}

// Cast and Overlap read Bullet's objects, so a transform moved since the last step is visible to
// them only after this.
void PhysicsWorld::SyncTransforms() {
    if (!impl_->pending.empty()) impl_->BuildPending();
    for (auto& e : impl_->entries) impl_->Push(*e, false);
}

void PhysicsWorld::Step(float dt) {
    Impl& m = *impl_;
    // A nested call during the step is ignored, and so is a zero or negative time.
    if (m.stepping || dt <= 0.f) return;
    m.stepping = true;
    // Read anew for each step, so a changed Physics::gravity takes effect; Bullet passes it to
    // active bodies that have not opted out.
    m.world->setGravity(ToBt(Physics::gravity()));
    if (!m.pending.empty()) m.BuildPending();
    for (auto& e : m.entries) {
        // A requested move or turn is used once. It goes through the transform, so Push carries it
        // into Bullet like any other change.
        if (e->body && e->body->hasMove_) {
            e->body->hasMove_ = false;
            e->collider->transform()->SetPosition(e->body->movePosition_);
        }
        if (e->body && e->body->hasRotate_) {
            e->body->hasRotate_ = false;
            e->collider->transform()->SetRotation(e->body->moveRotation_);
        }
        m.Push(*e, false);
        // Taken after Push and before the simulation, for VelocityOf.
        if (e->role == detail::Role::Dynamic) e->velocityBeforeStep = ToGlm(e->rigid()->getLinearVelocity());
    }
    // With 0 substeps Bullet advances once by exactly dt instead of cutting the time into fixed
    // steps of its own.
    m.world->stepSimulation(dt, 0);
    for (auto& e : m.entries)
        if (e->role == detail::Role::Dynamic) m.Pull(*e);
    m.Gather();
    // The flag drops and the events move to a local list before any handler runs, so nothing a
    // handler starts can change the list being walked.
    m.stepping = false;
    std::vector<detail::ContactEvent> events;
    events.swap(m.events);
    m.Dispatch(events);
}

// ---- entries ------------------------------------------------------------------

detail::PhysicsEntry* PhysicsWorld::Impl::Build(Collider& collider) {
    GameObject* go = collider.gameObject();
    if (!go) return nullptr;
    auto owned = std::make_unique<detail::PhysicsEntry>();
    detail::PhysicsEntry& e = *owned;
    e.collider = &collider;
    e.handle = &collider;
    e.id = nextId++;
    e.index = entries.size();
    e.trigger = collider.isTrigger;
    // The role decides who moves the object: Bullet moves Dynamic ones, the others follow their
    // transform. A body is taken only if it is bound, active and not yet tied to an entry, so of
    // two boxes on one object the first built gets the body and the second is kinematic.
    if (collider.shape() == Collider::Shape::Character) {
        e.role = detail::Role::Character;
    } else if (auto* rb = go->GetComponent<Rigidbody>(); rb && rb->world_ && !rb->entry_ && rb->isActiveAndEnabled()) {
        e.body = rb;
        e.role = rb->isKinematic() ? detail::Role::Kinematic : detail::Role::Dynamic;
        if (e.role == detail::Role::Dynamic && collider.shape() == Collider::Shape::Mesh) {
            Log::Warning("A mesh collider cannot be simulated; '" + go->name() + "' moves as a kinematic body");
            e.role = detail::Role::Kinematic;
        }
    } else {
        // Moved with a body (a second collider of its object, or under it).
        e.role = go->GetComponentInParent<Rigidbody>() ? detail::Role::Kinematic : detail::Role::Static;
    }
    BuildShape(e);
    // Neither collider nor body points at the entry yet, so it can simply be discarded.
    if (!e.shape) return nullptr;
    const btTransform pose = PoseOf(e);
    if (e.body) {
        btVector3 inertia(0, 0, 0);
        // Bullet reads mass 0 as immovable: a dynamic body gets at least 1e-4, a kinematic one
        // exactly 0.
        const float mass = e.role == detail::Role::Dynamic ? std::max(e.body->mass(), 1e-4f) : 0.f;
        if (mass > 0.f) e.shape->calculateLocalInertia(mass, inertia);
        e.motion = std::make_unique<btDefaultMotionState>(pose);
        btRigidBody::btRigidBodyConstructionInfo info(mass, e.motion.get(), e.shape.get(), inertia);
        auto body = std::make_unique<btRigidBody>(info);
        body->setLinearVelocity(ToBt(e.body->velocity_));
        body->setAngularVelocity(ToBt(e.body->angularVelocity_));
        e.object = std::move(body);
    } else {
        e.object = std::make_unique<btCollisionObject>();
        e.object->setCollisionShape(e.shape.get());
        e.object->setWorldTransform(pose);
    }
    int flags = e.object->getCollisionFlags();
    if (e.role == detail::Role::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (e.role == detail::Role::Kinematic || e.role == detail::Role::Character) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // Moved from outside, these must not fall asleep as resting bodies do.
        e.object->setActivationState(DISABLE_DEACTIVATION);
    }
    // A trigger still produces contacts for Gather, but the solver pushes nothing apart.
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.object->setCollisionFlags(flags);
    // The entry lives on the heap, so this pointer stays valid when the entries list grows or is
    // reordered.
    e.object->setUserPointer(&e);
    if (btRigidBody* rb = e.rigid()) {
        // Group 1 with mask -1 excludes nothing; PairFilter and Accepts make the choice. The
        // settings follow the adding because addRigidBody hands out world gravity, which a body
        // without gravity has to lose again.
        world->addRigidBody(rb, 1, -1);
        ApplyBodySettings(e);
        e.body->entry_ = &e;
    } else {
        world->addCollisionObject(e.object.get(), 1, -1);
    }
    // Records this pose as copied, so the next Push skips the entry unless the transform changed.
    e.syncedPosition = go->transform()->position();
    e.syncedRotation = go->transform()->rotation();
    e.syncedScale = go->transform()->lossyScale();
    collider.entry_ = &e;
    collider.world_ = engine ? engine->physics() : nullptr;
    entries.push_back(std::move(owned));
    return &e;
}

void PhysicsWorld::Impl::Destroy(detail::PhysicsEntry* entry) {
    // Bullet holds a plain pointer to the object, so it must leave the world before the entry
    // frees it.
    if (btRigidBody* rb = entry->rigid()) world->removeRigidBody(rb);
    else world->removeCollisionObject(entry->object.get());
    if (entry->body) entry->body->entry_ = nullptr;
    entry->collider->entry_ = nullptr;
    entry->collider->world_ = nullptr;
    const std::size_t index = entry->index;
    // The last entry fills the gap: removing A from A, B, C leaves C, B, and C's index becomes 0.
    // The order of entries is therefore not stable, and no loop over them may call this.
    if (index + 1 != entries.size()) {
        entries[index] = std::move(entries.back());
        entries[index]->index = index;
    }
    entries.pop_back();
}

void PhysicsWorld::Impl::BuildShape(detail::PhysicsEntry& e) {
    const Collider& c = *e.collider;
    const glm::vec3 scale = c.transform()->lossyScale();
    e.dims = DimsOf(c, scale);
    const auto& d = e.dims;
    // The old shape must be gone or moved out by now, since a mesh shape points into the interface
    // dropped here.
    e.meshInterface.reset();
    e.mesh.reset();
    switch (c.shape()) {
        // Bullet takes half extents: sides (2, 4, 6) become (1, 2, 3).
        case Collider::Shape::Box: e.shape = std::make_unique<btBoxShape>(btVector3(d[0], d[1], d[2]) * 0.5f); break;
        case Collider::Shape::Sphere: e.shape = std::make_unique<btSphereShape>(std::max(d[0], 0.f)); break;
        case Collider::Shape::Capsule:
        case Collider::Shape::Character: {
            const float r = std::max(d[0], 1e-4f);
            // The collider's height includes both caps, Bullet's does not: radius 0.5 and height 2
            // leave 1. A height below twice the radius leaves 0, which is a sphere.
            const float cylinder = std::max(d[1] - 2.f * r, 0.f);
            const int axis = int(d[2]);
            if (axis == 0) e.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (axis == 2) e.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            else e.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            break;
        }
        case Collider::Shape::Mesh: {
            const auto& mc = static_cast<const MeshCollider&>(c);
            // Bullet reads vertices and indices in place, without a copy. The entry holds the mesh
            // and the interface beside the shape, which needs both.
            e.mesh = mc.mesh;
            btIndexedMesh part;
            part.m_numTriangles = int(e.mesh->triangleCount());
            part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(e.mesh->triangles.data());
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
            e.meshInterface = std::move(array);
            e.shape = std::move(shape);
            break;
        }
        case Collider::Shape::None: e.shape.reset(); break;
    }
}

btTransform PhysicsWorld::Impl::PoseOf(const detail::PhysicsEntry& e) const {
    const Transform* t = e.collider->transform();
    const glm::quat rotation = t->rotation();
    // The centre is scaled, then turned, then added: (0, 1, 0) at scale 2 under a quarter turn
    // about Z lies at (-2, 0, 0) from the object.
    const glm::vec3 offset =
        e.role == detail::Role::Character ? e.collider->center : e.collider->center * t->lossyScale();
    return btTransform(ToBt(rotation), ToBt(t->position() + rotation * offset));
}

void PhysicsWorld::Impl::Push(detail::PhysicsEntry& e, bool force) {
    const Transform* t = e.collider->transform();
    // Roots (most colliders) read their pose directly: queries sync often.
    const bool root = t->parent() == nullptr;
    const glm::vec3 position = root ? t->localPosition() : t->position();
    const glm::quat rotation = root ? t->localRotation() : t->rotation();
    const glm::vec3 scale = root ? t->localScale() : t->lossyScale();
    // isTrigger is a plain field whose change notifies nobody, so it is compared on each push.
    if (e.collider->isTrigger != e.trigger) {
        e.trigger = e.collider->isTrigger;
        int flags = e.object->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
        e.object->setCollisionFlags(e.trigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE : flags);
    }
    if (DimsOf(*e.collider, scale) != e.dims) {
        // A new size: a new shape in the same object.
        std::unique_ptr<btCollisionShape> old = std::move(e.shape);
        std::unique_ptr<btStridingMeshInterface> oldMesh = std::move(e.meshInterface);
        BuildShape(e);
        if (!e.shape) {
            e.shape = std::move(old);
            e.meshInterface = std::move(oldMesh);
        } else {
            // The Bullet object points at the old shape until this call, which is why old and
            // oldMesh live to the end of the block.
            e.object->setCollisionShape(e.shape.get());
            // Inertia depends on the shape, so a dynamic body needs it worked out again.
            if (btRigidBody* rb = e.rigid(); rb && e.role == detail::Role::Dynamic) ApplyBodySettings(e);
            // Contact data cached for this object's pairs belongs to the old shape; dropping it
            // makes Bullet start afresh.
            world->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(e.object->getBroadphaseHandle(),
                                                                                   &dispatcher);
        }
        // Even with an unmoved transform the bounding box has to be renewed, so the early return
        // must not be taken.
        force = true;
    }
    // Exact comparison works because Pull stores what the transform returned, so the simulation's
    // own movement does not look like a change from outside.
    if (!force && position == e.syncedPosition && rotation == e.syncedRotation && scale == e.syncedScale) return;
    e.syncedPosition = position;
    e.syncedRotation = rotation;
    e.syncedScale = scale;
    const btTransform pose = PoseOf(e);
    e.object->setWorldTransform(pose);
    if (btRigidBody* rb = e.rigid()) {
        rb->setInterpolationWorldTransform(pose);
        // Bullet takes a kinematic body's pose from its motion state at each step; a stale one
        // would put the body back.
        if (e.motion) e.motion->setWorldTransform(pose);
        rb->activate(true);
    }
    // Bullet refreshes the boxes itself only during a step, and queries may come before the next
    // one.
    world->updateSingleAabb(e.object.get());
}

void PhysicsWorld::Impl::Pull(detail::PhysicsEntry& e) {
    Transform* t = e.collider->transform();
    const btTransform& pose = e.object->getWorldTransform();
    const glm::quat rotation = glm::normalize(ToGlm(pose.getRotation()));
    // Undoes the offset of PoseOf: with centre (0, 1, 0), scale 2 and no rotation, a body at
    // height 5 puts the object at height 3.
    const glm::vec3 offset = rotation * (e.collider->center * t->lossyScale());
    t->SetPositionAndRotation(ToGlm(pose.getOrigin()) - offset, rotation);
    // Read back instead of taken from the pose, because the way through a parent can round the
    // values and Push compares them exactly.
    e.syncedPosition = t->position();
    e.syncedRotation = t->rotation();
}

void PhysicsWorld::Impl::ApplyBodySettings(detail::PhysicsEntry& e) {
    btRigidBody* rb = e.rigid();
    if (!rb) return;
    Rigidbody& b = *e.body;
    if (e.role == detail::Role::Dynamic) {
        const float mass = std::max(b.mass(), 1e-4f);
        btVector3 inertia(0, 0, 0);
        e.shape->calculateLocalInertia(mass, inertia);
        rb->setMassProps(mass, inertia);
        // Bullet derives the world-space inertia from the local one, so it is refreshed after a
        // change.
        rb->updateInertiaTensor();
    }
    int flags = rb->getFlags();
    if (b.useGravity()) {
        rb->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        rb->setGravity(world->getGravity());
    } else {
        // Without this flag the world's setGravity in the next step would make the body fall
        // again.
        rb->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        rb->setGravity(btVector3(0, 0, 0));
    }
    // Bullet's damping is the share of speed lost per second, so only 0 to 1 has a meaning: 0.5
    // leaves half the speed after one second.
    rb->setDamping(std::clamp(b.drag(), 0.f, 1.f), std::clamp(b.angularDrag(), 0.f, 1.f));
    const int c = b.constraints();
    // Factor 0 locks a world axis, 1 leaves it free.
    rb->setLinearFactor(btVector3(c & RigidbodyConstraints::FreezePositionX ? 0 : 1,
                                  c & RigidbodyConstraints::FreezePositionY ? 0 : 1,
                                  c & RigidbodyConstraints::FreezePositionZ ? 0 : 1));
    rb->setAngularFactor(btVector3(c & RigidbodyConstraints::FreezeRotationX ? 0 : 1,
                                   c & RigidbodyConstraints::FreezeRotationY ? 0 : 1,
                                   c & RigidbodyConstraints::FreezeRotationZ ? 0 : 1));
    rb->activate(true);
}

// ---- contacts -----------------------------------------------------------------

void PhysicsWorld::Impl::Gather() {
    // Collects this step's pairs. A key found here but not in pairs is new, and one left only in
    // pairs has ended.
    std::unordered_map<detail::PairKey, detail::PairState, detail::PairKeyHash> now;
    events.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        auto* a = EntryOf(m->getBody0());
        auto* b = EntryOf(m->getBody1());
        if (!a || !b || !a->handle || !b->handle) continue;
        // Bullet can keep a manifold for bodies whose bounding boxes merely overlap, so its points
        // decide: a gap of 0.005 counts as touching, 0.02 does not.
        int touching = 0;
        for (int j = 0; j < m->getNumContacts(); ++j)
            if (m->getContactPoint(j).getDistance() <= kTouchDistance) ++touching;
        // A pair skipped by NearCallback can still have an old manifold, hence the second look at
        // the layers.
        if (touching == 0 || !LayersMeet(*a, *b)) continue;
        const bool trigger = a->trigger || b->trigger;
        // A trigger pair needs a moving side. A solid pair needs a dynamic side and must not
        // include a character.
        if (trigger ? !(a->moving() || b->moving())
                    : !(a->role == detail::Role::Dynamic || b->role == detail::Role::Dynamic) ||
                          a->role == detail::Role::Character || b->role == detail::Role::Character)
            continue;
        const detail::PairKey key(a->id, b->id);
        if (now.count(key)) continue;  // one report a pair
        auto old = pairs.find(key);
        // announced is carried over from the last step, so a pair whose enter was not delivered
        // comes up as enter again, not as stay.
        detail::PairState state{a->handle, b->handle, trigger, old != pairs.end() && old->second.announced};
        detail::ContactEvent ev;
        ev.phase = state.announced ? ContactPhase::Stay : ContactPhase::Enter;
        ev.trigger = trigger;
        ev.key = key;
        ev.a = a->handle;
        ev.b = b->handle;
        if (!trigger) {
            // Each side gets the other's speed relative to its own: when a falls at (0, -5, 0)
            // onto a resting b, a is given (0, 5, 0) and b (0, -5, 0).
            const glm::vec3 va = VelocityOf(*a), vb = VelocityOf(*b);
            ev.forA.relativeVelocity = vb - va;
            ev.forB.relativeVelocity = va - vb;
            glm::vec3 impulse(0.f);
            for (int j = 0; j < m->getNumContacts(); ++j) {
                const btManifoldPoint& p = m->getContactPoint(j);
                if (p.getDistance() > kTouchDistance) continue;
                const glm::vec3 n = ToGlm(p.m_normalWorldOnB);  // from b towards a
                const glm::vec3 at = ToGlm((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
                ev.forA.contacts.push_back({at, n, p.getDistance()});
                ev.forB.contacts.push_back({at, -n, p.getDistance()});
                // The normal points towards a, so the sum is the push a received, and b received
                // its opposite.
                impulse += n * p.getAppliedImpulse();
            }
            ev.forA.impulse = impulse;
            ev.forB.impulse = -impulse;
        }
        now.emplace(key, state);
        events.push_back(std::move(ev));
    }
    for (auto& [key, state] : pairs) {
        if (now.count(key)) continue;
        if (!state.a || !state.b) {
            // Destruction was asked for: the exit goes out as it leaves.
            now.emplace(key, state);
            continue;
        }
        if (!state.announced) continue;
        detail::ContactEvent ev;
        ev.phase = ContactPhase::Exit;
        ev.trigger = state.trigger;
        ev.key = key;
        ev.a = state.a;
        ev.b = state.b;
        events.push_back(std::move(ev));
    }
    pairs.swap(now);
}

void PhysicsWorld::Impl::Dispatch(std::vector<detail::ContactEvent>& list) {
    Scene& scene = engine->scene();
    for (detail::ContactEvent& ev : list) {
        // An exit sent by Remove concerns a collider without an entry, perhaps one marked as
        // destroyed, so it is looked up regardless.
        Collider* a = ev.leaving ? ev.a.GetEvenIfDestroyed() : ev.a.Get();
        Collider* b = ev.leaving ? ev.b.GetEvenIfDestroyed() : ev.b.Get();
        // Gone, or out of the world, since the step (that sent its exits).
        if (!a || !b) continue;
        if (!ev.leaving && (!a->entry_ || !b->entry_)) continue;
        if (ev.phase == ContactPhase::Enter) {
            // An earlier handler may have disabled a collider and enabled it again. It then has a
            // new id and this key is gone, so no enter is sent for the old contact.
            auto it = pairs.find(ev.key);
            if (it == pairs.end()) continue;
            // Marked before sending: if the handler disables either collider, Remove sees a
            // delivered enter and sends the exit. The iterator is not used afterwards, since
            // handlers can erase pairs.
            it->second.announced = true;
        }
        // The first receiver may destroy either collider, and the handles show that before the
        // second message goes out.
        const Handle<Collider> ha = a, hb = b;
        if (ev.trigger) {
            scene.SendTrigger(a->gameObject(), ev.phase, *b);
            if (!ev.leaving && !(ha && hb)) continue;
            scene.SendTrigger(b->gameObject(), ev.phase, *a);
        } else {
            ev.forA.collider = b;
            ev.forA.gameObject = b->gameObject();
            ev.forB.collider = a;
            ev.forB.gameObject = a->gameObject();
            scene.SendCollision(a->gameObject(), ev.phase, ev.forA);
            if (!ev.leaving && !(ha && hb)) continue;
            scene.SendCollision(b->gameObject(), ev.phase, ev.forB);
        }
    }
}

bool PhysicsWorld::Impl::Accepts(const detail::PhysicsEntry* e, int layerMask, bool hitTriggers) {
    // The handle turns empty once destruction is asked for, so such a collider is no longer hit.
    if (!e || !e->handle) return false;
    if (e->trigger && !hitTriggers) return false;
    const int layer = e->collider->gameObject()->layer();
    // Mask 5, binary 101, accepts layers 0 and 2. The range is checked first because shifting by
    // 32 or more is undefined.
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u);
}

// ---- rigid bodies -------------------------------------------------------------

void PhysicsWorld::PushBody(Rigidbody& body) {
    detail::PhysicsEntry* e = body.entry_;
    if (!e) return;
    const bool kinematic = e->role == detail::Role::Kinematic;
    // A change between kinematic and dynamic needs a new Bullet body. Build makes a mesh collider
    // kinematic whatever the body says, so for a mesh the mismatch would remain and cause a
    // rebuild on each call.
    if (kinematic != body.isKinematic() && e->collider->shape() != Collider::Shape::Mesh) {
        body.velocity_ = BodyVelocity(body);
        RebindObject(*body.gameObject());
        return;
    }
    impl_->ApplyBodySettings(*e);
}

glm::vec3 PhysicsWorld::BodyVelocity(const Rigidbody& body) const {
    const btRigidBody* rb = body.entry_ ? body.entry_->rigid() : nullptr;
    if (!rb) return body.velocity_;
    return body.entry_->role == detail::Role::Kinematic ? ToGlm(rb->getInterpolationLinearVelocity())
                                                        : ToGlm(rb->getLinearVelocity());
}

glm::vec3 PhysicsWorld::BodyAngularVelocity(const Rigidbody& body) const {
    const btRigidBody* rb = body.entry_ ? body.entry_->rigid() : nullptr;
    return rb ? ToGlm(rb->getAngularVelocity()) : body.angularVelocity_;
}

void PhysicsWorld::SetBodyVelocity(Rigidbody& body, const glm::vec3& v, bool angular) {
    btRigidBody* rb = body.entry_ ? body.entry_->rigid() : nullptr;
    // Bodies moved by their transform take no velocity from here.
    if (!rb || body.entry_->role != detail::Role::Dynamic) return;
    if (angular) rb->setAngularVelocity(ToBt(v));
    else rb->setLinearVelocity(ToBt(v));
    rb->activate(true);
}

void PhysicsWorld::ApplyForce(Rigidbody& body, const glm::vec3& f, ForceMode mode, bool torque) {
    btRigidBody* rb = body.entry_ ? body.entry_->rigid() : nullptr;
    if (!rb || body.entry_->role != detail::Role::Dynamic) return;
    const float mass = std::max(body.mass(), 1e-4f);
    rb->activate(true);
    if (torque) {
        // Torque modes without mass scale by the inertia instead; a mass-like
        // scale keeps it simple.
        switch (mode) {
            case ForceMode::Force: rb->applyTorque(ToBt(f)); break;
            case ForceMode::Acceleration: rb->applyTorque(ToBt(f * mass)); break;
            case ForceMode::Impulse: rb->applyTorqueImpulse(ToBt(f)); break;
            case ForceMode::VelocityChange: rb->setAngularVelocity(rb->getAngularVelocity() + ToBt(f)); break;
        }
        return;
    }
    // With mass 2, f = (0, 10, 0) and a step of 0.02, the gain in speed is 0.1 for Force, 0.2 for
    // Acceleration, 5 for Impulse and 10 for VelocityChange. The first two add up in Bullet and
    // act in the next step; the others change the velocity at once.
    switch (mode) {
        case ForceMode::Force: rb->applyCentralForce(ToBt(f)); break;
        case ForceMode::Acceleration: rb->applyCentralForce(ToBt(f * mass)); break;
        case ForceMode::Impulse: rb->applyCentralImpulse(ToBt(f)); break;
        case ForceMode::VelocityChange:
            // The linear factor is 0 on frozen axes, so they gain no speed.
            rb->setLinearVelocity(rb->getLinearVelocity() + ToBt(f) * rb->getLinearFactor());
            break;
    }
}

bool PhysicsWorld::BodySleeping(const Rigidbody& body) const {
    const btRigidBody* rb = body.entry_ ? body.entry_->rigid() : nullptr;
    // A body without a Bullet counterpart counts as awake.
    return rb && !rb->isActive();
}

void PhysicsWorld::WakeBody(Rigidbody& body) {
    if (btRigidBody* rb = body.entry_ ? body.entry_->rigid() : nullptr) rb->activate(true);
}

}  // namespace engine
