// The case preview screen and the callbacks that screens and figures keep on
// shared assets: one purchase runs its handler once however often the
// screen was opened, and a destroyed listener is never called.
#include <gtest/gtest.h>

#include "DunroFramework/cases/CaseScreens.h"
#include "DunroFramework/skins/SkinHandlers.h"
#include "MorvaneFramework/shop/Currency.h"
#include "sdk/simulated/SimulatedSdks.h"
#include "support/CosmeticsTestKit.h"

namespace {

using namespace DunroFramework;

// The fixture builds a screen template by hand, wires it to shared assets (the selected case, its
// count, the gems and the frame pool) and gives the tests one instance of it. Tests choose a case,
// open and close the screen or press its buy button, then read the result from those assets.
// Because the assets outlive the screen, what the screen subscribes on them must be added once and
// removed with it; subscriber counts and purchase totals show whether that holds.
class CasePreviewScreenTest : public TestSupport::CosmeticsFixture {
protected:
    void SetUp() override {
        CosmeticsFixture::SetUp();
        sdks.designEvents.Initialize();
        auto& assets = MorvaneFramework::ScriptableAssets::Current();
        count = assets.Add<MorvaneFramework::IntVariable>("CaseCount");
        gemsAmount = assets.Add<MorvaneFramework::IntVariable>("GemsAmount");
        gems = assets.Add<MorvaneFramework::CurrencyDefinition>("Gems");
        gems->playerAmount = gemsAmount;
        skinCase = assets.Add<SkinCase>("Epic case");
        skinCase->AvailableCount = count;
        skinCase->Price = 40;
        // Twelve blank items, two more than the pool keeps, so that giving the frames back goes
        // past its limit.
        skinCase->Items.resize(12);
        selected = assets.Add<CaseVariable>("SelectedCase");
        pool = assets.Add<UICaseItemFramePool>("CaseFrames");
        pool->frameTemplate = engine::GameObject::CreateTemplate("Frame");
        pool->frameTemplate->AddComponent<UICaseItemFrame>();

        screenTemplate = engine::GameObject::CreateTemplate("CasePreview");
        auto* part = screenTemplate->AddComponent<UICasePreviewScreen>();
        part->currentCase = selected;
        part->itemFramePool = pool;
        part->openButton = screenTemplate->CreateChild("Open");
        part->previewGrid = screenTemplate->CreateChild("Grid")->transform();
        auto* buy = screenTemplate->CreateChild("Buy")->AddComponent<MorvaneFramework::UICurrencyBuyButton>();
        buy->currency = gems;
        part->buyButton = buy;
        // Tests act on this copy only; the template stays owned by the fixture.
        screen = engine::Instantiate(*screenTemplate)->GetComponent<UICasePreviewScreen>();
    }

    sdk::SimulatedSdks sdks;
    MorvaneFramework::IntVariable* count = nullptr;
    MorvaneFramework::IntVariable* gemsAmount = nullptr;
    MorvaneFramework::CurrencyDefinition* gems = nullptr;
    SkinCase* skinCase = nullptr;
    CaseVariable* selected = nullptr;
    UICaseItemFramePool* pool = nullptr;
    std::unique_ptr<engine::GameObject> screenTemplate;
    UICasePreviewScreen* screen = nullptr;
};

TEST_F(CasePreviewScreenTest, WithNoCaseSelectedTheScreenClosesAgainAndShowsNothing) {
    screen->Open();
    // The screen is expected to deactivate its own object inside Open when the selection is empty.
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_TRUE(screen->_frames.empty());
}

TEST_F(CasePreviewScreenTest, TwelveItemsTakeTwelveFramesAndAPoolOfTenKeepsTenOfThem) {
    selected->SetValue(skinCase);
    screen->Open();
    EXPECT_EQ(screen->_frames.size(), 12u);
    // The case count is still 0, so there is nothing to open and the button stays hidden.
    EXPECT_FALSE(screen->openButton->activeSelf());
    screen->Close();
    EXPECT_TRUE(screen->_frames.empty());
    // All twelve frames leave the screen, but the pool holds on to ten; the other two are not
    // kept.
    EXPECT_EQ(pool->CountInactive(), 10u);
}

TEST_F(CasePreviewScreenTest, OnePurchaseAddsOneCaseHoweverOftenTheScreenWasOpened) {
    selected->SetValue(skinCase);
    gemsAmount->SetValue(100);
    screen->Open();
    screen->Close();
    screen->Open();
    // Opened again without a Close in between, the path on which a handler is most easily added a
    // second time.
    screen->Open();

    screen->buyButton->OnButtonClick();

    // Three openings with one handler each would add 3 cases for a single press.
    EXPECT_EQ(count->Value(), 1);
    // The price of 40 is taken once: 100 - 40 = 60.
    EXPECT_EQ(gemsAmount->Value(), 60);
    // The button appears without reopening the screen, so the screen must be listening to the
    // count.
    EXPECT_TRUE(screen->openButton->activeSelf());
    EXPECT_EQ(sdks.analyticsLog.Count(sdk::analytics::DesignEventAnalytics::SinkName, "GEMS"), 1u);
}

TEST_F(CasePreviewScreenTest, ListenersOnSharedAssetsLeaveWithTheirObjects) {
    using namespace Modules::DunroSkin;
    auto* applicator = MorvaneFramework::ScriptableAssets::Current().Add<SkinApplicator>("Player Skins");
    auto figure = engine::GameObject::CreateTemplate("Figure");
    figure->AddComponent<PlayerSkinHandler>()->skinApplicator = applicator;
    engine::GameObject* player = engine::Instantiate(*figure);
    // One subscriber, although both the template and its copy carry the handler: the template must
    // not subscribe.
    EXPECT_EQ(applicator->OnSkinChanged.SubscriberCount(), 1u);

    selected->SetValue(skinCase);
    screen->Open();
    EXPECT_EQ(count->OnValueChanged.SubscriberCount(), 1u);

    engine::Object::Destroy(player);
    engine::Object::Destroy(screen->gameObject());
    Frame();
    EXPECT_EQ(applicator->OnSkinChanged.SubscriberCount(), 0u);
    EXPECT_EQ(count->OnValueChanged.SubscriberCount(), 0u);
    // Raises both events after their listeners are gone; a callback left behind would run here on
    // a destroyed object.
    applicator->SetSkin(SkinType::HEAD, nullptr);
    count->SetValue(3);
}

}  // namespace
