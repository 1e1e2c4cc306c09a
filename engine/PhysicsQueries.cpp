/*
 * Answers casts and overlap tests against the Bullet world. Both queries collect the objects whose
 * entry passes the layer mask and the trigger flag, then write a list with each collider at most
 * once, ordered by distance, where the entry id breaks ties so that equal distances keep a fixed
 * order. The Bullet objects are read as they stand, so changed transforms must be synced into the
 * world beforehand.
 */
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/PhysicsWorldImpl.h"

namespace engine {
namespace {

// Far enough for any scene; the simulation library dislikes infinities.
constexpr float kMaxQueryDistance = 1e5f;
// Hits closer than this to the start are the shapes a cast begins in.
constexpr float kStartInside = 1e-5f;

struct ConvexQuery {
    std::unique_ptr<btConvexShape> shape;
    btQuaternion rotation{0, 0, 0, 1};
};

// A Ray leaves the shape null, which is why Cast treats rays apart and Overlap changes the kind
// before calling this.
ConvexQuery MakeShape(const QueryShape& s) {
    ConvexQuery q;
    switch (s.kind) {
        case QueryShape::Kind::Ray: break;
        case QueryShape::Kind::Sphere: q.shape = std::make_unique<btSphereShape>(s.radius); break;
        case QueryShape::Kind::Box:
            q.shape = std::make_unique<btBoxShape>(ToBt(s.halfExtents));
            q.shape->setMargin(0.f);
            q.rotation = ToBt(s.rotation);
            break;
        case QueryShape::Kind::Capsule: {
            const glm::vec3 axis = s.point2 - s.point1;
            const float length = glm::length(axis);
            // Bullet's capsule stands along Y and its height runs between the two cap centres:
            // points (0, 0, 0) and (3, 0, 0) give height 3 and a turn from Y to X. Points that
            // coincide have no direction, so the rotation stays identity.
            q.shape = std::make_unique<btCapsuleShape>(s.radius, length);
            if (length > 1e-6f) {
                const glm::quat r(glm::vec3(0, 1, 0), axis / length);
                q.rotation = ToBt(r);
            }
            break;
        }
    }
    return q;
}

struct Best {
    float fraction;
    btVector3 point, normal;
};

// Every object a sweep touches, at its first touch.
struct AllConvexHits : btCollisionWorld::ConvexResultCallback {
    int mask;
    bool triggers;
    std::unordered_map<const btCollisionObject*, Best> hits;
    AllConvexHits(int m, bool t) : mask(m), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return PhysicsWorld::Impl::Accepts(
            PhysicsWorld::Impl::EntryOf(static_cast<btCollisionObject*>(proxy->m_clientObject)), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // Bullet may give the normal in the object's own space; the object's basis turns it into
        // world space.
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // One object can report several hits, for instance from different triangles of a mesh; the
        // smallest fraction wins.
        auto [it, fresh] = hits.try_emplace(r.m_hitCollisionObject, Best{r.m_hitFraction, r.m_hitPointLocal, n});
        if (!fresh && r.m_hitFraction < it->second.fraction) it->second = Best{r.m_hitFraction, r.m_hitPointLocal, n};
        return m_closestHitFraction;  // keep looking
    }
};

struct AllContacts : btCollisionWorld::ContactResultCallback {
    int mask;
    bool triggers;
    const btCollisionObject* probe;
    std::vector<const btCollisionObject*> found;
    AllContacts(int m, bool t, const btCollisionObject* p) : mask(m), triggers(t), probe(p) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        return o != probe && PhysicsWorld::Impl::Accepts(PhysicsWorld::Impl::EntryOf(o), mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // A positive distance is a gap: Bullet also reports points that are near but not touching.
        if (cp.getDistance() > 0.f) return 0;
        // The probe can arrive as either side of the pair.
        const btCollisionObject* other = a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
        if (std::find(found.begin(), found.end(), other) == found.end()) found.push_back(other);
        return 0;
    }
};

}  // namespace

void PhysicsWorld::Cast(const QueryShape& s, const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
                        int mask, bool triggers, std::vector<RaycastHit>& out) {
    out.clear();
    // Distances are fractions of this length, so dir has to be a unit vector for them to be in
    // world units: over length 10, a hit at fraction 0.25 lies at 2.5.
    const float distance = std::min(maxDistance, kMaxQueryDistance);
    // Written as a negation so that a NaN distance is turned away too.
    if (!(distance > 0.f)) return;
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * distance);
    std::vector<std::pair<const btCollisionObject*, Best>> found;
    if (s.kind == QueryShape::Kind::Ray) {
        btCollisionWorld::AllHitsRayResultCallback cb(from, to);
        // Mesh triangles seen from behind do not stop a ray.
        cb.m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
        impl_->world->rayTest(from, to, cb);
        std::unordered_map<const btCollisionObject*, Best> best;
        for (int i = 0; i < cb.m_collisionObjects.size(); ++i) {
            const btCollisionObject* o = cb.m_collisionObjects[i];
            // The stock ray callback knows nothing of our mask or triggers, so the filter runs
            // here, after the test.
            if (!Impl::Accepts(Impl::EntryOf(o), mask, triggers)) continue;
            Best b{cb.m_hitFractions[i], cb.m_hitPointWorld[i], cb.m_hitNormalWorld[i]};
            auto [it, fresh] = best.try_emplace(o, b);
            if (!fresh && b.fraction < it->second.fraction) it->second = b;
        }
        found.assign(best.begin(), best.end());
    } else {
        ConvexQuery q = MakeShape(s);
        AllConvexHits cb(mask, triggers);
        impl_->world->convexSweepTest(q.shape.get(), btTransform(q.rotation, from), btTransform(q.rotation, to), cb, 0.f);
        found.assign(cb.hits.begin(), cb.hits.end());
    }
    for (auto& [object, b] : found) {
        const float d = b.fraction * distance;
        if (d <= kStartInside) continue;
        const detail::PhysicsEntry* e = Impl::EntryOf(object);
        RaycastHit hit;
        hit.collider = e->collider;
        hit.distance = d;
        hit.point = ToGlm(b.point);
        // A zero normal has no direction and would divide by zero, so it is passed on as zero.
        const btVector3 n = b.normal.length2() > 0 ? b.normal.normalized() : btVector3(0, 0, 0);
        hit.normal = ToGlm(n);
        out.push_back(hit);
    }
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->entry_->id < b.collider->entry_->id;
    });
}

