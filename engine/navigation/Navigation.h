#pragma once
// A navigation agent on a scene object. While enabled it belongs to the
// crowd of the running engine's navigation mesh (see NavMesh.h), which moves
// it in the fixed step towards its destination around the mesh's edges and
// the other agents, writes its position into its transform and turns it
// towards where it goes. Moving the transform by code counts as a warp.
// Without a mesh the agent keeps what it is told.
#include <limits>

#include <glm/vec3.hpp>

#include "engine/Fwd.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/GameObject.h"

namespace engine {

class NavMeshAgent : public Behaviour {
public:
    NavMeshAgent() = default;
    NavMeshAgent(const NavMeshAgent& other);
    ~NavMeshAgent() override;

    float speed = 3.5f;
    float angularSpeed = 120.f;  // degrees a second
    float acceleration = 8.f;
    float stoppingDistance = 0.f;
    float radius = 0.5f;
    float height = 2.f;
    // Stops moving (keeping the path) while set.
    bool isStopped = false;

    const glm::vec3& destination() const { return destination_; }
    // Heads for the point on the mesh closest to `target`; false when there
    // is a mesh and no point of it near the target.
    bool SetDestination(const glm::vec3& target);
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }
    NavMeshPathStatus pathStatus() const { return status_; }
    // Along the path to the destination; infinity without a path.
    float remainingDistance() const { return hasPath_ ? remaining_ : std::numeric_limits<float>::infinity(); }
    const glm::vec3& velocity() const { return velocity_; }
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    // Moves the object to the point and drops the path.
    bool Warp(const glm::vec3& position);
    void ResetPath();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshWorld;
    glm::vec3 destination_{0.f};
    bool hasPath_ = false;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
    float remaining_ = 0.f;
    glm::vec3 velocity_{0.f};
    NavMeshWorld* world_ = nullptr;
    int crowdIndex_ = -1;
    glm::vec3 written_{0.f};  // last position the crowd gave it
    bool wasStopped_ = false;
    bool arrived_ = false;
};

}  // namespace engine
