// Random unlocks of cosmetic skins (the wheel's reward and the action) and
// the received-skin screen presenting the unlocked-skins queue.
#include <gtest/gtest.h>

#include "DunroFramework/skins/RandomSkins.h"
#include "DunroFramework/skins/SkinHandlers.h"
#include "core/base/Random.h"
#include "engine/animation/Animator.h"
#include "engine/ui/UI.h"
#include "game/localization/LocalizedText.h"
#include "support/CosmeticsTestKit.h"

namespace {

using namespace DunroFramework::Modules::DunroSkin;
using MorvaneFramework::RandomSkinReward;
using MorvaneFramework::ScriptableAssets;
using MorvaneFramework::UIReceivedSkinScreen;
using MorvaneFramework::UnlockRandomSkin;

// Checks random unlocks and the screen that presents what they put in the queue. The catalogue
// holds just a common cap, an epic crown and an epic cape, so rarity, type and ownership leave at
// most one candidate and each outcome is certain despite the draw. Unlocking adds a skin to the
// shared queue. The second fixture adds an applicator, a preview figure and the screen, which
// takes skins from that queue one by one, dresses the preview and reacts to its buttons.
class RandomSkinsTest : public TestSupport::CosmeticsFixture {
protected:
    void SetUp() override {
        CosmeticsFixture::SetUp();
        // A fixed seed makes the draws the same on each run.
        ZEMTFramework::Core::Random::Seed(7);
        auto& assets = ScriptableAssets::Current();
        capCommon = MakeMeshSkin<HeadSkin>("Cap", SkinType::HEAD);
        crownEpic = MakeMeshSkin<HeadSkin>("Crown", SkinType::HEAD);
        // Rarity is set before the bake below, which sorts the skins into lists by rarity.
        crownEpic->rarity = Rarity::EPIC;
        capeEpic = MakeMeshSkin<BackSkin>("Cape", SkinType::BACK);
        capeEpic->rarity = Rarity::EPIC;
        data = assets.Add<SkinsData>("Skins");
        data->EditSkinsList()[SkinType::HEAD] = {capCommon, crownEpic};
        data->EditSkinsList()[SkinType::BACK] = {capeEpic};
        data->BakeSkins();
        opened = assets.Add<MorvaneFramework::UIVoidEventChannel>("OpenReceivedSkin");
        opened->AddListener([this] { ++openedCount; });
    }