void PhysicsWorld::Overlap(const QueryShape& s, const glm::vec3& origin, int mask, bool triggers,
                           std::vector<Collider*>& out) {
    out.clear();
    QueryShape shape = s;
    // A ray has no volume to overlap with, so it is tested as a sphere of the given radius.
    if (shape.kind == QueryShape::Kind::Ray) shape.kind = QueryShape::Kind::Sphere;
    ConvexQuery q = MakeShape(shape);
    // The probe is never added to the world; it exists for this one test, and AllContacts leaves
    // it out of the result.
    btCollisionObject probe;
    probe.setCollisionShape(q.shape.get());
    probe.setWorldTransform(btTransform(q.rotation, ToBt(origin)));
    AllContacts cb(mask, triggers, &probe);
    impl_->world->contactTest(&probe, cb);
    std::vector<std::pair<float, const detail::PhysicsEntry*>> order;
    order.reserve(cb.found.size());
    for (const btCollisionObject* o : cb.found) {
        const detail::PhysicsEntry* e = Impl::EntryOf(o);
        btVector3 lo, hi;
        // The order goes by the middle of each object's bounding box, not by its surface, so a
        // wide floor touching the query can come after a small crate.
        o->getCollisionShape()->getAabb(o->getWorldTransform(), lo, hi);
        order.emplace_back(glm::distance(ToGlm((lo + hi) * 0.5f), origin), e);
    }
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return a.second->id < b.second->id;
    });
    for (auto& [d, e] : order) out.push_back(e->collider);
}

}  // namespace engine
