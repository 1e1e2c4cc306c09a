/*
 * Drives a character capsule through small scenes of boxes and checks where it ends up, whether it
 * counts as grounded, and which collision flags and hit events it reports. The fixture builds a
 * character of fixed size and walks it by pairing one move with one physics step, adding gravity
 * itself. The fall speed lives in the fixture and carries over between walks. Some tests call the
 * move directly instead, to check a single large or corrective displacement.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/CharacterController.h"
#include "support/PhysicsTestKit.h"

namespace {

using namespace engine;
using TestSupport::ContactLog;
using TestSupport::kPhysicsStep;
using TestSupport::PhysicsTest;

class CharacterTest : public PhysicsTest {
protected:
    CharacterController* Character(glm::vec3 at) {
        GameObject* go = GameObject::Create("Hero");
        go->transform()->SetPosition(at);
        auto* cc = go->AddComponent<CharacterController>();
        // Height 2 puts the centre 1 above the feet, which is why standing on a surface is
        // expected at its top plus 1.
        cc->SetHeight(2.f);
        cc->SetRadius(0.5f);
        cc->stepOffset = 0.3f;
        return cc;
    }
    // Walks with gravity for `steps` fixed steps.
    void Walk(CharacterController* cc, glm::vec3 speed, int steps) {
        for (int i = 0; i < steps; ++i) {
            // On the ground a small constant downward speed keeps pressing the capsule onto the
            // surface, so the next move can find it again; in the air gravity adds up. Walks of
            // two characters in one test share this value, so the second starts with what the
            // first left.
            fallSpeed = cc->isGrounded() ? -1.f : fallSpeed - 9.81f * kPhysicsStep;
            cc->Move((speed + glm::vec3(0, fallSpeed, 0)) * kPhysicsStep);
            Steps(1);
        }
    }
    float fallSpeed = 0.f;
};

TEST_F(CharacterTest, WalksOffAPlatformFallsAndLands) {
    Box("Platform", {0, 4.5f, 0}, {4, 1, 4});
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    CharacterController* cc = Character({0, 6.1f, 0});
    std::vector<std::string> hits;
    cc->hit().Add([&](const ControllerColliderHit& h) { hits.push_back(h.gameObject()->name()); });
    Walk(cc, {0, 0, 0}, 5);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->transform()->position().y, 6.f, 0.1f);
    bool leftGround = false;
    // Steps one at a time and stops on the first landing after having been off the ground; 200
    // steps bound the wait. The platform ends at z 2 with its top at 5.
    for (int i = 0; i < 200 && !(leftGround && cc->isGrounded()); ++i) {
        Walk(cc, {0, 0, 3}, 1);
        leftGround |= !cc->isGrounded();
    }
    EXPECT_TRUE(leftGround);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->transform()->position().y, 1.f, 0.1f);
    EXPECT_GT(cc->transform()->position().z, 2.5f);
    EXPECT_NE(std::find(hits.begin(), hits.end(), "Ground"), hits.end());
}

TEST_F(CharacterTest, ClimbsALowStepAndIsStoppedByAHighOne) {
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    Box("Low", {0, 0.1f, 3}, {4, 0.2f, 2});    // 0.2 high
    Box("High", {0, 0.25f, 8}, {4, 0.5f, 2});  // 0.5 high, past the low one
    CharacterController* cc = Character({0, 1.1f, 0});
    Walk(cc, {0, 0, 0}, 3);
    Walk(cc, {0, 0, 2}, 70);  // 2.8 m: onto the low step
    EXPECT_NEAR(cc->transform()->position().y, 1.2f, 0.1f);
    // Unhindered, 150 steps would add 6 m and end near 8.8. The high step begins at z 7 and
    // exceeds the 0.3 step offset, so the centre stays one radius before it, at 6.5.
    Walk(cc, {0, 0, 2}, 150);
    EXPECT_LT(cc->transform()->position().z, 7.f - 0.5f + 0.01f);
    EXPECT_GT(cc->transform()->position().z, 6.f);
    EXPECT_TRUE(cc->collisionFlags() & CollisionFlags::Sides);
    EXPECT_TRUE(cc->isGrounded());
}

struct Ramp {
    const char* name;
    float degrees;
    bool climbs;
};

class CharacterRampTest : public CharacterTest, public ::testing::WithParamInterface<Ramp> {};

TEST_P(CharacterRampTest, ClimbsSlopesUpToItsLimit) {
    const float a = glm::radians(GetParam().degrees);
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    // The centre is set 5 units, half the ramp's length, up the slope from its foot at y 0, z 1.
    // For 30 degrees that is y 2.5 and z 5.33. The rotation by -a about x lifts the far end.
    GameObject* ramp = Box("Ramp", {0, 5 * std::sin(a), 1 + 5 * std::cos(a)}, {4, 0.2f, 10});
    ramp->transform()->SetRotation(glm::quat(glm::vec3(-a, 0, 0)));
    CharacterController* cc = Character({0, 1.1f, -1});
    Walk(cc, {0, 0, 0}, 3);
    Walk(cc, {0, 0, 2}, 150);
    const glm::vec3 p = cc->transform()->position();
    if (GetParam().climbs) {
        EXPECT_GT(p.y, 2.5f);
        EXPECT_TRUE(cc->isGrounded());
    } else {
        EXPECT_LT(p.y, 1.5f);
        EXPECT_LT(p.z, 1.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Slopes, CharacterRampTest,
                         ::testing::Values(Ramp{"Gentle30", 30.f, true}, Ramp{"Steep60", 60.f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterTest, SlidesAlongAWallAndHitsTheCeiling) {
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    Box("Wall", {0, 1, 3}, {20, 2, 1});
    Box("Ceiling", {0, 3.5f, -10}, {4, 1, 4});
    CharacterController* cc = Character({0, 1.1f, 0});
    Walk(cc, {0, 0, 0}, 3);
    Walk(cc, {2, 0, 2}, 50);
    const glm::vec3 p = cc->transform()->position();
    EXPECT_LT(p.z, 2.5f - 0.5f + 0.01f);
    EXPECT_GT(p.x, 1.8f);  // kept the sideways part
    cc->transform()->SetPosition({0, 1.1f, -10});
    Walk(cc, {0, 0, 0}, 3);
    // The ceiling's underside is at 3, so the capsule's top meets it with the centre at 2. From
    // about 1 the move asks for 3 and has to be cut short.
    const int flags = cc->Move({0, 2, 0});
    EXPECT_TRUE(flags & CollisionFlags::Above);
    EXPECT_NEAR(cc->transform()->position().y, 2.f - cc->skinWidth, 0.05f);
}

// One call may carry a character far: it still stops at what lies at the
// far end, not only at what was near where it started.
TEST_F(CharacterTest, ALongMoveInOneCallStopsAtAWallFarAheadAndAGroundFarBelow) {
    Box("Ground", {0, -0.5f, 0}, {80, 1, 80});
    Box("Wall", {0, 1, 25}, {20, 2, 1});
    CharacterController* cc = Character({0, 1.1f, 0});
    Walk(cc, {0, 0, 0}, 3);
    cc->Move({0, -0.01f, 40});
    EXPECT_NEAR(cc->transform()->position().z, 24.5f - 0.5f - cc->skinWidth, 0.02f);
    EXPECT_TRUE(cc->collisionFlags() & CollisionFlags::Sides);
    cc->transform()->SetPosition({-20, 31.f, -20});
    // Asks to go from 31 down to -29, through a ground whose standing height is 30 units below the
    // start.
    cc->Move({0, -60, 0});
    EXPECT_NEAR(cc->transform()->position().y, 1.f + cc->skinWidth, 0.02f);
    EXPECT_TRUE(cc->isGrounded());
}

TEST_F(CharacterTest, StepsOutOfWhatItStartsInOrIsPushedInto) {
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    // Started 0.3 into the ground: out on top and standing.
    CharacterController* cc = Character({0, 0.7f, 0});
    cc->Move({0, 0, 0});
    EXPECT_NEAR(cc->transform()->position().y, 1.f, 0.01f);
    EXPECT_TRUE(cc->isGrounded());
    // A wall moved 0.3 into its side pushes it back; it walks on from there.
    GameObject* wall = Box("Wall", {1.5f, 1, 0}, {2, 2, 4});
    Steps(1);
    // The near face goes from 0.5 to 0.2, so a capsule of radius 0.5 has to end with its centre at
    // -0.3.
    wall->transform()->SetPosition({1.2f, 1, 0});
    cc->Move({0, -0.01f, 0});
    EXPECT_NEAR(cc->transform()->position().x, -0.3f, 0.01f);
    EXPECT_NEAR(cc->transform()->position().y, 1.f, 0.01f);
    Walk(cc, {2, 0, 0}, 10);
    EXPECT_NEAR(cc->transform()->position().x, -0.3f, cc->skinWidth + 0.01f);
    EXPECT_TRUE(cc->collisionFlags() & CollisionFlags::Sides);
}

// Characters are capsules to each other: one walking into another stops a
// skin short and is told whom it met; one dropped on another stands on it.
TEST_F(CharacterTest, MeetsAnotherCharacterSideOnAndFromAbove) {
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    CharacterController* standing = Character({0, 1.f, 0});
    CharacterController* walker = Character({-3, 1.f, 0.2f});
    Walk(standing, {0, 0, 0}, 3);
    Walk(walker, {0, 0, 0}, 3);
    bool met = false;
    [[maybe_unused]] const auto subscription =
        walker->hit().Add([&](const ControllerColliderHit& h) { met = met || h.collider == standing; });
    // 60 steps would cover 3.6 units and carry the walker past the standing one, so the stop comes
    // from the contact, at a centre distance of 1, the sum of the two radii. The 0.2 offset in z
    // makes that contact slightly oblique.
    Walk(walker, {3, 0, 0}, 60);
    EXPECT_TRUE(met);
    const glm::vec3 a = walker->transform()->position(), b = standing->transform()->position();
    const float apart = glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    EXPECT_GT(apart, 1.f - 1e-3f);  // never inside
    EXPECT_LT(apart, 1.f + walker->skinWidth + 0.02f);
    EXPECT_TRUE(walker->collisionFlags() & CollisionFlags::Sides);
    // Dropped from above onto the one standing: lands on its top, grounded.
    walker->transform()->SetPosition({0, 4.f, 0});
    Walk(walker, {0, 0, 0}, 90);
    // Both capsules are 2 high: the lower one's top is at 2 and the upper one's centre 1 above
    // that.
    EXPECT_NEAR(walker->transform()->position().y, 3.f, walker->skinWidth + 0.02f);
    EXPECT_NEAR(walker->transform()->position().x, 0.f, 0.05f);
    EXPECT_TRUE(walker->isGrounded());
}

}  // namespace
