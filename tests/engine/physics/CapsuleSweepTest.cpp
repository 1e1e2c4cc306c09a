/*
 * Checks the swept test of two upright capsules against a slow reference. The reference measures
 * the gap between the axis segments, takes off both radii, and walks the mover along its path
 * until that gap closes. Parameterised cases compare the two answers, then check the reported
 * point and normal through the same distance function. A separate test covers capsules that touch,
 * or whose axes meet, before any movement, with the expected results written out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <glm/geometric.hpp>

#include "engine/physics/CapsuleSweep.h"

namespace {

using engine::UprightCapsule;

// Distance between two segments by the textbook closest-points method, with
// no use of their being upright.
float SegmentDistance(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2) {
    const glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.f, t = 0.f;
    if (a <= 1e-9f && e <= 1e-9f) return glm::length(r);
    if (a <= 1e-9f) {
        t = std::clamp(f / e, 0.f, 1.f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= 1e-9f) {
            s = std::clamp(-c / a, 0.f, 1.f);
        } else {
            const float b = glm::dot(d1, d2), denom = a * e - b * b;
            // Parallel axes, which two upright capsules have, make denom zero, so s starts at 0
            // and the clamping of t below picks a matching s. With axes spanning y -2 to -1 and
            // -0.5 to 0.5, t comes out as -1.5, is clamped to 0, and s becomes 1, giving the true
            // gap of 0.5.
            s = denom > 1e-9f ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
            t = (b * s + f) / e;
            if (t < 0.f) t = 0.f, s = std::clamp(-c / a, 0.f, 1.f);
            else if (t > 1.f) t = 1.f, s = std::clamp((b - c) / a, 0.f, 1.f);
        }
    }
    return glm::length((p1 + d1 * s) - (p2 + d2 * t));
}

float SurfaceDistance(const UprightCapsule& a, const UprightCapsule& b) {
    const glm::vec3 up(0.f, 1.f, 0.f);
    return SegmentDistance(a.center - up * a.halfHeight, a.center + up * a.halfHeight, b.center - up * b.halfHeight,
                           b.center + up * b.halfHeight) -
           a.radius - b.radius;
}

// The first fraction at which the surfaces touch, by fine steps and halving.
std::optional<float> FirstTouch(UprightCapsule mover, glm::vec3 delta, const UprightCapsule& still) {
    const glm::vec3 start = mover.center;
    auto at = [&](float t) {
        mover.center = start + delta * t;
        return SurfaceDistance(mover, still);
    };
    constexpr int kSteps = 4000;
    for (int i = 1; i <= kSteps; ++i) {
        float lo = float(i - 1) / kSteps, hi = float(i) / kSteps;
        // A touch that begins and ends between two samples goes unseen. With the longest delta
        // here, 6 units, the samples lie 0.0015 apart.
        if (at(hi) > 0.f) continue;
        // The conditional yields lo or hi as the variable to assign. Hi is replaced only by
        // fractions found to be touching, so it can be returned without another test.
        for (int k = 0; k < 40; ++k) (at(0.5f * (lo + hi)) > 0.f ? lo : hi) = 0.5f * (lo + hi);
        return hi;
    }
    return std::nullopt;
}

struct Case {
    const char* name;
    glm::vec3 from, delta, still;
};

class CapsuleSweepCases : public ::testing::TestWithParam<Case> {};

TEST_P(CapsuleSweepCases, MatchesTheTouchOfTheShapes) {
    const Case& c = GetParam();
    const UprightCapsule mover{c.from, 0.5f, 0.4f}, still{c.still, 0.5f, 0.4f};
    const auto hit = engine::SweepUprightCapsule(mover, c.delta, still);
    const auto expected = FirstTouch(mover, c.delta, still);
    ASSERT_EQ(hit.has_value(), expected.has_value());
    if (!hit) return;
    EXPECT_NEAR(hit->fraction, *expected, 1e-4f);
    // The point is on the still surface, where the mover stands at the hit.
    UprightCapsule there = mover;
    there.center += c.delta * hit->fraction;
    // With no height and no radius the capsule is a bare point, so the distance function gives its
    // gap to a surface, and zero means it lies on it.
    const UprightCapsule dot{hit->point, 0.f, 0.f};
    EXPECT_NEAR(SurfaceDistance(dot, still), 0.f, 1e-4f);
    EXPECT_NEAR(SurfaceDistance(dot, there), 0.f, 1e-3f);
    EXPECT_NEAR(glm::length(hit->normal), 1.f, 1e-5f);
    EXPECT_LT(glm::dot(hit->normal, c.delta), 0.f);  // it faces the mover
}

// Two radii of 0.4 touch when the axes are 0.8 apart. HeadOn thus travels 2.2 of its 4 units, a
// fraction of 0.55, while MissingByAHair passes at 0.81. HighAboveItsPath leaves 1.2 between the
// axis ends, which is 2.2 less both half heights.
INSTANTIATE_TEST_SUITE_P(Sweeps, CapsuleSweepCases,
                         ::testing::Values(Case{"HeadOn", {-3, 0, 0}, {4, 0, 0}, {0, 0, 0}},
                                           Case{"Glancing", {-3, 0, 0.7f}, {5, 0, 0}, {0, 0, 0}},
                                           Case{"LandingOnTop", {0.1f, 3, 0}, {0, -3, 0}, {0, 0, 0}},
                                           Case{"RisingIntoItsBottom", {0, -4, 0.3f}, {0, 3, 0}, {0, 0, 0}},
                                           // Falls past the overlap's edge while closing in sideways.
                                           Case{"DiagonalOverTheShoulder", {-2, 2.5f, 0}, {2, -2, 0}, {0, 0, 0}},
                                           Case{"MissingByAHair", {-3, 0, 0.81f}, {6, 0, 0}, {0, 0, 0}},
                                           Case{"MovingAway", {-1, 0, 0}, {-2, 0, 0}, {0, 0, 0}},
                                           Case{"ShortOfIt", {-3, 0, 0}, {1, 0, 0}, {0, 0, 0}},
                                           Case{"HighAboveItsPath", {-3, 2.2f, 0}, {6, 0, 0}, {0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CapsuleSweep, TouchingAtTheStartHitsOnlyWhenClosingIn) {
    const UprightCapsule still{{0, 0, 0}, 0.5f, 0.4f};
    const UprightCapsule touching{{-0.8f, 0, 0}, 0.5f, 0.4f};
    const auto closing = engine::SweepUprightCapsule(touching, {0.5f, 0, 0}, still);
    ASSERT_TRUE(closing);
    EXPECT_EQ(closing->fraction, 0.f);
    EXPECT_NEAR(closing->normal.x, -1.f, 1e-5f);
    EXPECT_FALSE(engine::SweepUprightCapsule(touching, {-0.5f, 0, 0}, still));
    EXPECT_FALSE(engine::SweepUprightCapsule(touching, {0, 0, 0.5f}, still));  // along its side
    // Axes that meet give no side to push to: left to the general cast.
    EXPECT_FALSE(engine::SweepUprightCapsule(UprightCapsule{{0, 0.2f, 0}, 0.5f, 0.4f}, {1, 0, 0}, still));
}

}  // namespace
