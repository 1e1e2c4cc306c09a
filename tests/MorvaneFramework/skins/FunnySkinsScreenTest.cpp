// The skin selection screen: the grid of a slot, previews and the saved
// outfit, and the save written on close.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "MorvaneFramework/skins/FunnySkinsScreen.h"
#include "MorvaneFramework/variables/EditorSaver.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/driver/Engine.h"
#include "engine/ui/Text.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace MorvaneFramework;

// Drives the skin selection screen without a running UI: the tests call the screen's and
// selector's click methods directly and read the results from the selector, the outfit and the
// save file. The fixture wires one screen to one selector, which shares the catalogue, the outfit
// and a button pool. Each screen test fills the catalogue with Skin(), bakes it, opens the screen,
// and then picks a slot before touching any button of the grid. The outfit holds what is worn or
// previewed, while the file on disk tells whether closing the screen wrote anything. The last test
// leaves the screen alone and reads a pool from JSON.
class FunnySkinsScreenTest : public TestSupport::ScriptableFixture {
protected:
    // The engine is created inside SetUp, after the saver and before the first GameObject, which
    // is why it is held in an optional.
    void SetUp() override {
        ScriptableFixture::SetUp();
        saver = UseSaver<EditorSaver>();
        game.emplace();
        auto& assets = ScriptableAssets::Current();
        data = assets.Add<FunnySkinsData>("Skins");
        outfit = assets.Add<FunnySkinApplicator>("Outfit");
        outfit->saving = true;
        outfit->skinsData = data;
        outfit->FillSlots();

        prefab = engine::GameObject::CreateTemplate("PickButton");
        auto* proto = prefab->AddComponent<UIFunnySkinPickButton>();
        proto->selectedFrame = prefab->CreateChild("Selected");
        pool = assets.Add<UIFunnySkinPickButtonPool>("PickButtons");
        // The pool gets a raw pointer to a component inside the template, so prefab has to stay
        // alive for as long as the selector may take buttons from the pool.
        pool->prefab = proto;

        auto* root = engine::GameObject::Create("SkinsScreen");
        screen = root->AddComponent<UIFunnySkinsScreen>();
        screen->typeSelector = root->CreateChild("Types");
        auto* selectorObject = root->CreateChild("Selector");
        selector = selectorObject->AddComponent<UIFunnySkinSelector>();
        selector->skinsData = data;
        selector->applicator = outfit;
        selector->pickButtonsPool = pool;
        selector->grid = selectorObject->CreateChild("Grid")->transform();
        selector->shopButton = selectorObject->CreateChild("Shop");
        auto* counterObject = selectorObject->CreateChild("Counter");
        selector->unlockedCounter = counterObject->AddComponent<UIFunnySkinUnlockedCounter>();
        selector->unlockedCounter->textMesh = counterObject->AddComponent<engine::TextLabel>();
        screen->skinSelector = selector;
        // Both type buttons sit on this one child. The tests pass them straight to
        // OnTypeButtonClicked, so what tells them apart is their type field, not their place in
        // the scene.
        auto* typeObject = screen->typeSelector->CreateChild("Hair");
        hairButton = typeObject->AddComponent<UIFunnySkinTypePickButton>();
        hairButton->type = FunnySkinType::HAIR;
        hairButton->screen = screen;
        hatButton = typeObject->AddComponent<UIFunnySkinTypePickButton>();
        hatButton->type = FunnySkinType::HAT;
        hatButton->screen = screen;
    }
    // The engine goes first, then the button template, and the base fixture's own state last, the
    // reverse of the order in SetUp.
    void TearDown() override {
        game.reset();
        prefab.reset();
        ScriptableFixture::TearDown();
    }

    // Adds the skin to the raw list of its slot, so it has to be called before BakeSkins. An
    // unlocked skin is made by writing true under its ID straight into the saver instead of
    // calling Unlock().
    FunnySkin* Skin(const std::string& name, FunnySkinType type, Rarity rarity, bool unlocked) {
        auto* skin = ScriptableAssets::Current().Add<FunnySkin>(name);
        skin->ID = name;
        skin->type = type;
        skin->rarity = rarity;
        data->skinsListMap[type].push_back(skin);
        if (unlocked) saver->SetBool(name, true);
        return skin;
    }
    // Skins in the order of the grid's buttons. The empty button contributes a nullptr.
    std::vector<FunnySkin*> GridSkins() const {
        std::vector<FunnySkin*> skins;
        for (auto* b : selector->instancedButtons) skins.push_back(b->Skin());
        return skins;
    }
    // Finds the first button showing the skin, or nullptr when the open slot doesn't list it. The
    // slot must therefore be opened before the result is handed to a click method.
    UIFunnySkinPickButton* ButtonOf(const FunnySkin* skin) const {
        for (auto* b : selector->instancedButtons)
            if (b->Skin() == skin) return b;
        return nullptr;
    }
    std::string SavedFile() const { return ReadFile(SavePath()); }

