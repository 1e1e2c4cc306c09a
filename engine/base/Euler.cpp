/*
 * Converts between Euler degrees and quaternions, with both directions sharing one rotation order
 * so that the angles read back rebuild the same rotation.
 */
#include "engine/base/Euler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// fmod keeps the sign, so -90 becomes 270. A tiny negative plus 360 can round to exactly 360,
// hence the last test.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.f);
    if (d < 0.f) d += 360.f;
    return d >= 360.f ? 0.f : d;
}
}  // namespace

glm::quat EulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 QuatToEuler(const glm::quat& rotation) {
    const glm::quat q = glm::normalize(rotation);
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    // Rounding can push this just past 1, where asin would give NaN.
    const float sinPitch = std::clamp(2.f * (w * x - y * z), -1.f, 1.f);
    glm::vec3 e;
    if (std::abs(sinPitch) > 0.9999f) {
        // Gimbal lock: fold roll into yaw.
        e.x = std::copysign(90.f, sinPitch);
        // Near the pole only yaw and roll combined can be recovered: pitch 90, yaw 30, roll 10
        // reads back as yaw 20, roll 0.
        e.y = glm::degrees(2.f * std::atan2(y, w));
        e.z = 0.f;
    } else {
        e.x = glm::degrees(std::asin(sinPitch));
        e.y = glm::degrees(std::atan2(2.f * (w * y + x * z), 1.f - 2.f * (x * x + y * y)));
        e.z = glm::degrees(std::atan2(2.f * (w * z + x * y), 1.f - 2.f * (x * x + z * z)));
    }
    return {Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)};
}

}  // namespace engine
