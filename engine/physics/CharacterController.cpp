#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"
#include "engine/physics/CapsuleSweep.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

constexpr int kSlideIterations = 4;
constexpr int kRecoverIterations = 4;
constexpr float kSweepEpsilon = 1e-5f;
// Overlaps shallower than this are touching, not inside.
constexpr float kPenetrationSlop = 1e-4f;
// Room around a move's reach, so rounding never leaves out what a sweep meets.
constexpr float kReachSlop = 1e-2f;

// Whether the character may run into the entry: not itself, not triggers,
// not layers kept apart.
bool Blocks(const detail::PhysicsEntry* self, const detail::PhysicsEntry* e) {
    if (!e || e == self || e->trigger || !e->handle) return false;
    return !Physics::GetIgnoreLayerCollision(self->collider->gameObject()->layer(), e->collider->gameObject()->layer());
}

// Object level: a body passes, its parts are asked one by one.
bool MayBlock(const detail::PhysicsEntry* self, const btBroadphaseProxy* proxy) {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o == self->object.get()) return false;
    return PhysicsWorld::Impl::BodyOf(o) || Blocks(self, PhysicsWorld::Impl::EntryOf(o));
}

// The object's shape as an upright capsule, when it is one: a capsule along
// its local Y with the object not tilted.
bool AsUprightCapsule(const btCollisionObject& o, UprightCapsule& out) {
    const btCollisionShape* shape = o.getCollisionShape();
    if (!shape || shape->getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return false;
    const auto* capsule = static_cast<const btCapsuleShape*>(shape);
    if (capsule->getUpAxis() != 1) return false;
    const btMatrix3x3& basis = o.getWorldTransform().getBasis();
    if (std::abs(basis[0][1]) > 1e-6f || std::abs(basis[2][1]) > 1e-6f) return false;
    out.center = ToGlm(o.getWorldTransform().getOrigin());
    out.halfHeight = capsule->getHalfHeight();
    out.radius = capsule->getRadius();
    return true;
}

// The closest blocking hit of a sweep of the character's capsule, leaving out
// surfaces it moves away from.
struct CharacterSweep : btCollisionWorld::ConvexResultCallback {
    const detail::PhysicsEntry* self;
    btVector3 direction;
    const detail::PhysicsEntry* entry = nullptr;
    btVector3 normal{0, 0, 0}, point{0, 0, 0};
    // Set for an upright capsule sweep: other upright capsules (the other
    // characters) are then met exactly here instead of by the iterated cast.
    bool upright = false;
    UprightCapsule mover;
    glm::vec3 delta{0.f};

    CharacterSweep(const detail::PhysicsEntry* s, const btVector3& d) : self(s), direction(d) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!MayBlock(self, proxy)) return false;
        // Met here, so the cast skips it; the callback is the caller's own.
        return !const_cast<CharacterSweep*>(this)->MeetsExactly(
            static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    // Whether the object is an upright capsule met here (then the cast skips it).
    bool MeetsExactly(const btCollisionObject* o) {
        UprightCapsule still;
        if (!upright || !AsUprightCapsule(*o, still)) return false;
        Meet(o, still);
        return true;
    }
    void Meet(const btCollisionObject* o, const UprightCapsule& still) {
        const detail::PhysicsEntry* e = PhysicsWorld::Impl::EntryOf(o);
        if (!Blocks(self, e)) return;
        const std::optional<CapsuleSweepHit> hit = SweepUprightCapsule(mover, delta, still);
        if (hit) Take(e, hit->fraction, ToBt(hit->normal), ToBt(hit->point));
    }
    void Take(const detail::PhysicsEntry* e, btScalar fraction, const btVector3& n, const btVector3& at) {
        if (n.dot(direction) > -1e-3f) return;
        if (fraction < m_closestHitFraction) {
            m_closestHitFraction = fraction;
            entry = e;
            normal = n;
            point = at;
        }
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const detail::PhysicsEntry* e = PhysicsWorld::Impl::EntryOf(
            r.m_hitCollisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        if (!Blocks(self, e)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.length2() > 0) n.normalize();
        Take(e, r.m_hitFraction, n, r.m_hitPointLocal);
        return r.m_hitFraction;
    }
};

// What the capsule overlaps now: per collider, the way out of its deepest
// point.
struct Penetrations : btCollisionWorld::ContactResultCallback {
    const detail::PhysicsEntry* self;
    std::vector<std::pair<const detail::PhysicsEntry*, btVector3>> out;  // entry, push
    explicit Penetrations(const detail::PhysicsEntry* s) : self(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayBlock(self, proxy); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        const float depth = -cp.getDistance();
        if (depth <= kPenetrationSlop) return 0;
        const bool selfIsA = a->getCollisionObject() == self->object.get();
        const detail::PhysicsEntry* e = PhysicsWorld::Impl::EntryOf(
            selfIsA ? b->getCollisionObject() : a->getCollisionObject(), selfIsA ? indexB : indexA);
        if (!Blocks(self, e)) return 0;
        // The normal points from b to a; the capsule goes its own way.
        const btVector3 push = (selfIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB) * depth;
        for (auto& [entry, p] : out)
            if (entry == e) {
                if (push.length2() > p.length2()) p = push;
                return 0;
            }
        out.emplace_back(e, push);
        return 0;
    }
};

// The objects whose broadphase bounds meet a box, leaving out those that never
// block the character, in the broadphase's own order.
struct NearbyObjects : btBroadphaseAabbCallback {
    const detail::PhysicsEntry* self;
    std::vector<btBroadphaseProxy*>& out;
    NearbyObjects(const detail::PhysicsEntry* s, std::vector<btBroadphaseProxy*>& o) : self(s), out(o) {}
    bool process(const btBroadphaseProxy* proxy) override {
        if (MayBlock(self, proxy)) out.push_back(const_cast<btBroadphaseProxy*>(proxy));
        return true;
    }
};

struct SweepHit {
    bool hit = false;
    float distance = 0.f;  // how far the capsule may go (skin kept)
    glm::vec3 normal{0.f}, point{0.f};
    const detail::PhysicsEntry* entry = nullptr;
};

// One move of a character's capsule through the world, phase by phase: out
// of what it is inside, then tries of up by the step offset, along the
// ground sliding along what it meets, and down again; then the ground under
// it when it stands still.
struct CharacterMove {
    btCollisionWorld& world;
    CharacterController& cc;
    const detail::PhysicsEntry& self;
    btConvexShape* shape;
    btQuaternion rotation;
    bool wasGrounded;
    // Upright, other upright capsules are met exactly (see CharacterSweep).
    UprightCapsule capsule;
    bool upright;
    float skin;
    float walkableCos;
    glm::vec3 horizontal;
    bool walking;
    float rise, fall;
    glm::vec3 start{0.f};
    // The outcome of the last try.
    glm::vec3 pos{0.f};
    int flags = CollisionFlags::None;
    std::vector<ControllerColliderHit> hits;
    // A move sweeps its capsule several times in one small place: what lies
    // within reach of the whole move is asked of the broadphase once, and
    // each sweep tests those of them that its own walk of the broadphase
    // would visit, in the order it would, so it meets the same.
    std::vector<btBroadphaseProxy*>& nearby;
    btVector3 castMin{0, 0, 0}, castMax{0, 0, 0};  // the capsule's bounds about its origin, as a sweep takes them
    // Empty until gathered: a sweep before that takes the world's own path.
    btVector3 reachMin{BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT};
    btVector3 reachMax{-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT};

    CharacterMove(btCollisionWorld& w, CharacterController& c, const detail::PhysicsEntry& e, const glm::vec3& motion,
                  std::vector<btBroadphaseProxy*>& scratch)
        : world(w),
          cc(c),
          self(e),
          shape(static_cast<btConvexShape*>(e.shape.get())),
          rotation(e.object->getWorldTransform().getRotation()),
          wasGrounded(c.isGrounded()),
          upright(AsUprightCapsule(*e.object, capsule)),
          skin(std::max(c.skinWidth, 1e-3f)),
          walkableCos(std::cos(glm::radians(std::clamp(c.slopeLimit, 0.f, 90.f)))),
          horizontal(motion.x, 0.f, motion.z),
          walking(glm::length(horizontal) > kSweepEpsilon),
          rise(std::max(motion.y, 0.f)),
          fall(std::max(-motion.y, 0.f)),
          nearby(scratch) {}

    // Once `start` is known: the sweeps stay within the move's length (and
    // the step and skin) of it.
    void GatherNearby(float stepUp) {
        const btTransform pose(rotation, ToBt(start));
        // The bounds a sweep test gives the capsule: its rotation never
        // changes during a move, so they are the same for every sweep.
        btVector3 linear, angular;
        btTransformUtil::calculateVelocity(pose, pose, 1.f, linear, angular);
        btTransform turn;
        turn.setIdentity();
        turn.setRotation(pose.getRotation());
        shape->calculateTemporalAabb(turn, btVector3(0, 0, 0), angular, 1.f, castMin, castMax);
        const float reach = glm::length(horizontal) + rise + fall + stepUp + 2.f * skin + kReachSlop;
        const btVector3 room(reach, reach, reach);
        reachMin = pose.getOrigin() + castMin - room;
        reachMax = pose.getOrigin() + castMax + room;
        nearby.clear();
        NearbyObjects gather(&self, nearby);
        world.getBroadphase()->aabbTest(reachMin, reachMax, gather);
    }

    // The sweep among the gathered objects; false when it leaves their reach.
    bool SweepNearby(CharacterSweep& cb, const btTransform& from, const btTransform& to) const {
        const btVector3& a = from.getOrigin();
        const btVector3& b = to.getOrigin();
        btVector3 lo = a, hi = a;
        lo.setMin(b);
        hi.setMax(b);
        lo += castMin;
        hi += castMax;
        const btVector3 room(0.5f * kReachSlop, 0.5f * kReachSlop, 0.5f * kReachSlop);
        const btVector3 inMin = reachMin + room, inMax = reachMax - room;
        if (lo.x() < inMin.x() || lo.y() < inMin.y() || lo.z() < inMin.z() || hi.x() > inMax.x() ||
            hi.y() > inMax.y() || hi.z() > inMax.z())
            return false;
        // The slab test the broadphase's walk makes for a swept shape.
        const btVector3 along = b - a;
        const btVector3 dir = along.fuzzyZero() ? btVector3(0, 0, 0) : along.normalized();
        btVector3 inverse;
        unsigned int signs[3];
        for (int i = 0; i < 3; ++i) {
            inverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            signs[i] = inverse[i] < btScalar(0);
        }
        const btScalar lambdaMax = dir.dot(along);
        for (btBroadphaseProxy* proxy : nearby) {
            if (cb.m_closestHitFraction == btScalar(0)) break;  // nothing is nearer than touching
            const btDbvtVolume& volume = static_cast<const btDbvtProxy*>(proxy)->leaf->volume;
            const btVector3 bounds[2] = {volume.Mins() - castMax, volume.Maxs() - castMin};
            btScalar tmin = 1;
            if (!btRayAabb2(a, inverse, signs, bounds, tmin, 0, lambdaMax)) continue;
            auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (cb.MeetsExactly(o)) continue;
            btCollisionWorld::objectQuerySingle(shape, from, to, o, o->getCollisionShape(), o->getWorldTransform(), cb,
                                                0.f);
        }
        return true;
    }

    SweepHit Sweep(const glm::vec3& from, const glm::vec3& delta) const {
        SweepHit out;
        const float length = glm::length(delta);
        if (length < kSweepEpsilon) return out;
        const glm::vec3 dir = delta / length;
        // Swept a skin further so the capsule stops a skin short.
        const glm::vec3 to = from + dir * (length + skin);
        CharacterSweep cb(&self, ToBt(dir));
        cb.upright = upright;
        cb.mover = capsule;
        cb.mover.center = from;
        cb.delta = to - from;
        const btTransform fromPose(rotation, ToBt(from)), toPose(rotation, ToBt(to));
        if (!SweepNearby(cb, fromPose, toPose)) world.convexSweepTest(shape, fromPose, toPose, cb, 0.f);
        if (!cb.entry) return out;
        out.hit = true;
        out.distance = std::clamp(cb.m_closestHitFraction * (length + skin) - skin, 0.f, length);
        out.normal = ToGlm(cb.normal);
        out.point = ToGlm(cb.point);
        out.entry = cb.entry;
        return out;
    }
    void Record(const SweepHit& h, const glm::vec3& dir, float length) {
        if (!h.entry) return;
        hits.push_back({&cc, h.entry->collider, h.point, h.normal, dir, length});
    }

    // Out of what it is inside first (it started there, or something moved
    // into it), so the sweeps start free.
    glm::vec3 RecoverFromOverlaps(const glm::vec3& origin) {
        glm::vec3 recovered = origin;
        for (int i = 0; i < kRecoverIterations; ++i) {
            Penetrations inside(&self);
            world.contactTest(self.object.get(), inside);
            if (inside.out.empty()) break;
            btVector3 push(0, 0, 0);
            for (const auto& [entry, p] : inside.out) push += p;
            recovered += ToGlm(push);
            self.object->setWorldTransform(btTransform(rotation, ToBt(recovered)));
        }
        return recovered;
    }

    // One try of the move; false when a step up ended on no walkable ground
    // (the try is then made again without it).
    bool Try(float stepUp) {
        pos = start;
        flags = CollisionFlags::None;
        hits.clear();
        const float climbed = Up(stepUp);
        Along(climbed);
        return Down(climbed);
    }

    // 1. Up: the rise asked for, plus the step offset; how much of the step it climbed.
    float Up(float stepUp) {
        if (rise + stepUp <= kSweepEpsilon) return 0.f;
        const SweepHit h = Sweep(pos, glm::vec3(0, rise + stepUp, 0));
        const float up = h.hit ? h.distance : rise + stepUp;
        if (h.hit && up < rise + kSweepEpsilon) {
            flags |= CollisionFlags::Above;
            Record(h, glm::vec3(0, 1, 0), rise);
        }
        pos.y += up;
        return std::clamp(up - rise, 0.f, stepUp);
    }

    // 2. Along the ground, sliding along what it runs into.
    void Along(float climbed) {
        glm::vec3 remaining = horizontal;
        for (int i = 0; i < kSlideIterations && glm::length(remaining) > kSweepEpsilon; ++i) {
            const float length = glm::length(remaining);
            const glm::vec3 dir = remaining / length;
            const SweepHit h = Sweep(pos, remaining);
            if (!h.hit) {
                pos += remaining;
                break;
            }
            pos += dir * h.distance;
            Record(h, dir, length);
            remaining -= dir * h.distance;
            // Climbed when not too steep and starting no higher than the step
            // offset above the feet (a capsule meets an edge at a slant,
            // which is no slope).
            const float feet = pos.y - cc.height() * 0.5f - climbed;
            const bool walkable = h.normal.y >= walkableCos && h.point.y - feet <= std::max(cc.stepOffset, 0.f) + skin;
            if (walkable) {
                remaining -= h.normal * glm::dot(remaining, h.normal);
            } else {
                flags |= CollisionFlags::Sides;
                glm::vec3 wall(h.normal.x, 0.f, h.normal.z);
                if (glm::length(wall) > kSweepEpsilon) {
                    wall = glm::normalize(wall);
                    remaining -= wall * glm::dot(remaining, wall);
                }
                remaining.y = 0.f;
            }
        }
    }

    // 3. Down: back by what the step lifted, plus the fall asked for; false
    // when a step up ended on no walkable ground.
    bool Down(float climbed) {
        const float down = climbed + fall;
        if (down <= kSweepEpsilon) return true;
        const SweepHit h = Sweep(pos, glm::vec3(0, -down, 0));
        pos.y -= h.hit ? h.distance : down;
        if (h.hit) {
            if (h.normal.y < walkableCos) {
                if (climbed > 0.f) return false;
                flags |= CollisionFlags::Sides;
            } else {
                flags |= CollisionFlags::Below;
            }
            if (fall > kSweepEpsilon || !wasGrounded) Record(h, glm::vec3(0, -1, 0), down);
        } else if (climbed > 0.f && fall <= kSweepEpsilon) {
            return false;  // stepped out over nothing: walk off instead
        }
        return true;
    }

    // Standing still on ground still counts as grounded.
    void KeepGroundWhenStill() {
        if ((flags & CollisionFlags::Below) || rise > kSweepEpsilon) return;
        const SweepHit h = Sweep(pos, glm::vec3(0, -0.5f * skin, 0));
        if (h.hit && h.normal.y >= walkableCos) flags |= CollisionFlags::Below;
    }
};

}  // namespace

CharacterController::CharacterController(const CharacterController& o)
    : Collider(o),
      slopeLimit(o.slopeLimit),
      stepOffset(o.stepOffset),
      skinWidth(o.skinWidth),
      minMoveDistance(o.minMoveDistance),
      height_(o.height_),
      radius_(o.radius_) {}

int CharacterController::Move(const glm::vec3& motion) {
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) return flags_;
    if (world_) return world_->MoveCharacter(*this, motion);
    const glm::vec3 before = transform()->position();
    transform()->SetPosition(before + motion);
    const float dt = Time::deltaTime();
    velocity_ = dt > 0.f ? motion / dt : glm::vec3(0.f);
    flags_ = CollisionFlags::None;
    return flags_;
}

