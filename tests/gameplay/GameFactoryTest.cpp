// The game factory: the body parts laid on the map (the player's five and
// the others' cycling through the allowed characters), the main-mode guard,
// a clean-up that can run twice, and the cap on body-part analytics.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "DunroFramework/DunroTypes.h"
#include "core/bridge/EntityContainerContent.h"
#include "game/services/ConfigService.h"
#include "game/services/GameModes.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/GameFactory.h"
#include "gameplay/GameplayContent.h"
#include "gameplay/player/BodyPartOnGround.h"
#include "support/GameplayTestKit.h"

namespace {

using Gameplay::GameFactory;
using Parkour::BodyType;
using Parkour::PartType;

// Reads from the source tree, so the result does not depend on the working directory. A missing
// file leaves the stream unreadable and the parser throws, which fails the test instead of handing
// on an empty template.
nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(std::string(ZEMT_SOURCE_DIR) + "/data/" + path);
    return nlohmann::json::parse(in);
}

// Gives each test a factory with real data, the part template and the two services it is set up
// with. Tests reach the mode service through the fixture to switch modes while the factory is
// alive.
class GameFactoryTest : public TestSupport::PlayerFixture {
protected:
    // Types and behaviours are registered before the assets and the template are loaded, and both
    // services are in the locator before the factory's Init. Keep new steps in that order:
    // registration, data, services, factory.
    void SetUp() override {
        PlayerFixture::SetUp();
        engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
        DunroFramework::RegisterDunroTypes();
        Parkour::RegisterGameplayBehaviours();
        MorvaneFramework::ScriptableAssets::Current().Load();
        content.LoadAsset("PartOnGround", "Template", ReadJson("Templates/Course/PartOnGround.json"), "PartOnGround");
        content.RegisterAssets(Engine().assets());
        auto config = std::make_shared<Game::ConfigService>();
        config->Init();
        Game::ServiceLocator::SetService<Game::ConfigService>(config);
        modes = std::make_shared<Game::GameModeInfoService>();
        // The main mode is the starting point because CreateBodyPartsOnMap throws in the Parkour
        // mode.
        modes->SetMode(Game::ModeId::MainMode);
        Game::ServiceLocator::SetService<Game::GameModeInfoService>(modes);
        factory = std::make_unique<GameFactory>();
        factory->Init();
        Frames(2);  // the templates load
    }
    // Takes things down in reverse: the factory goes while the scene and the services still exist,
    // and the base fixture comes last.
    void TearDown() override {
        factory.reset();
        Engine().scene().Clear();
        Game::ServiceLocator::Reset();
        PlayerFixture::TearDown();
    }
    // Spreads the points along x with the index as the coordinate, so a part's x tells which point
    // it was given: x = 7 is the eighth point. A count of zero gives an empty list.
    static std::vector<glm::vec3> Points(int count) {
        std::vector<glm::vec3> points;
        for (int i = 0; i < count; ++i) points.emplace_back(float(i), 0.f, 0.f);
        return points;
    }

    ZEMTFramework::Engine::ContentStore content;
    std::shared_ptr<Game::GameModeInfoService> modes;
    std::unique_ptr<GameFactory> factory;
};

TEST_F(GameFactoryTest, FivePlayerPartsThenSevenOthersCycleThroughTheOtherCharacters) {
    const std::vector<BodyType> types{BodyType::Noobie, BodyType::CatGirl, BodyType::Ninja};
    // Twelve points split into five for the player and seven for the others. Taking Noobie out of
    // the three allowed types leaves CatGirl and Ninja for the others.
    factory->CreateBodyParts(BodyType::Noobie, Points(12), &types);

    // An ASSERT, because the loop indexes five entries and must not run on a shorter list.
    ASSERT_EQ(factory->PlayerBodyParts().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const Parkour::BodyPartOnGround* part = factory->PlayerBodyParts()[i].Get();
        // The player's set holds one part of each of the first five part types, in enum order, on
        // the first five points.
        EXPECT_EQ(part->BodyPart.PartType, static_cast<PartType>(i));
        EXPECT_EQ(part->BodyPart.BodyType, BodyType::Noobie);
        EXPECT_FLOAT_EQ(part->transform()->position().x, float(i));
    }
    // Entry i has part type i modulo 5 and character i modulo 2 in the remaining list. Entry 5 is
    // part 0 again but with Ninja, since 5 modulo 2 is 1; entry 6 is part 1 with CatGirl.
    const std::vector<std::pair<int, BodyType>> others{
        {0, BodyType::CatGirl}, {1, BodyType::Ninja}, {2, BodyType::CatGirl}, {3, BodyType::Ninja},
        {4, BodyType::CatGirl}, {0, BodyType::Ninja}, {1, BodyType::CatGirl}};
    ASSERT_EQ(factory->FillingBodyParts().size(), others.size());
    for (std::size_t i = 0; i < others.size(); ++i) {
        SCOPED_TRACE(i);
        const Parkour::BodyPartOnGround* part = factory->FillingBodyParts()[i].Get();
        EXPECT_EQ(part->BodyPart.PartType, static_cast<PartType>(others[i].first));
        EXPECT_EQ(part->BodyPart.BodyType, others[i].second);
        // The others start after the player's five points, so entry 0 stands at x = 5 and entry 6
        // at x = 11.
        EXPECT_FLOAT_EQ(part->transform()->position().x, float(5 + i));
    }
    EXPECT_TRUE(Logged("Spawned 5"));
}

