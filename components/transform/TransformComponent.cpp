/*
 * Converts the live position and quaternion to their saved form before serialization and back
 * afterwards. The two Euler helpers must keep the same rotation order, or a saved rotation would
 * load as a different one.
 */
#include "components/transform/TransformComponent.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace Components {

namespace {

constexpr float kRad2Deg = 57.29578f;
constexpr float kDeg2Rad = 0.017453292f;

// Angles in [0, 360).
float NormalizeAngle(float degrees) {
    // fmod keeps the sign of its input: -450 gives -90, which the next line turns into 270.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360 in float; this brings it to 0.
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

// Euler angles in the engine's convention: rotation about Z, then X, then Y.
glm::vec3 ToEulerRadians(const glm::quat& q) {
    const float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    float x;
    // Rounding can push the sine past 1, where asin returns NaN, so X is pinned to a quarter turn.
    if (std::fabs(sinX) >= 1.0f) x = std::copysign(1.5707964f, sinX);
    else x = std::asin(sinX);
    const float y = std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    const float z = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    return {x, y, z};
}

glm::quat FromEulerRadians(const glm::vec3& e) {
    const glm::quat qx = glm::angleAxis(e.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(e.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(e.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first.
    return qy * qx * qz;
}

}  // namespace

void TransformComponent::BeforeSync() {
    PositionSave = ZEMTFramework::Core::Vector3Serialize(Position);
    const glm::vec3 e = ToEulerRadians(Rotation) * kRad2Deg;
    RotationSave = {NormalizeAngle(e.x), NormalizeAngle(e.y), NormalizeAngle(e.z)};
}

void TransformComponent::AfterSync() {
    Position = PositionSave.AsVector();
    Rotation = FromEulerRadians(RotationSave.AsVector() * kDeg2Rad);
}

}  // namespace Components
