#pragma once
// What a physics step reports to the behaviours of the objects it touches.
// The physics layer fills these and hands them to Scene::SendTrigger and
// Scene::SendCollision.
#include <vector>

#include <glm/glm.hpp>

#include "engine/Fwd.h"
#include "engine/base/Object.h"

namespace engine {

enum class ContactPhase { Enter, Stay, Exit };

struct ContactPoint {
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};
    float separation = 0.f;
    Component* thisCollider = nullptr;   // the receiver's collider at this point
    Component* otherCollider = nullptr;  // the other side's
};

struct Collision {
    Component* collider = nullptr;     // the other object's collider
    GameObject* gameObject = nullptr;  // the other object
    Rigidbody* rigidbody = nullptr;    // the body moving the other collider, if any
    glm::vec3 relativeVelocity{0.f};
    glm::vec3 impulse{0.f};
    std::vector<ContactPoint> contacts;
};

}  // namespace engine
