// Variables of the game's own objects: none is kept in the save, so a
// persisting one starts from its default, or empty when it holds a list.
#include <gtest/gtest.h>

#include "MorvaneFramework/rewards/PlaytimeRewards.h"
#include "MorvaneFramework/skins/FunnySkins.h"
#include "MorvaneFramework/variables/EditorSaver.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace MorvaneFramework;

class ObjectVariablesTest : public TestSupport::ScriptableFixture {};

TEST_F(ObjectVariablesTest, APersistingSkinListStartsEveryLoadEmptyAndAPlainOneIsItsDefault) {
    UseSaver<EditorSaver>();
    auto& assets = ScriptableAssets::Current();
    auto* cap = assets.Add<FunnySkin>("Cap");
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
    UseSaver<EditorSaver>();
    auto& assets = ScriptableAssets::Current();
    auto* cap = assets.Add<FunnySkin>("Cap");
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
