/*
 * Bakes a walkable mesh with Recast from world-space triangles, answers nearest-point and path
 * queries on it with Detour, and moves agents over it with Detour's crowd. The mesh, query and
 * crowd are made together at the end of a bake and dropped together. A fixed step settles a
 * pending bake, passes agent settings to the crowd, updates it, then writes the results to the
 * transforms. An agent outside the crowd has crowdIndex_ -1 and enters through Join; its
 * destination is kept on the agent, so it survives a new bake. The static NavMesh bakes and
 * queries go to the current engine's world and return false without one.
 */
#include "engine/navigation/NavMeshWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/app/EngineCore.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Crowd slots. With all of them taken, addAgent gives a negative index and the agent stays out;
// Step tries it again on later steps.
constexpr int kMaxAgents = 256;
// Limits both the polygons and the corners of a path. A route through more polygons is cut off, so
// its last polygon is not the goal's and it reports PathPartial.
constexpr int kMaxPath = 256;
constexpr int kMaxNodes = 4096;
// The flag bit that lets a polygon pass the query filter; a polygon with flags 0 shares no bit
// with the include mask and is skipped.
constexpr unsigned short kWalkable = 1;
// Agents closer than this to the end of their path have arrived.
constexpr float kArrival = 0.05f;

// Detour objects come from its own allocator, so each must go back through the matching dtFree
// call, not delete.
struct NavMeshDeleter {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

// Adds the box of `c` (its own corners, in world space) to the soup.
void AddBox(const glm::mat4& world, const glm::vec3& center, const glm::vec3& half, std::vector<float>& v,
            std::vector<int>& t) {
    // Vertices already in the soup; the face indices below are shifted by it.
    const int base = int(v.size() / 3);
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the sign per axis: 1 is +x, 2 is +y, 4 is +z. Corner 6 (2 + 4) is
        // thus (-x, +y, +z).
        const glm::vec3 local =
            center + glm::vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        const glm::vec3 p = glm::vec3(world * glm::vec4(local, 1.f));
        v.insert(v.end(), {p.x, p.y, p.z});
    }
    // Faces wound so that their normal points out (the walkable test looks
    // at the normal).
    static const int faces[12][3] = {{2, 6, 7}, {2, 7, 3}, {0, 1, 5}, {0, 5, 4}, {0, 4, 6}, {0, 6, 2},
                                     {1, 3, 7}, {1, 7, 5}, {0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}};
    for (const auto& f : faces) t.insert(t.end(), {base + f[0], base + f[1], base + f[2]});
}

// Appends the world-space triangles of all colliders that count as ground; v holds three floats
// per vertex, t three indices per triangle.
void Gather(Scene& scene, std::vector<float>& v, std::vector<int>& t) {
    std::vector<Collider*> colliders;
    scene.FindObjectsOfType<Collider>(colliders);
    for (Collider* c : colliders) {
        if (!c->isActiveAndEnabled() || c->isTrigger() || c->shape() == Collider::Shape::Character) continue;
        // The search includes parents, so a collider on a child of a body is left out too.
        if (c->gameObject()->GetComponentInParent<Rigidbody>()) continue;  // moves: not ground
        const glm::mat4 world = c->transform()->localToWorldMatrix();
        switch (c->shape()) {
            case Collider::Shape::Box:
                AddBox(world, c->center(), static_cast<BoxCollider*>(c)->size() * 0.5f, v, t);
                break;
            case Collider::Shape::Sphere: {
                const float r = static_cast<SphereCollider*>(c)->radius();
                AddBox(world, c->center(), glm::vec3(r), v, t);
                break;
            }
            case Collider::Shape::Capsule: {
                const auto* k = static_cast<CapsuleCollider*>(c);
                glm::vec3 half(k->radius());
                // The long half axis runs along the capsule's direction and is at least the
                // radius: radius 0.5, height 2, direction 1 gives (0.5, 1, 0.5). The clamp keeps
                // the index inside the vector.
                half[std::clamp(k->direction(), 0, 2)] = std::max(k->height() * 0.5f, k->radius());
                AddBox(world, c->center(), half, v, t);
                break;
            }
            case Collider::Shape::Mesh: {
                const MeshData& mesh = *static_cast<MeshCollider*>(c)->mesh();
                const int base = int(v.size() / 3);
                for (const glm::vec3& p : mesh.vertices) {
                    const glm::vec3 w = glm::vec3(world * glm::vec4(p, 1.f));
                    v.insert(v.end(), {w.x, w.y, w.z});
                }
                // Mesh indices count from the mesh's own first vertex, so they are shifted past
                // what other colliders added.
                for (std::uint32_t i : mesh.triangles) t.push_back(base + int(i));
                break;
            }
            default: break;
        }
    }
}

}  // namespace