    EditorSaver* saver = nullptr;
    std::optional<engine::Engine> game;
    FunnySkinsData* data = nullptr;
    FunnySkinApplicator* outfit = nullptr;
    std::unique_ptr<engine::GameObject> prefab;
    UIFunnySkinPickButtonPool* pool = nullptr;
    UIFunnySkinsScreen* screen = nullptr;
    UIFunnySkinSelector* selector = nullptr;
    UIFunnySkinTypePickButton* hairButton = nullptr;
    UIFunnySkinTypePickButton* hatButton = nullptr;
};

// The order has two keys: unlocked before locked, then rarity within each group. Here Short
// (common) and Braids (rare) come first, then Bald, Mohawk and Golden. The counter reads 2/5, as
// the empty button is no skin and counts on neither side.
TEST_F(FunnySkinsScreenTest, ASlotListsItsUnlockedSkinsFirstInRarityOrderAndCountsThem) {
    FunnySkin* epicLocked = Skin("Mohawk", FunnySkinType::HAIR, Rarity::EPIC, false);
    FunnySkin* rareOpen = Skin("Braids", FunnySkinType::HAIR, Rarity::RARE, true);
    FunnySkin* commonLocked = Skin("Bald", FunnySkinType::HAIR, Rarity::COMMON, false);
    FunnySkin* commonOpen = Skin("Short", FunnySkinType::HAIR, Rarity::COMMON, true);
    FunnySkin* legendLocked = Skin("Golden", FunnySkinType::HAIR, Rarity::LEGENDARY, false);
    // Allows the slot to be left empty, which puts a button without a skin in front of the five
    // others.
    data->emptyMap[FunnySkinType::HAIR] = true;
    data->BakeSkins();
    screen->Open();
    screen->OnTypeButtonClicked(hairButton);

    EXPECT_EQ(GridSkins(),
              (std::vector<FunnySkin*>{nullptr, commonOpen, rareOpen, commonLocked, epicLocked, legendLocked}));
    EXPECT_EQ(selector->unlockedCounter->textMesh->text(), "2/5");
    // Nothing worn: the empty button starts selected.
    EXPECT_EQ(selector->selectedButton, selector->instancedButtons[0]);
}

TEST_F(FunnySkinsScreenTest, AnUnlockInTheGridCountsAtOnce) {
    Skin("Braids", FunnySkinType::HAIR, Rarity::RARE, true);
    FunnySkin* locked = Skin("Mohawk", FunnySkinType::HAIR, Rarity::EPIC, false);
    data->BakeSkins();
    screen->Open();
    screen->OnTypeButtonClicked(hairButton);
    ASSERT_EQ(selector->unlockedCounter->textMesh->text(), "1/2");
    // The click comes first because UnlockSelectedSkin takes no argument and works on the current
    // selection.
    selector->OnSkinPickButtonClicked(ButtonOf(locked));
    selector->UnlockSelectedSkin();
    EXPECT_TRUE(locked->Unlocked());
    EXPECT_EQ(selector->unlockedCounter->textMesh->text(), "2/2");
}

// Picking an unlocked skin changes the outfit but leaves the file alone until Close. The key
// OUTFIT_HAIR is the applicator's asset name in upper case joined to the slot's name.
TEST_F(FunnySkinsScreenTest, AnOutfitChangeWithoutAPurchaseIsWrittenOnClose) {
    FunnySkin* shortHair = Skin("Short", FunnySkinType::HAIR, Rarity::COMMON, true);
    Skin("Braids", FunnySkinType::HAIR, Rarity::RARE, true);
    data->BakeSkins();
    screen->Open();
    screen->OnTypeButtonClicked(hairButton);
    selector->OnSkinPickButtonClicked(ButtonOf(shortHair));
    EXPECT_EQ(SavedFile().find("OUTFIT_HAIR"), std::string::npos);  // not written yet
    screen->Close();
    EXPECT_NE(SavedFile().find("\"Short\""), std::string::npos);
}

TEST_F(FunnySkinsScreenTest, ReopeningTheWornSlotWritesNothing) {
    FunnySkin* shortHair = Skin("Short", FunnySkinType::HAIR, Rarity::COMMON, true);
    data->BakeSkins();
    // Worn before the screen opens, so opening the slot finds Short already on and has nothing to
    // change. The expected empty file also shows that neither the unlock flag set by Skin() nor
    // Wear() reaches the disk by itself.
    outfit->Wear(shortHair);
    screen->Open();
    screen->OnTypeButtonClicked(hairButton);
    screen->Close();
    EXPECT_EQ(SavedFile(), "");
}

