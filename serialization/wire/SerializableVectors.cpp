/*
 * Implements equality, hashing and text form for the saved vector types. Vector2Serialize compares
 * through FloatHash, while Vector3Serialize accepts a small difference per component; both hash
 * through FloatHash::Hash.
 */
#include "serialization/wire/SerializableVectors.h"

#include <bit>
#include <cmath>
#include <limits>
#include <sstream>

namespace ZEMTFramework::Core {

namespace FloatHash {

bool Equals(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

std::int32_t Hash(float f) {
    // -0 has its sign bit set, so without this it would hash apart from +0, which it equals.
    if (f == 0.0f) return 0;
    // NaN has many bit patterns that Equals treats as one value, so they share one hash. 1.0f
    // keeps its own bits, 0x3F800000.
    if (std::isnan(f)) f = std::numeric_limits<float>::infinity();
    return std::bit_cast<std::int32_t>(f);
}

}  // namespace FloatHash

namespace {
// Hash sums are done unsigned because they are meant to wrap, and signed overflow is undefined.
std::uint32_t U(std::int32_t v) { return static_cast<std::uint32_t>(v); }

// 1.0 and 1.00005 are near, 1.0 and 1.0002 are not.
bool Near(float a, float b) { return static_cast<double>(std::fabs(a - b)) < 0.0001; }
}  // namespace

bool Vector2Serialize::Equals(const Vector2Serialize& other) const {
    return FloatHash::Equals(X, other.X) && FloatHash::Equals(Y, other.Y);
}

std::int32_t Vector2Serialize::GetHashCode() const {
    // (0, 0) hashes to -393098621.
    return static_cast<std::int32_t>(U(FloatHash::Hash(X)) * U(-1521134295) + U(FloatHash::Hash(Y)) - 393098621u);
}

std::string Vector2Serialize::ToString() const {
    std::ostringstream s;
    s << '(' << X << ", " << Y << ')';
    return s.str();
}

bool Vector3Serialize::Equals(const Vector3Serialize& other) const {
    return Near(X, other.X) && Near(Y, other.Y) && Near(Z, other.Z);
}

std::int32_t Vector3Serialize::GetHashCode() const {
    return static_cast<std::int32_t>(U(FloatHash::Hash(X)) * U(-2087829359) + U(FloatHash::Hash(Y)) * U(-1521134295) +
                                     U(FloatHash::Hash(Z)) + 934029912u);
}

std::string Vector3Serialize::ToString() const {
    std::ostringstream s;
    s << '(' << X << ", " << Y << ", " << Z << ')';
    return s.str();
}

}  // namespace ZEMTFramework::Core