int PhysicsWorld::MoveCharacter(CharacterController& cc, const glm::vec3& motion) {
    Impl& m = *impl_;
    // Like the queries, it sees what code moved since the step.
    if (Physics::autoSyncTransforms() && !m.stepping) SyncTransforms();
    detail::PhysicsEntry* self = cc.entry_;
    if (!self) return cc.flags_;
    m.Push(*self, false);
    CharacterMove move(*m.world, cc, *self, motion, m.characterNearby);
    const glm::vec3 origin = ToGlm(self->object->getWorldTransform().getOrigin());
    move.start = move.RecoverFromOverlaps(origin);
    const float stepUp = move.walking && move.wasGrounded ? std::max(cc.stepOffset, 0.f) : 0.f;
    move.GatherNearby(stepUp);
    if (!move.Try(stepUp)) move.Try(0.f);
    move.KeepGroundWhenStill();

    const glm::vec3 moved = move.pos - origin;
    Transform* t = cc.transform();
    t->SetPosition(t->position() + moved);
    m.Push(*self, true);
    const float dt = Time::deltaTime();
    cc.velocity_ = dt > 0.f ? moved / dt : glm::vec3(0.f);
    self->characterVelocity = cc.velocity_;
    cc.flags_ = move.flags;

    // The hits go out once the move is done: a handler may destroy anything.
    const Handle<CharacterController> alive = &cc;
    for (const ControllerColliderHit& hit : move.hits) {
        const Handle<Collider> other = hit.collider;
        if (!alive) break;
        if (!other) continue;
        cc.hit_.Raise(hit);
    }
    return move.flags;
}

}  // namespace engine
