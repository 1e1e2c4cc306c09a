/*
 * Keeps Bullet objects in step with the colliders and rigid bodies of the scene. Colliders become
 * entries and bound bodies become compounds; moves and changed settings only queue an entry, and
 * the next sync or step pushes the queue into the simulation. A step applies requested moves,
 * pushes bodies, then entries, then rebuilds, runs Bullet, pulls dynamic poses back, and gathers
 * and dispatches contacts. Entry ids key the contact pairs, so a rebuild that keeps the id keeps
 * the pairs. Lists of bodies and watches are unordered: removal moves the last element into the
 * gap, so stored indices must be updated with it.
 */
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/app/EngineCore.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics2DWorld.h"

namespace engine {

namespace detail {

// Reads the layers from the game objects at each call, so a changed layer or matrix counts from
// the next question on.
bool LayersMeet(const PhysicsEntry& a, const PhysicsEntry& b) {
    return !Physics::GetIgnoreLayerCollision(a.collider->gameObject()->layer(), b.collider->gameObject()->layer());
}

// Two colliders without a body both have a null `attached`; the first test keeps that from
// counting as the same body.
bool Together(const PhysicsEntry& a, const PhysicsEntry& b) {
    if (a.collider->gameObject() == b.collider->gameObject()) return true;
    return a.attached && a.attached == b.attached;
}

}  // namespace detail

namespace {

using detail::LayersMeet;
using detail::Together;

// Pairs that can never report anything are kept out of the simulation: two
// static colliders, colliders of one object or body, layers kept apart (for
// the parts of a body, at the child pair below).
struct PairFilter : btOverlapFilterCallback {
    // As the pair cache's filter callback this replaces Bullet's group and mask test, so the
    // answer rests on what is decided here. EntryOf is asked without a child and gives null for a
    // body's compound, which is why bodies are handled first.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
        auto* a = PhysicsWorld::Impl::EntryOf(o0);
        auto* b = PhysicsWorld::Impl::EntryOf(o1);
        auto* ba = PhysicsWorld::Impl::BodyOf(o0);
        auto* bb = PhysicsWorld::Impl::BodyOf(o1);
        if (ba || bb) {
            // Two compounds are kept whatever their layers, since their parts may lie on different
            // ones; ChildShapesMeet sorts that out later.
            if (ba && bb) return ba != bb;
            const detail::PhysicsEntry* e = a ? a : b;
            const detail::PhysicsBody* body = ba ? ba : bb;
            // A follower has its own object beside the compound of the body that moves it; without
            // this test it would touch its own body all the time.
            return !e || e->attached != body->rb;
        }
        // An object that is neither entry nor body is let through.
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
    // Returning early produces no contacts for this step but leaves the pair in the cache, so it
    // works again once the layers may meet. With a body on either side its entry is null here, and
    // the layers are checked per child.
    if (a && b && !LayersMeet(*a, *b)) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// The layers of a body's parts, asked per child pair by the compound
// collision. Shapes of our entries carry their entry; query shapes do not.
bool ChildShapesMeet(const btCollisionShape* s0, const btCollisionShape* s1) {
    // A null user pointer on either side means there are no layers to compare, so the pair goes
    // on.
    auto* a = static_cast<const detail::PhysicsEntry*>(s0->getUserPointer());
    auto* b = static_cast<const detail::PhysicsEntry*>(s1->getUserPointer());
    return !a || !b || LayersMeet(*a, *b);
}

}  // namespace

// ---- Collider and Bounds ------------------------------------------------------

bool Bounds::Contains(const glm::vec3& p) const {
    // Both ends are inclusive: a point exactly on a face is inside.
    const glm::vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

// Boxes overlap when their ranges overlap on all three axes. Touching counts: x ranges 0 to 1 and
// 1 to 2 meet.
bool Bounds::Intersects(const Bounds& o) const {
    const glm::vec3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

Collider::~Collider() {
    // No exits are sent, as the collider is already being destroyed.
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
    // Outside the world there is no shape to measure, so the box keeps its default extents around
    // the transform's position.
    if (!entry_) {
        b.center = transform() ? transform()->position() : glm::vec3(0.f);
        return b;
    }
    btVector3 lo, hi;
    entry_->shape->getAabb(PhysicsWorld::Impl::WorldPoseOf(*entry_), lo, hi);
    // Turns corners into centre and half size: from 1 to 3 on an axis gives centre 2 and extent 1.
    b.center = ToGlm((lo + hi) * 0.5f);
    b.extents = ToGlm((hi - lo) * 0.5f);
    return b;
}

void Collider::SetIsTrigger(bool value) {
    isTrigger_ = value;
    if (world_) world_->ColliderChanged(*this, false);
}

// Passing true also sets `centerChanged`, since a new offset moves the shape although the
// transform stays where it was.
void Collider::SetCenter(const glm::vec3& value) {
    center_ = value;
    if (world_) world_->ColliderChanged(*this, true);
}

void Collider::ShapeChanged() {
    if (world_) world_->ColliderChanged(*this, false);
}

Rigidbody* Collider::attachedRigidbody() const { return entry_ ? entry_->attached : nullptr; }

// For a dynamic body this is the speed saved in Step before the solver ran, so a contact can be
// told the speed of approach rather than what was left after the impact. A kinematic body's speed
// is the one Bullet derives from its moves.
glm::vec3 PhysicsWorld::Impl::VelocityOf(const detail::PhysicsEntry& e) {
    if (e.role == detail::Role::Character) return e.characterVelocity;
    const detail::PhysicsBody* b = e.attached ? e.attached->sim_ : nullptr;
    if (!b) return glm::vec3(0.f);
    return b->kinematic ? ToGlm(b->object->getInterpolationLinearVelocity()) : b->velocityBeforeStep;
}

// Starts at the object itself and climbs to the root. Needing `sim_` makes a body that Unbind has
// just released invisible here, so its colliders can go to one further up.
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

PhysicsWorld::PhysicsWorld(EngineCore& engine)
    : impl_(std::make_unique<Impl>()), world2D_(std::make_unique<Physics2DWorld>(engine)) {
    impl_->engine = &engine;
    impl_->queryBox.setMargin(0.f);  // its scale is then its half extents
    impl_->filter = std::make_unique<PairFilter>();
    impl_->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(impl_->filter.get());
    impl_->dispatcher.setNearCallback(&NearCallback);
    // These two callbacks are globals of Bullet, shared by all worlds in the process.
    // ChildShapesMeet works from the shapes it is given and holds no world, so setting it again
    // for another world changes nothing.
    gCompoundChildShapePairCallback = &ChildShapesMeet;
    gCompoundCompoundChildShapePairCallback = &ChildShapesMeet;
    impl_->world = std::make_unique<btDiscreteDynamicsWorld>(&impl_->dispatcher, &impl_->broadphase, &impl_->solver,
                                                             &impl_->configuration);
    impl_->world->setGravity(ToBt(Physics::gravity()));
    // The listener captures `this`, so it must be removed before the world goes.
    impl_->fixedStepListener = engine.fixedStep().Add([this] { Step(Time::fixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() {
    // Goes first, so no fixed step can reach a world half taken down. Entries go next, while the
    // bodies whose compounds hold some of them still exist.
    impl_->engine->fixedStep().Remove(impl_->fixedStepListener);
    while (!impl_->entries.empty()) impl_->Destroy(impl_->entries.back().get());
    for (auto& b : impl_->simBodies) {
        impl_->world->removeRigidBody(b->object.get());
        // With these pointers null, later calls on the Rigidbody take the unbound path instead of
        // reaching freed memory.
        b->rb->world_ = nullptr;
        b->rb->sim_ = nullptr;
    }
    impl_->simBodies.clear();
    impl_->pairs.clear();
}

PhysicsWorld* PhysicsWorld::Current() {
    EngineCore* engine = EngineCore::Current();
    return engine ? engine->Find<PhysicsWorld>() : nullptr;
}

std::size_t PhysicsWorld::colliderCount() const { return impl_->entries.size(); }

void PhysicsWorld::Add(Collider& collider) {
    // Adding twice is harmless: a collider with an entry is left alone.
    if (collider.entry_) return;
    // A shape given after the component was added (a mesh, typically) is
    // picked up at the next sync.
    if (collider.shape() == Collider::Shape::None) impl_->pending.emplace_back(&collider);
    else impl_->Build(collider);
}

void PhysicsWorld::Impl::BuildPending() {
    // True drops the handle, false keeps it waiting for a shape. A collider queued twice is built
    // once, as its second handle finds `entry_` set.
    std::erase_if(pending, [this](const Handle<Collider>& h) {
        Collider* c = h.Get();
        if (!c || !c->isActiveAndEnabled() || c->entry_) return true;
        if (c->shape() == Collider::Shape::None) return false;
        Build(*c);
        return true;
    });
}

// Collects the exits first, destroys the entry, and dispatches last, so the receivers run when the
// collider has already left the pairs and the world.
void PhysicsWorld::Remove(Collider& collider, bool sendExits) {
    detail::PhysicsEntry* entry = collider.entry_;
    if (!entry) return;
    std::vector<detail::ContactEvent> exits;
    const std::uint32_t id = entry->id;
    for (auto it = impl_->pairs.begin(); it != impl_->pairs.end();) {
        // Undoes PairKey, which puts the smaller id in the upper half: ids 7 and 3 are stored as 3
        // << 32 | 7 and read back as lo 3, hi 7.
        const std::uint32_t lo = std::uint32_t(it->first.value >> 32), hi = std::uint32_t(it->first.value);
        if (lo != id && hi != id) {
            ++it;
            continue;
        }
        // A pair whose enter never went out gets no exit, so the two stay matched.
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
        // Erasing returns the next iterator, which is why the loop header does not advance.
        it = impl_->pairs.erase(it);
    }
    impl_->Destroy(entry);
    if (!exits.empty()) impl_->Dispatch(exits);
}

// Ids are copied out before anything is destroyed, as they live in the entries. All old entries go
// before the first new one is built. Each collider must be listed once.
void PhysicsWorld::Impl::RebuildColliders(const std::vector<Collider*>& colliders) {
    std::vector<std::pair<Collider*, std::uint32_t>> again;
    for (Collider* c : colliders)
        if (c->entry_) again.emplace_back(c, c->entry_->id);
    // Joining order stays as it was.
    std::sort(again.begin(), again.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    for (auto& [c, id] : again) Destroy(c->entry_);
    for (auto& [c, id] : again) Build(*c, id);
}

// The same collider may have been queued several times, hence the search for duplicates. The queue
// is emptied before building, so a request made meanwhile waits for the next flush instead of
// being lost.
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
    // Without an entry there is nothing to rebuild; such colliders join through Add or the pending
    // list.
    std::erase_if(colliders, [](Collider* c) { return !c->entry_; });
    impl_->RebuildColliders(colliders);
}

// Does nothing for a body already bound. The new body starts with an empty compound at the
// transform's pose; the rebind at the end lets colliders find it.
void PhysicsWorld::Bind(Rigidbody& body) {
    if (body.sim_ || !body.gameObject()) return;
    auto owned = std::make_unique<detail::PhysicsBody>();
    detail::PhysicsBody& b = *owned;
    b.rb = &body;
    b.kinematic = body.isKinematic();
    // Taken before the push, so it equals the slot the body gets. The reference `b` stays valid
    // when the vector grows, as the vector holds pointers.
    b.index = impl_->simBodies.size();
    b.compound = std::make_unique<btCompoundShape>();
    const Transform* t = body.transform();
    b.syncedPosition = t->position();
    b.syncedRotation = t->rotation();
    b.motion = std::make_unique<btDefaultMotionState>(btTransform(ToBt(b.syncedRotation), ToBt(b.syncedPosition)));
    impl_->simBodies.push_back(std::move(owned));
    body.world_ = this;
    // Must be set before RebindObject, because BodyAbove skips bodies without `sim_`.
    body.sim_ = &b;
    impl_->MakeRigidBody(b);
    RebindObject(*body.gameObject());
}

// Serves both the first build and a switch between kinematic and dynamic. Compound, motion state
// and parts are kept; the Bullet body alone is replaced.
void PhysicsWorld::Impl::MakeRigidBody(detail::PhysicsBody& b) {
    Rigidbody& body = *b.rb;
    // Saves the speeds, since a new btRigidBody starts at rest, and takes the old body out of the
    // world before the assignment below frees it.
    if (b.object) {
        body.velocity_ = ToGlm(b.object->getLinearVelocity());
        body.angularVelocity_ = ToGlm(b.object->getAngularVelocity());
        world->removeRigidBody(b.object.get());
    }
    b.kinematic = body.isKinematic();
    // Bullet treats mass 0 as immovable, which suits a kinematic body. A dynamic one is held at
    // 0.0001 or more, so a mass of 0 still gives a body that moves.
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
        // A kinematic body gets its motion from its transform, so it must not fall asleep between
        // moves.
        rb->setActivationState(DISABLE_DEACTIVATION);
    }
    // Index and pointer are set before the body joins, because joining can already make the
    // broadphase ask PairFilter, which reads both.
    rb->setUserIndex(detail::kBodyObject);
    rb->setUserPointer(&b);
    world->addRigidBody(rb, 1, -1);
    // Comes after joining, as addRigidBody gives a dynamic body the world's gravity and would
    // override a setting made earlier.
    ApplyBodySettings(b);
    for (detail::PhysicsEntry* p : b.parts) p->role = b.kinematic ? detail::Role::Kinematic : detail::Role::Dynamic;
}

void PhysicsWorld::Unbind(Rigidbody& body) {
    detail::PhysicsBody* b = body.sim_;
    if (!b) {
        body.world_ = nullptr;
        return;
    }
    // Read while the simulation body still exists; afterwards BodyVelocity returns these stored
    // values.
    body.velocity_ = BodyVelocity(body);
    body.angularVelocity_ = BodyAngularVelocity(body);
    std::vector<Collider*> moved;
    for (auto& e : impl_->entries)
        if (e->attached == &body) moved.push_back(e->collider);
    std::vector<std::pair<Collider*, std::uint32_t>> again;
    again.reserve(moved.size());
    // Ids are noted before Destroy, so the colliders can be built again under the same ones.
    for (Collider* c : moved) again.emplace_back(c, c->entry_->id);
    for (Collider* c : moved) impl_->Destroy(c->entry_);
    impl_->world->removeRigidBody(b->object.get());
    // Copied out because filling the gap frees `b`. With four bodies and index 1, body 3 moves to
    // slot 1 and takes that index.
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
    // An empty handle marks a collider that is itself going. They are gathered first, since Remove
    // changes the list being walked.
    for (auto& e : impl_->entries)
        if (e->attached == &body && !e->handle) going.push_back(e->collider);
    for (Collider* c : going) Remove(*c, false);
    Unbind(body);
}

void PhysicsWorld::ColliderChanged(Collider& collider, bool pose) {
    detail::PhysicsEntry* e = collider.entry_;
    if (!e) return;
    if (pose) e->centerChanged = true;
    impl_->MarkChanged(*e);
}

// ---- the changed entries ------------------------------------------------------

void detail::TransformWatch::WorldChanged(Transform&) {
    // Queues and pushes nothing yet, so many moves between two syncs cost one push.
    for (PhysicsEntry* e : entries) impl->MarkChanged(*e);
}

void detail::TransformWatch::TransformGone(Transform&) { impl->DropWatch(*this); }

// The order of `changed` may be broken here, as PushChanged sorts it before use.
void PhysicsWorld::Impl::Unqueue(detail::PhysicsEntry& e) {
    if (!e.queued) return;
    e.queued = false;
    auto it = std::find(changed.begin(), changed.end(), &e);
    if (it == changed.end()) return;
    *it = changed.back();
    changed.pop_back();
}

// A transform holds one watcher. Entries on the same transform share this world's watch; a watcher
// of another kind or another world is left in place.
void PhysicsWorld::Impl::Watch(detail::PhysicsEntry& e) {
    Transform* t = e.collider->transform();
    detail::TransformWatch* w = nullptr;
    if (TransformWatcher* held = t->watcher()) {
        w = dynamic_cast<detail::TransformWatch*>(held);
        if (w && w->impl != this) w = nullptr;
        if (!w) {
            // Someone else watches it: this entry is visited at every sync.
            e.unwatched = true;
            return;
        }
    } else {
        auto owned = std::make_unique<detail::TransformWatch>();
        w = owned.get();
        w->impl = this;
        w->transform = t;
        w->index = watches.size();
        watches.push_back(std::move(owned));
        t->SetWatcher(w);
    }
    w->entries.push_back(&e);
    e.watch = w;
}

void PhysicsWorld::Impl::Unwatch(detail::PhysicsEntry& e) {
    detail::TransformWatch* w = e.watch;
    if (!w) return;
    e.watch = nullptr;
    std::erase(w->entries, &e);
    // The last entry to leave releases the transform before the watch is freed, so the transform
    // never calls a dead watcher.
    if (!w->entries.empty()) return;
    w->transform->SetWatcher(nullptr);
    DropWatch(*w);
}

void PhysicsWorld::Impl::DropWatch(detail::TransformWatch& w) {
    // Its entries are about to go with their object: no sync reads the
    // transform that went.
    for (detail::PhysicsEntry* e : w.entries) {
        e->watch = nullptr;
        Unqueue(*e);
    }
    // Copied first, as `w` is freed below. Callers must not touch the watch after this returns.
    const std::size_t index = w.index;
    if (index + 1 != watches.size()) {
        watches[index] = std::move(watches.back());
        watches[index]->index = index;
    }
    watches.pop_back();  // frees `w`
}

void PhysicsWorld::Impl::PushChanged() {
    if (changed.empty()) return;
    // Swapping lets entries queued during the pushes gather in a fresh list, while this loop runs
    // over a fixed one.
    changedScratch.swap(changed);
    std::sort(changedScratch.begin(), changedScratch.end(),
              [](const detail::PhysicsEntry* a, const detail::PhysicsEntry* b) { return a->index < b->index; });
    for (detail::PhysicsEntry* e : changedScratch) {
        // Cleared before the push, so the entry can be queued again. Entries with index 5, 2 and 9
        // are pushed as 2, 5, 9.
        e->queued = false;
        Push(*e, false);
        // No watcher will report its moves, so it puts itself in the queue for the next sync.
        if (e->unwatched) MarkChanged(*e);
    }
    changedScratch.clear();
}

// Bodies go before entries because followers are placed after their body. Rebuilds come last, so
// those asked for by the pushes are done in this sync.
void PhysicsWorld::SyncTransforms() {
    Impl& m = *impl_;
    if (!m.pending.empty()) m.BuildPending();
    for (auto& b : m.simBodies) m.PushBody(*b, false);
    m.PushChanged();
    m.FlushRebuilds();
}

void PhysicsWorld::Step(float dt) {
    Impl& m = *impl_;
    // A step started from within a step is ignored, and so is a time of zero or less.
    if (m.stepping || dt <= 0.f) return;
    m.stepping = true;
    m.world->setGravity(ToBt(Physics::gravity()));
    if (!m.pending.empty()) m.BuildPending();
    for (auto& b : m.simBodies) {
        Rigidbody& rb = *b->rb;
        if (rb.hasMove_) {
            // The request is used up by one step; the move goes through the transform, and
            // PushBody then carries it into the simulation.
            rb.hasMove_ = false;
            rb.transform()->SetPosition(rb.movePosition_);
        }
        if (rb.hasRotate_) {
            rb.hasRotate_ = false;
            rb.transform()->SetRotation(rb.moveRotation_);
        }
        m.PushBody(*b, false);
        // Taken after the push and before the solver changes it; VelocityOf reads it for the
        // contacts.
        if (!b->kinematic) b->velocityBeforeStep = ToGlm(b->object->getLinearVelocity());
    }
    m.PushChanged();
    m.FlushRebuilds();
    // With 0 as the substep limit Bullet makes one step of exactly `dt`, without saving up or
    // interpolating time.
    m.world->stepSimulation(dt, 0);
    for (auto& b : m.simBodies)
        if (!b->kinematic) m.Pull(*b);
    m.Gather();
    // The flag is cleared and the events are moved to a local list before any receiver runs, so
    // code called from Dispatch meets a finished step.
    m.stepping = false;
    std::vector<detail::ContactEvent> events;
    events.swap(m.events);
    m.Dispatch(events);
    world2D_->Step(dt);
}

// ---- rigid bodies -------------------------------------------------------------

void PhysicsWorld::PushBody(Rigidbody& body) {
    detail::PhysicsBody* b = body.sim_;
    if (!b) return;
    // The kinematic state is fixed when the Bullet body is made, so a switch builds a new one;
    // other settings are applied in place.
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
    // A kinematic body takes its speed from its moves, so a set speed has no effect on it.
    if (!rb || body.sim_->kinematic) return;
    if (angular) rb->setAngularVelocity(ToBt(v));
    else rb->setLinearVelocity(ToBt(v));
    // A sleeping body would ignore the new speed.
    rb->activate(true);
}

void PhysicsWorld::ApplyForce(Rigidbody& body, const glm::vec3& f, ForceMode mode, bool torque) {
    btRigidBody* rb = body.sim_ ? body.sim_->object.get() : nullptr;
    if (!rb || body.sim_->kinematic) return;
    // The same lower limit as in MakeRigidBody, so the scaling matches the mass the simulation
    // uses.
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
        // Bullet divides force by mass, so multiplying first cancels it: 3 on a mass of 2 is
        // applied as 6 and accelerates by 3. Forces add up until the step; impulses change the
        // speed at once.
        case ForceMode::Acceleration: rb->applyCentralForce(ToBt(f * mass)); break;
        case ForceMode::Impulse: rb->applyCentralImpulse(ToBt(f)); break;
        case ForceMode::VelocityChange:
            // Setting a speed skips the linear factor that Bullet applies to forces and impulses,
            // so it is applied here: a factor of (1, 0, 1) drops the y part.
            rb->setLinearVelocity(rb->getLinearVelocity() + ToBt(f) * rb->getLinearFactor());
            break;
    }
}

// An unbound body counts as awake.
bool PhysicsWorld::BodySleeping(const Rigidbody& body) const {
    const btRigidBody* rb = body.sim_ ? body.sim_->object.get() : nullptr;
    return rb && !rb->isActive();
}

void PhysicsWorld::WakeBody(Rigidbody& body) {
    if (btRigidBody* rb = body.sim_ ? body.sim_->object.get() : nullptr) rb->activate(true);
}

}  // namespace engine
