/*
 * Rotates points and converts between Euler angles and quaternions, in single precision with
 * chosen steps widened to double. ToEuler scales the radians of ToEulerRad, whose three exits all
 * pass through NormalizeAnglesRad and so through Repeat, which turns negative angles into their
 * positive equivalents.
 */
#include "core/helpers/QuaternionExtensions.h"

#include <cmath>

namespace Helpers {

namespace {
constexpr float kTwoPi = 6.2831855f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;
}  // namespace

glm::vec3 QuaternionExtensions::Rotate(const glm::vec3& point, const glm::quat& rotation) {
    // The doubled products build the rotation matrix of a unit quaternion; at another length the
    // point is not purely rotated.
    const float x2 = rotation.x + rotation.x;
    const float y2 = rotation.y + rotation.y;
    const float z2 = rotation.z + rotation.z;
    const float xx = rotation.x * x2, yy = rotation.y * y2, zz = rotation.z * z2;
    const float xy = rotation.x * y2, xz = rotation.x * z2, yz = rotation.y * z2;
    const float wx = rotation.w * x2, wy = rotation.w * y2, wz = rotation.w * z2;
    // Single-precision terms, summed in double and rounded once.
    auto sum = [](float a, float b, float c) {
        return static_cast<float>(static_cast<double>(a) + static_cast<double>(b) + static_cast<double>(c));
    };
    return {
        sum((1.f - (yy + zz)) * point.x, (xy - wz) * point.y, (xz + wy) * point.z),
        sum((xy + wz) * point.x, (1.f - (xx + zz)) * point.y, (yz - wx) * point.z),
        sum((xz - wy) * point.x, (yz + wx) * point.y, (1.f - (xx + yy)) * point.z),
    };
}

glm::quat QuaternionExtensions::Quaternion(const glm::vec3& vector) {
    const float yaw = vector.y * kDegToRad;
    const float pitch = vector.x * kDegToRad;
    const float roll = vector.z * kDegToRad;
    const float sr = std::sin(roll * 0.5f), cr = std::cos(roll * 0.5f);
    const float sp = std::sin(pitch * 0.5f), cp = std::cos(pitch * 0.5f);
    const float sy = std::sin(yaw * 0.5f), cy = std::cos(yaw * 0.5f);
    // The product yaw * pitch * roll: roll acts first, yaw last, the order ToEulerRad undoes. A
    // vector of (0, 90, 0) gives y = w = 0.7071.
    glm::quat q;
    q.x = cy * sp * cr + sy * cp * sr;
    q.y = sy * cp * cr - cy * sp * sr;
    q.z = cy * cp * sr - sy * sp * cr;
    q.w = cy * cp * cr + sy * sp * sr;
    return q;
}

glm::vec3 QuaternionExtensions::ToEulerRad(const glm::quat& rotation) {
    const float x = rotation.x, y = rotation.y, z = rotation.z, w = rotation.w;
    const float sqx = x * x, sqy = y * y, sqz = z * z, sqw = w * w;
    const float unit = sqw + (sqz + (sqx + sqy));
    const float test = x * w - y * z;
    auto d = [](float v) { return static_cast<double>(v); };
    // For a unit quaternion test is half the sine of the pitch, so this catches pitches above
    // about 87.4 degrees. There yaw and roll turn about nearly the same axis and cannot be told
    // apart, so roll is set to 0 and yaw takes the whole turn.
    if (test > 0.4995f * unit) {
        return NormalizeAnglesRad({kHalfPi, static_cast<float>(2.0 * std::atan2(d(y), d(x))), 0.f});
    }
    if (test < -0.4995f * unit) {
        return NormalizeAnglesRad({-kHalfPi, static_cast<float>(-2.0 * std::atan2(d(y), d(x))), 0.f});
    }
    glm::vec3 r;
    r.y = static_cast<float>(std::atan2(d(2.f * w * y + 2.f * z * x), d(1.f - 2.f * (sqy + sqx))));
    r.x = static_cast<float>(std::asin(d(2.f * (w * x - y * z))));
    r.z = static_cast<float>(std::atan2(d(2.f * x * y + 2.f * w * z), d(1.f - 2.f * (sqx + sqz))));
    return NormalizeAnglesRad(r);
}

glm::vec3 QuaternionExtensions::ToEuler(const glm::quat& rotation) { return ToEulerRad(rotation) * kRadToDeg; }

glm::vec3 QuaternionExtensions::NormalizeAnglesRad(const glm::vec3& angles) {
    return {NormalizeAngleRad(angles.x), NormalizeAngleRad(angles.y), NormalizeAngleRad(angles.z)};
}

float QuaternionExtensions::NormalizeAngleRad(float angle) { return Repeat(angle, kTwoPi); }

float QuaternionExtensions::Repeat(float t, float length) {
    // floor makes negative angles wrap upwards: -0.5236 (-30 degrees) gives floor -1 and r =
    // 5.7596 (330 degrees).
    const float r = t - std::floor(t / length) * length;
    if (r < 0.f) return 0.f;
    // A tiny negative t can round up to exactly length, which is why the upper end belongs to the
    // range. NaN fails both comparisons and also returns length.
    return r < length ? r : length;
}

float QuaternionExtensions::Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

}  // namespace Helpers
