#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics2DWorld.h"

namespace engine {

namespace detail {

bool LayersMeet(const PhysicsEntry& a, const PhysicsEntry& b) {
    return !Physics::GetIgnoreLayerCollision(a.collider->gameObject()->layer(), b.collider->gameObject()->layer());
}

bool Together(const PhysicsEntry& a, const PhysicsEntry& b) {
    if (a.collider->gameObject() == b.collider->gameObject()) return true;
    return a.attached && a.attached == b.attached;
}

}  // namespace detail

namespace {

using detail::LayersMeet;
using detail::Together;

float MaxAbs(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

std::array<float, 6> DimsOf(const Collider& c, const glm::vec3& scale) {
    switch (c.shape()) {
        case Collider::Shape::Box: {
            const auto& b = static_cast<const BoxCollider&>(c);
            return {std::abs(b.size.x * scale.x), std::abs(b.size.y * scale.y), std::abs(b.size.z * scale.z), 0, 0, 0};
        }
        case Collider::Shape::Sphere: {
            const float s = MaxAbs(MaxAbs(scale.x, scale.y), scale.z);
            return {static_cast<const SphereCollider&>(c).radius * s, 0, 0, 0, 0, 0};
        }
        case Collider::Shape::Capsule: {
            const auto& k = static_cast<const CapsuleCollider&>(c);
            const int axis = std::clamp(k.direction, 0, 2);
            const float along = std::abs(scale[axis]);
            const float across = MaxAbs(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            return {k.radius * across, k.height * along, float(axis), 0, 0, 0};
        }
        case Collider::Shape::Character: {
            const auto& k = static_cast<const CharacterController&>(c);
            return {k.radius, k.height, 1, 0, 0, 0};
        }
        case Collider::Shape::Mesh: return {scale.x, scale.y, scale.z, 0, 0, 0};
        case Collider::Shape::None: break;
    }
    return {};
}

// Pairs that can never report anything are kept out of the simulation: two
// static colliders, colliders of one object or body, layers kept apart (for
// the parts of a body, at the child pair below).
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
        auto* a = PhysicsWorld::Impl::EntryOf(o0);
        auto* b = PhysicsWorld::Impl::EntryOf(o1);
        auto* ba = PhysicsWorld::Impl::BodyOf(o0);
        auto* bb = PhysicsWorld::Impl::BodyOf(o1);
        if (ba || bb) {
            if (ba && bb) return ba != bb;
            const detail::PhysicsEntry* e = a ? a : b;
            const detail::PhysicsBody* body = ba ? ba : bb;
            return !e || e->attached != body->rb;
        }
        if (!a || !b) return true;
        if (!a->moving() && !b->moving()) return false;
        if (Together(*a, *b)) return false;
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

// The layers of a body's parts, asked per child pair by the compound
// collision. Shapes of our entries carry their entry; query shapes do not.
bool ChildShapesMeet(const btCollisionShape* s0, const btCollisionShape* s1) {
    auto* a = static_cast<const detail::PhysicsEntry*>(s0->getUserPointer());
    auto* b = static_cast<const detail::PhysicsEntry*>(s1->getUserPointer());
    return !a || !b || LayersMeet(*a, *b);
}

bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec3(1e-6f)));
}
bool Near(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) >= 1.f - 1e-7f; }

}  // namespace

// ---- Collider and Bounds ------------------------------------------------------

