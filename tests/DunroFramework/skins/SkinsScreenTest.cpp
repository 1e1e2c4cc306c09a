// The skins screen: the owned count, previews put back on leaving, and a
// purchase that is written to the save file when the screen closes, also
// after another type was opened.
#include <gtest/gtest.h>

#include "DunroFramework/skins/SkinPickButton.h"
#include "DunroFramework/skins/SkinSelector.h"
#include "DunroFramework/skins/SkinTypeButtons.h"
#include "DunroFramework/skins/SkinUnlockViews.h"
#include "DunroFramework/skins/SkinsScreen.h"
#include "MorvaneFramework/shop/Currency.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "sdk/simulated/SimulatedSdks.h"
#include "support/CosmeticsTestKit.h"

namespace {

using namespace DunroFramework::Modules::DunroSkin;
using DunroFramework::Modules::UISkinTypePickButton;

// SetUp builds a small catalogue, wires a screen template by hand and opens an instance of it. The
// tests then drive that instance through the same handlers a click would reach, and compare what
// the applicator shows, what its GUIDMap keeps and what the save file holds.
class SkinsScreenTest : public TestSupport::CosmeticsFixture {
protected:
    void SetUp() override {
        CosmeticsFixture::SetUp();
        MakeCatalogue(true);
        auto& assets = MorvaneFramework::ScriptableAssets::Current();
        gemsAmount = assets.Add<MorvaneFramework::IntVariable>("GemsAmount");
        gems = assets.Add<MorvaneFramework::CurrencyDefinition>("Gems");
        // The currency reads its balance from this variable, so a test sets the player's gems with
        // gemsAmount and sees a purchase there.
        gems->playerAmount = gemsAmount;
        pool = assets.Add<UISkinPickButtonPool>("PickButtons");
        pool->buttonTemplate = engine::GameObject::CreateTemplate("PickButton");
        engine::GameObject* frame = pool->buttonTemplate->CreateChild("Selected");
        pool->buttonTemplate->AddComponent<UISkinPickButton>()->selectedFrame = frame;

        // Five head skins at 150 each; with 200 gems one purchase leaves 50, too little for a
        // second.
        for (int i = 0; i < 5; ++i) {
            heads.push_back(MakeMeshSkin<HeadSkin>("Hat " + std::to_string(i), SkinType::HEAD));
            heads.back()->UnlockPrice = 150;
        }
        // Heads 0 and 1 are owned and 2 to 4 stay locked, which gives the 2/5 counter and leaves
        // locked skins to preview or buy.
        heads[0]->Unlock();
        heads[1]->Unlock();
        backs.push_back(MakeMeshSkin<BackSkin>("Cape", SkinType::BACK));
        data->EditSkinsList()[SkinType::HEAD] = {heads.begin(), heads.end()};
        data->EditSkinsList()[SkinType::BACK] = backs;
        // Baking comes after both lists are filled, and before the applicator loads.
        data->BakeSkins();
        // The saved head is written before Load, so the applicator starts out wearing heads[0].
        // That is the skin a dropped preview has to return to.
        saver->SetString("PLAYER SKINS_HEAD", heads[0]->ID);
        applicator->Load();

        // The parts are linked on a template, and the live screen is a copy of it. The local
        // pointers below belong to the template; tests must use the screen and selector members,
        // which are taken from the copy.
        screenTemplate = engine::GameObject::CreateTemplate("SkinsScreen");
        UISkinsScreen* screenPart = screenTemplate->AddComponent<UISkinsScreen>();
        screenPart->typeSelector = screenTemplate->CreateChild("Types");
        screenPart->mainBackButton = screenTemplate->CreateChild("Back");
        screenPart->backToTypeButton = screenTemplate->CreateChild("BackToTypes");
        engine::GameObject* selectorObject = screenTemplate->CreateChild("Selector");
        UISkinSelector* selectorPart = selectorObject->AddComponent<UISkinSelector>();
        screenPart->skinSelector = selectorPart;
        selectorPart->skinsData = data;
        selectorPart->applicator = applicator;
        selectorPart->pickButtonsPool = pool;
        selectorPart->grid = selectorObject->CreateChild("Grid")->transform();
        engine::GameObject* counterObject = selectorObject->CreateChild("Counter");
        UISkinUnlockedCounter* counterPart = counterObject->AddComponent<UISkinUnlockedCounter>();
        counterPart->textMesh = counterObject->AddComponent<engine::TextLabel>();
        selectorPart->unlockedCounter = counterPart;
        auto* buy = selectorObject->CreateChild("Buy")->AddComponent<MorvaneFramework::UICurrencyBuyButton>();
        buy->currency = gems;
        selectorPart->buyButton = buy;

        screen = engine::Instantiate(*screenTemplate)->GetComponent<UISkinsScreen>();
        selector = screen->skinSelector.Get();
        // This order fixes the indexes for OpenType: 0 is HEAD and 1 is BACK.
        for (SkinType type : {SkinType::HEAD, SkinType::BACK}) {
            auto* button = engine::GameObject::Create("Type")->AddComponent<UISkinTypePickButton>();
            button->type = type;
            typeButtons.push_back(button);
        }
        screen->Open();
    }
    void OpenType(int index) { screen->OnTypeButtonClicked(*typeButtons[static_cast<std::size_t>(index)]); }
    // The grid button of a listed skin (the empty button comes first).
    UISkinPickButton* ButtonOf(Skin* skin) {
        // The search covers the buttons the selector holds now, so the skin's type has to be
        // opened first. A skin without a button gives null.
        for (UISkinPickButton* b : selector->instancedButtons)
            if (b->GetSkin() == skin) return b;
        return nullptr;
    }
    std::string CounterText() { return selector->unlockedCounter->textMesh->text(); }