    HeadSkin *capCommon = nullptr, *crownEpic = nullptr;
    BackSkin* capeEpic = nullptr;
    // Hides the inherited member of the same name, so these tests and the derived fixture work on
    // the catalogue added in SetUp.
    SkinsData* data = nullptr;
    MorvaneFramework::UIVoidEventChannel* opened = nullptr;
    int openedCount = 0;
};

// The reward searches all types for its rarity. With the crown owned, the cape is the only match;
// once that is owned too, the locked cap does not count because it is common.
TEST_F(RandomSkinsTest, TheRewardUnlocksOneLockedSkinOfItsRarityAndNothingOnceAllAreOwned) {
    auto* reward = ScriptableAssets::Current().Add<RandomSkinReward>("Epic Skin");
    reward->skinsData = data;
    reward->rarity = Rarity::EPIC;
    reward->openReceivedScreen = opened;
    crownEpic->Unlock();
    // Unlocking the crown by hand queued it as well. Clearing the queue makes the later count of 1
    // stand for the reward's own skin.
    queue->Clear();

    reward->GiveReward();
    EXPECT_TRUE(capeEpic->Unlocked()) << "the only locked epic skin";
    EXPECT_FALSE(capCommon->Unlocked());
    EXPECT_EQ(openedCount, 1);
    EXPECT_EQ(queue->Count(), 1u);

    reward->GiveReward();
    EXPECT_EQ(openedCount, 1) << "nothing left: no skin, no received-skin screen";
    EXPECT_EQ(queue->Count(), 1u);
}

// Unlike the reward, the action first draws a type from its list and then looks only there. HEAD
// and EPIC together leave the crown as the one candidate.
TEST_F(RandomSkinsTest, TheActionUnlocksALockedSkinOfItsRarityFromTheDrawnTypeOnly) {
    auto* action = ScriptableAssets::Current().Add<UnlockRandomSkin>("Unlock Epic Head");
    action->skinsData = data;
    action->rarity = Rarity::EPIC;
    action->skinTypes = {SkinType::HEAD};
    // With a single type listed, the draw can only return HEAD.
    EXPECT_EQ(action->GetRandomEnumValue(), SkinType::HEAD);

    action->Invoke();
    EXPECT_TRUE(crownEpic->Unlocked());
    EXPECT_FALSE(capCommon->Unlocked()) << "a skin of another rarity is never a candidate";
    EXPECT_FALSE(capeEpic->Unlocked()) << "a type not listed is never drawn";

    // The crown is now owned, and the action does not fall back to another type or rarity, so the
    // queue stays at one entry.
    action->Invoke();
    EXPECT_FALSE(capCommon->Unlocked()) << "the drawn type has nothing left: nothing happens";
    EXPECT_EQ(queue->Count(), 1u);

    // With no types listed there is nothing to draw from, and Invoke must still return without
    // throwing.
    action->skinTypes.clear();
    EXPECT_NO_THROW(action->Invoke());
}

// Builds on the base set-up, which has to run first: the applicator and the screen both use the
// catalogue baked there.
class ReceivedSkinScreenTest : public RandomSkinsTest {
protected:
    void SetUp() override {
        RandomSkinsTest::SetUp();
        auto& assets = ScriptableAssets::Current();
        applicator = assets.Add<SkinApplicator>("PlayerSkins");
        // Turns on recording, which the equip test relies on when it reads the worn id back from
        // the save.
        applicator->saving = true;
        applicator->skinsData = data;
        applicator->FillMaps();
        skinsScreen = assets.Add<MorvaneFramework::UIVoidEventChannel>("OpenSkinsScreen");
        skinsScreen->AddListener([this] { ++skinsScreenCount; });

        // The figure is fully wired as a template and then copied. The tests look at the copy's
        // own handler, so the copied preview has to dress that one and not the template's.
        templates.push_back(engine::GameObject::CreateTemplate("Preview"));
        engine::GameObject& figure = *templates.back();
        auto* bot = figure.AddComponent<DunroFramework::Modules::DunroSkin::BotSkinHandler>();
        // Anchors exist for just the slots these tests use. HAIR is among them because a hat also
        // takes up the hair slot.
        for (SkinType type : {SkinType::HEAD, SkinType::BACK, SkinType::HAIR})
            bot->targetTransformMap[type] = figure.CreateChild(std::string(ToString(type)) + "Anchor")->transform();
        // Called after the anchors are in place and before the figure is copied.
        bot->FillMaps();
        auto* preview = figure.AddComponent<RandomDunroSkinPreview>();
        preview->botSkinHandler = bot;
        preview->animator = figure.AddComponent<engine::Animator>();
        previewFigure = engine::Instantiate(figure);

        engine::GameObject* go = engine::GameObject::Create("Received");
        screen = go->AddComponent<UIReceivedSkinScreen>();
        screen->openSkinsScreenEvent = skinsScreen;
        screen->skinsData = data;
        screen->applicator = applicator;
        screen->unlockedSkinsQueue = queue;
        screen->characterPreview = previewFigure->GetComponent<RandomDunroSkinPreview>();
        epicDance = std::make_shared<engine::AnimatorController>();
        epicDance->name = "EpicDance";
        // Only EPIC gets an animation and a colour, which is enough because the tests present just
        // the crown and the cape.
        screen->animationOverridesMap[Rarity::EPIC] = epicDance;
        screen->colorDataMap[Rarity::EPIC].backgroundColor = {1.f, 0.f, 1.f, 1.f};
        screen->background = go->AddComponent<engine::Image>();
        screen->rarityLocalize =
            engine::GameObject::Create("Rarity", go->transform())->AddComponent<Game::LocalizedText>();
        screen->typeLocalize = engine::GameObject::Create("Type", go->transform())->AddComponent<Game::LocalizedText>();
    }
    DunroFramework::Modules::DunroSkin::BotSkinHandler* Bot() const {
        return previewFigure->GetComponent<DunroFramework::Modules::DunroSkin::BotSkinHandler>();
    }
    // True only when the slot has an entry and its handle still gives an object, so an emptied
    // slot counts as not worn.
    bool Wears(SkinType type) const {
        auto it = Bot()->instancedSkinsMap.find(type);
        return it != Bot()->instancedSkinsMap.end() && it->second.Get();
    }

