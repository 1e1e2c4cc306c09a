#pragma once
// A 2D body: marks the 2D colliders on its object and its children as moving,
// so they meet other 2D colliders in the 2D step. There are no 2D dynamics:
// code moves the transform, and `velocity` is what the last step measured.
#include <glm/vec2.hpp>

#include "engine/scene/GameObject.h"

namespace engine {

class Rigidbody2D : public Behaviour {
public:
    // A kinematic body triggers but reports no collisions with colliders
    // that no dynamic body moves.
    bool isKinematic = false;

    const glm::vec2& velocity() const { return velocity_; }

private:
    friend class Physics2DWorld;
    glm::vec2 velocity_{0.f};
    glm::vec2 lastPosition_{0.f};
    bool measured_ = false;
};

}  // namespace engine