// The Detour state behind NavMeshWorld. The crowd and query point into the mesh; members are
// destroyed in reverse order, so the mesh, declared first, goes last.
struct NavMeshWorld::Impl {
    EngineCore* engine = nullptr;
    std::uint64_t listener = 0;
    std::uint64_t sceneLoaded = 0;
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, NavMeshDeleter> query;
    std::unique_ptr<dtCrowd, NavMeshDeleter> crowd;
    dtQueryFilter filter;
    // Handles, not owners: an entry may outlive its agent, so each use checks it and Step erases
    // the dead ones.
    std::vector<Handle<NavMeshAgent>> agents;
    // Half sizes of the box searched for ground around a point: 2 units to each side, 4 up and
    // down.
    float halfExtents[3] = {2.f, 4.f, 2.f};

    // Finds the polygon closest to p within the box and the point on it. Detour reports success
    // even when the box holds no polygon, leaving ref 0, so both are tested.
    bool Nearest(const glm::vec3& p, const float* extents, dtPolyRef& ref, glm::vec3& on) const {
        if (!query) return false;
        float out[3];
        if (dtStatusFailed(query->findNearestPoly(&p.x, extents, &filter, &ref, out)) || !ref) return false;
        on = {out[0], out[1], out[2]};
        return true;
    }
    // Puts an agent into the crowd and snaps it to the mesh. Does nothing without a crowd or when
    // it is already in; with no ground in reach its index stays negative and Step tries again.
    void Join(NavMeshAgent& a) {
        if (!crowd || a.crowdIndex_ >= 0) return;
        dtPolyRef ref;
        glm::vec3 on;
        const glm::vec3 at = a.transform()->position();
        if (!Nearest(at, halfExtents, ref, on)) return;
        dtCrowdAgentParams p = Params(a);
        a.crowdIndex_ = crowd->addAgent(&on.x, &p);
        if (a.crowdIndex_ < 0) return;
        a.transform()->SetPosition(on);
        // Remembers the position set here, so that Step does not take the snap for a move by other
        // code.
        a.written_ = on;
        // A new crowd slot has no target, so a destination set earlier, or before a new bake, is
        // sent again.
        if (a.hasPath_) Target(a);
    }
    void Leave(NavMeshAgent& a) {
        if (crowd && a.crowdIndex_ >= 0) crowd->removeAgent(a.crowdIndex_);
        a.crowdIndex_ = -1;
    }
    // Turns the agent's public settings into crowd parameters, with lower bounds against zero
    // sizes and negative speeds. Ranges scale with the radius: 0.5 looks 6 units around for
    // neighbours and 15 ahead to shorten the path.
    static dtCrowdAgentParams Params(const NavMeshAgent& a) {
        dtCrowdAgentParams p{};
        p.radius = std::max(a.radius, 0.01f);
        p.height = std::max(a.height, 0.01f);
        p.maxAcceleration = std::max(a.acceleration, 0.f);
        p.maxSpeed = std::max(a.speed, 0.f);
        p.collisionQueryRange = p.radius * 12.f;
        p.pathOptimizationRange = p.radius * 30.f;
        p.separationWeight = 2.f;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                        DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        p.obstacleAvoidanceType = 3;
        return p;
    }
    // Sends the agent's destination to the crowd; the path status comes from
    // a full search now.
    bool Target(NavMeshAgent& a) {
        dtPolyRef ref;
        glm::vec3 on;
        if (!Nearest(a.destination_, halfExtents, ref, on)) {
            a.status_ = NavMeshPathStatus::PathInvalid;
            return false;
        }
        NavMeshPath path;
        a.status_ = Path(a.transform()->position(), on, path) ? path.status : NavMeshPathStatus::PathInvalid;
        // An estimate until the crowd has planned its own path; it is 0 when the search failed, as
        // the corners are then empty.
        a.remaining_ = Length(path.corners);
        a.arrived_ = false;
        // A stopped agent keeps its destination but gets no request; Step calls Target again when
        // isStopped is cleared.
        if (a.crowdIndex_ >= 0 && !a.isStopped) crowd->requestMoveTarget(a.crowdIndex_, ref, &on.x);
        return true;
    }
    // Sums the straight pieces between corners; none or a single corner gives 0.
    static float Length(const std::vector<glm::vec3>& corners) {
        float length = 0.f;
        for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
        return length;
    }
    // Works in two stages: a chain of polygons from start to end, then the shortest line of
    // corners through that chain. Both ends are first snapped to the mesh, and false comes back
    // when either has no ground near it.
    bool Path(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) const {
        path.corners.clear();
        path.status = NavMeshPathStatus::PathInvalid;
        dtPolyRef start, end;
        glm::vec3 a, b;
        if (!Nearest(from, halfExtents, start, a) || !Nearest(to, halfExtents, end, b)) return false;
        dtPolyRef polys[kMaxPath];
        int count = 0;
        if (dtStatusFailed(query->findPath(start, end, &a.x, &b.x, &filter, polys, &count, kMaxPath)) || count == 0)
            return false;
        glm::vec3 target = b;
        // findPath also succeeds when the goal cannot be reached and then ends at the polygon it
        // found nearest to it, so the last polygon tells a partial path from a complete one.
        if (polys[count - 1] != end) {
            // Partial: as close to the target as the last polygon gets.
            float closest[3];
            query->closestPointOnPoly(polys[count - 1], &b.x, closest, nullptr);
            target = {closest[0], closest[1], closest[2]};
        }
        float straight[kMaxPath * 3];
        int n = 0;
        if (dtStatusFailed(
                query->findStraightPath(&a.x, &target.x, polys, count, straight, nullptr, nullptr, &n, kMaxPath)))
            return false;
        for (std::ptrdiff_t i = 0; i < n; ++i)
            path.corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
        path.status = polys[count - 1] == end ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
        return true;
    }
};

