// The funny skins: unlocking, the catalogue's bake, the outfit's load and the
// figures that wear it.
#include <gtest/gtest.h>

#include <optional>

#include "MorvaneFramework/skins/FunnySkins.h"
#include "MorvaneFramework/skins/RandomFunnySkinFrame.h"
#include "MorvaneFramework/variables/EditorSaver.h"
#include "core/helpers/StringExtensions.h"
#include "engine/driver/Engine.h"
#include "engine/ui/Selectable.h"
#include "support/GameplayTestKit.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace MorvaneFramework;

// Covers the skins below the screen level: unlocking, sorting the catalogue, wearing an outfit,
// and the scene objects that show or sell skins. Skins made by the fixture share one counter of
// new skins and one queue of unlocked ones, so a single Unlock() can be followed through both.
// Tests that use the catalogue add their skins first and bake it before looking anything up or
// loading the outfit. What is worn is checked twice, in the applicator and in the saver's string
// for the slot. A second, empty fixture serves the analytics test, which reads the events recorded
// by a probe.
class FunnySkinsTest : public TestSupport::ScriptableFixture {
protected:
    // No engine is created here; a test that needs GameObjects declares its own before making the
    // first one.
    void SetUp() override {
        ScriptableFixture::SetUp();
        saver = UseSaver<EditorSaver>();
        auto& assets = ScriptableAssets::Current();
        newCount = assets.Add<IntVariable>("NewSkinsCount");
        queue = assets.Add<FunnySkinQueueVariable>("UnlockedSkinsQueue");
        data = assets.Add<FunnySkinsData>("FunnySkinsData");
    }

    // Each skin gets a mesh named after it, for example "ShortMesh", and joins its slot's raw list
    // at the end. That call order is what BakeSkins keeps among skins of equal rarity.
    FunnySkin* Skin(const std::string& name, FunnySkinType type, Rarity rarity = Rarity::COMMON) {
        auto* skin = ScriptableAssets::Current().Add<FunnySkin>(name);
        skin->ID = name;
        skin->type = type;
        skin->rarity = rarity;
        skin->mesh = name + "Mesh";
        skin->newCount = newCount;
        skin->unlockedQueue = queue;
        data->skinsListMap[type].push_back(skin);
        return skin;
    }

    // The asset name matters: the save keys are built from it, so the hat slot is stored as
    // PLAYERSKINS_HAT. Nothing is loaded or worn yet; the test decides when to call Load() or
    // Wear().
    FunnySkinApplicator* Applicator() {
        auto* a = ScriptableAssets::Current().Add<FunnySkinApplicator>("PlayerSkins");
        a->saving = true;
        a->skinsData = data;
        a->FillSlots();
        return a;
    }

    // Tells a key that was never written (nullopt) from a slot saved as empty (""), a difference
    // the tests of emptied slots rely on.
    std::optional<std::string> Saved(const std::string& key) {
        std::string value;
        if (saver->TryGetString(key, value)) return value;
        return std::nullopt;
    }

    EditorSaver* saver = nullptr;
    IntVariable* newCount = nullptr;
    FunnySkinQueueVariable* queue = nullptr;
    FunnySkinsData* data = nullptr;
};

// The queue takes an entry for each Unlock() call, giving 2, while the count of new skins rises
// only on the first. Clearing the new mark takes the count from 1 back to 0.
TEST_F(FunnySkinsTest, UnlockingTwiceQueuesTwiceButCountsNewOnce) {
    FunnySkin* hat = Skin("Cool Hat", FunnySkinType::HAT);
    EXPECT_FALSE(hat->Unlocked());
    hat->Unlock();
    hat->Unlock();
    EXPECT_TRUE(hat->Unlocked());
    EXPECT_EQ(queue->Value().size(), 2u);
    EXPECT_EQ(newCount->Value(), 1);
    hat->SetIsNew(false);
    EXPECT_EQ(newCount->Value(), 0);
    EXPECT_EQ(Helpers::StringExtensions::ToEventName(hat->name()), "COOL_HAT");
}

