/*
 * Checks the quaternion and vector helpers against hand-worked values, mostly through tables of
 * cases. The two ExpectNear overloads compare component by component with a tolerance that each
 * call can tighten or loosen. Euler angles are passed in the order x, y, z, in degrees except
 * where the radian form is tested. The random offset test relies on reseeding the helper's
 * generator to replay the same draws.
 */
#include "core/helpers/QuaternionExtensions.h"
#include "core/helpers/VectorExtensions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Helpers {
// Holds no logic of its own: each call goes straight to QuaternionExtensions, so what the tests
// see is the helper's own result.
class QuaternionExtensionsTestAccess {
public:
    static float Repeat(float t, float l) { return QuaternionExtensions::Repeat(t, l); }
    static float NormalizeAngleRad(float a) { return QuaternionExtensions::NormalizeAngleRad(a); }
};
}  // namespace Helpers

using Helpers::QuaternionExtensions;
using Helpers::VectorExtensions;

namespace {
constexpr float kPi = 3.14159265f;

// A quaternion written x, y, z, w; glm's constructor takes w first.
glm::quat Q(float x, float y, float z, float w) { return glm::quat(w, x, y, z); }

// With an eps of 0 this demands equal components, which some calls use to show that a vector comes
// back unchanged.
void ExpectNear(const glm::vec3& got, const glm::vec3& want, float eps = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

// Signs count here: q and -q describe the same rotation but do not compare as near, so the
// expected values fix the sign as well.
void ExpectNear(const glm::quat& got, const glm::quat& want, float eps = 1e-5f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
    EXPECT_NEAR(got.w, want.w, eps);
}
}  // namespace

TEST(QuaternionExtensionsTest, RepeatWrapsIntoOneTurn) {
    using A = Helpers::QuaternionExtensionsTestAccess;
    struct Case {
        float t, want;
    };
    // A negative value moves up by one turn, -0.5 + 6.2831855 = 5.7831855, and 13 loses two turns
    // to give about 0.4336. A full turn maps to 0, so the upper end is not part of the range.
    const Case cases[] = {{-0.5f, 5.7831855f}, {6.2831855f, 0.f}, {1.f, 1.f}, {13.f, 13.f - 2 * 6.2831855f}};
    for (const auto& c : cases) EXPECT_NEAR(A::Repeat(c.t, 6.2831855f), c.want, 1e-5f) << c.t;
    EXPECT_NEAR(A::NormalizeAngleRad(-kPi / 2), 3 * kPi / 2, 1e-5f);
}

TEST(QuaternionExtensionsTest, EulerConversions) {
    // The sine and cosine of 45 degrees, the half angle of a quarter turn, so Q(h, 0, 0, h) is 90
    // degrees about X.
    const float h = std::sqrt(0.5f);
    struct Case {
        const char* name;
        glm::quat q;
        glm::vec3 rad;
    };
    // Angles are expected as non-negative values below a full turn, so a quarter turn about -X
    // reads as 3 * pi / 2 and not as -pi / 2. At both X poles the remaining rotation is reported
    // as 0 about Y and Z.
    const Case cases[] = {
        {"identity", Q(0, 0, 0, 1), {0, 0, 0}},
        {"quarter about X (singular branch)", Q(h, 0, 0, h), {kPi / 2, 0, 0}},
        {"quarter about -X (other pole)", Q(-h, 0, 0, h), {3 * kPi / 2, 0, 0}},
        {"half about Y", Q(0, 1, 0, 0), {0, kPi, 0}},
        {"quarter about Z", Q(0, 0, h, h), {0, 0, kPi / 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(QuaternionExtensions::ToEulerRad(c.q), c.rad);
    }
    ExpectNear(QuaternionExtensions::ToEuler(Q(0, 1, 0, 0)), {0, 180, 0}, 1e-3f);
}

TEST(QuaternionExtensionsTest, FromEulerAndRotateAgree) {
    // Euler degrees -> quaternion -> rotated axis.
    struct Case {
        glm::vec3 euler;
        glm::vec3 point, rotated;
    };
    // The signs pin the handedness: positive yaw takes +Z to +X, positive pitch takes +Z to -Y,
    // and positive roll takes +X to +Y.
    const Case cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // yaw about Y
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // pitch about X
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   // roll about Z
        {{0, 0, 0}, {1, 2, 3}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        const glm::quat q = QuaternionExtensions::Quaternion(c.euler);
        ExpectNear(QuaternionExtensions::Rotate(c.point, q), c.rotated);
    }
    // Yaw, pitch and roll compose as the numerics library does.
    const glm::quat q = QuaternionExtensions::Quaternion({30, 40, 50});
    // Degrees to radians. The sines and cosines below use half of each angle, as quaternion
    // components do.
    const float r = 0.017453292f;
    const float cy = std::cos(40 * r / 2), sy = std::sin(40 * r / 2);
    const float cp = std::cos(30 * r / 2), sp = std::sin(30 * r / 2);
    const float cr = std::cos(50 * r / 2), sr = std::sin(50 * r / 2);
    // This is the product yaw * pitch * roll written out, so roll acts on a vector first and yaw
    // last. Another order would give different components for these three unequal angles.
    ExpectNear(q, Q(cy * sp * cr + sy * cp * sr, sy * cp * cr - cy * sp * sr, cy * cp * sr - sy * sp * cr,
                    cy * cp * cr + sy * sp * sr));
    // Round trip through the saved Euler form.
    ExpectNear(QuaternionExtensions::ToEuler(q), {30, 40, 50}, 1e-3f);
}

TEST(VectorExtensionsTest, Formulas) {
    // The inputs need not have unit length: the second vector is 2 long and the angle is still 90
    // degrees. A zero vector has no direction and yields 0 rather than NaN.
    EXPECT_NEAR(VectorExtensions::Angle({1, 0, 0}, {0, 2, 0}), 90.0, 1e-5);
    EXPECT_EQ(VectorExtensions::Angle({0, 0, 0}, {1, 0, 0}), 0.0);
    EXPECT_NEAR(VectorExtensions::Angle({1, 0, 0}, {-1, 0, 0}), 180.0, 1e-4);

    // A length of 0.000001 is treated as zero and gives exactly the zero vector, while (0, 3, 4)
    // is divided by its length of 5.
    ExpectNear(VectorExtensions::Normalized({0.000001f, 0, 0}), {0, 0, 0}, 0);
    ExpectNear(VectorExtensions::Normalized({0, 3, 4}), {0, 0.6f, 0.8f});

    // The length is 5, so a limit of 2 scales by 2 / 5 to (1.2, 1.6, 0). A vector exactly at the
    // limit must come back untouched.
    ExpectNear(VectorExtensions::ClampMagnitude({3, 4, 0}, 2), {1.2f, 1.6f, 0});
    ExpectNear(VectorExtensions::ClampMagnitude({3, 4, 0}, 5), {3, 4, 0}, 0);

    struct Move {
        float delta;
        glm::vec3 want;
    };
    // The target is 10 away: a step of 3 stops on the way, 20 stops at the target without
    // overshooting, and -1 moves away from it.
    for (const Move& m : {Move{3, {3, 0, 0}}, Move{20, {10, 0, 0}}, Move{-1, {-1, 0, 0}}})
        ExpectNear(VectorExtensions::MoveTowards({0, 0, 0}, {10, 0, 0}, m.delta), m.want);
    // With no distance to cover there is no direction either, so even a negative step must return
    // the point itself.
    ExpectNear(VectorExtensions::MoveTowards({1, 1, 1}, {1, 1, 1}, -5), {1, 1, 1}, 0);

    const float h = std::sqrt(0.5f);
    // +Z is the forward direction and gives the identity. Looking along -Z is the half turn about
    // Y, and only the difference of the points matters, so (1, 1, 1) to (6, 1, 1) is a quarter
    // turn towards +X.
    ExpectNear(VectorExtensions::LookAt({0, 0, 0}, {0, 0, 5}), Q(0, 0, 0, 1));
    ExpectNear(VectorExtensions::LookAt({0, 0, 0}, {0, 0, -5}), Q(0, 1, 0, 0));
    ExpectNear(VectorExtensions::LookAt({1, 1, 1}, {6, 1, 1}), Q(0, h, 0, h));
    // The axis is taken as given.
    ExpectNear(VectorExtensions::CreateFromAxisAngle({0, 2, 0}, kPi), Q(0, 2, 0, 0));

    EXPECT_EQ(VectorExtensions::AsV3(glm::vec2(1, 2)), glm::vec3(1, 0, 2));
    EXPECT_EQ(VectorExtensions::AsV2(glm::vec3(1, 2, 3)), glm::vec2(1, 3));
    struct Serialized {
        float X, Y, Z;
    };
    EXPECT_EQ(VectorExtensions::ToNumericsV3(Serialized{1, 2, 3}), glm::vec3(1, 2, 3));
}

TEST(VectorExtensionsTest, RandomHorizontalOffsetStaysOnTheDiskAndRepeatsWithASeed) {
    const glm::vec3 origin{5, 7, -2};
    VectorExtensions::random().Seed(123);
    glm::vec3 first[8];
    for (auto& p : first) {
        p = VectorExtensions::WithRandomHorizontalOffset(origin, 3.f);
        EXPECT_FLOAT_EQ(p.y, origin.y);
        // The distance is measured in x and z alone, with a small allowance for rounding at the
        // rim.
        EXPECT_LT(glm::length(glm::vec2(p.x - origin.x, p.z - origin.z)), 3.f + 1e-5f);
    }
    VectorExtensions::random().Seed(123);
    for (const auto& p : first) EXPECT_EQ(VectorExtensions::WithRandomHorizontalOffset(origin, 3.f), p);
}