NavMeshWorld::NavMeshWorld(EngineCore& engine) : impl_(std::make_unique<Impl>()) {
    impl_->engine = &engine;
    // A polygon passes when it has at least one included bit and no excluded one, so everything
    // flagged kWalkable is open to all agents.
    impl_->filter.setIncludeFlags(0xffff);
    impl_->filter.setExcludeFlags(0);
    impl_->listener = engine.fixedStep().Add([this] { Step(Time::fixedDeltaTime()); });
    // At the next fixed step, on the new ground.
    impl_->sceneLoaded = engine.sceneLoaded().Add([this] { RequestBake(); });
}

// Both callbacks capture this, so they are removed first. Agents may outlive the world: clearing
// world_ keeps their OnDisable and destructor from calling into it.
NavMeshWorld::~NavMeshWorld() {
    impl_->engine->fixedStep().Remove(impl_->listener);
    impl_->engine->sceneLoaded().Remove(impl_->sceneLoaded);
    for (auto& h : impl_->agents)
        if (NavMeshAgent* a = h.GetEvenIfDestroyed()) {
            a->crowdIndex_ = -1;
            a->world_ = nullptr;
        }
}

NavMeshWorld* NavMeshWorld::Current() {
    EngineCore* engine = EngineCore::Current();
    return engine ? engine->Find<NavMeshWorld>() : nullptr;
}

bool NavMeshWorld::isBaked() const { return impl_->mesh != nullptr; }

// Drops the mesh but keeps the agents listed with their destinations, ready to rejoin after the
// next bake. Their indices name slots of the old crowd and must be reset with it; the mesh goes
// last because the other two point to it.
void NavMeshWorld::Clear() {
    Impl& m = *impl_;
    for (auto& h : m.agents)
        if (NavMeshAgent* a = h.GetEvenIfDestroyed()) a->crowdIndex_ = -1;
    m.crowd.reset();
    m.query.reset();
    m.mesh.reset();
}

bool NavMeshWorld::BakeFromScene() {
    std::vector<float> v;
    std::vector<int> t;
    Gather(impl_->engine->scene(), v, t);
    return Bake(v, t);
}