    // Hides the inherited applicator, so the tests use the one created in this SetUp.
    SkinApplicator* applicator = nullptr;
    MorvaneFramework::UIVoidEventChannel* skinsScreen = nullptr;
    int skinsScreenCount = 0;
    // Owns the template for the length of the test; the preview figure is a separate instance in
    // the scene.
    std::vector<std::unique_ptr<engine::GameObject>> templates;
    engine::GameObject* previewFigure = nullptr;
    UIReceivedSkinScreen* screen = nullptr;
    std::shared_ptr<engine::AnimatorController> epicDance;
};

// With nothing queued, Open switches its own object off and leaves unlockedSkin null, so no
// preview is needed.
TEST_F(ReceivedSkinScreenTest, AnEmptyQueueClosesTheScreenAtOnce) {
    screen->Open();
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(screen->unlockedSkin, nullptr);
}

// First in, first out: the crown was unlocked first and is shown first, with the animation and
// background set for EPIC. The text terms are the names of the rarity and the type.
TEST_F(ReceivedSkinScreenTest, TheScreenPresentsTheQueueInOrderAndOKMovesOn) {
    crownEpic->Unlock();
    capeEpic->Unlock();
    screen->Open();
    EXPECT_EQ(screen->unlockedSkin, crownEpic);
    EXPECT_TRUE(Wears(SkinType::HEAD));
    EXPECT_EQ(previewFigure->GetComponent<engine::Animator>()->controller(), epicDance.get());
    EXPECT_EQ(screen->background->color, (engine::Color{1.f, 0.f, 1.f, 1.f}));
    EXPECT_EQ(screen->rarityLocalize->term, "EPIC");
    EXPECT_EQ(screen->typeLocalize->term, "HEAD");

    // One skin is still queued, so this press raises the skins screen event and then moves on to
    // the cape. The next press finds the queue empty and closes the screen without raising it
    // again, so the count stays at 1.
    screen->OnOKButtonPressed();
    EXPECT_EQ(skinsScreenCount, 1) << "skins left: the skins screen is asked for first";
    EXPECT_EQ(screen->unlockedSkin, capeEpic);
    EXPECT_TRUE(Wears(SkinType::BACK));
    EXPECT_FALSE(Wears(SkinType::HEAD)) << "the preview shows one skin at a time";

    screen->OnOKButtonPressed();
    EXPECT_EQ(skinsScreenCount, 1);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

// Equipping ends the presentation: the crown is worn and saved, the queue is emptied and the skins
// screen is asked for once. Only the worn skin loses its new mark, so the count goes from 2 to 1
// and the cape's mark remains.
TEST_F(ReceivedSkinScreenTest, EquipWearsAndRecordsTheSkinClearsItsMarkAndDropsTheRest) {
    crownEpic->Unlock();
    capeEpic->Unlock();
    ASSERT_EQ(newCount->Value(), 2);
    screen->Open();
    screen->OnEquipButtonPressed();
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(queue->Count(), 0u) << "the cape is not presented";
    EXPECT_FALSE(crownEpic->isNew);
    EXPECT_EQ(newCount->Value(), 1);
    EXPECT_EQ(applicator->GetSkin(SkinType::HEAD), crownEpic);
    EXPECT_EQ(StoredString("PLAYERSKINS_HEAD"), crownEpic->ID);
    EXPECT_EQ(StoredString("PLAYERSKINS_HAIR"), "") << "the hair slot shows the hat but keeps its saved skin";
    EXPECT_EQ(skinsScreenCount, 1);
}

// Closing empties the queue as equipping does, but wears nothing and does not ask for the skins
// screen. The crown was already taken as the shown skin, so the entry dropped here is the cape.
TEST_F(ReceivedSkinScreenTest, CloseDropsTheRestOfTheQueue) {
    crownEpic->Unlock();
    capeEpic->Unlock();
    screen->Open();
    screen->OnCloseButtonPressed();
    EXPECT_EQ(queue->Count(), 0u);
    EXPECT_EQ(applicator->GetSkin(SkinType::HEAD), nullptr);
    EXPECT_EQ(skinsScreenCount, 0);
}

}  // namespace