// A saving queue never keeps what it held: each load hands it a new, empty
// queue, whatever its default or its contents before.
TEST_F(FunnySkinsTest, ALoadingQueueStartsEmptyWhateverItHeldOrDefaultsTo) {
    FunnySkin* hat = Skin("Cool Hat", FunnySkinType::HAT);
    queue->saving = true;
    queue->_defaultValue = {hat};
    // Passed by reference and emptied by the call, which still reports success. Returning true
    // keeps the default {hat} from being used in its place.
    std::deque<FunnySkin*> stale = {hat, hat};
    EXPECT_TRUE(queue->TryLoadFromSaveSystem(stale));
    EXPECT_TRUE(stale.empty());
    hat->Unlock();
    ASSERT_EQ(queue->Value().size(), 1u);
    queue->Load();
    EXPECT_TRUE(queue->Empty());
}

// Adds nothing of its own; the probe that collects the events comes from the player fixture.
class FunnySkinAnalyticsTest : public TestSupport::PlayerFixture {};

TEST_F(FunnySkinAnalyticsTest, EveryUnlockReportsTheSkinsNameUpperCasedWithUnderscores) {
    UseSaver<EditorSaver>();
    // The asset name and the ID differ on purpose of the check: the event is built from "Cool
    // Hat", giving COOL_HAT, not from "CoolHat". No counter or queue is assigned, so Unlock() has
    // to work without them.
    auto* hat = ScriptableAssets::Current().Add<FunnySkin>("Cool Hat");
    hat->ID = "CoolHat";
    hat->Unlock();
    hat->Unlock();
    EXPECT_EQ(probe->events, (std::vector<std::string>{"SKIN_UNLOCK_COOL_HAT", "SKIN_UNLOCK_COOL_HAT"}));
}

// The list holds Crown, Cap, Beanie. Sorting by rarity moves the legendary Crown to the end and
// leaves Cap before Beanie, as both are common.
TEST_F(FunnySkinsTest, BakeSortsEachSlotByRarityKeepingListOrder) {
    FunnySkin* legend = Skin("Crown", FunnySkinType::HAT, Rarity::LEGENDARY);
    FunnySkin* cap = Skin("Cap", FunnySkinType::HAT);
    FunnySkin* beanie = Skin("Beanie", FunnySkinType::HAT);
    data->BakeSkins();
    EXPECT_EQ(data->sortedSkinsListMap[FunnySkinType::HAT], (std::vector<FunnySkin*>{cap, beanie, legend}));
    EXPECT_EQ(data->rarityMap[Rarity::COMMON], (std::vector<FunnySkin*>{cap, beanie}));
    EXPECT_EQ(data->GetSkinByGUID(FunnySkinType::HAT, "Crown"), legend);
    EXPECT_EQ(data->GetSkinByGUID(FunnySkinType::HAT, "Gone"), nullptr);  // no default
}

// Three slots, three paths. Hair has no saved value, so its default is worn, unlocked and saved.
// The body's saved id matches no skin, so the default replaces it in the save as well. The hat has
// neither, so it stays empty and is saved as "".
TEST_F(FunnySkinsTest, FirstLoadWearsTheDefaultsAndAStaleIdFallsBackToTheDefault) {
    FunnySkin* hair = Skin("Short", FunnySkinType::HAIR);
    FunnySkin* shirt = Skin("Shirt", FunnySkinType::BODY);
    data->defaultSkinsMap[FunnySkinType::HAIR] = hair;
    data->defaultSkinsMap[FunnySkinType::BODY] = shirt;
    data->BakeSkins();
    // Has to be in the saver before Load() runs, since that is when the id is looked up.
    saver->SetString("PLAYERSKINS_BODY", "Removed Shirt");
    FunnySkinApplicator* outfit = Applicator();
    outfit->Load();

    EXPECT_EQ(outfit->GetSkin(FunnySkinType::HAIR), hair);
    EXPECT_EQ(Saved("PLAYERSKINS_HAIR"), "Short");
    EXPECT_TRUE(hair->Unlocked());
    EXPECT_EQ(outfit->GetSkin(FunnySkinType::BODY), shirt);
    EXPECT_EQ(Saved("PLAYERSKINS_BODY"), "Shirt");
    EXPECT_EQ(outfit->GetSkin(FunnySkinType::HAT), nullptr);
    EXPECT_EQ(Saved("PLAYERSKINS_HAT"), "");
}