// Replaces the mesh. The old one is dropped before anything is checked, so every false return
// leaves no mesh. A pending request counts as served, whatever the outcome.
bool NavMeshWorld::Bake(const std::vector<float>& verts, const std::vector<int>& tris) {
    Clear();
    bakeRequested_ = false;
    Impl& m = *impl_;
    const int nv = int(verts.size() / 3), nt = int(tris.size() / 3);
    if (nv == 0 || nt == 0) return false;
    const NavMeshBuildSettings& s = settings;
    rcContext ctx(false);
    rcConfig cfg{};
    cfg.cs = std::max(s.cellSize, 0.01f);
    cfg.ch = std::max(s.cellHeight, 0.01f);
    cfg.walkableSlopeAngle = std::clamp(s.agentSlope, 0.f, 89.f);
    // Recast wants whole cells. Height and radius round up and the climb rounds down, so rounding
    // does not admit places the agent cannot fit or step to: radius 0.5 with cells of 0.15 is
    // 3.33, taken as 4, while climb 0.4 with cells of 0.1 is 4.
    cfg.walkableHeight = int(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = int(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = int(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = int(12.f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // In cells: an isolated area under 64 cells is dropped, which is 1.44 square units at a cell
    // size of 0.15. Small platforms therefore give no ground.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts.data(), nv, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Caps the grid at 4096 x 4096 cells, about 614 units a side at a cell size of 0.15. The
    // product is taken in 64 bits, since two large int sizes could overflow.
    if (cfg.width <= 0 || cfg.height <= 0 || std::int64_t(cfg.width) * cfg.height > 4096LL * 4096LL) {
        Log::Error("NavMesh: the scene is too large to bake at this cell size");
        return false;
    }

    // The working data is held with Recast's own free functions, so every early return releases
    // it.
    std::unique_ptr<rcHeightfield, void (*)(rcHeightfield*)> solid(rcAllocHeightfield(), rcFreeHeightField);
    std::unique_ptr<rcCompactHeightfield, void (*)(rcCompactHeightfield*)> chf(rcAllocCompactHeightfield(),
                                                                               rcFreeCompactHeightfield);
    std::unique_ptr<rcContourSet, void (*)(rcContourSet*)> cset(rcAllocContourSet(), rcFreeContourSet);
    std::unique_ptr<rcPolyMesh, void (*)(rcPolyMesh*)> pmesh(rcAllocPolyMesh(), rcFreePolyMesh);
    std::unique_ptr<rcPolyMeshDetail, void (*)(rcPolyMeshDetail*)> dmesh(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // One entry per triangle, starting as not walkable; the marking below only sets those flat
    // enough by their normal.
    std::vector<unsigned char> areas(std::size_t(nt), 0);
    bool ok = rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
    if (ok) {
        rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt, areas.data());
        ok = rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *solid, cfg.walkableClimb);
    }
    if (ok) {
        // The order matters: this first makes low steps walkable, and the ledge filter then takes
        // away spans beside a drop, including some allowed here. The last filter removes spans
        // without headroom for the agent.
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
        // Each stage reads what the one before it made, and the chain stops at the first failure.
        // Eroding by the agent radius comes before the regions, so the agent's centre may go right
        // up to the mesh edge without its body entering a wall.
        ok = rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) &&
             rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) && rcBuildDistanceField(&ctx, *chf) &&
             rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
             rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) &&
             rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh) &&
             rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh);
    }
    // No polygons is a normal result for a scene without walkable ground, so only a failed stage
    // is logged.
    if (!ok || pmesh->npolys == 0) {
        if (!ok) Log::Error("NavMesh: the bake failed");
        return false;
    }
    for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkable : 0;

    dtNavMeshCreateParams p{};
    p.verts = pmesh->verts;
    p.vertCount = pmesh->nverts;
    p.polys = pmesh->polys;
    p.polyAreas = pmesh->areas;
    p.polyFlags = pmesh->flags;
    p.polyCount = pmesh->npolys;
    p.nvp = pmesh->nvp;
    p.detailMeshes = dmesh->meshes;
    p.detailVerts = dmesh->verts;
    p.detailVertsCount = dmesh->nverts;
    p.detailTris = dmesh->tris;
    p.detailTriCount = dmesh->ntris;
    // These three are in world units, unlike the cell counts in cfg.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentClimb;
    std::memcpy(p.bmin, pmesh->bmin, sizeof(p.bmin));
    std::memcpy(p.bmax, pmesh->bmax, sizeof(p.bmax));
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) {
        Log::Error("NavMesh: the mesh data could not be made");
        return false;
    }
    m.mesh.reset(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh owns data once init succeeds; after a failure it is still
    // ours and is freed here.
    if (dtStatusFailed(m.mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        m.mesh.reset();
        return false;
    }
    m.query.reset(dtAllocNavMeshQuery());
    m.crowd.reset(dtAllocCrowd());
    if (dtStatusFailed(m.query->init(m.mesh.get(), kMaxNodes)) || !m.crowd->init(kMaxAgents, 4.f, m.mesh.get())) {
        // Takes back the mesh as well, so that isBaked is not true without a working query and
        // crowd.
        Clear();
        return false;
    }
    // Agents that were waiting, or lost their slot in Clear, join the new crowd and head for their
    // destinations again.
    for (auto& h : m.agents)
        if (NavMeshAgent* a = h.Get()) m.Join(*a);
    return true;
}

bool NavMeshWorld::SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance) const {
    hit = NavMeshHit{};
    // Detour needs a finite box: infinity becomes 10000, while NaN and finite negatives become 0.
    if (!std::isfinite(maxDistance) || maxDistance < 0.f) maxDistance = std::isinf(maxDistance) ? 1e4f : 0.f;
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref;
    glm::vec3 on;
    if (!impl_->Nearest(source, extents, ref, on)) return false;
    const float d = glm::distance(source, on);
    // The search covers a box, but the limit is a radius: with maxDistance 1, a point off by 1 on
    // all three axes is 1.73 away and is refused.
    if (d > maxDistance) return false;
    hit = {on, d, true};
    return true;
}