bool Bounds::Contains(const glm::vec3& p) const {
    const glm::vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    const glm::vec3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

Collider::~Collider() {
    if (world_) world_->Remove(*this, false);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Remove(*this, true);
}

Bounds Collider::bounds() const {
    Bounds b;
    if (!entry_) {
        b.center = transform() ? transform()->position() : glm::vec3(0.f);
        return b;
    }
    btVector3 lo, hi;
    entry_->shape->getAabb(PhysicsWorld::Impl::WorldPoseOf(*entry_), lo, hi);
    b.center = ToGlm((lo + hi) * 0.5f);
    b.extents = ToGlm((hi - lo) * 0.5f);
    return b;
}

Rigidbody* Collider::attachedRigidbody() const { return entry_ ? entry_->attached : nullptr; }

glm::vec3 PhysicsWorld::Impl::VelocityOf(const detail::PhysicsEntry& e) {
    if (e.role == detail::Role::Character) return e.characterVelocity;
    const detail::PhysicsBody* b = e.attached ? e.attached->sim_ : nullptr;
    if (!b) return glm::vec3(0.f);
    return b->kinematic ? ToGlm(b->object->getInterpolationLinearVelocity()) : b->velocityBeforeStep;
}

Rigidbody* PhysicsWorld::Impl::BodyAbove(GameObject& go) {
    std::vector<Rigidbody*> found;
    for (Transform* t = go.transform(); t; t = t->parent()) {
        found.clear();
        t->gameObject()->GetComponents<Rigidbody>(found);
        for (Rigidbody* rb : found)
            if (rb->sim_ && rb->isActiveAndEnabled()) return rb;
    }
    return nullptr;
}

// ---- the world ----------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& engine)
    : impl_(std::make_unique<Impl>()), world2D_(std::make_unique<Physics2DWorld>(engine)) {
    impl_->engine = &engine;
    impl_->queryBox.setMargin(0.f);  // its scale is then its half extents
    impl_->filter = std::make_unique<PairFilter>();
    impl_->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(impl_->filter.get());
    impl_->dispatcher.setNearCallback(&NearCallback);
    gCompoundChildShapePairCallback = &ChildShapesMeet;
    gCompoundCompoundChildShapePairCallback = &ChildShapesMeet;
    impl_->world = std::make_unique<btDiscreteDynamicsWorld>(&impl_->dispatcher, &impl_->broadphase, &impl_->solver,
                                                             &impl_->configuration);
    impl_->world->setGravity(ToBt(Physics::gravity()));
    impl_->fixedStepListener = engine.fixedStep().Add([this] { Step(Time::fixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() {
    impl_->engine->fixedStep().Remove(impl_->fixedStepListener);
    while (!impl_->entries.empty()) impl_->Destroy(impl_->entries.back().get());
    for (auto& b : impl_->simBodies) {
        impl_->world->removeRigidBody(b->object.get());
        b->rb->world_ = nullptr;
        b->rb->sim_ = nullptr;
    }
    impl_->simBodies.clear();
    impl_->pairs.clear();
}

PhysicsWorld* PhysicsWorld::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->physics() : nullptr;
}

std::size_t PhysicsWorld::colliderCount() const { return impl_->entries.size(); }

void PhysicsWorld::Add(Collider& collider) {
    if (collider.entry_) return;
    // A shape given after the component was added (a mesh, typically) is
    // picked up at the next sync.
    if (collider.shape() == Collider::Shape::None) impl_->pending.emplace_back(&collider);
    else impl_->Build(collider);
}

void PhysicsWorld::Impl::BuildPending() {
    std::erase_if(pending, [this](const Handle<Collider>& h) {
        Collider* c = h.Get();
        if (!c || !c->isActiveAndEnabled() || c->entry_) return true;
        if (c->shape() == Collider::Shape::None) return false;
        Build(*c);
        return true;
    });
}

void PhysicsWorld::Remove(Collider& collider, bool sendExits) {
    detail::PhysicsEntry* entry = collider.entry_;
    if (!entry) return;
    std::vector<detail::ContactEvent> exits;
    const std::uint32_t id = entry->id;
    for (auto it = impl_->pairs.begin(); it != impl_->pairs.end();) {
        const std::uint32_t lo = std::uint32_t(it->first.value >> 32), hi = std::uint32_t(it->first.value);
        if (lo != id && hi != id) {
            ++it;
            continue;
        }
        if (sendExits && it->second.announced) {
            detail::ContactEvent e;
            e.phase = ContactPhase::Exit;
            e.trigger = it->second.trigger;
            e.leaving = true;
            e.key = it->first;
            e.a = it->second.a;
            e.b = it->second.b;
            e.bodyA = it->second.bodyA;
            e.bodyB = it->second.bodyB;
            exits.push_back(std::move(e));
        }
        it = impl_->pairs.erase(it);
    }
    impl_->Destroy(entry);
    if (!exits.empty()) impl_->Dispatch(exits);
}

void PhysicsWorld::Impl::RebuildColliders(const std::vector<Collider*>& colliders) {
    std::vector<std::pair<Collider*, std::uint32_t>> again;
    for (Collider* c : colliders)
        if (c->entry_) again.emplace_back(c, c->entry_->id);
    // Joining order stays as it was.
    std::sort(again.begin(), again.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    for (auto& [c, id] : again) Destroy(c->entry_);
    for (auto& [c, id] : again) Build(*c, id);
}

void PhysicsWorld::Impl::FlushRebuilds() {
    if (rebuild.empty()) return;
    std::vector<Collider*> colliders;
    for (const Handle<Collider>& h : rebuild)
        if (Collider* c = h.Get();
            c && c->entry_ && std::find(colliders.begin(), colliders.end(), c) == colliders.end())
            colliders.push_back(c);
    rebuild.clear();
    RebuildColliders(colliders);
}

void PhysicsWorld::RebindObject(GameObject& object) {
    // Every collider at or under the object may now belong to another body.
    std::vector<Collider*> colliders;
    object.GetComponentsInChildren<Collider>(colliders, true);
    std::erase_if(colliders, [](Collider* c) { return !c->entry_; });
    impl_->RebuildColliders(colliders);
}

void PhysicsWorld::Bind(Rigidbody& body) {
    if (body.sim_ || !body.gameObject()) return;
    auto owned = std::make_unique<detail::PhysicsBody>();
    detail::PhysicsBody& b = *owned;
    b.rb = &body;
    b.kinematic = body.isKinematic();
    b.index = impl_->simBodies.size();
    b.compound = std::make_unique<btCompoundShape>();
    const Transform* t = body.transform();
    b.syncedPosition = t->position();
    b.syncedRotation = t->rotation();
    b.motion = std::make_unique<btDefaultMotionState>(btTransform(ToBt(b.syncedRotation), ToBt(b.syncedPosition)));
    impl_->simBodies.push_back(std::move(owned));
    body.world_ = this;
    body.sim_ = &b;
    impl_->MakeRigidBody(b);
    RebindObject(*body.gameObject());
}

void PhysicsWorld::Impl::MakeRigidBody(detail::PhysicsBody& b) {
    Rigidbody& body = *b.rb;
    if (b.object) {
        body.velocity_ = ToGlm(b.object->getLinearVelocity());
        body.angularVelocity_ = ToGlm(b.object->getAngularVelocity());
        world->removeRigidBody(b.object.get());
    }
    b.kinematic = body.isKinematic();
    btRigidBody::btRigidBodyConstructionInfo info(b.kinematic ? 0.f : std::max(body.mass(), 1e-4f), b.motion.get(),
                                                  b.compound.get(), btVector3(0, 0, 0));
    b.object = std::make_unique<btRigidBody>(info);
    btRigidBody* rb = b.object.get();
    if (!b.kinematic) {
        rb->setLinearVelocity(ToBt(body.velocity_));
        rb->setAngularVelocity(ToBt(body.angularVelocity_));
    }
    if (b.kinematic) {
        rb->setCollisionFlags(rb->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        rb->setActivationState(DISABLE_DEACTIVATION);
    }
    rb->setUserIndex(detail::kBodyObject);
    rb->setUserPointer(&b);
    world->addRigidBody(rb, 1, -1);
    ApplyBodySettings(b);
    for (detail::PhysicsEntry* p : b.parts) p->role = b.kinematic ? detail::Role::Kinematic : detail::Role::Dynamic;
}

void PhysicsWorld::Unbind(Rigidbody& body) {
    detail::PhysicsBody* b = body.sim_;
    if (!b) {
        body.world_ = nullptr;
        return;
    }
    body.velocity_ = BodyVelocity(body);
    body.angularVelocity_ = BodyAngularVelocity(body);
    std::vector<Collider*> moved;
    for (auto& e : impl_->entries)
        if (e->attached == &body) moved.push_back(e->collider);
    std::vector<std::pair<Collider*, std::uint32_t>> again;
    for (Collider* c : moved) again.emplace_back(c, c->entry_->id);
    for (Collider* c : moved) impl_->Destroy(c->entry_);
    impl_->world->removeRigidBody(b->object.get());
    const std::size_t index = b->index;
    if (index + 1 != impl_->simBodies.size()) {
        impl_->simBodies[index] = std::move(impl_->simBodies.back());
        impl_->simBodies[index]->index = index;
    }
    impl_->simBodies.pop_back();
    body.world_ = nullptr;
    body.sim_ = nullptr;
    // Its colliders stay, static or moved by a body further up (one going
    // with it still sends its exits as it leaves).
    std::sort(again.begin(), again.end(), [](const auto& x, const auto& y) { return x.second < y.second; });
    for (auto& [c, id] : again) impl_->Build(*c, id);
}

void PhysicsWorld::Forget(Rigidbody& body) {
    // Going without its OnDisable: the colliders it moved that go too leave
    // quietly (their object is going); the others stay.
    std::vector<Collider*> going;
    for (auto& e : impl_->entries)
        if (e->attached == &body && !e->handle) going.push_back(e->collider);
    for (Collider* c : going) Remove(*c, false);
    Unbind(body);
}

void PhysicsWorld::SyncTransforms() {
    Impl& m = *impl_;
    if (!m.pending.empty()) m.BuildPending();
    for (auto& b : m.simBodies) m.PushBody(*b, false);
    for (auto& e : m.entries) m.Push(*e, false);
    m.FlushRebuilds();
}

void PhysicsWorld::Step(float dt) {
    Impl& m = *impl_;
    if (m.stepping || dt <= 0.f) return;
    m.stepping = true;
    m.world->setGravity(ToBt(Physics::gravity()));
    if (!m.pending.empty()) m.BuildPending();
    for (auto& b : m.simBodies) {
        Rigidbody& rb = *b->rb;
        if (rb.hasMove_) {
            rb.hasMove_ = false;
            rb.transform()->SetPosition(rb.movePosition_);
        }
        if (rb.hasRotate_) {
            rb.hasRotate_ = false;
            rb.transform()->SetRotation(rb.moveRotation_);
        }
        m.PushBody(*b, false);
        if (!b->kinematic) b->velocityBeforeStep = ToGlm(b->object->getLinearVelocity());
    }
    for (auto& e : m.entries) m.Push(*e, false);
    m.FlushRebuilds();
    m.world->stepSimulation(dt, 0);
    for (auto& b : m.simBodies)
        if (!b->kinematic) m.Pull(*b);
    m.Gather();
    m.stepping = false;
    std::vector<detail::ContactEvent> events;
    events.swap(m.events);
    m.Dispatch(events);
    world2D_->Step(dt);
}

// ---- entries ------------------------------------------------------------------

detail::PhysicsEntry* PhysicsWorld::Impl::Build(Collider& collider, std::uint32_t id) {
    GameObject* go = collider.gameObject();
    if (!go) return nullptr;
    auto owned = std::make_unique<detail::PhysicsEntry>();
    detail::PhysicsEntry& e = *owned;
    e.collider = &collider;
    e.handle = &collider;
    e.id = id ? id : nextId++;
    e.index = entries.size();
    e.trigger = collider.isTrigger;
    detail::PhysicsBody* body = nullptr;
    if (collider.shape() == Collider::Shape::Character) {
        e.role = detail::Role::Character;
    } else if (Rigidbody* rb = BodyAbove(*go)) {
        e.attached = rb;
        body = rb->sim_;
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
    e.shape->setUserPointer(&e);
    e.syncedPosition = go->transform()->position();
    e.syncedRotation = go->transform()->rotation();
    e.syncedScale = go->transform()->lossyScale();
    collider.entry_ = &e;
    collider.world_ = engine ? engine->physics() : nullptr;
    entries.push_back(std::move(owned));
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
        e.object->setActivationState(DISABLE_DEACTIVATION);
    }
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.object->setCollisionFlags(flags);
    e.object->setUserIndex(detail::kEntryObject);
    e.object->setUserPointer(&e);
    world->addCollisionObject(e.object.get(), 1, -1);
    return &e;
}

void PhysicsWorld::Impl::AddPart(detail::PhysicsBody& b, detail::PhysicsEntry& e) {
    e.host = &b;
    e.childIndex = int(b.parts.size());
    b.parts.push_back(&e);
    b.compound->addChildShape(PoseOf(e), e.shape.get());
    ApplyBodySettings(b);
    world->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(b.object->getBroadphaseHandle(),
                                                                           &dispatcher);
    world->updateSingleAabb(b.object.get());
}

void PhysicsWorld::Impl::RemovePart(detail::PhysicsEntry& e) {
    detail::PhysicsBody& b = *e.host;
    const std::size_t i = std::size_t(e.childIndex);
    // The compound moves its last child into the gap; so do we.
    b.compound->removeChildShapeByIndex(e.childIndex);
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

void PhysicsWorld::Impl::Destroy(detail::PhysicsEntry* entry) {
    if (entry->host) RemovePart(*entry);
    else world->removeCollisionObject(entry->object.get());
    entry->collider->entry_ = nullptr;
    entry->collider->world_ = nullptr;
    const std::size_t index = entry->index;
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
    e.meshInterface.reset();
    e.mesh.reset();
    switch (c.shape()) {
        case Collider::Shape::Box: e.shape = std::make_unique<btBoxShape>(btVector3(d[0], d[1], d[2]) * 0.5f); break;
        case Collider::Shape::Sphere: e.shape = std::make_unique<btSphereShape>(std::max(d[0], 0.f)); break;
        case Collider::Shape::Capsule:
        case Collider::Shape::Character: {
            const float r = std::max(d[0], 1e-4f);
            const float cylinder = std::max(d[1] - 2.f * r, 0.f);
            const int axis = int(d[2]);
            if (axis == 0) e.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (axis == 2) e.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            else e.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            break;
        }
        case Collider::Shape::Mesh: {
            const auto& mc = static_cast<const MeshCollider&>(c);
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
    const glm::vec3 offset =
        e.role == detail::Role::Character ? e.collider->center : e.collider->center * t->lossyScale();
    const btTransform world(ToBt(rotation), ToBt(t->position() + rotation * offset));
    if (!e.host) return world;
    const Transform* bt = e.host->rb->transform();
    return btTransform(ToBt(bt->rotation()), ToBt(bt->position())).inverseTimes(world);
}

btTransform PhysicsWorld::Impl::WorldPoseOf(const detail::PhysicsEntry& e) {
    if (!e.host) return e.object->getWorldTransform();
    return e.host->object->getWorldTransform() * e.host->compound->getChildTransform(e.childIndex);
}

void PhysicsWorld::Impl::PushBody(detail::PhysicsBody& b, bool force) {
    const Transform* t = b.rb->transform();
    const glm::vec3 position = t->position();
    const glm::quat rotation = t->rotation();
    if (!force && position == b.syncedPosition && rotation == b.syncedRotation) return;
    b.syncedPosition = position;
    b.syncedRotation = rotation;
    const btTransform pose(ToBt(rotation), ToBt(position));
    btRigidBody* rb = b.object.get();
    rb->setWorldTransform(pose);
    rb->setInterpolationWorldTransform(pose);
    b.motion->setWorldTransform(pose);
    rb->activate(true);
    world->updateSingleAabb(rb);
}

void PhysicsWorld::Impl::Push(detail::PhysicsEntry& e, bool force) {
    const Transform* t = e.collider->transform();
    // Roots (most colliders) read their pose directly: queries sync often.
    const bool root = t->parent() == nullptr;
    const glm::vec3 position = root ? t->localPosition() : t->position();
    const glm::quat rotation = root ? t->localRotation() : t->rotation();
    const glm::vec3 scale = root ? t->localScale() : t->lossyScale();
    if (e.collider->isTrigger != e.trigger) {
        // A body's part turning trigger becomes a follower, and back.
        if (e.attached) {
            rebuild.emplace_back(e.collider);
            return;
        }
        e.trigger = e.collider->isTrigger;
        int flags = e.object->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
        e.object->setCollisionFlags(e.trigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE : flags);
    }
    if (DimsOf(*e.collider, scale) != e.dims) {
        if (e.host) {
            // A part takes its new shape in a fresh child.
            rebuild.emplace_back(e.collider);
            return;
        }
        // A new size: a new shape in the same object.
        std::unique_ptr<btCollisionShape> old = std::move(e.shape);
        std::unique_ptr<btStridingMeshInterface> oldMesh = std::move(e.meshInterface);
        BuildShape(e);
        if (!e.shape) {
            e.shape = std::move(old);
            e.meshInterface = std::move(oldMesh);
        } else {
            e.shape->setUserPointer(&e);
            e.object->setCollisionShape(e.shape.get());
            world->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(e.object->getBroadphaseHandle(),
                                                                                   &dispatcher);
        }
        force = true;
    }
    if (!force && position == e.syncedPosition && rotation == e.syncedRotation && scale == e.syncedScale) return;
    e.syncedPosition = position;
    e.syncedRotation = rotation;
    e.syncedScale = scale;
    const btTransform pose = PoseOf(e);
    if (e.host) {
        // Moved with its body (the usual case) it keeps its place in it.
        const btTransform& was = e.host->compound->getChildTransform(e.childIndex);
        if (!force && Near(ToGlm(was.getOrigin()), ToGlm(pose.getOrigin())) &&
            Near(ToGlm(was.getRotation()), ToGlm(pose.getRotation())))
            return;
        e.host->compound->updateChildTransform(e.childIndex, pose, true);
        e.host->object->activate(true);
        world->updateSingleAabb(e.host->object.get());
        return;
    }
    e.object->setWorldTransform(pose);
    world->updateSingleAabb(e.object.get());
}

void PhysicsWorld::Impl::Pull(detail::PhysicsBody& b) {
    Transform* t = b.rb->transform();
    const btTransform& pose = b.object->getWorldTransform();
    const glm::quat rotation = glm::normalize(ToGlm(pose.getRotation()));
    t->SetPositionAndRotation(ToGlm(pose.getOrigin()), rotation);
    b.syncedPosition = t->position();
    b.syncedRotation = t->rotation();
}

void PhysicsWorld::Impl::ApplyBodySettings(detail::PhysicsBody& pb) {
    btRigidBody* rb = pb.object.get();
    if (!rb) return;
    Rigidbody& b = *pb.rb;
    if (!pb.kinematic) {
        const float mass = std::max(b.mass(), 1e-4f);
        btVector3 inertia(0, 0, 0);
        if (pb.compound->getNumChildShapes() > 0) pb.compound->calculateLocalInertia(mass, inertia);
        rb->setMassProps(mass, inertia);
        rb->updateInertiaTensor();
    }
    int flags = rb->getFlags();
    if (b.useGravity()) {
        rb->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        rb->setGravity(world->getGravity());
    } else {
        rb->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        rb->setGravity(btVector3(0, 0, 0));
    }
    rb->setDamping(std::clamp(b.drag(), 0.f, 1.f), std::clamp(b.angularDrag(), 0.f, 1.f));
    const int c = b.constraints();
    rb->setLinearFactor(btVector3(c & RigidbodyConstraints::FreezePositionX ? 0 : 1,
                                  c & RigidbodyConstraints::FreezePositionY ? 0 : 1,
                                  c & RigidbodyConstraints::FreezePositionZ ? 0 : 1));
    rb->setAngularFactor(btVector3(c & RigidbodyConstraints::FreezeRotationX ? 0 : 1,
                                   c & RigidbodyConstraints::FreezeRotationY ? 0 : 1,
                                   c & RigidbodyConstraints::FreezeRotationZ ? 0 : 1));
    rb->activate(true);
}

// ---- rigid bodies -------------------------------------------------------------

void PhysicsWorld::PushBody(Rigidbody& body) {
    detail::PhysicsBody* b = body.sim_;
    if (!b) return;
    if (b->kinematic != body.isKinematic()) impl_->MakeRigidBody(*b);
    else impl_->ApplyBodySettings(*b);
}

glm::vec3 PhysicsWorld::BodyVelocity(const Rigidbody& body) const {
    const btRigidBody* rb = body.sim_ ? body.sim_->object.get() : nullptr;
    if (!rb) return body.velocity_;
    return body.sim_->kinematic ? ToGlm(rb->getInterpolationLinearVelocity()) : ToGlm(rb->getLinearVelocity());
}

glm::vec3 PhysicsWorld::BodyAngularVelocity(const Rigidbody& body) const {
    const btRigidBody* rb = body.sim_ ? body.sim_->object.get() : nullptr;
    return rb ? ToGlm(rb->getAngularVelocity()) : body.angularVelocity_;
}

void PhysicsWorld::SetBodyVelocity(Rigidbody& body, const glm::vec3& v, bool angular) {
    btRigidBody* rb = body.sim_ ? body.sim_->object.get() : nullptr;
    if (!rb || body.sim_->kinematic) return;
    if (angular) rb->setAngularVelocity(ToBt(v));
    else rb->setLinearVelocity(ToBt(v));
    rb->activate(true);
}

void PhysicsWorld::ApplyForce(Rigidbody& body, const glm::vec3& f, ForceMode mode, bool torque) {
    btRigidBody* rb = body.sim_ ? body.sim_->object.get() : nullptr;
    if (!rb || body.sim_->kinematic) return;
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
    switch (mode) {
        case ForceMode::Force: rb->applyCentralForce(ToBt(f)); break;
        case ForceMode::Acceleration: rb->applyCentralForce(ToBt(f * mass)); break;
        case ForceMode::Impulse: rb->applyCentralImpulse(ToBt(f)); break;
        case ForceMode::VelocityChange:
            rb->setLinearVelocity(rb->getLinearVelocity() + ToBt(f) * rb->getLinearFactor());
            break;
    }
}

bool PhysicsWorld::BodySleeping(const Rigidbody& body) const {
    const btRigidBody* rb = body.sim_ ? body.sim_->object.get() : nullptr;
    return rb && !rb->isActive();
}

void PhysicsWorld::WakeBody(Rigidbody& body) {
    if (btRigidBody* rb = body.sim_ ? body.sim_->object.get() : nullptr) rb->activate(true);
}

}  // namespace engine
