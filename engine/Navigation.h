#pragma once
// A navigation agent on a scene object. There is no navigation mesh yet: the
// agent keeps its destination and stop flag for whoever steers it, and a
// warp moves its object at once.
#include <glm/vec3.hpp>

#include "engine/GameObject.h"

namespace engine {

class NavMeshAgent : public Behaviour {
public:
    float radius = 0.5f;
    bool isStopped = false;

    const glm::vec3& destination() const { return destination_; }
    bool SetDestination(const glm::vec3& target) {
        destination_ = target;
        hasPath_ = true;
        return true;
    }
    bool hasPath() const { return hasPath_; }
    // Moves the object to the point and drops the path.
    bool Warp(const glm::vec3& position) {
        transform()->SetPosition(position);
        destination_ = position;
        hasPath_ = false;
        return true;
    }

private:
    glm::vec3 destination_{0.f};
    bool hasPath_ = false;
};

}  // namespace engine
