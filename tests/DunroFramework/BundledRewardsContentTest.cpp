// The bundled funny skins, playtime rewards and wheel load as the game reads
// them, and the start-up offers the first playtime reward.
#include <gtest/gtest.h>

#include "DunroFramework/DunroTypes.h"
#include "MorvaneFramework/GameInitializer.h"
#include "MorvaneFramework/PickerWheel.h"
#include "MorvaneFramework/PlaytimeRewards.h"
#include "MorvaneFramework/ScriptableBoot.h"
#include "engine/Engine.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace MorvaneFramework;

// Loads the project's real data folder instead of made-up assets, so editing that data can change
// the expected values below.
class BundledRewardsContentTest : public TestSupport::ScriptableFixture {
protected:
    // Both paths and the type registration come before Load, which reads from the content path and
    // needs the types the catalogue names. Persistent data goes to the fixture's folder, apart
    // from the bundled data.
    void Load() {
        engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
        engine::Application::SetPersistentDataPath(folder.string());
        DunroFramework::RegisterDunroTypes();
        ScriptableAssets::Current().Load();
    }
};

TEST_F(BundledRewardsContentTest, TheCatalogueWheelAndRewardsAreReadAndTheFirstRewardIsOffered) {
    engine::Engine engine;
    Load();
    const auto& assets = ScriptableAssets::Current();
    auto* skins = assets.Get<FunnySkinsData>("FunnySkinsData");
    ASSERT_NE(skins, nullptr);
    std::vector<std::string> hair;
    for (FunnySkin* s : skins->sortedSkinsListMap.at(FunnySkinType::HAIR)) hair.push_back(s->ID);
    // Compares the order as well as the names, so reordering the hair skins fails the test too.
    EXPECT_EQ(hair, (std::vector<std::string>{"ShortHair", "CurlyHair", "Mohawk"}));
    EXPECT_EQ(skins->rarityMap.at(Rarity::LEGENDARY).size(), 2u);

    auto* wheel = assets.Get<PickerWheelConfig>("PickerWheelConfig");
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->slots.size(), 8u);

    GameInitializer* init = ScriptableBootSetup::Start(assets);
    ASSERT_NE(init, nullptr);
    // Start-up is spread over frames; this allows at most five, about 0.083 seconds of game time,
    // and ends early once the initializer is done.
    for (int i = 0; i < 5 && !init->IsDone(); ++i) engine.RunFrame(1.f / 60.f);
    auto* next = assets.Get<PlaytimeRewardVariable>("NextPlaytimeReward");
    // An assertion, because the lines below dereference the value.
    ASSERT_NE(next->Value(), nullptr);
    EXPECT_EQ(next->Value()->name(), "PlaytimeWelcomeCoins");
    EXPECT_EQ(next->Value()->CountText(), "300");
    EXPECT_TRUE(next->Value()->unlockTimer->Started());
    engine.scene().Clear();
}

}  // namespace
