#pragma once
// Collider components: the physics layer derives its shapes from these and
// reports contacts with them (Scene::SendTrigger/SendCollision for 3D). The 2D
// kinds have no physics layer yet; their contact record is here for the code
// that reacts to them.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/GameObject.h"

namespace engine {

class Collider : public Component {
public:
    bool isTrigger = false;
};

class Collider2D : public Component {
public:
    bool isTrigger = false;
};

struct Collision2D {
    Collider2D* collider = nullptr;    // the other object's collider
    GameObject* gameObject = nullptr;  // the other object
    glm::vec2 relativeVelocity{0.f};
    std::vector<glm::vec2> contacts;
};

}  // namespace engine
