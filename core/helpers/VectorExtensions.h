#pragma once
// Vector maths on the numerics types (glm). Thresholds and precision are
// fixed; the random offset draws from the class's own generator.
#include <concepts>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/helpers/SystemRandom.h"

namespace Helpers {

// Any record with float fields X, Y, Z (the serialisable 3-vector).
template <typename V>
concept UpperXYZ = requires(const V& v) {
    { v.X } -> std::convertible_to<float>;
    { v.Y } -> std::convertible_to<float>;
    { v.Z } -> std::convertible_to<float>;
};

class VectorExtensions {
public:
    static constexpr double DegToRad = 0.017453292519943295;
    static constexpr float RadToDeg = 57.29578f;

    // The generator of WithRandomHorizontalOffset; seed it to repeat a draw.
    static SystemRandom& random();

    static glm::vec3 AsV3(const glm::vec2& vector2) { return {vector2.x, 0.f, vector2.y}; }
    static glm::vec2 AsV2(const glm::vec3& vector3) { return {vector3.x, vector3.z}; }

    // `vector3` moved by `offset` times a uniform [0, 1) draw, on a uniformly
    // drawn horizontal bearing (bearing drawn first).
    static glm::vec3 WithRandomHorizontalOffset(const glm::vec3& vector3, float offset);
    // Unsigned angle in degrees; 0 when either vector is (near) zero.
    static double Angle(const glm::vec3& from, const glm::vec3& to);
    static glm::vec3 ClampMagnitude(const glm::vec3& from, float max);
    // Unit vector, or zero when the length is 0.00001 or less.
    static glm::vec3 Normalized(const glm::vec3& source);
    // The rotation turning +Z towards destPoint - sourcePoint.
    static glm::quat LookAt(const glm::vec3& sourcePoint, const glm::vec3& destPoint);
    // Angle in radians; the axis is used as given (not normalised).
    static glm::quat CreateFromAxisAngle(const glm::vec3& axis, float angle);
    // At most maxDistanceDelta closer to target; a negative delta moves away.
    static glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta);

    template <UpperXYZ V>
    static glm::vec3 ToNumericsV3(const V& vector3) {
        return {static_cast<float>(vector3.X), static_cast<float>(vector3.Y), static_cast<float>(vector3.Z)};
    }
};

}  // namespace Helpers
