#pragma once
// Rotations on the numerics types (glm vectors and quaternions, read as
// X, Y, Z, W). The formulas and their precision are fixed: saved rotations
// and their round trips depend on them.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Helpers {

class QuaternionExtensions {
public:
    // `point` rotated by `rotation`.
    static glm::vec3 Rotate(const glm::vec3& point, const glm::quat& rotation);
    // Rotation from Euler angles in degrees: yaw = Y, pitch = X, roll = Z.
    static glm::quat Quaternion(const glm::vec3& vector);
    // Euler angles in radians, each in [0, 2π].
    static glm::vec3 ToEulerRad(const glm::quat& rotation);
    // Euler angles in degrees, each in [0, 360].
    static glm::vec3 ToEuler(const glm::quat& rotation);

private:
    friend class QuaternionExtensionsTestAccess;
    static glm::vec3 NormalizeAnglesRad(const glm::vec3& angles);
    static float NormalizeAngleRad(float angle);
    static float Repeat(float t, float length);
    static float Clamp(float value, float min, float max);
};

}  // namespace Helpers
