// Skins: unlocking (flag, event, new mark, queue), the catalogue's lookups
// and bake, and the applicator's load, record and restore.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "DunroFramework/skin-model/SkinApplicator.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/render-state/Material.h"
#include "engine/render-state/Texture2D.h"
#include "support/CosmeticsTestKit.h"

namespace {

using namespace DunroFramework::Modules::DunroSkin;

// Exercises skin unlocking, catalogue baking, the applicator's load and content errors on assets
// made in memory, then the pixel helpers on their own. The cases build skins, fill the catalogue's
// lists and defaults, bake it and only then load the applicator. Results are read back from the
// save, log, analytics, queue, counter and material. The second fixture covers SkinUtils, whose
// pixel cache outlives a single call.
class SkinsTest : public TestSupport::CosmeticsFixture {
protected:
    void SetUp() override {
        CosmeticsFixture::SetUp();
        MakeCatalogue(true);
        // The applicator must already exist here, so the set-up calls above come first. Load
        // writes the worn colour and face texture into this material, which the tests read through
        // Material().
        applicator->material = std::make_shared<engine::Material>("Character");
    }
};

// Unlock has no guard for a skin already owned: two calls give two events and two queue entries.
// The count follows the new mark instead, which only the first call changes, so it stops at 1.
TEST_F(SkinsTest, UnlockingTwiceSendsTwoEventsQueuesTwiceAndRaisesTheNewCountOnce) {
    HeadSkin* hat = MakeSkin<HeadSkin>("Cool Hat", SkinType::HEAD);
    EXPECT_FALSE(hat->Unlocked());

    hat->Unlock();
    hat->Unlock();

    // The event joins the type and the skin's name in capitals with spaces as underscores, so
    // "Cool Hat" of type HEAD ends in HEAD:COOL_HAT.
    EXPECT_EQ(analytics->heard, (std::vector<std::string>{"SKIN_UNLOCK_HEAD:COOL_HAT", "SKIN_UNLOCK_HEAD:COOL_HAT"}));
    EXPECT_EQ(queue->Count(), 2u);
    EXPECT_EQ(newCount->Value(), 1);
    EXPECT_TRUE(hat->Unlocked());
    EXPECT_TRUE(Logged("Разблокировали скин Cool Hat"));

    // Only the call that really changes the mark lowers the count: 1 goes to 0 and the repeat
    // leaves it at 0, not -1.
    hat->SetIsNew(false);
    hat->SetIsNew(false);
    EXPECT_EQ(newCount->Value(), 0);
}

TEST_F(SkinsTest, ColourSkinsAreNeverLockedAndAStoredFalseReadsLockedWithItsTwoLines) {
    ColorSkin* red = MakeSkin<ColorSkin>("Red", SkinType::COLOR);
    EXPECT_TRUE(red->Unlocked());

    FaceSkin* smile = MakeSkin<FaceSkin>("Smile", SkinType::FACE);
    // Ownership is saved under the skin's bare ID, here "Smile-id", with no prefix.
    saver->SetBool(smile->ID, false);
    EXPECT_FALSE(smile->Unlocked());
    EXPECT_TRUE(Logged("ID: Smile-id"));
    EXPECT_TRUE(Logged("Unlocked skin: Smile"));
}

// FACE and COLOR have a default and HEAD has none, so the load fills two slots, writes two ids and
// leaves HEAD null with an empty record. Wearing a default also stores true under its ID, which
// makes it owned.
TEST_F(SkinsTest, TheFirstLoadOnAnEmptySaveWearsTheDefaultsWritesTheirIdsAndOwnsThem) {
    FaceSkin* face = MakeSkin<FaceSkin>("Plain Face", SkinType::FACE);
    face->texture = std::make_shared<engine::Texture2D>(2, 2);
    ColorSkin* blue = MakeSkin<ColorSkin>("Blue", SkinType::COLOR);
    blue->color = engine::Color{0.f, 0.f, 1.f, 1.f};
    data->EditSkinsList()[SkinType::FACE] = {face};
    data->EditSkinsList()[SkinType::COLOR] = {blue};
    data->EditDefaults()[SkinType::FACE] = face;
    data->EditDefaults()[SkinType::COLOR] = blue;
    // The bake builds the lookup maps from the lists, so it has to follow the edits above.
    data->BakeSkins();

    applicator->Load();

    EXPECT_EQ(applicator->GetSkin(SkinType::FACE), face);
    EXPECT_EQ(applicator->GetSkin(SkinType::COLOR), blue);
    EXPECT_EQ(applicator->GetSkin(SkinType::HEAD), nullptr);
    // Each slot has its own save entry: a prefix, an underscore and the type's name.
    EXPECT_EQ(StoredString("PLAYER SKINS_FACE"), "Plain Face-id");
    EXPECT_EQ(StoredString("PLAYER SKINS_COLOR"), "Blue-id");
    EXPECT_EQ(StoredString("PLAYER SKINS_HEAD"), "");
    EXPECT_TRUE(StoredBool("Plain Face-id"));
    EXPECT_TRUE(StoredBool("Blue-id"));
    EXPECT_EQ(applicator->Material()->GetColor("_SkinColor"), blue->color);
    // Compared by pointer: the material must hold this very texture, not an equal copy.
    EXPECT_EQ(applicator->Material()->GetTexture("_FaceTexture"), face->texture.get());
    EXPECT_FLOAT_EQ(applicator->Material()->GetFloat("_FaceReplaceRange"), 0.1f);
}

// "removed-skin" matches neither Cap-id nor Crown-id, so the load falls back to the default cap
// and overwrites the stale record with Cap-id.
TEST_F(SkinsTest, AStaleIdIsWornAsTheDefaultAndRewrittenToTheDefaultsId) {
    HeadSkin* cap = MakeSkin<HeadSkin>("Cap", SkinType::HEAD);
    HeadSkin* crown = MakeSkin<HeadSkin>("Crown", SkinType::HEAD);
    data->EditSkinsList()[SkinType::HEAD] = {cap, crown};
    data->EditDefaults()[SkinType::HEAD] = cap;
    data->BakeSkins();
    saver->SetString("PLAYER SKINS_HEAD", "removed-skin");

    applicator->Load();
    EXPECT_EQ(applicator->GetSkin(SkinType::HEAD), cap);
    EXPECT_EQ(StoredString("PLAYER SKINS_HEAD"), "Cap-id");

    // A recorded choice survives a load; an empty record restores none.
    saver->SetString("PLAYER SKINS_HEAD", "Crown-id");
    applicator->Load();
    EXPECT_EQ(applicator->GetSkin(SkinType::HEAD), crown);
    // The id is recorded first, then the slot is set from the record. An empty id means no skin,
    // so the slot becomes null even though Cap is the default; an unknown id on load gave the
    // default instead.
    applicator->SetSkinGUID(SkinType::HEAD, "");
    applicator->SetSkinToSaved(SkinType::HEAD);
    EXPECT_EQ(applicator->GetSkin(SkinType::HEAD), nullptr);
}

// Twin takes First's id, and a null sits between them. The id map keeps whichever came first in
// the list, while the rarity lists hold both because the skins differ in rarity; the null entry is
// skipped.
TEST_F(SkinsTest, TheBakeKeepsTheFirstOfADuplicatedIdAndListsEverySkinByRarityOnce) {
    HeadSkin* first = MakeSkin<HeadSkin>("First", SkinType::HEAD, Rarity::EPIC);
    HeadSkin* twin = MakeSkin<HeadSkin>("Twin", SkinType::HEAD);
    twin->ID = first->ID;
    data->EditSkinsList()[SkinType::HEAD] = {first, nullptr, twin};

    data->BakeSkins();
    // A second bake must rebuild the maps, not append to them, or the EPIC list would hold First
    // twice.
    data->BakeSkins();

    // Only HEAD is given skins here, yet the map has 13 entries: types without skins get one too.
    EXPECT_EQ(data->skinsDictMap().size(), 13u);
    EXPECT_EQ(data->skinsDictMap().at(SkinType::HEAD).at(first->ID), first);
    EXPECT_EQ(data->GetSkinByGUID(SkinType::HEAD, first->ID), first);
    EXPECT_EQ(data->rarityMap().at(Rarity::EPIC), std::vector<Skin*>{first});
    EXPECT_EQ(data->rarityMap().at(Rarity::COMMON), std::vector<Skin*>{twin});
    // A type without skins yields null, so callers have to check the result.
    EXPECT_EQ(data->GetRandomSkin(SkinType::BACK), nullptr);
}

TEST_F(SkinsTest, ContentThatCannotBeUsedNamesTheFileAndTheField) {
    auto& assets = MorvaneFramework::ScriptableAssets::Current();
    // Turns the thrown message into a string. The fallback "no error" contains none of the texts
    // searched for below, so a read that does not throw fails its check.
    auto error = [&](MorvaneFramework::ScriptableObject& asset, const char* text) {
        try {
            asset.ReadFields(nlohmann::json::parse(text), assets, "Scriptable/Cosmetics/X.json");
        } catch (const ZEMTFramework::Engine::ContentError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    SkinsData catalogue;
    // The path goes down to the list index, so the first unresolved name under HEAD is reported as
    // HEAD[0].
    EXPECT_NE(error(catalogue, R"({"skinsListMap": {"HEAD": ["Missing"]}})").find("skinsListMap.HEAD[0]"),
              std::string::npos);
    // HAT is not a skin type, so the key itself is refused even though its list is empty.
    EXPECT_NE(error(catalogue, R"({"skinsListMap": {"HAT": []}})").find("skinsListMap.HAT"), std::string::npos);
    HeadSkin hat;
    EXPECT_NE(error(hat, R"({"newCount": "NewSkinsCount", "unlockedQueue": "UnlockedSkins"})").find("ID"),
              std::string::npos);
    // With an ID supplied, the read gets past the previous error and reaches the type.
    EXPECT_NE(error(hat, R"({"ID": "h", "type": "HAT", "newCount": "NewSkinsCount", "unlockedQueue": "UnlockedSkins"})")
                  .find("unknown skin type"),
              std::string::npos);
}

}  // namespace

namespace {

using DunroFramework::Modules::DunroSkin::SkinUtils;

// The SkinUtils cache is static. Without the reset, pixels read in one test could be written into
// the texture of the next.
class SkinUtilsTest : public ::testing::Test {
protected:
    void TearDown() override { SkinUtils::ResetCache(); }
    // Four pixels wide and two high, stored row by row, so pixel (x, y) sits at index y * 4 + x.
    static engine::Texture2D Filled(engine::Color c) {
        engine::Texture2D t(4, 2, engine::TextureFormat::RGBA32, false);
        t.SetPixels(std::vector<engine::Color>(8, c));
        return t;
    }
    const SkinUtils::Color32 skin{10, 20, 30, 255};
    const SkinUtils::Color32 clear{0, 0, 0, 0};
    const SkinUtils::Color32 red{255, 0, 0, 255};
};

// The numbers are two corners with the far one excluded: x runs over 1 and 2, y over 0 and 1,
// which matches four source pixels. They land at indices 1, 2, 5 and 6; index 0 lies outside and
// stays white.
TEST_F(SkinUtilsTest, TransparentSourcePixelsTakeTheSkinColourAndOthersAreCopiedRowByRow) {
    engine::Texture2D target = Filled(engine::Color{1, 1, 1, 1});
    SkinUtils::SetTexture(target, skin, {clear, red, red, clear}, 1, 0, 3, 2, false);
    const auto& px = target.uploadedPixels();
    EXPECT_EQ(px[0], (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(px[1], (engine::Color{10 / 255.f, 20 / 255.f, 30 / 255.f, 1}));
    EXPECT_EQ(px[2], (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(px[5], (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(px[6], (engine::Color{10 / 255.f, 20 / 255.f, 30 / 255.f, 1}));
}

// With equal corners nothing is painted, so the output shows which pixels were read. The green
// second texture is not overwritten with blue, so the face call cached nothing; the red third one
// turns green, so the face call does use what SetTexture cached.
TEST_F(SkinUtilsTest, AnEmptyRectangleWritesBackWhatWasReadAndOnlySetTextureKeepsTheCache) {
    engine::Texture2D first = Filled(engine::Color{0, 0, 1, 1});
    SkinUtils::SetFaceTexture(first, skin, {}, 0, 0, 0, 0, true);
    engine::Texture2D second = Filled(engine::Color{0, 1, 0, 1});
    SkinUtils::SetTexture(second, skin, {}, 2, 0, 2, 2, true);
    EXPECT_EQ(second.uploadedPixels()[0], (engine::Color{0, 1, 0, 1}));
    engine::Texture2D third = Filled(engine::Color{1, 0, 0, 1});
    SkinUtils::SetFaceTexture(third, skin, {}, 0, 0, 0, 0, true);
    EXPECT_EQ(third.uploadedPixels()[0], (engine::Color{0, 1, 0, 1}));  // the cached pixels
}

}  // namespace
