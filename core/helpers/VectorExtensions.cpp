/*
 * Vector and rotation maths with cut-offs for near-zero lengths, opposite directions and a zero
 * distance to the target. Normalized supplies unit directions to ClampMagnitude and LookAt, while
 * CreateFromAxisAngle builds quaternions for LookAt and the random offset. The only state is the
 * shared generator, which each random offset advances with two NextDouble calls.
 */
#include "core/helpers/VectorExtensions.h"

#include <cmath>

#include "core/helpers/QuaternionExtensions.h"

namespace Helpers {

namespace {
float Dot(const glm::vec3& a, const glm::vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float LengthSquared(const glm::vec3& v) { return Dot(v, v); }
// Sets the fields by name, so the result does not depend on the argument order of glm's
// constructor.
glm::quat Quat(float x, float y, float z, float w) {
    glm::quat q;
    q.x = x;
    q.y = y;
    q.z = z;
    q.w = w;
    return q;
}
}  // namespace

SystemRandom& VectorExtensions::random() {
    static SystemRandom generator;
    return generator;
}

glm::vec3 VectorExtensions::WithRandomHorizontalOffset(const glm::vec3& vector3, float offset) {
    const double angle = random().NextDouble() * 360.0 * DegToRad;
    const glm::quat rotation = CreateFromAxisAngle({0.f, 1.f, 0.f}, static_cast<float>(angle));
    const float distance = static_cast<float>(random().NextDouble() * offset);
    return vector3 + QuaternionExtensions::Rotate({0.f, 0.f, distance}, rotation);
}

double VectorExtensions::Angle(const glm::vec3& from, const glm::vec3& to) {
    const float a = LengthSquared(from);
    const float b = LengthSquared(to);
    const double denominator = std::sqrt(static_cast<double>(a * b));
    if (denominator < 1e-15) return 0.0;
    double c = static_cast<double>(Dot(from, to)) / denominator;
    // Rounding can push the cosine of parallel vectors slightly past 1 or -1, where acos returns
    // NaN.
    if (c < -1.0) c = -1.0;
    if (c > 1.0) c = 1.0;
    return std::acos(c) * 57.295780181884766;
}

glm::vec3 VectorExtensions::ClampMagnitude(const glm::vec3& from, float max) {
    if (LengthSquared(from) > max * max) return Normalized(from) * max;
    return from;
}

glm::vec3 VectorExtensions::Normalized(const glm::vec3& source) {
    const float length = std::sqrt(LengthSquared(source));
    if (length > 0.00001f) return source / length;
    return {0.f, 0.f, 0.f};
}

glm::quat VectorExtensions::LookAt(const glm::vec3& sourcePoint, const glm::vec3& destPoint) {
    const glm::vec3 forward = Normalized(destPoint - sourcePoint);
    const float dot = forward.z;  // forward · (0, 0, 1)
    // Facing -Z makes the cross product below vanish, leaving no axis, so a half turn about Y is
    // returned directly.
    if (std::fabs(dot + 1.f) < 0.000001f) return Quat(0.f, 1.f, 0.f, 0.f);
    if (std::fabs(dot - 1.f) < 0.000001f) return Quat(0.f, 0.f, 0.f, 1.f);
    // For a forward of (1, 0, 0) the angle is pi/2 and the axis (0, 1, 0).
    const float angle = std::acos(dot);
    // (0, 0, 1) × forward
    const glm::vec3 axis = Normalized({-forward.y, forward.x, 0.f});
    return CreateFromAxisAngle(axis, angle);
}

glm::quat VectorExtensions::CreateFromAxisAngle(const glm::vec3& axis, float angle) {
    const float half = angle * 0.5f;
    const float s = std::sin(half);
    return Quat(axis.x * s, axis.y * s, axis.z * s, std::cos(half));
}

glm::vec3 VectorExtensions::MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta) {
    const float dx = target.x - current.x;
    const float dy = target.y - current.y;
    const float dz = target.z - current.z;
    const float sq =
        static_cast<float>(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy + static_cast<double>(dz) * dz);
    // The sign test keeps a negative delta from snapping: with -5 and distance 3, 25 >= 9 would
    // return target. The zero test prevents a division by zero below.
    if (sq == 0.f || (maxDistanceDelta >= 0.f && maxDistanceDelta * maxDistanceDelta >= sq)) return target;
    const float dist = std::sqrt(sq);
    return {current.x + dx / dist * maxDistanceDelta, current.y + dy / dist * maxDistanceDelta,
            current.z + dz / dist * maxDistanceDelta};
}

}  // namespace Helpers