bool NavMeshWorld::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) const {
    return impl_->Path(from, to, path);
}

// Joins at once when there is a mesh. Otherwise the listed agent is what makes Step bake one.
void NavMeshWorld::Add(NavMeshAgent& agent) {
    agent.world_ = this;
    impl_->agents.emplace_back(&agent);
    impl_->Join(agent);
}

// Leaves the crowd before the link is cut, and clears out handles whose agents are gone in the
// same pass.
void NavMeshWorld::Remove(NavMeshAgent& agent) {
    impl_->Leave(agent);
    agent.world_ = nullptr;
    std::erase_if(impl_->agents, [&](const Handle<NavMeshAgent>& h) {
        return h.GetEvenIfDestroyed() == &agent || !h.GetEvenIfDestroyed();
    });
}

bool NavMeshWorld::SetDestination(NavMeshAgent& agent, const glm::vec3& target) {
    agent.destination_ = target;
    agent.hasPath_ = true;
    // True here means stored, not reachable; Join looks for the way once there is a crowd.
    if (!impl_->mesh) return true;  // kept for when a mesh is baked
    if (!impl_->Target(agent)) {
        // Without this, each later Join would try the unreachable destination again.
        agent.hasPath_ = false;
        return false;
    }
    return true;
}

// Leaving and rejoining drops the crowd's velocity, path and target for the agent and places it
// anew at its transform. The target returns only if hasPath_ is set, which Warp and ResetPath of
// the agent clear first.
void NavMeshWorld::Warp(NavMeshAgent& agent) {
    impl_->Leave(agent);
    impl_->Join(agent);
}

