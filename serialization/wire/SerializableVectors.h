#pragma once
// Vectors and a rotation as plain singles, the form saved data keeps them in.
// They convert to glm, which serves both as the engine's and the numerics
// vector types here.
#include <cstdint>
#include <string>
#include <tuple>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "serialization/wire/IResolver.h"

namespace ZEMTFramework::Core {

namespace FloatHash {
// Equal when they compare equal (+0 == -0) or are both NaN.
bool Equals(float a, float b);
// The bit pattern, with both zeros 0 and every NaN hashed like +infinity.
std::int32_t Hash(float f);
}  // namespace FloatHash

struct Vector2Serialize {
    float X = 0;
    float Y = 0;

    constexpr Vector2Serialize() = default;
    constexpr Vector2Serialize(float x, float y) : X(x), Y(y) {}
    explicit constexpr Vector2Serialize(const glm::vec2& v) : X(v.x), Y(v.y) {}

    glm::vec2 AsNumericsVector() const { return {X, Y}; }
    glm::vec3 AsNumericsVector3() const { return {X, 0.0f, Y}; }
    glm::vec2 AsVector() const { return {X, Y}; }

    static constexpr Vector2Serialize Zero() { return {}; }
    // Kept as the original has it: the same as Zero.
    static constexpr Vector2Serialize One() { return {}; }

    bool Equals(const Vector2Serialize& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

    friend Vector2Serialize operator-(Vector2Serialize l, Vector2Serialize r) { return {l.X - r.X, l.Y - r.Y}; }
    friend Vector2Serialize operator+(Vector2Serialize l, Vector2Serialize r) { return {l.X + r.X, l.Y + r.Y}; }
    friend Vector2Serialize operator*(Vector2Serialize v, float f) { return {v.X * f, v.Y * f}; }
    friend Vector2Serialize operator/(Vector2Serialize v, float f) { return {v.X / f, v.Y / f}; }
    friend bool operator==(const Vector2Serialize& l, const Vector2Serialize& r) { return l.Equals(r); }

    static constexpr auto MessagePackFields() { return std::tuple{&Vector2Serialize::X, &Vector2Serialize::Y}; }
};

struct Vector3Serialize {
    float X = 0;
    float Y = 0;
    float Z = 0;

    constexpr Vector3Serialize() = default;
    constexpr Vector3Serialize(float x, float y, float z) : X(x), Y(y), Z(z) {}
    explicit constexpr Vector3Serialize(const glm::vec3& v) : X(v.x), Y(v.y), Z(v.z) {}
    // The 2-vector's Y becomes Z.
    explicit constexpr Vector3Serialize(const Vector2Serialize& v) : X(v.X), Y(0.0f), Z(v.Y) {}

    glm::vec3 AsNumericsVector() const { return {X, Y, Z}; }
    glm::vec2 AsNumericsVector2() const { return {X, Z}; }
    glm::vec3 AsVector() const { return {X, Y, Z}; }
    void SetVector3Serialize(const glm::vec3& v) {
        X = v.x;
        Y = v.y;
        Z = v.z;
    }
    float sqrMagnitude() const { return (X * X + Y * Y) + Z * Z; }

    static constexpr Vector3Serialize Zero() { return {}; }
    // Kept as the original has it: the same as Zero.
    static constexpr Vector3Serialize One() { return {}; }

    // Equal within 0.0001 per component.
    bool Equals(const Vector3Serialize& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

    friend Vector3Serialize operator-(Vector3Serialize l, Vector3Serialize r) {
        return {l.X - r.X, l.Y - r.Y, l.Z - r.Z};
    }
    friend Vector3Serialize operator+(Vector3Serialize l, Vector3Serialize r) {
        return {l.X + r.X, l.Y + r.Y, l.Z + r.Z};
    }
    friend Vector3Serialize operator*(Vector3Serialize v, float f) { return {v.X * f, v.Y * f, v.Z * f}; }
    friend Vector3Serialize operator/(Vector3Serialize v, float f) { return {v.X / f, v.Y / f, v.Z / f}; }
    friend bool operator==(const Vector3Serialize& l, const Vector3Serialize& r) { return l.Equals(r); }

    static constexpr auto MessagePackFields() {
        return std::tuple{&Vector3Serialize::X, &Vector3Serialize::Y, &Vector3Serialize::Z};
    }
};

struct QuaternionSerialize {
    float W = 0;
    float X = 0;
    float Y = 0;
    float Z = 0;

    constexpr QuaternionSerialize() = default;
    constexpr QuaternionSerialize(float w, float x, float y, float z) : W(w), X(x), Y(y), Z(z) {}

    glm::quat AsQuaternion() const { return glm::quat(W, X, Y, Z); }

    static constexpr auto MessagePackFields() {
        return std::tuple{&QuaternionSerialize::W, &QuaternionSerialize::X, &QuaternionSerialize::Y,
                          &QuaternionSerialize::Z};
    }
};

}  // namespace ZEMTFramework::Core
