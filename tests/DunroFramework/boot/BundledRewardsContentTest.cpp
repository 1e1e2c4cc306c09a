// The bundled funny skins, playtime rewards and wheel load as the game reads
// them, and the start-up offers the first playtime reward; the playtime
// rewards screen lists every reward; the stand variable is the skins' own.
#include <gtest/gtest.h>

#include "DunroFramework/boot/DunroTypes.h"
#include "DunroFramework/boot/GameContentTypes.h"
#include "DunroFramework/cases/PlaytimeRewardViews.h"
#include "DunroFramework/cases/Rewards.h"
#include "DunroFramework/skins/RandomSkins.h"
#include "DunroFramework/skins/SkinHandlers.h"
#include "MorvaneFramework/boot/ScriptableBoot.h"
#include "MorvaneFramework/channels/GameInitializer.h"
#include "MorvaneFramework/rewards/PickerWheel.h"
#include "MorvaneFramework/rewards/PlaytimeRewards.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/driver/Engine.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Graphic.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace MorvaneFramework;

// The tests read the project's bundled data, so the names and counts they expect have to change
// together with that data.
class BundledRewardsContentTest : public TestSupport::ScriptableFixture {
protected:
    // Sets the paths and registers the types first, since Load depends on both. Saved data is
    // directed to the fixture's folder.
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
    // Uses at(), so a missing HAIR group fails with an exception instead of passing as an empty
    // list.
    for (FunnySkin* s : skins->sortedSkinsListMap.at(FunnySkinType::HAIR)) hair.push_back(s->ID);
    EXPECT_EQ(hair, (std::vector<std::string>{"ShortHair", "CurlyHair", "Mohawk"}));
    EXPECT_EQ(skins->rarityMap.at(Rarity::LEGENDARY).size(), 2u);

    auto* wheel = assets.Get<PickerWheelConfig>("PickerWheelConfig");
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->slots.size(), 8u);

    GameInitializer* init = ScriptableBootSetup::Start(assets);
    ASSERT_NE(init, nullptr);
    // Runs frames until start-up is done, five at most; the offered reward is read only
    // afterwards.
    for (int i = 0; i < 5 && !init->IsDone(); ++i) engine.RunFrame(1.f / 60.f);
    auto* next = assets.Get<PlaytimeRewardVariable>("NextPlaytimeReward");
    ASSERT_NE(next->Value(), nullptr);
    EXPECT_EQ(next->Value()->name(), "PlaytimeWelcomeCoins");
    EXPECT_EQ(next->Value()->CountText(), "300");
    EXPECT_TRUE(next->Value()->unlockTimer->Started());
    engine.scene().Clear();
}

// Follows one reward, the red cape, from its asset through the rewards list to the last frame of
// the screen. The initializer is not started here, so the test sets up the rewards data itself.
TEST_F(BundledRewardsContentTest, TheSkinAndCasePlaytimeRewardsLoadAndTheScreenListsEveryReward) {
    engine::Engine engine;
    engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
    // The content types are registered before the store loads, and the store loads before the
    // scriptable assets and before any template is built from it.
    DunroFramework::RegisterGameContentTypes();
    ZEMTFramework::Engine::ContentStore content;
    content.Load();
    Load();
    const auto& assets = ScriptableAssets::Current();
    auto* cases = assets.Get<DunroFramework::CasePlaytimeReward>("PlaytimeEpicCase");
    ASSERT_NE(cases, nullptr);
    // Compares pointers: the reward has to refer to the very Case object the catalogue holds, not
    // to an equal copy.
    EXPECT_EQ(cases->Case, assets.Get<DunroFramework::Case>("Epic Case"));
    EXPECT_EQ(cases->GetIcon(), "Cases/Epic");
    auto* cape = assets.Get<DunroFramework::Modules::Rewards::SkinPlaytimeReward>("PlaytimeRedCape");
    ASSERT_NE(cape, nullptr);
    EXPECT_TRUE(cape->OneTime);
    EXPECT_EQ(cape->Replacer, assets.Get<PlaytimeReward>("PlaytimeGems5"));
    auto* data = assets.Get<PlaytimeRewardsData>("PlaytimeRewardsData");
    // An assertion, because back() on an empty list is undefined. The cape being last is what the
    // check of the final frame relies on.
    ASSERT_EQ(data->Rewards.size(), 6u);
    EXPECT_EQ(data->Rewards.back(), cape);

    auto* randomSkin = assets.Get<RandomSkinReward>("Random Epic Skin");
    ASSERT_NE(randomSkin, nullptr);
    // With a single epic skin to draw from, the random reward has one possible result and can be
    // checked by name.
    randomSkin->GiveReward();
    EXPECT_TRUE(assets.Get<DunroFramework::Modules::DunroSkin::Skin>("Cool Hat")->Unlocked())
        << "the only epic skin of the catalogue";
    ASSERT_NE(assets.Get<UnlockRandomSkin>("UnlockRandomEpicHeadgear"), nullptr);

    auto* stand = assets.Get<DunroFramework::Modules::DunroSkin::ShopStandVariable>("CurrentStand");
    ASSERT_NE(stand, nullptr) << "one stand variable, the one the stands and the buy frame share";
    // No stand is selected after loading, so the variable exists but holds null.
    EXPECT_EQ(stand->Value(), nullptr);

    // Called directly because no start-up runs in this test; it comes before the screen and the
    // timer are instantiated.
    data->Init();
    // The test owns the template through the unique_ptr, while the instance made from it is a raw
    // pointer and is left to the scene clearing at the end.
    std::unique_ptr<engine::GameObject> screenTemplate = content.BuildTemplate("PlaytimeRewardsScreen");
    engine::GameObject* root = engine::Instantiate(*screenTemplate);
    engine::Transform* frames = root->transform()->Find("Frames");
    ASSERT_NE(frames, nullptr);
    // One frame for each of the six rewards. The assertion also guards GetChild(5) below, the last
    // index when there are six.
    ASSERT_EQ(frames->childCount(), 6);
    auto* last = frames->GetChild(5)->gameObject()->GetComponent<::UIPlaytimeRewardFrame>();
    ASSERT_NE(last, nullptr);
    // Frames follow the order of the data: index 5 shows the sixth reward, which is the cape.
    EXPECT_EQ(last->_reward, cape);
    ASSERT_TRUE(last->icon);
    EXPECT_EQ(last->icon->sprite()->key, "Skins/RedCape");
    EXPECT_TRUE(cape->unlockTimer->Started());

    std::unique_ptr<engine::GameObject> timerTemplate = content.BuildTemplate("NextPlaytimeRewardTimer");
    engine::GameObject* timer = engine::Instantiate(*timerTemplate);
    EXPECT_TRUE(timer->transform()->Find("Visual")->gameObject()->activeSelf())
        << "the first reward is offered, so its countdown shows";
    engine.scene().Clear();
    // The component registry is static and outlasts this test, so it is reset to keep the types
    // registered above from reaching later tests.
    engine::ComponentRegistry::Reset();
}

}  // namespace
