// The bundled course dresses its figures: a big checkpoint's stand offers a
// locked skin on its display figure, the player's figure follows its
// applicator and a bot comes dressed in a random outfit.
#include <gtest/gtest.h>

#include <optional>

#include "DunroFramework/boot/DunroTypes.h"
#include "DunroFramework/boot/GameContentTypes.h"
#include "DunroFramework/skins/Skin.h"
#include "DunroFramework/skins/SkinHandlers.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/shop/Currency.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/app/Engine.h"
#include "engine/scene/Prefab.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace DunroFramework::Modules::DunroSkin;
using MorvaneFramework::ScriptableAssets;

class CourseFiguresContentTest : public TestSupport::ScriptableFixture {
protected:
    void SetUp() override {
        ScriptableFixture::SetUp();
        game.emplace();
        engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
        engine::Application::SetPersistentDataPath(folder.string());
        DunroFramework::RegisterGameContentTypes();
        content.Load();
        DunroFramework::RegisterDunroTypes();
        ScriptableAssets::Current().Load();
        content.RegisterAssets(game->assets());
    }
    void TearDown() override {
        game->scene().Clear();
        templates.clear();
        game.reset();
        engine::ComponentRegistry::Reset();
        ScriptableFixture::TearDown();
    }
    engine::GameObject* Make(const std::string& key) {
        templates.push_back(content.BuildTemplate(key));
        return engine::Instantiate(*templates.back());
    }
    static engine::GameObject* Worn(const AttachmentMap& attached, SkinType type) {
        auto it = attached.find(type);
        return it == attached.end() ? nullptr : it->second.Get();
    }

    std::optional<engine::Engine> game;
    ZEMTFramework::Engine::ContentStore content;
    std::vector<std::unique_ptr<engine::GameObject>> templates;
};

TEST_F(CourseFiguresContentTest, EachBundledBigCheckpointsStandOffersALockedSkinOnItsFigure) {
    for (const char* key : {"CourseBigCheckpoint", "CourseBigCheckpointGold"}) {
        SCOPED_TRACE(key);
        engine::GameObject* checkpoint = Make(key);
        auto* stand = checkpoint->GetComponentInChildren<ShopStand>();
        ASSERT_NE(stand, nullptr);
        EXPECT_EQ(stand->skin.get(), nullptr);
        game->RunFrame(1.f / 60.f);
        Skin* offered = stand->skin.get();
        ASSERT_NE(offered, nullptr);
        EXPECT_FALSE(offered->Unlocked());
        EXPECT_TRUE(offered->type == SkinType::HEAD || offered->type == SkinType::BACK);
        engine::GameObject* model = Worn(stand->instancedSkinsMap, offered->type);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->transform()->parent(), stand->targetTransformMap.at(offered->type).Get());
        EXPECT_EQ(stand->currency, ScriptableAssets::Current().Get<MorvaneFramework::CurrencyDefinition>("Coins"));
        // The skin's one price, the one the skins screen asks too.
        EXPECT_EQ(stand->price, offered->UnlockPrice);
    }
}

TEST_F(CourseFiguresContentTest, ThePlayersFigureWearsWhatItsApplicatorPutsOn) {
    engine::GameObject* player = Make("PlayerCharacter");
    game->RunFrame(1.f / 60.f);
    auto* handler = player->GetComponent<PlayerSkinHandler>();
    ASSERT_NE(handler, nullptr);
    auto* applicator = ScriptableAssets::Current().Get<SkinApplicator>("PlayerSkins");
    ASSERT_EQ(handler->skinApplicator, applicator);
    applicator->SetSkin(SkinType::HEAD, ScriptableAssets::Current().Get<Skin>("Cap"));
    engine::GameObject* cap = Worn(handler->instancedSkinsMap, SkinType::HEAD);
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(cap->transform()->parent(), player->transform()->Find("Visual/Model/Head"));
    applicator->SetSkin(SkinType::HEAD, nullptr);
    game->RunFrame(1.f / 60.f);
    EXPECT_EQ(Worn(handler->instancedSkinsMap, SkinType::HEAD), nullptr);
}

TEST_F(CourseFiguresContentTest, ABundledBotComesWithAHeadSkinOnItsModel) {
    engine::GameObject* bot = Make("CourseBot");
    auto* handler = bot->GetComponent<BotSkinHandler>();
    ASSERT_NE(handler, nullptr);
    engine::GameObject* hat = Worn(handler->instancedSkinsMap, SkinType::HEAD);
    ASSERT_NE(hat, nullptr) << "a head chance of 0 always dresses the slot";
    EXPECT_EQ(hat->transform()->parent(), bot->transform()->Find("Model/Head"));
}

}  // namespace
