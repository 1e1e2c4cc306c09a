// The windows' view of the game factory's player: its controller and its
// flight follow the player the factory holds now, so a view that kept the
// flight across a level rebuild flies the new player, and nothing is
// offered while no player is built.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "DunroFramework/boot/DunroTypes.h"
#include "DunroFramework/skins/CosmeticsContent.h"
#include "DunroFramework/windows/player/FactoryPlayerSource.h"
#include "core/bridge/EntityContainerContent.h"
#include "game/data/ConfigService.h"
#include "game/data/GameModes.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/factory/GameFactory.h"
#include "gameplay/factory/GameplayContent.h"
#include "gameplay/player/Flying.h"
#include "support/GameplayTestKit.h"

namespace {

using DunroFramework::FactoryPlayerSource;
using DunroFramework::IPlayerSource;

class FactoryPlayerSourceTest : public TestSupport::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
        DunroFramework::RegisterDunroTypes();
        Parkour::RegisterGameplayBehaviours();
        // The course's stands and figures carry the cosmetics' behaviours.
        DunroFramework::RegisterCosmeticsBehaviours();
        MorvaneFramework::ScriptableAssets::Current().Load();
        std::ifstream in(std::string(ZEMT_SOURCE_DIR) + "/data/Templates/Course/PlayerCharacter.json");
        content.LoadAsset("PlayerCharacter", "Template", nlohmann::json::parse(in), "PlayerCharacter");
        content.RegisterAssets(Engine().assets());
        auto config = std::make_shared<Game::ConfigService>();
        config->Init();
        Game::ServiceLocator::SetService<Game::ConfigService>(config);
        auto modes = std::make_shared<Game::GameModeInfoService>();
        modes->SetMode(Game::ModeId::MainMode);
        Game::ServiceLocator::SetService<Game::GameModeInfoService>(modes);
        factory = std::make_shared<Gameplay::GameFactory>();
        factory->Init();
        Frames(2);  // the templates load
    }
    void TearDown() override {
        factory.reset();
        Engine().scene().Clear();
        Game::ServiceLocator::Reset();
        PlayerFixture::TearDown();
    }
    Parkour::Flying* PlayersFlying() const { return factory->Player()->GetComponent<Parkour::Flying>(); }

    ZEMTFramework::Engine::ContentStore content;
    std::shared_ptr<Gameplay::GameFactory> factory;
};

TEST_F(FactoryPlayerSourceTest, AKeptFlightFliesThePlayerOfTheNextLevel) {
    FactoryPlayerSource::Register(factory);
    IPlayerSource* source = Game::ServiceLocator::TryGet<IPlayerSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->PlayerController(), nullptr);
    EXPECT_EQ(source->PlayerFlight(), nullptr);

    factory->CreatePlayer(Game::BodyType::Noobie);
    ASSERT_NE(factory->PlayerController(), nullptr);
    EXPECT_EQ(source->PlayerController(), factory->PlayerController());
    DunroFramework::IVehicleFlight* kept = source->PlayerFlight();
    ASSERT_NE(kept, nullptr);
    ASSERT_FALSE(PlayersFlying()->vehicleModels.empty());
    const int vehicle = PlayersFlying()->vehicleModels.back().itemIdentifier;
    kept->EnableFlying(vehicle);
    EXPECT_TRUE(PlayersFlying()->IsFlying);
    EXPECT_EQ(kept->VehicleId(), vehicle);
    kept->DisableFlying();
    EXPECT_FALSE(PlayersFlying()->IsFlying);

    factory->Cleanup();
    Frames(1);
    EXPECT_EQ(source->PlayerController(), nullptr);
    EXPECT_EQ(source->PlayerFlight(), nullptr);
    kept->EnableFlying(vehicle);  // no player: nothing to fly, nothing breaks

    factory->CreatePlayer(Game::BodyType::Noobie);
    kept->EnableFlying(vehicle);
    EXPECT_TRUE(PlayersFlying()->IsFlying);
}

TEST_F(FactoryPlayerSourceTest, TheFirstRegisteredSourceStays) {
    FactoryPlayerSource::Register(factory);
    IPlayerSource* first = Game::ServiceLocator::TryGet<IPlayerSource>();
    FactoryPlayerSource::Register(factory);
    FactoryPlayerSource::Register(nullptr);
    EXPECT_EQ(Game::ServiceLocator::TryGet<IPlayerSource>(), first);
}

}  // namespace
