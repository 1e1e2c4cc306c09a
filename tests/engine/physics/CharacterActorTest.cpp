// The character actor on the kinematic capsule: falling and landing, jumps
// from the ground and the air, the kinematic and never-grounded modes, and
// the snap of ForceGrounded.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/driver/Engine.h"
#include "engine/physics/CharacterActor.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterStates.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"

namespace {

using namespace engine;

// Used both as the fixed delta time and as the frame length for RunFrames, so 50 frames make one
// second.
constexpr float kStep = 0.02f;

class TableInput : public CharacterInputHandler {
public:
    // The transparent std::less<> lets find take a string_view without building a string.
    std::map<std::string, bool, std::less<>> bools;
    glm::vec2 move{0.f};
    bool GetBool(std::string_view a) const override {
        auto it = bools.find(a);
        // A name that was not set reads as not pressed, so tests fill in just the buttons they
        // use.
        return it != bools.end() && it->second;
    }
    float GetFloat(std::string_view) const override { return 0.f; }
    glm::vec2 GetVector2(std::string_view a) const override { return a == "Movement" ? move : glm::vec2(0.f); }
};

class CharacterActorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Physics::Reset();
        Time::SetFixedDeltaTime(kStep);
        GameObject* ground = GameObject::Create("Ground");
        // A box one unit thick centred at -0.5 puts the walking surface at y 0; the hero standing
        // on it has its centre near 1.
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
        GameObject* hero = GameObject::Create("Hero");
        hero->transform()->SetPosition({0, 3, 0});
        hero->AddComponent<CharacterController>();
        actor = hero->AddComponent<CharacterActor>();
        input = hero->AddComponent<TableInput>();
        movement = hero->AddComponent<NormalMovement>();
        movement->speed = 5.f;
        hero->AddComponent<CharacterStateController>();
        movement->groundedJumpPerformed().Add([this] { ++groundJumps; });
        movement->notGroundedJumpPerformed().Add([this] { ++airJumps; });
    }
    void TearDown() override { Physics::Reset(); }
    void Steps(int n) { engine.RunFrames(n, kStep); }
    float Height() const { return actor->transform()->position().y; }

    Engine engine;
    CharacterActor* actor = nullptr;
    TableInput* input = nullptr;
    NormalMovement* movement = nullptr;
    int groundJumps = 0, airJumps = 0;
};

TEST_F(CharacterActorTest, FallsLandsAndWalksWhereTheInputPoints) {
    Steps(60);
    EXPECT_TRUE(actor->IsGrounded());
    EXPECT_NEAR(Height(), 1.f, 0.1f);
    EXPECT_FLOAT_EQ(actor->VerticalVelocity(), 0.f);
    input->move = {0, 1};
    Steps(50);  // one second at 5 units a second
    EXPECT_NEAR(actor->transform()->position().z, 5.f, 0.3f);
    EXPECT_NEAR(actor->transform()->position().x, 0.f, 0.05f);
    // A dot product above 0.99 means facing within about 8 degrees of the walking direction.
    EXPECT_GT(glm::dot(actor->transform()->forward(), glm::vec3(0, 0, 1)), 0.99f);
    EXPECT_TRUE(actor->IsGrounded());
}

TEST_F(CharacterActorTest, AHeldJumpJumpsOnceAndAirJumpsNeedAFreshPress) {
    movement->airJumps = 1;
    Steps(60);
    input->bools["Jump"] = true;
    Steps(10);
    EXPECT_EQ(groundJumps, 1);
    EXPECT_FALSE(actor->IsGrounded());
    EXPECT_GT(Height(), 1.5f);
    // The release has to last for a step: set and reset between two steps, the table would look
    // held throughout.
    input->bools["Jump"] = false;
    Steps(1);
    input->bools["Jump"] = true;
    Steps(1);
    input->bools["Jump"] = false;
    Steps(1);
    input->bools["Jump"] = true;  // no air jump left
    // Two seconds with the button still down cover the landing too, so the unchanged count of
    // ground jumps shows that touching down with a held button does not jump again.
    Steps(100);
    EXPECT_EQ(groundJumps, 1);
    EXPECT_EQ(airJumps, 1);
    EXPECT_TRUE(actor->IsGrounded());
}

TEST_F(CharacterActorTest, KinematicHoldsStillAndNeverGroundedStaysAirborne) {
    actor->SetKinematic(true);
    Steps(30);
    EXPECT_FLOAT_EQ(Height(), 3.f);
    EXPECT_FALSE(actor->IsGrounded());
    actor->SetKinematic(false);
    actor->alwaysNotGrounded = true;
    Steps(60);
    EXPECT_NEAR(Height(), 1.f, 0.1f);  // it lies on the ground, yet is not grounded
    EXPECT_FALSE(actor->IsGrounded());
    actor->alwaysNotGrounded = false;
    Steps(2);
    EXPECT_TRUE(actor->IsGrounded());
}

TEST_F(CharacterActorTest, ForceGroundedSnapsOnlyOntoGroundWithinReach) {
    actor->Teleport({0, 1.3f, 0});
    // No steps run in this test, so the calls themselves must update the grounded state. From 1.3
    // the drop to the standing height is 0.3, which is within reach.
    actor->ForceGrounded();
    EXPECT_TRUE(actor->IsGrounded());
    EXPECT_NEAR(Height(), 1.f, 0.1f);
    actor->Teleport({0, 4.f, 0});
    EXPECT_FALSE(actor->IsGrounded());
    actor->ForceGrounded();
    EXPECT_FALSE(actor->IsGrounded());
    // A snap that finds no ground still ends 0.5 lower, at 3.5 instead of 4.
    EXPECT_NEAR(Height(), 3.5f, 0.01f);
}

}  // namespace
