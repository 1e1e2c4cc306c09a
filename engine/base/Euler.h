#pragma once
// Euler angles in degrees as the engine reads them: a rotation of z degrees
// about forward, then x about right, then y about up (roll, pitch, yaw).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

glm::quat EulerToQuat(const glm::vec3& degrees);
// Angles in [0, 360) that EulerToQuat turns back into `rotation`.
glm::vec3 QuatToEuler(const glm::quat& rotation);

}  // namespace engine
