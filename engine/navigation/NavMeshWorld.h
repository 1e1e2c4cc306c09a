#pragma once
// The navigation of one engine: the baked navigation mesh, its queries and
// the crowd that moves the enabled agents in the fixed step. NavMesh and
// NavMeshAgent talk to it; the navigation library stays in the .cpp file.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Fwd.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

class EngineCore;

class NavMeshWorld {
public:
    explicit NavMeshWorld(EngineCore& engine);
    ~NavMeshWorld();
    NavMeshWorld(const NavMeshWorld&) = delete;
    NavMeshWorld& operator=(const NavMeshWorld&) = delete;

    static NavMeshWorld* Current();

    NavMeshBuildSettings settings;
    // Triangles in world space: three floats a vertex, three indices a triangle.
    bool Bake(const std::vector<float>& vertices, const std::vector<int>& triangles);
    bool BakeFromScene();
    void RequestBake() { bakeRequested_ = true; }
    bool isBaked() const;
    void Clear();

    bool SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance) const;
    bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) const;

    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    bool SetDestination(NavMeshAgent& agent, const glm::vec3& target);
    void Warp(NavMeshAgent& agent);
    void Step(float dt);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    bool bakeRequested_ = false;
    bool autoBakeTried_ = false;  // agents without a mesh ask once
};

}  // namespace engine
