// The bundled course dresses its figures: a big checkpoint's stand offers a
// locked skin on its display figure, the player's figure follows its
// applicator and a bot comes dressed in a random outfit.
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "DunroFramework/boot/DunroTypes.h"
#include "DunroFramework/boot/GameContentTypes.h"
#include "DunroFramework/skin-model/Skin.h"
#include "DunroFramework/skins/SkinHandlers.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/shop/Currency.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/app/Engine.h"
#include "engine/render-state/Rendering.h"
#include "engine/render-state/Texture2D.h"
#include "engine/scene/Prefab.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace DunroFramework::Modules::DunroSkin;
using MorvaneFramework::ScriptableAssets;

// Loads the bundled course content into a running engine and checks that the figures built from it
// wear the right skins. Make turns a content key into a template and places an instance in the
// scene, and where a component needs it a frame is run before the checks. The tests then change
// skins through the shared applicator asset, or let the figure dress itself, and look at the
// attachment maps, parents and materials. Set-up and teardown depend on their order, because scene
// objects, templates and registries all lean on the engine.
class CourseFiguresContentTest : public TestSupport::ScriptableFixture {
protected:
    void SetUp() override {
        ScriptableFixture::SetUp();
        game.emplace();
        // Both paths are set before anything loads: content comes from the source tree, while
        // saves go to the fixture's folder so that a run does not write into the bundled data.
        engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
        engine::Application::SetPersistentDataPath(folder.string());
        DunroFramework::RegisterGameContentTypes();
        content.Load();
        DunroFramework::RegisterDunroTypes();
        ScriptableAssets::Current().Load();
        // Needs both the loaded content and the live engine, whose asset registry it fills.
        content.RegisterAssets(game->assets());
    }
    void TearDown() override {
        // Instances go first, then the templates they were made from, and the engine last, so no
        // game object outlives the engine.
        game->scene().Clear();
        templates.clear();
        game.reset();
        engine::ComponentRegistry::Reset();
        ScriptableFixture::TearDown();
    }
    // The fixture keeps the template alive for the whole test. The returned pointer is the
    // instance in the scene, which the caller does not own.
    engine::GameObject* Make(const std::string& key) {
        templates.push_back(content.BuildTemplate(key));
        return engine::Instantiate(*templates.back());
    }
    static PlayerSkinHandler* handler(engine::GameObject* player) { return player->GetComponent<PlayerSkinHandler>(); }
    // A slot with no entry reads as null, so tests can ask for any type without inserting one, as
    // operator[] would.
    static engine::GameObject* Worn(const AttachmentMap& attached, SkinType type) {
        auto it = attached.find(type);
        return it == attached.end() ? nullptr : it->second.Get();
    }

    // Optional so that the engine starts after the base set-up and can be ended inside TearDown,
    // ahead of the base teardown.
    std::optional<engine::Engine> game;
    ZEMTFramework::Engine::ContentStore content;
    std::vector<std::unique_ptr<engine::GameObject>> templates;
};