TEST_F(FunnySkinsScreenTest, ALockedHairIsOnlyPreviewedAndLeavingTheSlotPutsTheHatBack) {
    FunnySkin* cap = Skin("Cap", FunnySkinType::HAT, Rarity::COMMON, true);
    FunnySkin* mohawk = Skin("Mohawk", FunnySkinType::HAIR, Rarity::EPIC, false);
    data->BakeSkins();
    outfit->Wear(cap);
    screen->Open();
    screen->OnTypeButtonClicked(hairButton);
    selector->OnSkinPickButtonClicked(ButtonOf(mohawk));
    EXPECT_EQ(outfit->GetSkin(FunnySkinType::HAIR), mohawk);
    EXPECT_TRUE(selector->shopButton->activeSelf());
    // GUIDMap keeps the id of the hat during the preview of the hair, and that is what lets the
    // screen restore it when the slot is left.
    EXPECT_EQ(outfit->GUIDMap[FunnySkinType::HAT], "Cap");
    screen->ShowTypeSelector();
    EXPECT_EQ(outfit->GetSkin(FunnySkinType::HAIR), nullptr);
    EXPECT_EQ(outfit->GetSkin(FunnySkinType::HAT), cap);
    EXPECT_FALSE(selector->saveRequired);
}

TEST_F(FunnySkinsScreenTest, ABoughtSkinStaysOnAndIsSavedEvenAfterOpeningAnotherSlot) {
    FunnySkin* mohawk = Skin("Mohawk", FunnySkinType::HAIR, Rarity::EPIC, false);
    Skin("Cap", FunnySkinType::HAT, Rarity::COMMON, true);
    data->BakeSkins();
    screen->Open();
    screen->OnTypeButtonClicked(hairButton);
    selector->OnSkinPickButtonClicked(ButtonOf(mohawk));
    // A successful purchase unlocks the selected skin, hides the shop button and turns the preview
    // into a worn skin. Without that last step, switching to the hat slot below would take the
    // Mohawk off again.
    selector->OnBuyButtonSuccess();
    EXPECT_TRUE(mohawk->Unlocked());
    EXPECT_FALSE(selector->shopButton->activeSelf());
    screen->OnTypeButtonClicked(hatButton);
    EXPECT_EQ(outfit->GetSkin(FunnySkinType::HAIR), mohawk);
    screen->Close();
    const std::string file = SavedFile();
    EXPECT_NE(file.find("\"Mohawk\""), std::string::npos);
    EXPECT_NE(file.find("OUTFIT_HAIR"), std::string::npos);
}

// The pool's content: its size and the template of its buttons, a bad one
// named with the file and the field, an absent one left as it was.
TEST_F(FunnySkinsScreenTest, ThePickButtonPoolReadsItsSizeAndTemplateAndNamesABadOne) {
    // One content text with the outcome expected of it. A maxSize of 10 is the pool's own default,
    // which must survive when the field is absent or rejected.
    struct Case {
        const char* fields;
        const char* badField;  // empty: read
        int maxSize;
    };
    // 4294967296 is 2^32, one more than even an unsigned 32-bit number can hold, and 2.5 is not
    // whole; both must be refused rather than cut down to fit. The last template fails because of
    // its unknown component type.
    const Case cases[] = {
        {R"({"maxSize": 3, "buttonTemplate": {"name": "Pick"}})", "", 3},
        {R"({})", "", 10},
        {R"({"maxSize": 4294967296})", "maxSize", 10},
        {R"({"maxSize": 2.5})", "maxSize", 10},
        {R"({"buttonTemplate": {"name": "Pick", "components": [{"type": "NoSuchComponent"}]}})", "buttonTemplate", 10},
    };
    for (const Case& c : cases) {
        // A fresh pool for each case, so that no value read earlier can pass for the default.
        UIFunnySkinPickButtonPool read;
        std::string field;
        try {
            read.ReadFields(nlohmann::json::parse(c.fields), ScriptableAssets::Current(), "Scriptable/Pool.json");
        } catch (const ZEMTFramework::Engine::ContentError& e) {
            EXPECT_EQ(e.File, "Scriptable/Pool.json") << c.fields;
            field = e.Field;
        }
        EXPECT_EQ(field, c.badField) << c.fields;
        EXPECT_EQ(read.maxSize, c.maxSize) << c.fields;
        // A template is expected only where the text closes both objects right after the name, as
        // in the first case. In the last case a comma follows "Pick", so the search fails and the
        // template must stay null.
        EXPECT_EQ(read.buttonTemplate != nullptr, std::string(c.fields).find("\"Pick\"}}") != std::string::npos)
            << c.fields;
    }
}

}  // namespace