// One fixed step: bake if needed, bring the agents' changes into the crowd, update it once for
// all, then copy the results back. The second loop is separate because the agents steer around
// each other within that update.
void NavMeshWorld::Step(float dt) {
    Impl& m = *impl_;
    std::erase_if(m.agents, [](const Handle<NavMeshAgent>& h) { return !h; });
    const bool wanted = !m.agents.empty();
    if (bakeRequested_ && !wanted && !m.mesh) {
        // Nobody walks yet: the first agent has it baked.
        bakeRequested_ = false;
        // Clears the mark left by an earlier attempt, so that the first agent to appear triggers a
        // bake.
        autoBakeTried_ = false;
    }
    if (bakeRequested_ || (!m.mesh && wanted && !autoBakeTried_)) {
        bakeRequested_ = false;
        // Set whatever the result: a scene with nothing walkable would otherwise be baked again on
        // every step.
        autoBakeTried_ = true;
        BakeFromScene();
    }
    if (!m.crowd || m.agents.empty() || dt <= 0.f) return;
    for (auto& h : m.agents) {
        NavMeshAgent* a = h.Get();
        if (!a) continue;
        if (a->crowdIndex_ < 0) {
            m.Join(*a);
            continue;
        }
        // Moved by code since the last step: a warp.
        if (glm::distance(a->transform()->position(), a->written_) > 1e-3f) {
            // Rejoining snaps the agent at its new place and plans again from there; if no ground
            // is near, it sits out this step.
            m.Leave(*a);
            m.Join(*a);
            if (a->crowdIndex_ < 0) continue;
        }
        const dtCrowdAgentParams p = Impl::Params(*a);
        m.crowd->updateAgentParameters(a->crowdIndex_, &p);
        // Requests go out only when the flag changes, not on every step.
        if (a->isStopped != a->wasStopped_) {
            a->wasStopped_ = a->isStopped;
            if (a->isStopped) {
                const float zero[3] = {0, 0, 0};
                // A velocity request replaces the crowd's move target, so going on later needs the
                // full Target call below.
                m.crowd->requestMoveVelocity(a->crowdIndex_, zero);
            } else if (a->hasPath_ && !a->arrived_) {
                m.Target(*a);
            }
        }
    }
    m.crowd->update(dt, nullptr);
    for (auto& h : m.agents) {
        NavMeshAgent* a = h.Get();
        if (!a || a->crowdIndex_ < 0) continue;
        const dtCrowdAgent* ag = m.crowd->getAgent(a->crowdIndex_);
        if (!ag || !ag->active) continue;
        const glm::vec3 pos(ag->npos[0], ag->npos[1], ag->npos[2]);
        a->velocity_ = glm::vec3(ag->vel[0], ag->vel[1], ag->vel[2]);
        Transform* t = a->transform();
        t->SetPosition(pos);
        // The next step compares the transform with this, so only moves made by other code count
        // as a warp.
        a->written_ = pos;
        const glm::vec3 flat(a->velocity_.x, 0.f, a->velocity_.z);
        // Turning follows the horizontal movement only, so slopes do not tilt the agent. Below 0.1
        // it keeps its facing, which also avoids normalizing a zero vector.
        if (glm::length(flat) > 0.1f && a->angularSpeed > 0.f) {
            const glm::quat want = glm::quatLookAtLH(glm::normalize(flat), glm::vec3(0, 1, 0));
            const glm::quat have = t->rotation();
            // The absolute value is needed because q and -q are the same rotation; the min keeps
            // rounding from pushing acos past 1 into NaN.
            const float angle = glm::degrees(2.f * std::acos(std::min(1.f, std::abs(glm::dot(have, want)))));
            const float turn = a->angularSpeed * dt;
            // Turns at a limited rate: at 120 degrees per second and a step of 0.02 s, turn is
            // 2.4, so a heading 90 degrees off is blended by 2.4 / 90. The first case prevents
            // overshoot and a division by a zero angle.
            t->SetRotation(angle <= turn ? want : glm::slerp(have, want, turn / angle));
        }
        if (!a->hasPath_) continue;
        // What is left: through the corners to the path's end.
        float left = 0.f;
        glm::vec3 from = pos;
        for (std::ptrdiff_t i = 0; i < ag->ncorners; ++i) {
            const glm::vec3 c(ag->cornerVerts[i * 3], ag->cornerVerts[i * 3 + 1], ag->cornerVerts[i * 3 + 2]);
            left += glm::distance(from, c);
            from = c;
        }
        // The crowd keeps only the next few corners. If the last is not the path's end, the rest
        // is counted as a straight line to the target, so the value can be too short on a winding
        // route.
        const bool reachesEnd = ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END);
        if (ag->ncorners > 0 && !reachesEnd)
            left += glm::distance(from, glm::vec3(ag->targetPos[0], ag->targetPos[1], ag->targetPos[2]));
        // While the crowd is still planning and has no corners, left is 0; the length found by
        // Target is kept instead.
        if (ag->targetState == DT_CROWDAGENT_TARGET_VALID || ag->ncorners > 0) a->remaining_ = left;
        // Requiring a valid target keeps a request still being planned from counting as arrived. A
        // stopping distance of 0 is raised to 0.05, as the agent may never hit the exact point.
        if (!a->arrived_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
            a->remaining_ <= std::max(a->stoppingDistance, kArrival)) {
            a->arrived_ = true;
            const float zero[3] = {0, 0, 0};
            m.crowd->requestMoveVelocity(a->crowdIndex_, zero);
        }
    }
}