// Hair and hat exclude each other in both directions. The slot that loses its skin is overwritten
// with "", so a later load can't bring both back.
TEST_F(FunnySkinsTest, WearingHairOrHatEmptiesTheOther) {
    FunnySkin* hair = Skin("Short", FunnySkinType::HAIR);
    FunnySkin* hat = Skin("Cap", FunnySkinType::HAT);
    data->BakeSkins();
    FunnySkinApplicator* outfit = Applicator();
    outfit->Wear(hat);
    outfit->Wear(hair);
    EXPECT_EQ(outfit->GetSkin(FunnySkinType::HAT), nullptr);
    EXPECT_EQ(Saved("PLAYERSKINS_HAT"), "");
    EXPECT_EQ(Saved("PLAYERSKINS_HAIR"), "Short");
    outfit->Wear(hat);
    EXPECT_EQ(Saved("PLAYERSKINS_HAIR"), "");
    EXPECT_EQ(Saved("PLAYERSKINS_HAT"), "Cap");
}

// A is already unlocked and C is epic, which leaves B as the only candidate and makes the random
// pick predictable. The queue ends at 2, one entry each for A and B; the call that returns nullptr
// adds none.
TEST_F(FunnySkinsTest, RandomUnlockTakesOnlyLockedSkinsAndStopsWhenNoneIsLeft) {
    FunnySkin* a = Skin("A", FunnySkinType::HAT, Rarity::RARE);
    FunnySkin* b = Skin("B", FunnySkinType::HAIR, Rarity::RARE);
    Skin("C", FunnySkinType::HAIR, Rarity::EPIC);
    data->BakeSkins();
    a->Unlock();
    EXPECT_EQ(UnlockRandomFunnySkin(*data, Rarity::RARE), b);
    EXPECT_EQ(UnlockRandomFunnySkin(*data, Rarity::RARE), nullptr);
    EXPECT_EQ(queue->Value().size(), 2u);
}

TEST_F(FunnySkinsTest, TheFigureWearsTheOutfitAndAColourableSkinItsSavedColour) {
    engine::Engine game;
    FunnySkin* hair = Skin("Curly", FunnySkinType::HAIR);
    hair->colorable = true;
    hair->colorMeshes = {"CurlyBlack", "CurlyRed"};
    data->defaultSkinsMap[FunnySkinType::HAIR] = hair;
    data->BakeSkins();
    FunnySkinApplicator* outfit = Applicator();

    auto* go = engine::GameObject::Create("Figure");
    // Kept inactive while the handler is wired, because activating it is what loads the outfit and
    // dresses the renderers.
    go->SetActive(false);
    auto* hairRenderer = go->CreateChild("Hair")->AddComponent<engine::Renderer>();
    auto* hatRenderer = go->CreateChild("Hat")->AddComponent<engine::Renderer>();
    auto* handler = go->AddComponent<FunnySkinHandler>();
    handler->skinApplicator = outfit;
    // Makes the handler load the applicator itself. The test never calls Load(), yet the default
    // hair appears.
    handler->loadApplicator = true;
    handler->targetRenderersMap[FunnySkinType::HAIR].renderer = hairRenderer;
    handler->targetRenderersMap[FunnySkinType::HAT].renderer = hatRenderer;
    go->SetActive(true);

    // A colourable skin shows colorMeshes at its colour index, here index 0, instead of its plain
    // mesh "CurlyMesh". A slot without a skin has its renderer switched off.
    EXPECT_EQ(handler->targetRenderersMap[FunnySkinType::HAIR].shownMesh, "CurlyBlack");
    EXPECT_FALSE(hatRenderer->enabled);
    // Index 1 selects "CurlyRed". The same skin is then set again, and the figure must take up the
    // new colour although the skin hasn't changed.
    hair->SetColorIndex(1);
    outfit->SetSkin(FunnySkinType::HAIR, hair);
    EXPECT_EQ(handler->targetRenderersMap[FunnySkinType::HAIR].shownMesh, "CurlyRed");
    outfit->SetSkin(FunnySkinType::HAIR, nullptr);
    EXPECT_FALSE(hairRenderer->enabled);

    // A destroyed figure no longer hears the shared outfit.
    engine::Object::Destroy(go);
    game.RunFrame(1.f / 60.f);
    EXPECT_FALSE(outfit->OnSkinChanged.HasSubscribers());
    // Raises the change once more with the figure gone; a subscription left behind would call into
    // a destroyed handler.
    outfit->SetSkin(FunnySkinType::HAIR, hair);
}

