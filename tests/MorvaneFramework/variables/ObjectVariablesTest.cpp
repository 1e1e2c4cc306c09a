// Variables of the game's own objects: none is kept in the save, so a
// persisting one starts from its default, or empty when it holds a list.
#include <gtest/gtest.h>

#include "MorvaneFramework/rewards/PlaytimeRewards.h"
#include "MorvaneFramework/skins/FunnySkins.h"
#include "MorvaneFramework/variables/EditorSaver.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace MorvaneFramework;

// The assets over an editor saver, with a skin, "Cap", for the variables to hold.
class ObjectVariablesTest : public TestSupport::ScriptableFixture {
protected:
    void SetUp() override {
        ScriptableFixture::SetUp();
        UseSaver<EditorSaver>();
        cap = ScriptableAssets::Current().Add<FunnySkin>("Cap");
    }

    FunnySkin* cap = nullptr;
};

TEST_F(ObjectVariablesTest, APersistingSkinListStartsEveryLoadEmptyAndAPlainOneIsItsDefault) {
    auto& assets = ScriptableAssets::Current();
    auto* kept = assets.Add<FunnySkinListVariable>("Wardrobe");
    auto* plain = assets.Add<FunnySkinListVariable>("Shelf");
    kept->saving = true;
    kept->_defaultValue = {cap};
    plain->_defaultValue = {cap};
    EXPECT_TRUE(kept->Value().empty());
    kept->SetValue({cap, cap});
    kept->OnEnable();  // the asset loaded again
    EXPECT_TRUE(kept->Value().empty());
    ASSERT_EQ(plain->Value().size(), 1u);
    EXPECT_EQ(plain->Value()[0], cap);
}

TEST_F(ObjectVariablesTest, PersistingObjectVariablesTakeTheirDefaults) {
    auto& assets = ScriptableAssets::Current();
    auto* coins = assets.Add<CurrencyReward>("Coins");
    auto* skin = assets.Add<FunnySkinVariable>("Worn");
    auto* type = assets.Add<FunnySkinTypeVariable>("Slot");
    auto* rarity = assets.Add<RarityVariable>("Tier");
    auto* reward = assets.Add<RewardVariable>("Prize");
    skin->_defaultValue = cap;
    type->_defaultValue = FunnySkinType::HAT;
    rarity->_defaultValue = Rarity::EPIC;
    reward->_defaultValue = coins;
    skin->saving = type->saving = rarity->saving = reward->saving = true;
    EXPECT_EQ(skin->Value(), cap);
    EXPECT_EQ(type->Value(), FunnySkinType::HAT);
    EXPECT_EQ(rarity->Value(), Rarity::EPIC);
    EXPECT_EQ(reward->Value(), coins);
    int raised = 0;
    rarity->OnValueChanged.Subscribe([&] { ++raised; });
    rarity->SetValue(Rarity::EPIC);
    rarity->SetValue(Rarity::LEGENDARY);
    EXPECT_EQ(raised, 1);
    rarity->OnEnable();
    EXPECT_EQ(rarity->Value(), Rarity::EPIC);  // nothing was kept
}

}  // namespace