    MorvaneFramework::IntVariable* gemsAmount = nullptr;
    MorvaneFramework::CurrencyDefinition* gems = nullptr;
    UISkinPickButtonPool* pool = nullptr;
    std::vector<HeadSkin*> heads;
    std::vector<Skin*> backs;
    std::unique_ptr<engine::GameObject> screenTemplate;
    UISkinsScreen* screen = nullptr;
    UISkinSelector* selector = nullptr;
    std::vector<UISkinTypePickButton*> typeButtons;
};

TEST_F(SkinsScreenTest, TwoOwnedAndThreeLockedShowTwoOfFiveAndTheWornSkinSelected) {
    OpenType(0);
    EXPECT_EQ(CounterText(), "2/5");
    // Five listed skins and the empty button make six.
    EXPECT_EQ(selector->instancedButtons.size(), 6u);
    EXPECT_EQ(selector->selectedSkin, heads[0]);
}

TEST_F(SkinsScreenTest, APreviewedLockedSkinIsPutBackOnLeavingTheType) {
    OpenType(0);
    selector->OnSkinPickButtonClicked(ButtonOf(heads[3]));
    // A click on a locked skin changes what the applicator shows, while GUIDMap still names the
    // worn skin. That difference is what allows the preview to be undone.
    EXPECT_EQ(applicator->GetSkin(SkinType::HEAD), heads[3]);
    EXPECT_EQ(applicator->GUIDMap[SkinType::HEAD], heads[0]->ID);

    screen->ShowTypeSelector();
    EXPECT_EQ(applicator->GetSkin(SkinType::HEAD), heads[0]);

    // The second round leaves by closing the whole screen instead of going back to the types, and
    // with another skin, so both ways out have to restore heads[0].
    OpenType(0);
    selector->OnSkinPickButtonClicked(ButtonOf(heads[4]));
    screen->Close();
    EXPECT_EQ(applicator->GetSkin(SkinType::HEAD), heads[0]);
}

TEST_F(SkinsScreenTest, BuyingAtOneHundredFiftyWithTwoHundredLeavesFiftyAndIsSavedOnClose) {
    sdk::SimulatedSdks sdks;
    // The design-event sink is started before the purchase, so that the count further down can
    // include its event.
    sdks.designEvents.Initialize();
    gemsAmount->SetValue(200);
    OpenType(0);
    selector->OnSkinPickButtonClicked(ButtonOf(heads[2]));
    selector->buyButton->OnButtonClick();

    // 200 gems less the price of 150.
    EXPECT_EQ(gemsAmount->Value(), 50);
    EXPECT_TRUE(heads[2]->Unlocked());
    // Unlike a preview, a purchase also moves the worn ID to the new skin.
    EXPECT_EQ(applicator->GUIDMap[SkinType::HEAD], heads[2]->ID);
    EXPECT_FALSE(heads[2]->isNew);
    EXPECT_EQ(CounterText(), "3/5");  // at once, without opening the type again
    // The purchase so far lives in memory; the ID must be missing from the file here, or the check
    // after Close would prove nothing about closing.
    EXPECT_EQ(SaveFileText().find(heads[2]->ID), std::string::npos);
    EXPECT_EQ(sdks.analyticsLog.Count(sdk::analytics::DesignEventAnalytics::SinkName, "GEMS"), 1u);

    screen->Close();
    EXPECT_NE(SaveFileText().find(heads[2]->ID), std::string::npos);
}

TEST_F(SkinsScreenTest, APurchaseFollowedByOpeningAnotherTypeIsStillSavedOnClose) {
    gemsAmount->SetValue(200);
    OpenType(0);
    selector->OnSkinPickButtonClicked(ButtonOf(heads[2]));
    selector->buyButton->OnButtonClick();
    // The purchase was made under HEAD, but BACK is the open type when the screen closes. A record
    // of unsaved changes that was cleared on opening a type would lose the purchase here.
    screen->ShowTypeSelector();
    OpenType(1);
    screen->Close();
    EXPECT_NE(SaveFileText().find(heads[2]->ID), std::string::npos);
}

TEST_F(SkinsScreenTest, APoolButtonReusedManyTimesReportsEachClickOnce) {
    // Four rounds of opening and leaving send the buttons through the pool before one of them is
    // tested.
    for (int i = 0; i < 4; ++i) {
        OpenType(0);
        screen->ShowTypeSelector();
    }
    OpenType(0);
    int clicks = 0;
    UISkinPickButton* button = ButtonOf(heads[1]);
    auto counted = button->OnClick.Subscribe([&clicks](UISkinPickButton*) { ++clicks; });
    // The template has no engine button, so one is added now, ahead of the two Init calls. If Init
    // added its click listener without dropping the earlier one, a single click would count 2.
    button->button = button->gameObject()->AddComponent<engine::Button>();
    button->Init(SkinType::HEAD, heads[1], true);
    button->Init(SkinType::HEAD, heads[1], true);
    button->button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    // The handler refers to the local counter, so it is removed before that variable goes away.
    button->OnClick.Unsubscribe(counted);
}

}  // namespace