// Both checkpoint variants go through the same checks, and the trace names the key that failed.
// The offered skin is not fixed, so the test checks its properties: locked, of type HEAD or BACK,
// and shown on the matching anchor.
TEST_F(CourseFiguresContentTest, EachBundledBigCheckpointsStandOffersALockedSkinOnItsFigure) {
    for (const char* key : {"CourseBigCheckpoint", "CourseBigCheckpointGold"}) {
        SCOPED_TRACE(key);
        engine::GameObject* checkpoint = Make(key);
        auto* stand = checkpoint->GetComponentInChildren<ShopStand>();
        ASSERT_NE(stand, nullptr);
        EXPECT_EQ(stand->skin.get(), nullptr);
        // The stand has no skin when it is created and picks one during its first frame, so the
        // checks need this step.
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

// The handler must refer to the very asset fetched by name; otherwise a skin set on the applicator
// would not reach this figure.
TEST_F(CourseFiguresContentTest, ThePlayersFigureWearsWhatItsApplicatorPutsOn) {
    engine::GameObject* player = Make("PlayerCharacter");
    game->RunFrame(1.f / 60.f);
    auto* handler = player->GetComponent<PlayerSkinHandler>();
    ASSERT_NE(handler, nullptr);
    auto* applicator = ScriptableAssets::Current().Get<SkinApplicator>("PlayerSkins");
    ASSERT_EQ(handler->skinApplicator, applicator);
    applicator->SetSkin(SkinType::HEAD, ScriptableAssets::Current().Get<Skin>("Cap"));
    // The model is there as soon as SetSkin returns, with no frame in between.
    engine::GameObject* cap = Worn(handler->instancedSkinsMap, SkinType::HEAD);
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(cap->transform()->parent(), player->transform()->Find("Visual/Model/Head"));
    applicator->SetSkin(SkinType::HEAD, nullptr);
    // Taking a skin off is given a frame before the slot is read, unlike putting one on.
    game->RunFrame(1.f / 60.f);
    EXPECT_EQ(Worn(handler->instancedSkinsMap, SkinType::HEAD), nullptr);
}

// What the player wears shows on the figure: a bought shirt or trousers
// paint its body or legs (and nothing else), a hat is a model that draws.
TEST_F(CourseFiguresContentTest, ThePlayersFigureShowsItsWornColoursAndModels) {
    engine::GameObject* player = Make("PlayerCharacter");
    game->RunFrame(1.f / 60.f);
    auto* applicator = ScriptableAssets::Current().Get<SkinApplicator>("PlayerSkins");
    // Reads the colour of one body part's mesh. A missing mesh fails with the part's name, and the
    // transparent black fallback lets the test carry on without dereferencing null.
    auto colorOf = [&](const char* part) {
        engine::Transform* mesh = player->transform()->Find(std::string("Visual/Model/") + part + "/Noobie");
        EXPECT_NE(mesh, nullptr) << part;
        auto* r = mesh ? mesh->gameObject()->GetComponent<engine::Renderer>() : nullptr;
        return r && r->sharedMaterial() ? r->sharedMaterial()->color() : engine::Color{0.f, 0.f, 0.f, 0.f};
    };
    // Taken before anything is painted, so the later reading can show that shirt and trousers left
    // the head alone.
    const engine::Color head = colorOf("Head");
    // Parts are sized as a figure, not one cube each over the others.
    EXPECT_LT(player->transform()->Find("Visual/Model/Head/Noobie")->localScale().x, 1.f);
    // LEGS appears twice because one pair of trousers has to paint both legs; the second pass sets
    // the same skin again and looks at the other leg.
    for (const auto& [part, type, skinKey] :
         {std::tuple{"Body", SkinType::BODY, "Blue Shirt"}, std::tuple{"LeftLeg", SkinType::LEGS, "Jeans"},
          std::tuple{"RightLeg", SkinType::LEGS, "Jeans"}}) {
        SCOPED_TRACE(part);
        auto* skin = dynamic_cast<TextureSkin*>(ScriptableAssets::Current().Get<Skin>(skinKey));
        // Stops here if the asset is missing, is not a TextureSkin or has no texture, since the
        // next lines dereference both.
        ASSERT_TRUE(skin && skin->texture);
        applicator->SetSkin(type, skin);
        // The expected colour is the texture's pixel at (0, 0). Only red, green and blue are
        // compared, not alpha.
        const engine::Color want = skin->texture->GetPixel(0, 0), got = colorOf(part);
        EXPECT_FLOAT_EQ(got.r, want.r);
        EXPECT_FLOAT_EQ(got.g, want.g);
        EXPECT_FLOAT_EQ(got.b, want.b);
    }
    const engine::Color headAfter = colorOf("Head");
    EXPECT_EQ(headAfter.r, head.r) << "the head keeps the character's own colour";

    applicator->SetSkin(SkinType::HEAD, ScriptableAssets::Current().Get<Skin>("Cap"));
    engine::GameObject* cap = Worn(handler(player)->instancedSkinsMap, SkinType::HEAD);
    ASSERT_NE(cap, nullptr);
    // An attached object alone would not prove the cap is visible, so a renderer is looked for on
    // it and its children.
    std::vector<engine::Renderer*> drawn;
    cap->GetComponentsInChildren(drawn);
    EXPECT_FALSE(drawn.empty()) << "the worn cap has nothing to draw";
}

// No frame is run: the bot is already dressed when Make returns. The outfit is random, so the test
// asks only that some hat hangs on the head and does not name it.
TEST_F(CourseFiguresContentTest, ABundledBotComesWithAHeadSkinOnItsModel) {
    engine::GameObject* bot = Make("CourseBot");
    auto* handler = bot->GetComponent<BotSkinHandler>();
    ASSERT_NE(handler, nullptr);
    engine::GameObject* hat = Worn(handler->instancedSkinsMap, SkinType::HEAD);
    ASSERT_NE(hat, nullptr) << "a head chance of 0 always dresses the slot";
    EXPECT_EQ(hat->transform()->parent(), bot->transform()->Find("Model/Head"));
}

}  // namespace
