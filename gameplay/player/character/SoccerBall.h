#pragma once
// A ball in the levels that the player pushes; it comes back to where it
// started when it falls below the course.
#include <glm/vec3.hpp>

#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"

namespace Parkour::Scripts {

class SoccerBall : public engine::Behaviour {
public:
    static constexpr float ResetHeight = -2.f;
    engine::Handle<engine::Rigidbody> _rigidbody;

    // Adds the vector to the ball's body as a continuous force.
    void PushTo(const glm::vec3& force);
    void Awake() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    glm::vec3 _defaultPosition{0.f};
};

}  // namespace Parkour::Scripts