TEST_F(GameFactoryTest, OnlyTheOneAllowedCharacterIsNotTakenAway) {
    const std::vector<BodyType> types{BodyType::Noobie};
    // Seven points leave two for the others. Removing the player's character from a list of one
    // would leave nothing to cycle through, so Noobie stays in use for them.
    factory->CreateBodyParts(BodyType::Noobie, Points(7), &types);
    ASSERT_EQ(factory->FillingBodyParts().size(), 2u);
    for (const auto& part : factory->FillingBodyParts()) EXPECT_EQ(part->BodyPart.BodyType, BodyType::Noobie);
}

TEST_F(GameFactoryTest, PartsOnTheMapOutsideTheMainModeThrowBeforeAnythingIsBuilt) {
    modes->SetMode(Game::ModeId::Parkour);
    // The mode is checked before any part is made, so the failed call leaves the player's list
    // empty. The same factory then works once the mode is back.
    EXPECT_THROW(factory->CreateBodyPartsOnMap(BodyType::Noobie), std::out_of_range);
    EXPECT_TRUE(factory->PlayerBodyParts().empty());
    modes->SetMode(Game::ModeId::MainMode);
    factory->CreateBodyPartsOnMap(BodyType::Noobie);
    EXPECT_EQ(factory->PlayerBodyParts().size(), 5u);
}

TEST_F(GameFactoryTest, CleanupTwiceDestroysOnceAndCountsTwoSessions) {
    factory->CreateBodyPartsOnMap(BodyType::Noobie);
    // Plain auto copies the list of handles. Cleanup empties the factory's own list, so a
    // reference would leave the loop below with nothing to check.
    const auto built = factory->FillingBodyParts();
    ASSERT_FALSE(built.empty());
    factory->Cleanup();
    // The handles are tested after a frame has passed, when the destroyed parts no longer count as
    // alive.
    Frames(1);
    for (const auto& part : built) EXPECT_FALSE(part);
    EXPECT_TRUE(factory->FillingBodyParts().empty());
    factory->Cleanup();
    Frames(1);
    // The second clean-up finds no parts to destroy and still counts as a session.
    EXPECT_EQ(factory->SessionCount(), 2);
}

TEST_F(GameFactoryTest, TheHundredAndFiftyFirstAttachSendsNoEvent) {
    // Sends exactly as many attaches as the cap allows. Index 0 is even and gives a correct attach
    // numbered 1; index 149 is odd and gives a wrong one numbered 150.
    for (int i = 0; i < GameFactory::MaxEventCount; ++i) factory->OnPlayerAttachBodyPart(i % 2 == 0);
    ASSERT_EQ(probe->events.size(), 150u);
    EXPECT_EQ(probe->events.front(), "Collected:Session_0:BodyPart_1:Correct");
    EXPECT_EQ(probe->events.back(), "Collected:Session_0:BodyPart_150:Wrong");
    // The call itself is accepted past the cap; just the event is left out.
    factory->OnPlayerAttachBodyPart(true);
    EXPECT_EQ(probe->events.size(), 150u);
    // Drops keep their own count.
    factory->OnPlayerDropBodyPart(false);
    // The drop is numbered 1, not 151, and is sent although the attach events are used up.
    EXPECT_EQ(probe->events.back(), "Dropped:Session_0:BodyPart_1:Wrong");
}

}  // namespace
