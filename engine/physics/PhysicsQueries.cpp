// Casts and overlaps. The shapes, the probe object and the hit lists live in
// the world and are reused, so a query allocates nothing once warm.
#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// Far enough for any scene; the simulation library dislikes infinities.
constexpr float kMaxQueryDistance = 1e5f;
// Hits closer than this to the start are the shapes a cast begins in.
constexpr float kStartInside = 1e-5f;

using Found = PhysicsWorld::Impl::QueryHit;

// Keeps the first touch of every collider.
void Keep(std::vector<Found>& found, const detail::PhysicsEntry* entry, float fraction, const btVector3& point,
          const btVector3& normal) {
    // One collider can be reported several times, for instance by the triangles of a mesh. Hits at
    // 0.4 and then 0.2 leave a single entry at 0.2; on a tie the first stays.
    for (Found& f : found)
        if (f.entry == entry) {
            if (fraction < f.fraction) f = Found{entry, fraction, point, normal};
            return;
        }
    found.push_back(Found{entry, fraction, point, normal});
}

// Object level: a body passes, its parts are asked one by one.
bool MayHit(btBroadphaseProxy* proxy, int mask, bool triggers) {
    // The body itself is not tested because its parts may differ in layer; KeepHit and AllContacts
    // check the part that was hit.
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    return PhysicsWorld::Impl::BodyOf(o) || PhysicsWorld::Impl::Accepts(PhysicsWorld::Impl::EntryOf(o), mask, triggers);
}

// The collider hit: a compound names its child as the triangle index.
const detail::PhysicsEntry* Hit(const btCollisionObject* o, const btCollisionWorld::LocalShapeInfo* info) {
    // Without shape info there is no child to name, and -1 is passed instead.
    return PhysicsWorld::Impl::EntryOf(o, info ? info->m_triangleIndex : -1);
}

// A ray's or a sweep's hit of `o`, kept when its collider passes; the
// normal is turned into world space when it comes in the object's.
void KeepHit(std::vector<Found>& found, int mask, bool triggers, const btCollisionObject* o,
             const btCollisionWorld::LocalShapeInfo* info, float fraction, const btVector3& point,
             const btVector3& normal, bool normalInWorldSpace) {
    const detail::PhysicsEntry* e = Hit(o, info);
    if (!PhysicsWorld::Impl::Accepts(e, mask, triggers)) return;
    // Only the rotation is applied, since a normal is a direction and must not be shifted by the
    // object's position.
    Keep(found, e, fraction, point, normalInWorldSpace ? normal : o->getWorldTransform().getBasis() * normal);
}

// Collects every accepted collider along a ray instead of just the nearest. The closest fraction
// is left untouched and returned as it is, so Bullet does not shorten the ray after a hit. Bullet
// gives only a fraction, so the point is interpolated: from x = 0 to x = 10, fraction 0.25 lies at
// 2.5.
struct AllRayHits : btCollisionWorld::RayResultCallback {
    std::vector<Found>& found;
    btVector3 from, to;
    int mask;
    bool triggers;
    AllRayHits(std::vector<Found>& f, const btVector3& a, const btVector3& b, int m, bool t)
        : found(f), from(a), to(b), mask(m), triggers(t) {}
    // Replaces Bullet's group and mask test with the query's layer and trigger rules.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHit(proxy, mask, triggers); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        KeepHit(found, mask, triggers, r.m_collisionObject, r.m_localShapeInfo, r.m_hitFraction,
                from.lerp(to, r.m_hitFraction), r.m_hitNormalLocal, normalInWorldSpace);
        return m_closestHitFraction;  // keep looking
    }
};

// The same for a swept shape. Despite its name, m_hitPointLocal is in world space for a sweep, so
// it is stored without conversion.
struct AllConvexHits : btCollisionWorld::ConvexResultCallback {
    std::vector<Found>& found;
    int mask;
    bool triggers;
    AllConvexHits(std::vector<Found>& f, int m, bool t) : found(f), mask(m), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHit(proxy, mask, triggers); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        KeepHit(found, mask, triggers, r.m_hitCollisionObject, r.m_localShapeInfo, r.m_hitFraction, r.m_hitPointLocal,
                r.m_hitNormalLocal, normalInWorldSpace);
        return m_closestHitFraction;
    }
};

// Collects the colliders that touch the probe. Only the fact of touching is kept: point and normal
// are zero, and Overlap later fills the fraction with a distance.
struct AllContacts : btCollisionWorld::ContactResultCallback {
    std::vector<Found>& found;
    int mask;
    bool triggers;
    const btCollisionObject* probe;
    AllContacts(std::vector<Found>& f, int m, bool t, const btCollisionObject* p)
        : found(f), mask(m), triggers(t), probe(p) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != probe && MayHit(proxy, mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // Bullet may also report points that are close but still apart; those have a positive
        // distance.
        if (cp.getDistance() > 0.f) return 0;
        // The probe can arrive on either side, so the other object and the child index that
        // belongs to it are picked together.
        const bool otherIsB = a->getCollisionObject() == probe;
        const detail::PhysicsEntry* e = PhysicsWorld::Impl::EntryOf(
            otherIsB ? b->getCollisionObject() : a->getCollisionObject(), otherIsB ? indexB : indexA);
        if (!PhysicsWorld::Impl::Accepts(e, mask, triggers)) return 0;
        Keep(found, e, 0.f, btVector3(0, 0, 0), btVector3(0, 0, 0));
        return 0;
    }
};

}  // namespace

