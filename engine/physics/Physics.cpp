/*
 * Static front for 3D physics queries and global settings. A query checks its shape, then goes
 * through RunCast or RunOverlap, which check the remaining arguments, find the current
 * PhysicsWorld, bring transforms up to date if auto sync is on, and let the world fill a result
 * list. The public variants differ in how they hand that list back: first hit, whole vector, or a
 * copy into the caller's span. Bad arguments or no current world read as no hit.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

struct Settings {
    glm::vec3 gravity{0.f, -9.81f, 0.f};
    bool queriesHitTriggers = true;
    bool autoSync = true;
    std::array<std::uint32_t, 32> ignored{};  // bit j of [i]: layers i and j kept apart
};

// One instance for the whole process, built on first use, so the settings do not belong to a
// particular world.
Settings& S() {
    static Settings settings;
    return settings;
}

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A direction that can be swept along: finite and not zero.
bool Direction(const glm::vec3& direction, glm::vec3& unit) {
    // On failure `unit` is left unwritten, so callers must test the result before using it.
    if (!Finite(direction)) return false;
    const float length = glm::length(direction);
    if (!(length > 1e-12f)) return false;
    // Normalizing makes maxDistance a world distance whatever the input length: (0, 0, 5) sweeps
    // along (0, 0, 1).
    unit = direction / length;
    return true;
}

// UseGlobal is resolved at the time of the query, so a change to the global setting affects the
// next call.
bool HitTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::UseGlobal ? S().queriesHitTriggers : q == QueryTriggerInteraction::Collide;
}

// Runs a cast; false when the arguments are bad or there is no world.
bool RunCast(const QueryShape& shape, const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int mask,
             QueryTriggerInteraction q, std::vector<RaycastHit>& out) {
    // Cleared before the checks, so a rejected query leaves an empty list and not the results of
    // an earlier one; the All variants ignore the return value and depend on this.
    out.clear();
    PhysicsWorld* world = PhysicsWorld::Current();
    glm::vec3 unit;
    // NaN needs its own test because NaN < 0 is false. Zero and infinite distances are let
    // through.
    if (!world || !Finite(origin) || !Direction(direction, unit) || std::isnan(maxDistance) || maxDistance < 0.f)
        return false;
    if (S().autoSync) world->SyncTransforms();
    world->Cast(shape, origin, unit, maxDistance, mask, HitTriggers(q), out);
    // True means the query ran, not that it hit something; callers still have to look at the list.
    return true;
}

// The counterpart of RunCast for a shape that stays in place: no direction or distance to check,
// and colliders come back in place of hits.
bool RunOverlap(const QueryShape& shape, const glm::vec3& origin, int mask, QueryTriggerInteraction q,
                std::vector<Collider*>& out) {
    out.clear();
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world || !Finite(origin)) return false;
    if (S().autoSync) world->SyncTransforms();
    world->Overlap(shape, origin, mask, HitTriggers(q), out);
    return true;
}

// Fills as much of the span as fits and returns the number written: five results into a span of
// three give 3, and the other two are dropped without notice. Elements past the count keep their
// old values.
template <class T>
int CopyInto(const std::vector<T>& from, std::span<T> to) {
    const std::size_t n = std::min(from.size(), to.size());
    std::copy_n(from.begin(), n, to.begin());
    return static_cast<int>(n);
}

// Takes the front entry, so which hit a single-result cast reports rests on the order
// PhysicsWorld::Cast puts them in. `hit` is untouched when the list is empty.
bool First(std::vector<RaycastHit>& hits, RaycastHit& hit) {
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

// A reused buffer, which spares the single-hit and NonAlloc calls a new vector each time. The next
// query through it overwrites the contents, so results must be copied out before returning. The
// fallback only gives callers something to bind to without a world; RunCast then clears it and
// fails.
std::vector<RaycastHit>& Scratch() {
    static std::vector<RaycastHit> fallback;
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->hitScratch() : fallback;
}

// Same scheme as Scratch, for overlap results.
std::vector<Collider*>& ColliderScratch() {
    static std::vector<Collider*> fallback;
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->colliderScratch() : fallback;
}

// A default QueryShape stands for a ray.
QueryShape Ray() { return {}; }
QueryShape Sphere(float r) {
    QueryShape s;
    s.kind = QueryShape::Kind::Sphere;
    s.radius = r;
    return s;
}
QueryShape Box(const glm::vec3& half, const glm::quat& rotation) {
    QueryShape s;
    s.kind = QueryShape::Kind::Box;
    s.halfExtents = half;
    // Callers run GoodBox first, which rules out a near-zero quaternion that could not be
    // normalized.
    s.rotation = glm::normalize(rotation);
    return s;
}
// Placed at the midpoint of the two ends.
QueryShape Capsule(const glm::vec3& p1, const glm::vec3& p2, float r) {
    QueryShape s;
    s.kind = QueryShape::Kind::Capsule;
    s.radius = r;
    // The ends are stored relative to the midpoint, so callers must pass that same midpoint as the
    // origin. Ends (0, 1, 0) and (0, 3, 0) give mid (0, 2, 0) and stored points (0, -1, 0) and (0,
    // 1, 0).
    const glm::vec3 mid = (p1 + p2) * 0.5f;
    s.point1 = p1 - mid;
    s.point2 = p2 - mid;
    return s;
}
// Zero is accepted; negative, infinite and NaN radii are not.
bool GoodRadius(float r) { return std::isfinite(r) && r >= 0.f; }
// Flat boxes with a zero half extent pass. The rotation need not be unit length, since Box
// normalizes it, but it must be finite and not near zero.
bool GoodBox(const glm::vec3& half, const glm::quat& q) {
    return Finite(half) && half.x >= 0.f && half.y >= 0.f && half.z >= 0.f && std::isfinite(q.w) &&
           std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && glm::length(q) > 1e-6f;
}
bool GoodCapsule(const glm::vec3& p1, const glm::vec3& p2, float r) {
    return Finite(p1) && Finite(p2) && GoodRadius(r);
}

}  // namespace

glm::vec3 Physics::gravity() { return S().gravity; }
void Physics::SetGravity(const glm::vec3& value) {
    // A non-finite value is ignored and the previous gravity stays in force.
    if (Finite(value)) S().gravity = value;
}
bool Physics::queriesHitTriggers() { return S().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { S().queriesHitTriggers = value; }

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // Layers outside 0 to 31 are ignored; they would overrun both the array and the 32-bit shift.
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    if (ignore) {
        // Both rows are kept in step: ignoring 3 and 5 sets bit 5 of row 3 and bit 3 of row 5.
        // That symmetry lets GetIgnoreLayerCollision read a single row, whatever the argument
        // order.
        S().ignored[a] |= 1u << b;
        S().ignored[b] |= 1u << a;
    } else {
        S().ignored[a] &= ~(1u << b);
        S().ignored[b] &= ~(1u << a);
    }
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    // An invalid layer reads as not ignored.
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return (S().ignored[a] >> b) & 1u;
}

void Physics::Reset() {
    // Assigned in place, which restores gravity, both flags and the whole layer table at once.
    S() = Settings{};
    Physics2D::Reset();
}

bool Physics::autoSyncTransforms() { return S().autoSync; }
// With this off, queries no longer sync first, so code that moves objects must call SyncTransforms
// before it queries their new places.
void Physics::SetAutoSyncTransforms(bool value) { S().autoSync = value; }

void Physics::SyncTransforms() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SyncTransforms();
}

// ---- rays ------------------------------------------------------------------------

bool Physics::Raycast(const glm::vec3& o, const glm::vec3& d, RaycastHit& hit, float max, int mask,
                      QueryTriggerInteraction q) {
    auto& hits = Scratch();
    // First runs only if the cast did, and `hit` is a copy, so it outlives the scratch buffer.
    return RunCast(Ray(), o, d, max, mask, q, hits) && First(hits, hit);
}
bool Physics::Raycast(const glm::vec3& o, const glm::vec3& d, float max, int mask, QueryTriggerInteraction q) {
    RaycastHit hit;
    return Raycast(o, d, hit, max, mask, q);
}
std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& o, const glm::vec3& d, float max, int mask,
                                            QueryTriggerInteraction q) {
    // A vector of its own, since it is handed to the caller; the scratch buffer stays untouched.
    std::vector<RaycastHit> hits;
    RunCast(Ray(), o, d, max, mask, q, hits);
    return hits;
}
int Physics::RaycastNonAlloc(const glm::vec3& o, const glm::vec3& d, std::span<RaycastHit> results, float max, int mask,
                             QueryTriggerInteraction q) {
    auto& hits = Scratch();
    return RunCast(Ray(), o, d, max, mask, q, hits) ? CopyInto(hits, results) : 0;
}

// ---- shape casts -----------------------------------------------------------------

bool Physics::SphereCast(const glm::vec3& o, float r, const glm::vec3& d, RaycastHit& hit, float max, int mask,
                         QueryTriggerInteraction q) {
    auto& hits = Scratch();
    // The radius check comes first and short-circuits. When it fails, RunCast has not cleared the
    // scratch list, so First must not be reached or it would report a hit from an earlier query.
    return GoodRadius(r) && RunCast(Sphere(r), o, d, max, mask, q, hits) && First(hits, hit);
}
std::vector<RaycastHit> Physics::SphereCastAll(const glm::vec3& o, float r, const glm::vec3& d, float max, int mask,
                                               QueryTriggerInteraction q) {
    std::vector<RaycastHit> hits;
    if (GoodRadius(r)) RunCast(Sphere(r), o, d, max, mask, q, hits);
    return hits;
}
int Physics::SphereCastNonAlloc(const glm::vec3& o, float r, const glm::vec3& d, std::span<RaycastHit> results,
                                float max, int mask, QueryTriggerInteraction q) {
    auto& hits = Scratch();
    // && binds tighter than ?:, so a bad radius or a failed cast yields 0 and stale scratch
    // entries are not copied.
    return GoodRadius(r) && RunCast(Sphere(r), o, d, max, mask, q, hits) ? CopyInto(hits, results) : 0;
}

bool Physics::BoxCast(const glm::vec3& c, const glm::vec3& half, const glm::vec3& d, RaycastHit& hit,
                      const glm::quat& rot, float max, int mask, QueryTriggerInteraction q) {
    auto& hits = Scratch();
    // GoodBox must precede Box, which normalizes the rotation.
    return GoodBox(half, rot) && RunCast(Box(half, rot), c, d, max, mask, q, hits) && First(hits, hit);
}
std::vector<RaycastHit> Physics::BoxCastAll(const glm::vec3& c, const glm::vec3& half, const glm::vec3& d,
                                            const glm::quat& rot, float max, int mask, QueryTriggerInteraction q) {
    std::vector<RaycastHit> hits;
    if (GoodBox(half, rot)) RunCast(Box(half, rot), c, d, max, mask, q, hits);
    return hits;
}
int Physics::BoxCastNonAlloc(const glm::vec3& c, const glm::vec3& half, const glm::vec3& d,
                             std::span<RaycastHit> results, const glm::quat& rot, float max, int mask,
                             QueryTriggerInteraction q) {
    auto& hits = Scratch();
    return GoodBox(half, rot) && RunCast(Box(half, rot), c, d, max, mask, q, hits) ? CopyInto(hits, results) : 0;
}

bool Physics::CapsuleCast(const glm::vec3& p1, const glm::vec3& p2, float r, const glm::vec3& d, RaycastHit& hit,
                          float max, int mask, QueryTriggerInteraction q) {
    auto& hits = Scratch();
    // The origin repeats the midpoint computed in Capsule; changing one without the other would
    // shift the swept shape.
    return GoodCapsule(p1, p2, r) && RunCast(Capsule(p1, p2, r), (p1 + p2) * 0.5f, d, max, mask, q, hits) &&
           First(hits, hit);
}
std::vector<RaycastHit> Physics::CapsuleCastAll(const glm::vec3& p1, const glm::vec3& p2, float r, const glm::vec3& d,
                                                float max, int mask, QueryTriggerInteraction q) {
    std::vector<RaycastHit> hits;
    if (GoodCapsule(p1, p2, r)) RunCast(Capsule(p1, p2, r), (p1 + p2) * 0.5f, d, max, mask, q, hits);
    return hits;
}
int Physics::CapsuleCastNonAlloc(const glm::vec3& p1, const glm::vec3& p2, float r, const glm::vec3& d,
                                 std::span<RaycastHit> results, float max, int mask, QueryTriggerInteraction q) {
    auto& hits = Scratch();
    return GoodCapsule(p1, p2, r) && RunCast(Capsule(p1, p2, r), (p1 + p2) * 0.5f, d, max, mask, q, hits)
               ? CopyInto(hits, results)
               : 0;
}

// ---- overlaps --------------------------------------------------------------------

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& p, float r, int mask, QueryTriggerInteraction q) {
    std::vector<Collider*> out;
    // A bad radius skips the query and returns the empty vector.
    if (GoodRadius(r)) RunOverlap(Sphere(r), p, mask, q, out);
    return out;
}
int Physics::OverlapSphereNonAlloc(const glm::vec3& p, float r, std::span<Collider*> results, int mask,
                                   QueryTriggerInteraction q) {
    auto& out = ColliderScratch();
    // The count is capped at the span's size, so a full span may mean that more colliders
    // overlapped.
    return GoodRadius(r) && RunOverlap(Sphere(r), p, mask, q, out) ? CopyInto(out, results) : 0;
}
std::vector<Collider*> Physics::OverlapBox(const glm::vec3& c, const glm::vec3& half, const glm::quat& rot, int mask,
                                           QueryTriggerInteraction q) {
    std::vector<Collider*> out;
    if (GoodBox(half, rot)) RunOverlap(Box(half, rot), c, mask, q, out);
    return out;
}
int Physics::OverlapBoxNonAlloc(const glm::vec3& c, const glm::vec3& half, std::span<Collider*> results,
                                const glm::quat& rot, int mask, QueryTriggerInteraction q) {
    auto& out = ColliderScratch();
    return GoodBox(half, rot) && RunOverlap(Box(half, rot), c, mask, q, out) ? CopyInto(out, results) : 0;
}
std::vector<Collider*> Physics::OverlapCapsule(const glm::vec3& p0, const glm::vec3& p1, float r, int mask,
                                               QueryTriggerInteraction q) {
    std::vector<Collider*> out;
    if (GoodCapsule(p0, p1, r)) RunOverlap(Capsule(p0, p1, r), (p0 + p1) * 0.5f, mask, q, out);
    return out;
}
int Physics::OverlapCapsuleNonAlloc(const glm::vec3& p0, const glm::vec3& p1, float r, std::span<Collider*> results,
                                    int mask, QueryTriggerInteraction q) {
    auto& out = ColliderScratch();
    // As in the casts, the midpoint is the origin and the ends are offsets from it.
    return GoodCapsule(p0, p1, r) && RunOverlap(Capsule(p0, p1, r), (p0 + p1) * 0.5f, mask, q, out)
               ? CopyInto(out, results)
               : 0;
}
bool Physics::CheckSphere(const glm::vec3& p, float r, int mask, QueryTriggerInteraction q) {
    auto& out = ColliderScratch();
    // Gathers the overlapping colliders and only asks whether there are any; the emptiness test is
    // needed because RunOverlap returns true even when nothing overlaps.
    return GoodRadius(r) && RunOverlap(Sphere(r), p, mask, q, out) && !out.empty();
}

}  // namespace engine
