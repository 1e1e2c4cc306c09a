// The rewarded-booster popup: it shows the booster the variable holds, hands
// over to it on the rewarded button, and closes at once without one.
#include <gtest/gtest.h>

#include <optional>

#include "MorvaneFramework/rewards/RewardedBoosterPopup.h"
#include "engine/driver/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace MorvaneFramework;

// Gives fixed texts and a known sprite key to compare against, and counts the hand-overs instead
// of showing an ad.
struct FakeBooster : IRewardedBooster {
    int shown = 0;
    bool Active() const override { return false; }
    std::shared_ptr<engine::Sprite> Icon() const override { return engine::Sprite::Get("ui/booster-speed"); }
    std::string LocalizedDescription() const override { return "Run faster"; }
    void ShowRewarded() override { ++shown; }
};

class RewardedBoosterPopupTest : public TestSupport::ScriptableFixture {
protected:
    void SetUp() override {
        ScriptableFixture::SetUp();
        game.emplace();
        variable = ScriptableAssets::Current().Add<RewardedBoosterVariable>("CurrentPopupBooster");
        engine::GameObject* root = engine::GameObject::Create("Popup");
        // The popup starts hidden, so a visible object after Open is the work of Open itself.
        root->SetActive(false);
        popup = root->AddComponent<UIRewardedBoosterPopup>();
        // These three switches are off, so the tests deal with nothing but the content, the
        // hand-over and the closing.
        popup->LockMove = popup->LockCamera = popup->ShowCursor = false;
        popup->currentPopupBooster = variable;
        popup->icon = root->AddComponent<engine::Image>();
        // The description and the button sit on objects of their own; hiding the popup's root does
        // not hide them here.
        popup->descriptionMesh = engine::GameObject::Create("Description")->AddComponent<engine::TextLabel>();
        popup->rewardedButton = engine::GameObject::Create("Watch")->AddComponent<engine::Button>();
    }
    void TearDown() override {
        game.reset();
        ScriptableFixture::TearDown();
    }
    std::optional<engine::Engine> game;
    RewardedBoosterVariable* variable = nullptr;
    UIRewardedBoosterPopup* popup = nullptr;
};

TEST_F(RewardedBoosterPopupTest, ShowsTheBoosterAndHandsOverOnTheRewardedButton) {
    FakeBooster booster;
    // The booster has to be in the variable before Open, which reads it to fill the popup.
    variable->SetValue(&booster);
    popup->Open();
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->descriptionMesh->text(), "Run faster");
    ASSERT_NE(popup->icon->sprite(), nullptr);
    EXPECT_EQ(popup->icon->sprite()->key, "ui/booster-speed");
    popup->rewardedButton->onClick.Invoke();
    // The click both closes the popup and hands over to the booster, exactly once.
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(booster.shown, 1);
}

TEST_F(RewardedBoosterPopupTest, WithoutABoosterItLogsAndClosesAtOnce) {
    int closed = 0;
    popup->OnClosed.Subscribe([&] { ++closed; });
    // The variable was left empty, so opening ends within the same call, and the close is still
    // reported once to whoever waits for it.
    popup->Open();
    EXPECT_TRUE(Logged(UIRewardedBoosterPopup::NoBoosterError));
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(closed, 1);
}

}  // namespace