// Sets up one of the world's reusable shapes and returns it, with its rotation in the out
// parameter. The shape stays owned by the world and is overwritten by the next call for the same
// kind, so it must be used before then.
btConvexShape* PhysicsWorld::Impl::QueryShapeFor(const QueryShape& s, btQuaternion& rotation) {
    rotation = btQuaternion(0, 0, 0, 1);
    switch (s.kind) {
        case QueryShape::Kind::Ray:
        case QueryShape::Kind::Sphere: querySphere.setUnscaledRadius(std::max(s.radius, 0.f)); return &querySphere;
        case QueryShape::Kind::Box:
            // A unit box scaled to the half extents.
            queryBox.setLocalScaling(ToBt(glm::max(s.halfExtents, glm::vec3(1e-6f))));
            rotation = ToBt(s.rotation);
            return &queryBox;
        case QueryShape::Kind::Capsule: {
            const glm::vec3 axis = s.point2 - s.point1;
            // Half this length becomes the scale along y: ends 3 apart scale the unit half height
            // to 1.5. The lower limits keep the scale from becoming zero when the ends coincide.
            const float length = glm::length(axis);
            const float r = std::max(s.radius, 1e-6f);
            // A unit capsule (radius 1, half height 1) scaled to the ends.
            queryCapsule.setLocalScaling(btVector3(r, std::max(length * 0.5f, 1e-6f), r));
            // The capsule stands along y, so this turns y onto the line between the ends. For
            // coinciding ends the division would fail, and the identity set above stays.
            if (length > 1e-6f) rotation = ToBt(glm::quat(glm::vec3(0, 1, 0), axis / length));
            return &queryCapsule;
        }
    }
    return &querySphere;
}

// Fills `out` with one hit per collider, nearest first. `dir` needs unit length for the distances
// to be true ones, because the path is `dir * distance` and hits are measured as a fraction of
// `distance`.
void PhysicsWorld::Cast(const QueryShape& s, const glm::vec3& origin, const glm::vec3& dir, float maxDistance, int mask,
                        bool triggers, std::vector<RaycastHit>& out) {
    out.clear();
    const float distance = std::min(maxDistance, kMaxQueryDistance);
    // Written as a negation so that NaN is rejected along with zero and negative distances; an
    // infinite distance has already been cut to the limit.
    if (!(distance > 0.f)) return;
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * distance);
    // The list is shared by Cast and Overlap, so one query must finish with it before another
    // begins.
    std::vector<Found>& found = impl_->queryHits;
    found.clear();
    if (s.kind == QueryShape::Kind::Ray) {
        AllRayHits cb(found, from, to, mask, triggers);
        // Triangles facing away from the ray are ignored, so a ray that starts behind a mesh's
        // surface passes out through it.
        cb.m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
        impl_->world->rayTest(from, to, cb);
    } else {
        btQuaternion rotation;
        btConvexShape* shape = impl_->QueryShapeFor(s, rotation);
        AllConvexHits cb(found, mask, triggers);
        // Both ends have the same rotation: the shape slides along the path without turning.
        impl_->world->convexSweepTest(shape, btTransform(rotation, from), btTransform(rotation, to), cb, 0.f);
    }
    for (const Found& f : found) {
        const float d = f.fraction * distance;
        // Keep holds just the smallest fraction of a collider, so one that is hit at the very
        // start is left out altogether, even if the path meets it again further on.
        if (d <= kStartInside) continue;
        RaycastHit hit;
        hit.collider = f.entry->collider;
        hit.distance = d;
        hit.point = ToGlm(f.point);
        // Normalizing a zero vector would divide by zero, so it is passed on as zero.
        hit.normal = ToGlm(f.normal.length2() > 0 ? f.normal.normalized() : btVector3(0, 0, 0));
        out.push_back(hit);
    }
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        // Equal distances are ordered by id, so the result does not depend on the order in which
        // Bullet reports hits.
        return a.collider->entry_->id < b.collider->entry_->id;
    });
}

// Fills `out` with the colliders touching the shape centred at `origin`, nearest bounds centre
// first. A capsule's two points supply only its length and direction here; its place comes from
// `origin`.
void PhysicsWorld::Overlap(const QueryShape& s, const glm::vec3& origin, int mask, bool triggers,
                           std::vector<Collider*>& out) {
    out.clear();
    btQuaternion rotation;
    btConvexShape* shape = impl_->QueryShapeFor(s, rotation);
    btCollisionObject& probe = impl_->probe;
    probe.setCollisionShape(shape);
    probe.setWorldTransform(btTransform(rotation, ToBt(origin)));
    std::vector<Found>& found = impl_->queryHits;
    found.clear();
    AllContacts cb(found, mask, triggers, &probe);
    impl_->world->contactTest(&probe, cb);
    // The bounds centre's distance, kept in `fraction` for the sort.
    for (Found& f : found) {
        btVector3 lo, hi;
        // Bounds from (0,0,0) to (2,2,2) have their centre at (1,1,1), so an origin of (1,1,4)
        // gives 3. It is a sorting key, not the gap between the surfaces.
        f.entry->shape->getAabb(Impl::WorldPoseOf(*f.entry), lo, hi);
        f.fraction = glm::distance(ToGlm((lo + hi) * 0.5f), origin);
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return a.entry->id < b.entry->id;
    });
    for (const Found& f : found) out.push_back(f.entry->collider);
}

}  // namespace engine
