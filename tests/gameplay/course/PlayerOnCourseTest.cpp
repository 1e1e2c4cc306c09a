// The bundled player character on the bundled course: the level manager finds
// it as its course player, puts it on the start checkpoint and gives it the
// fall reference; a fall below it fails the player, opens the failed popup,
// and the teleport request respawns it.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/physics/CharacterActor.h"
#include "gameplay/course/LevelCheckpoint.h"
#include "gameplay/course/LevelManager.h"
#include "gameplay/player/character/ParkourPlayer.h"
#include "support/CourseTestKit.h"
#include "support/GameplayTestKit.h"
#include "support/TestFiles.h"

namespace {

using namespace Parkour;

// Puts the real player template, the level manager and the course scene together and follows one
// failure from fall to respawn. The player has to exist before the course starts, because the
// manager looks for it then, moves it to the start checkpoint and hands it the fall reference.
// From there the test works through the same channels as the game: the fall raises the popup
// event, and invoking the teleport event brings the player back.
class PlayerOnCourseTest : public TestSupport::PlayerFixture {};

TEST_F(PlayerOnCourseTest, TheManagerPlacesTheCoursePlayerAndItsFallFailsAndRespawns) {
    auto& assets = TestSupport::LoadBundledGameTypes();
    ZEMTFramework::Engine::ContentStore content;
    TestSupport::LoadCourseTemplates(content, false);
    content.LoadAsset("PlayerCharacter", "Template",
                      TestSupport::ReadBundledJson("Templates/Course/PlayerCharacter.json"), "PlayerCharacter");
    TestSupport::LoadCourseScene(content, Engine());
    auto prefab = content.BuildTemplate("PlayerCharacter");
    // Spawned at height 50, so being within half a unit of the teleport point later shows that the
    // manager moved it.
    engine::GameObject* hero = engine::Instantiate(*prefab, glm::vec3(0, 50, 0), glm::quat(1, 0, 0, 0));
    auto* player = hero->GetComponent<Scripts::ParkourPlayer>();

    LevelManager* manager = TestSupport::StartCourse(content, Engine(), 3, kStep);
    ASSERT_TRUE(manager && manager->Started());

    const engine::Transform* start = manager->currentCheckpointList.front()->TeleportPoint();
    EXPECT_LT(glm::distance(hero->transform()->position(), start->position()), 0.5f);
    EXPECT_FLOAT_EQ(player->lastBigCheckpointHeight, manager->FallReferenceHeight());
    EXPECT_FLOAT_EQ(assets.Get<MorvaneFramework::FloatVariable>("LastBigCheckpointHeight")->Value(),
                    manager->FallReferenceHeight());
    // Gives the body time to settle on the pad, and shows that standing at the start does not
    // count as a fall.
    Frames(60);
    EXPECT_TRUE(hero->GetComponent<engine::CharacterActor>()->IsGrounded());
    EXPECT_FALSE(player->Failed());

    int failedPopups = 0;
    assets.Get<MorvaneFramework::VoidEventChannel>("ShowFailedPopup")->AddListener([&] { ++failedPopups; });
    hero->GetComponent<engine::CharacterActor>()->Teleport(
        {0, manager->FallReferenceHeight() - player->failHeightOffset - 1.f, 0});
    Frames(1);
    EXPECT_TRUE(player->Failed());
    EXPECT_EQ(failedPopups, 1);

    assets.Get<MorvaneFramework::VoidEventChannel>("TeleportPlayerToCheckpoint")->Invoke();
    // No frame has run since the event, so the respawn must happen inside the call.
    EXPECT_FALSE(player->Failed());
    EXPECT_LT(glm::distance(hero->transform()->position(), start->position()), 0.5f);
    // Runs on past the grace after a respawn, so the fall rule is active again and must accept the
    // new position.
    Frames(30);
    EXPECT_FALSE(player->Failed());
    // The engine belongs to the fixture and outlives this function, while the content store, the
    // template and the captured popup counter are locals; the scene is emptied while they still
    // exist.
    Engine().scene().Clear();
}

}  // namespace
