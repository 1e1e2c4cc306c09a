// The course player: the fall rule against the reference height the level
// manager publishes, the grace frames after a respawn, damage triggers, and
// what a failure reports.
#include <gtest/gtest.h>

#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/physics/Colliders.h"
#include "gameplay/course/TransformVariable.h"
#include "gameplay/player/character/ParkourPlayer.h"
#include "support/GameplayTestKit.h"

namespace {

using MorvaneFramework::ScriptableAssets;
using Parkour::Scripts::ParkourPlayer;

// Drives a player component whose variables and channels are created by hand, and checks when it
// fails and what it reports. The fixture keeps raw pointers to those assets and records the frame
// of each failure event, so tests can check both how often and when a failure came. Tests move the
// player by setting its transform, publish a reference height through the shared variable, and
// step frames to let the fall rule run. Damage is tested without frames, by calling the trigger
// handler directly.
class CoursePlayerTest : public TestSupport::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        auto& assets = ScriptableAssets::Current();
        reference = assets.Add<MorvaneFramework::FloatVariable>("LastBigCheckpointHeight");
        failCount = assets.Add<MorvaneFramework::IntVariable>("FailCount");
        failedEvent = assets.Add<MorvaneFramework::VoidEventChannel>("OnPlayerFailed");
        playerTransform = assets.Add<MorvaneFramework::TransformVariable>("PlayerTransform");
        // Storing the frame number and not a plain count lets the respawn test measure the length
        // of the grace period.
        failedEvent->AddListener([this] { failedFrames.push_back(engine::Time::frameCount()); });

        engine::GameObject* go = engine::GameObject::Create("Player");
        // The object stays inactive until every reference is assigned, so the component is not
        // activated with half of its fields unset.
        go->SetActive(false);
        go->transform()->SetPosition({0, 10, 0});
        player = go->AddComponent<ParkourPlayer>();
        player->failHeightOffset = 5.f;
        player->failReferenceHeight = reference;
        player->failCount = failCount;
        player->failedEvent = failedEvent;
        player->playerTransform = playerTransform;
        visual = engine::GameObject::Create("Visual", go->transform());
        player->visual = visual;
        go->SetActive(true);
        // Equal to the player's height of 10, so with an offset of 5 the player is well inside the
        // limit while the first frames pass.
        reference->SetValue(10.f);
        Frames(12);  // past the grace of the first frames
    }
    void At(float height) { player->transform()->SetPosition({0, height, 0}); }

    MorvaneFramework::FloatVariable* reference = nullptr;
    MorvaneFramework::IntVariable* failCount = nullptr;
    MorvaneFramework::VoidEventChannel* failedEvent = nullptr;
    MorvaneFramework::TransformVariable* playerTransform = nullptr;
    ParkourPlayer* player = nullptr;
    engine::GameObject* visual = nullptr;
    std::vector<int> failedFrames;
};

// One row of the fall table. With the fixture's offset of 5, a row fails when height is less than
// reference minus 5; the name becomes the suffix of the generated test's name.
struct FallCase {
    const char* name;
    float reference;
    float height;
    bool fails;
};

class FallRuleTest : public CoursePlayerTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FallRuleTest, FailsOnlyBeyondTheOffsetBelowThePublishedReference) {
    reference->SetValue(GetParam().reference);
    At(GetParam().height);
    Frames(2);
    EXPECT_EQ(player->Failed(), GetParam().fails);
    // Two frames have run, so a count of exactly 1 also shows that a player who has already failed
    // does not report again on the next frame.
    EXPECT_EQ(int(failedFrames.size()), GetParam().fails ? 1 : 0);
    // The player's own copy must follow the variable even in the rows where nothing fails.
    EXPECT_FLOAT_EQ(player->lastBigCheckpointHeight, GetParam().reference);
}

// The comparison is strict: 10 - 5 = 5, so height 5 passes and 4 fails. Raising the reference to
// 30 moves the limit to 25, which fails a player who never left height 10.
INSTANTIATE_TEST_SUITE_P(Heights, FallRuleTest,
                         ::testing::Values(FallCase{"ExactlyTheOffset", 10.f, 5.f, false},
                                           FallCase{"OneUnitMore", 10.f, 4.f, true},
                                           FallCase{"AboveTheReference", 10.f, 12.f, false},
                                           // The reference follows the variable: the lower
                                           // start checkpoint of a climbing part keeps the player.
                                           FallCase{"LoweredReference", 6.f, 1.5f, false},
                                           FallCase{"RaisedReference", 30.f, 10.f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoursePlayerTest, AFailureCountsReportsHidesAndWaitsForTheRespawn) {
    // Height 0 is below the limit of 10 - 5 = 5. The player is never lifted again in this test, so
    // the same fall is still there after the respawn.
    At(0.f);
    Frames(5);
    ASSERT_TRUE(player->Failed());
    EXPECT_EQ(failCount->Value(), 1);
    EXPECT_EQ(probe->Count("LEVEL_FAILED_COUNT"), 1);
    EXPECT_EQ(failedFrames.size(), 1u);
    EXPECT_FALSE(visual->activeSelf());
    EXPECT_EQ(playerTransform->Value(), player->transform());

    // Nine frames of grace after the respawn, the fall counts on the tenth.
    player->OnRespawned();
    const int respawn = engine::Time::frameCount();
    EXPECT_TRUE(visual->activeSelf());
    // Longer than the grace, so the second failure has time to happen; the frame difference below
    // then pins it to the exact frame.
    Frames(15);
    ASSERT_EQ(failedFrames.size(), 2u);
    EXPECT_EQ(failedFrames[1] - respawn, ParkourPlayer::RespawnGraceFrames);
    EXPECT_EQ(failCount->Value(), 2);
    EXPECT_EQ(probe->Count("LEVEL_FAILED_COUNT"), 2);
}

TEST_F(CoursePlayerTest, TwoDamageTriggersInOneStepFailOnce) {
    engine::GameObject* spikes = engine::GameObject::Create("Spikes");
    // The tag on the collider's object is what sets the spikes apart from the wall, which has the
    // same collider type and no tag.
    spikes->SetTag("Damage");
    auto* a = spikes->AddComponent<engine::BoxCollider>();
    auto* b = spikes->AddComponent<engine::BoxCollider>();
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    auto* harmless = wall->AddComponent<engine::BoxCollider>();
    player->OnTriggerEnter(*harmless);
    EXPECT_FALSE(player->Failed());
    player->OnTriggerEnter(*a);
    // No frame runs between the two calls, so the failed state set by the first one has to block
    // the second at once; otherwise the counter and the event would both reach 2.
    player->OnTriggerEnter(*b);
    EXPECT_TRUE(player->Failed());
    EXPECT_EQ(failedFrames.size(), 1u);
    EXPECT_EQ(failCount->Value(), 1);
}

}  // namespace
