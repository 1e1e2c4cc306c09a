// The windows' view of the game factory's player: its controller and its
// flight follow the player the factory holds now, so a view that kept the
// flight across a level rebuild flies the new player, and nothing is
// offered while no player is built.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "DunroFramework/windows/player/FactoryPlayerSource.h"
#include "core/bridge/EntityContainerContent.h"
#include "game/data/ConfigService.h"
#include "game/data/GameModes.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/factory/GameFactory.h"
#include "gameplay/player/movement/Flying.h"
#include "support/GameFactoryKit.h"

namespace {

using DunroFramework::FactoryPlayerSource;
using DunroFramework::IPlayerSource;

class FactoryPlayerSourceTest : public TestSupport::GameFactoryFixture<std::shared_ptr<Gameplay::GameFactory>> {
protected:
    void LoadTemplates() override {
        std::ifstream in(std::string(ZEMT_SOURCE_DIR) + "/data/Templates/Course/PlayerCharacter.json");
        content.LoadAsset("PlayerCharacter", "Template", nlohmann::json::parse(in), "PlayerCharacter");
    }
    Parkour::Flying* PlayersFlying() const { return factory->Player()->GetComponent<Parkour::Flying>(); }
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
