// The game factory: the body parts laid on the map (the player's five and
// the others' cycling through the allowed characters), the main-mode guard,
// a clean-up that can run twice, the cap on body-part analytics, the
// cataclysms it makes, the player's hint line, and the interfaces it is
// found under.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/bridge/EntityContainerContent.h"
#include "game/data/ConfigService.h"
#include "game/data/GameModes.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/cataclysm/Cataclysms.h"
#include "gameplay/factory/GameFactory.h"
#include "gameplay/player/body/Body.h"
#include "gameplay/player/body/BodyPartOnGround.h"
#include "gameplay/player/body/PlayerHints.h"
#include "support/GameFactoryKit.h"
#include "support/TestFiles.h"

namespace {

using Game::BodyType;
using Gameplay::GameFactory;
using Parkour::PartType;

// Runs a GameFactory on the bundled templates and checks what it builds, reports and destroys. The
// fixture supplies the factory, the mode switch, the content store and a probe that collects
// analytics events. Most tests set a mode or use the default one, call the factory and then read
// its part lists or the objects it returned. Destroyed objects are looked at through handles after
// a further frame, since a handle turns false once its object is gone. The fixture owns its
// factory by unique_ptr, which matters for the registration under interfaces.
class GameFactoryTest : public TestSupport::GameFactoryFixture<std::unique_ptr<GameFactory>> {
protected:
    // The templates come from the bundled JSON, so an edit to those files can change the results
    // here.
    void LoadTemplates() override {
        content.LoadAsset("PartOnGround", "Template",
                          TestSupport::ReadBundledJson("Templates/Course/PartOnGround.json"), "PartOnGround");
        content.LoadAsset("PlayerCharacter", "Template",
                          TestSupport::ReadBundledJson("Templates/Course/PlayerCharacter.json"), "PlayerCharacter");
        // Each key is also the name of its file, so "Lava" is read from
        // Templates/Cataclysms/Lava.json. A further kind needs a file named after its key.
        for (const char* key : {"CataclysmManager", "Tornado", "MrBlack", "Tsunami", "Lava"})
            content.LoadAsset(key, "Template",
                              TestSupport::ReadBundledJson(std::string("Templates/Cataclysms/") + key + ".json"), key);
    }
    // Each point's x is its index, so a part's position tells which point it was given: a part at
    // x = 7 took the eighth.
    static std::vector<glm::vec3> Points(int count) {
        std::vector<glm::vec3> points;
        for (int i = 0; i < count; ++i) points.emplace_back(float(i), 0.f, 0.f);
        return points;
    }
};

// Of the 12 points, 0 to 4 go to the player's parts, one of each type, and 5 to 11 to the others.
TEST_F(GameFactoryTest, FivePlayerPartsThenSevenOthersCycleThroughTheOtherCharacters) {
    const std::vector<Game::BodyType> types{Game::BodyType::Noobie, Game::BodyType::CatGirl, Game::BodyType::Ninja};
    factory->CreateBodyParts(Game::BodyType::Noobie, Points(12), &types);

    ASSERT_EQ(factory->PlayerBodyParts().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const Parkour::BodyPartOnGround* part = factory->PlayerBodyParts()[i].Get();
        EXPECT_EQ(part->BodyPart.PartType, static_cast<PartType>(i));
        EXPECT_EQ(part->BodyPart.BodyType, Game::BodyType::Noobie);
        EXPECT_FLOAT_EQ(part->transform()->position().x, float(i));
    }
    // The part type runs through 0 to 4 and starts again, while the character alternates between
    // the two that are not the player's. For i = 5 that gives part 5 % 5 = 0, the Ninja, at x = 5
    // + 5 = 10.
    const std::vector<std::pair<int, Game::BodyType>> others{{0, Game::BodyType::CatGirl}, {1, Game::BodyType::Ninja},
                                                             {2, Game::BodyType::CatGirl}, {3, Game::BodyType::Ninja},
                                                             {4, Game::BodyType::CatGirl}, {0, Game::BodyType::Ninja},
                                                             {1, Game::BodyType::CatGirl}};
    ASSERT_EQ(factory->FillingBodyParts().size(), others.size());
    for (std::size_t i = 0; i < others.size(); ++i) {
        SCOPED_TRACE(i);
        const Parkour::BodyPartOnGround* part = factory->FillingBodyParts()[i].Get();
        EXPECT_EQ(part->BodyPart.PartType, static_cast<PartType>(others[i].first));
        EXPECT_EQ(part->BodyPart.BodyType, others[i].second);
        EXPECT_FLOAT_EQ(part->transform()->position().x, float(5 + i));
    }
    EXPECT_TRUE(Logged("Spawned 5"));
}

// The player's character is normally left out of the others' choice. Here it is the only one
// allowed, and leaving it out would give nothing to cycle through, so it stays: 7 points make the
// player's 5 parts and 2 more Noobie parts.
TEST_F(GameFactoryTest, OnlyTheOneAllowedCharacterIsNotTakenAway) {
    const std::vector<Game::BodyType> types{Game::BodyType::Noobie};
    factory->CreateBodyParts(Game::BodyType::Noobie, Points(7), &types);
    ASSERT_EQ(factory->FillingBodyParts().size(), 2u);
    for (const auto& part : factory->FillingBodyParts()) EXPECT_EQ(part->BodyPart.BodyType, Game::BodyType::Noobie);
}

TEST_F(GameFactoryTest, PartsOnTheMapOutsideTheMainModeThrowBeforeAnythingIsBuilt) {
    modes->SetMode(Game::ModeId::Parkour);
    EXPECT_THROW(factory->CreateBodyPartsOnMap(Game::BodyType::Noobie), std::out_of_range);
    // The mode is checked before any part is made, so the failed call leaves the factory empty and
    // the same object works once the mode is right.
    EXPECT_TRUE(factory->PlayerBodyParts().empty());
    modes->SetMode(Game::ModeId::MainMode);
    factory->CreateBodyPartsOnMap(Game::BodyType::Noobie);
    EXPECT_EQ(factory->PlayerBodyParts().size(), 5u);
}

TEST_F(GameFactoryTest, CleanupTwiceDestroysOnceAndCountsTwoSessions) {
    factory->CreateBodyPartsOnMap(Game::BodyType::Noobie);
    // A copy of the handles, because Cleanup empties the factory's own list and the old parts
    // could not be checked afterwards.
    const auto built = factory->FillingBodyParts();
    ASSERT_FALSE(built.empty());
    factory->Cleanup();
    Frames(1);
    for (const auto& part : built) EXPECT_FALSE(part);
    EXPECT_TRUE(factory->FillingBodyParts().empty());
    // Nothing is left to destroy, yet the call still counts as a session, which is why the total
    // is 2.
    factory->Cleanup();
    Frames(1);
    EXPECT_EQ(factory->SessionCount(), 2);
}

TEST_F(GameFactoryTest, TheHundredAndFiftyFirstAttachSendsNoEvent) {
    // Even indexes are correct attaches. The first event (i = 0) therefore ends in Correct and the
    // last (i = 149) in Wrong, numbered 150 because numbering starts at 1. The expected texts and
    // sizes below are literals, so a new MaxEventCount means changing them as well.
    for (int i = 0; i < GameFactory::MaxEventCount; ++i) factory->OnPlayerAttachBodyPart(i % 2 == 0);
    ASSERT_EQ(probe->events.size(), 150u);
    EXPECT_EQ(probe->events.front(), "Collected:Session_0:BodyPart_1:Correct");
    EXPECT_EQ(probe->events.back(), "Collected:Session_0:BodyPart_150:Wrong");
    factory->OnPlayerAttachBodyPart(true);
    EXPECT_EQ(probe->events.size(), 150u);
    // Drops keep their own count.
    factory->OnPlayerDropBodyPart(false);
    // The drop is numbered 1 and is sent although the attach events have reached their cap.
    EXPECT_EQ(probe->events.back(), "Dropped:Session_0:BodyPart_1:Wrong");
}

// Takes its argument by value and so sorts a copy, leaving the manager's order alone. Duplicates
// are kept, so two lists match only if each kind occurs equally often in both.
std::vector<Game::Cataclysm> Sorted(std::vector<Game::Cataclysm> kinds) {
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

TEST_F(GameFactoryTest, TheCataclysmManagerTakesTheKindsOfTheModeAndGoesWithTheCleanup) {
    const Game::CataclysmStaticData& data = *Game::ServiceLocator::Get<Game::ConfigService>().GetCataclysmStaticData();
    struct Case {
        Game::ModeId mode;
        // Refers to the vectors inside data without copying them, so data has to outlive the
        // cases.
        const std::vector<Game::Cataclysm>& kinds;
    };
    for (const Case& c :
         {Case{Game::ModeId::MainMode, data.Phase1Cataclysms}, Case{Game::ModeId::Parkour, data.Phase2Cataclysms}}) {
        SCOPED_TRACE(int(c.mode));
        modes->SetMode(c.mode);
        Parkour::CataclysmManager* manager = factory->CreateCataclysmManager();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(factory->GetCataclysmManager(), manager);
        EXPECT_EQ(Sorted(manager->Cataclysms()), Sorted(c.kinds));
        // Taken before the clean-up, because the raw pointer may not be used to ask whether the
        // manager still exists.
        const engine::Handle<Parkour::CataclysmManager> made(manager);
        factory->Cleanup();
        Frames(1);
        EXPECT_FALSE(made);
    }
}

// The main mode's cycle holds all four kinds: one pass spawns each once,
// MrBlack among them.
TEST_F(GameFactoryTest, OnePassOfTheMainModesCycleSpawnsEveryKindMrBlackIncluded) {
    modes->SetMode(Game::ModeId::MainMode);
    Parkour::CataclysmManager* manager = factory->CreateCataclysmManager();
    ASSERT_NE(manager, nullptr);
    std::vector<Game::Cataclysm> spawned;
    manager->CataclysmStarted.Add([&spawned](Game::Cataclysm kind) { spawned.push_back(kind); });
    // One spawn for each kind in the list. If a kind came twice within the pass, another would be
    // missing and the comparison would fail.
    for (std::size_t i = 0; i < manager->Cataclysms().size(); ++i) manager->SpawnCataclysm();
    // Only the spawned list is sorted, so the expected kinds have to be written in the enum's
    // order.
    EXPECT_EQ(Sorted(spawned), (std::vector<Game::Cataclysm>{Game::Cataclysm::Tornado, Game::Cataclysm::Tsunami,
                                                             Game::Cataclysm::Lava, Game::Cataclysm::MrBlack}));
}

TEST_F(GameFactoryTest, MrBlackRoamsTheTornadosWaypointsWithItsOwnSpeedAndLifetime) {
    const Game::CataclysmStaticData& data = *Game::ServiceLocator::Get<Game::ConfigService>().GetCataclysmStaticData();
    // Preconditions on the bundled data. With equal speeds the ratio below would prove nothing,
    // and the frame counts need the tornado to be the first to expire.
    ASSERT_NE(data.TornadoSpeed, data.MrBlackSpeed);
    ASSERT_LT(data.TornadoLifetime, data.MrBlackLifetime);
    ASSERT_NE(factory->CreateCataclysmManager(), nullptr);
    auto* tornado = dynamic_cast<Parkour::Tornado*>(factory->CreateCataclysm(Game::Cataclysm::Tornado));
    // MrBlack is built from the Tornado class too, so the cast cannot tell the two apart; the
    // object's name does.
    auto* mrBlack = dynamic_cast<Parkour::Tornado*>(factory->CreateCataclysm(Game::Cataclysm::MrBlack));
    ASSERT_TRUE(tornado && mrBlack);
    EXPECT_NE(mrBlack->gameObject()->name().find("MrBlack"), std::string::npos);
    EXPECT_NE(std::find(data.TornadoWayPoints.begin(), data.TornadoWayPoints.end(), mrBlack->CurrentWaypoint()),
              data.TornadoWayPoints.end());
    EXPECT_EQ(factory->CreateCataclysm(static_cast<Game::Cataclysm>(7)), nullptr);

    // Half a second: neither reaches a waypoint (all lie 4 or more away).
    Frames(25);
    // Distance from the origin stands for the way travelled, which holds only while each moves in
    // a straight line from there, before any turn at a waypoint.
    const float tornadoWay = glm::length(tornado->transform()->position());
    const float mrBlackWay = glm::length(mrBlack->transform()->position());
    ASSERT_GT(tornadoWay, 0.f);
    // Both moved for the same time, so the time cancels out and the ratio of the distances is the
    // ratio of the speeds.
    EXPECT_NEAR(mrBlackWay / tornadoWay, data.MrBlackSpeed / data.TornadoSpeed, 0.05f);

    const engine::Handle<Parkour::Tornado> first(tornado), second(mrBlack);
    const float step = PlayerFixture::kStep;
    // Runs on to the midpoint between the two lifetimes, less the 25 frames already spent. With
    // lifetimes of, say, 10 s and 20 s and a step of 0.02 s, that is 750 - 25 = 725 frames, ending
    // at 15 s with only the tornado gone.
    Frames(int((data.TornadoLifetime + data.MrBlackLifetime) / 2.f / step) - 25);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    // Adds the whole difference between the lifetimes, which ends half that difference past
    // MrBlack's own. In the same example, 500 more frames lead to 25 s.
    Frames(int((data.MrBlackLifetime - data.TornadoLifetime) / step));
    EXPECT_FALSE(second);
}

TEST_F(GameFactoryTest, ThePlayersHintLineLeadsToTheNearestOfItsOwnPartsTheFactoryLaid) {
    factory->CreatePlayer(Game::BodyType::Noobie);
    ASSERT_NE(factory->Player(), nullptr);
    factory->CreateBodyPartsOnMap(Game::BodyType::Noobie);
    Frames(1);
    auto* hints = factory->Player()->GetComponent<Parkour::PlayerHints>();
    ASSERT_NE(hints, nullptr);
    hints->EnableHint();
    ASSERT_NE(hints->HintedPart(), nullptr);
    // Read with no frame run since EnableHint, so the body has not moved between the choice of the
    // part and this check.
    const glm::vec3 at = factory->PlayerBody()->transform()->position();
    float nearest = 1e9f;
    for (const auto& part : factory->PlayerBodyParts())
        nearest = std::min(nearest, glm::distance(part->transform()->position(), at));
    // Compares distances and not parts, so if two parts are equally near, either is accepted.
    EXPECT_FLOAT_EQ(glm::distance(hints->HintedPart()->transform()->position(), at), nearest);

    // The game effects see the player's five parts first, then the others.
    const std::vector<engine::GameObject*> parts = factory->PartsOnGround();
    ASSERT_EQ(parts.size(), factory->PlayerBodyParts().size() + factory->FillingBodyParts().size());
    for (std::size_t i = 0; i < factory->PlayerBodyParts().size(); ++i)
        EXPECT_EQ(parts[i], factory->PlayerBodyParts()[i]->gameObject());
}

TEST_F(GameFactoryTest, AFactoryOwnedBySharedPointerIsFoundUnderEachOfItsInterfaces) {
    // The fixture's own factory is not shared: its Init registered nothing.
    EXPECT_EQ(Game::ServiceLocator::TryGet<Parkour::ICourseFactory>(), nullptr);
    // A shared pointer must own the factory before Init runs, as Init registers it only in that
    // case.
    auto shared = std::make_shared<GameFactory>();
    shared->Init();
    // In each comparison shared.get() converts to the interface asked for, so the check holds even
    // if the bases lie at different addresses inside the factory.
    EXPECT_EQ(Game::ServiceLocator::TryGet<Parkour::ICourseFactory>(), shared.get());
    EXPECT_EQ(Game::ServiceLocator::TryGet<Gameplay::IGameEffectScene>(), shared.get());
    EXPECT_EQ(Game::ServiceLocator::TryGet<Gameplay::IGrabHookProvider>(), shared.get());
}

}  // namespace
