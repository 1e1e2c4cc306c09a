#pragma once
// The navigation mesh of the running engine and the questions code asks it.
// The mesh is baked from the scene's static, non-trigger colliders (boxes and
// meshes as they are, spheres and capsules as their bounds) or from a mesh
// given in content; walkable is what is flat enough and high enough for the
// agent of the build settings. It bakes on request, after a scene loads (at
// the next fixed step, when there is a mesh or an agent), and by itself when
// an agent needs it and there is none yet.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/Colliders.h"

namespace engine {

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

struct NavMeshPath {
    std::vector<glm::vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
};

struct NavMeshHit {
    glm::vec3 position{0.f};
    float distance = 0.f;
    bool hit = false;
};

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.f;
    float agentClimb = 0.4f;  // highest step
    float agentSlope = 45.f;  // steepest walkable slope, degrees
    float cellSize = 0.15f;
    float cellHeight = 0.1f;
};

class NavMesh {
public:
    static constexpr int AllAreas = -1;

    static NavMeshBuildSettings& settings();
    // Bakes now from the scene's static colliders; false when nothing walkable
    // came out (the mesh is then empty).
    static bool Bake();
    // Bakes now from a mesh in world space.
    static bool Bake(const MeshData& mesh);
    // Bakes at the next fixed step.
    static void RequestBake();
    static bool isBaked();
    static void Clear();

    static bool SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance, int areaMask = AllAreas);
    static bool CalculatePath(const glm::vec3& from, const glm::vec3& to, int areaMask, NavMeshPath& path);
};

}  // namespace engine