TEST_F(FunnySkinsTest, TheReceivedScreenPresentsTheQueueAndEquippingAHatEmptiesTheHair) {
    engine::Engine game;
    FunnySkin* hair = Skin("Short", FunnySkinType::HAIR);
    FunnySkin* hat = Skin("Cap", FunnySkinType::HAT, Rarity::EPIC);
    data->BakeSkins();
    FunnySkinApplicator* outfit = Applicator();
    outfit->Wear(hair);
    auto* opened = ScriptableAssets::Current().Add<UIVoidEventChannel>("OpenSkins");
    int opens = 0;
    opened->AddListener([&] { ++opens; });

    auto* screen = engine::GameObject::Create("Received")->AddComponent<UIReceivedFunnySkinScreen>();
    screen->unlockedSkinsQueue = queue;
    screen->applicator = outfit;
    screen->openSkinsScreenEvent = opened;
    screen->animationOverridesMap[Rarity::EPIC] = "EpicDance";
    screen->characterPreview = engine::GameObject::Create("Preview")->AddComponent<RandomSkinCharacterPreview>();
    screen->characterPreview->applicator = outfit;

    // Only the hat enters the queue. Wearing the hair above adds nothing to it, which is why the
    // second Open() finds it empty.
    hat->Unlock();
    screen->Open();
    EXPECT_EQ(screen->unlockedSkin, hat);
    EXPECT_EQ(screen->rarityLocalize, "EPIC");
    EXPECT_EQ(screen->characterPreview->AnimatorController(), "EpicDance");
    // Equipping goes through the same rule as Wear(): the hat is saved and the hair emptied. It
    // also clears the new mark and raises the event that opens the skins screen, once.
    screen->OnEquipButtonPressed();
    EXPECT_EQ(Saved("PLAYERSKINS_HAT"), "Cap");
    EXPECT_EQ(Saved("PLAYERSKINS_HAIR"), "");
    EXPECT_FALSE(hat->isNew);
    EXPECT_EQ(opens, 1);

    screen->Open();  // nothing queued: closes at once
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

TEST_F(FunnySkinsTest, TheRandomFrameTakesNoPriceWhenNothingIsLeftToUnlock) {
    engine::Engine game;
    auto& assets = ScriptableAssets::Current();
    auto* balance = assets.Add<IntVariable>("CoinsAmount");
    balance->SetValue(1000);
    auto* coins = assets.Add<CurrencyDefinition>("Coins");
    coins->playerAmount = balance;
    auto* config = assets.Add<ShopConfig>("ShopConfig");
    config->randomSkinCurrencyMap[Rarity::RARE] = coins;
    config->randomSkinPriceMap[Rarity::RARE] = 300;
    auto* received = assets.Add<UIVoidEventChannel>("OpenReceived");
    int opened = 0;
    received->AddListener([&] { ++opened; });
    FunnySkin* only = Skin("Mohawk", FunnySkinType::HAIR, Rarity::RARE);
    data->BakeSkins();

    auto* go = engine::GameObject::Create("RandomRare");
    // The frame and its buy button are activated together once all fields are set, since enabling
    // the frame decides whether a price is shown.
    go->SetActive(false);
    auto* buttonObject = go->CreateChild("Buy");
    auto* buy = buttonObject->AddComponent<UICurrencyBuyButton>();
    buy->button = buttonObject->AddComponent<engine::Button>();
    auto* frame = go->AddComponent<UIRandomFunnySkinFrame>();
    frame->buyButton = buy;
    frame->config = config;
    frame->rarity = Rarity::RARE;
    frame->skinsData = data;
    frame->openSkinReceivedEvent = received;
    go->SetActive(true);

    // The one locked rare skin is bought: 1000 - 300 leaves 700, and the received screen is asked
    // for once.
    buy->OnButtonClick();
    EXPECT_TRUE(only->Unlocked());
    EXPECT_EQ(balance->Value(), 700);
    EXPECT_EQ(opened, 1);
    // Nothing left: the price is put away, and a purchase that slips through
    // gives it back.
    EXPECT_FALSE(buttonObject->activeSelf());
    // Called directly, so the hidden button doesn't stop it. The balance has to end at 700 again,
    // not 400, with no further event and no second entry in the queue.
    buy->OnButtonClick();
    EXPECT_EQ(balance->Value(), 700);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(queue->Value().size(), 1u);

    // Enabled again with everything unlocked: no price is offered.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FALSE(buttonObject->activeSelf());
}

}  // namespace