// ---- NavMesh and NavMeshAgent ------------------------------------------------------

namespace {
// Gives settings() something to refer to when no world exists. The NavMeshWorld constructor does
// not read it, so values set here do not carry over.
NavMeshBuildSettings& FallbackSettings() {
    static NavMeshBuildSettings s;
    return s;
}
}  // namespace

NavMeshBuildSettings& NavMesh::settings() {
    NavMeshWorld* w = NavMeshWorld::Current();
    return w ? w->settings : FallbackSettings();
}
bool NavMesh::Bake() {
    NavMeshWorld* w = NavMeshWorld::Current();
    return w && w->BakeFromScene();
}
bool NavMesh::Bake(const MeshData& mesh) {
    NavMeshWorld* w = NavMeshWorld::Current();
    if (!w) return false;
    std::vector<float> v;
    v.reserve(mesh.vertices.size() * 3);
    for (const glm::vec3& p : mesh.vertices) v.insert(v.end(), {p.x, p.y, p.z});
    std::vector<int> t(mesh.triangles.begin(), mesh.triangles.end());
    return w->Bake(v, t);
}
void NavMesh::RequestBake() {
    if (NavMeshWorld* w = NavMeshWorld::Current()) w->RequestBake();
}
bool NavMesh::isBaked() {
    NavMeshWorld* w = NavMeshWorld::Current();
    return w && w->isBaked();
}
void NavMesh::Clear() {
    if (NavMeshWorld* w = NavMeshWorld::Current()) w->Clear();
}
bool NavMesh::SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance, int) {
    NavMeshWorld* w = NavMeshWorld::Current();
    // Reset before the world is checked, so a caller without an engine gets a miss, not old data.
    hit = NavMeshHit{};
    return w && w->SamplePosition(source, hit, maxDistance);
}
bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, int, NavMeshPath& path) {
    NavMeshWorld* w = NavMeshWorld::Current();
    path = NavMeshPath{};
    return w && w->CalculatePath(from, to, path);
}

// Copies the settings only. The world link, crowd slot and path stay with the original, since two
// agents sharing a slot would both be moved by it; the copy joins through its own OnEnable.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& o)
    : Behaviour(o),
      speed(o.speed),
      angularSpeed(o.angularSpeed),
      acceleration(o.acceleration),
      stoppingDistance(o.stoppingDistance),
      radius(o.radius),
      height(o.height),
      isStopped(o.isStopped) {}

NavMeshAgent::~NavMeshAgent() {
    if (world_) world_->Remove(*this);
}

void NavMeshAgent::OnEnable() {
    if (NavMeshWorld* w = NavMeshWorld::Current()) w->Add(*this);
}

// The destination and hasPath_ are left alone, so an agent enabled again resumes its way.
void NavMeshAgent::OnDisable() {
    if (world_) world_->Remove(*this);
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    // Refused before anything is stored, so the earlier destination stays in force.
    if (!std::isfinite(target.x) || !std::isfinite(target.y) || !std::isfinite(target.z)) return false;
    if (world_) return world_->SetDestination(*this, target);
    destination_ = target;
    hasPath_ = true;
    return true;
}

// The position and the cleared path must be set before the world's Warp, which reads both when the
// agent rejoins. Joining may then shift the agent onto nearby ground; true is returned even when
// there is none.
bool NavMeshAgent::Warp(const glm::vec3& position) {
    transform()->SetPosition(position);
    destination_ = position;
    hasPath_ = false;
    arrived_ = false;
    velocity_ = glm::vec3(0.f);
    if (world_) world_->Warp(*this);
    return true;
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    arrived_ = false;
    status_ = NavMeshPathStatus::PathInvalid;
    // Rejoining without a path is what removes the crowd's target; an agent outside the crowd has
    // none to remove.
    if (world_ && crowdIndex_ >= 0) world_->Warp(*this);
}

}  // namespace engine
