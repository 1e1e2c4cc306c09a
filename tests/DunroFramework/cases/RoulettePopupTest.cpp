// The roulette popup over the framework's prize wheel: the wheel takes the
// popup's pieces and scripted first results, and the popup offers spin,
// close, cooldown and spinning text before, during and after a spin, also
// for a spin that ends while the popup is closed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DunroFramework/cases/RoulettePopup.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/rewards/PickerWheel.h"
#include "MorvaneFramework/timers/Timer.h"
#include "MorvaneFramework/variables/EditorSaver.h"
#include "engine/driver/Engine.h"
#include "support/ScriptableTestKit.h"

namespace {

using DunroFramework::Modules::Roulette::UIRoulettePopup;

// Logs its piece when given, so the order against the popup's end is seen.
class LoggedReward : public MorvaneFramework::Reward {
public:
    LoggedReward(std::vector<std::string>& log, int piece) : log(log), piece(piece) {}
    std::string GetIcon() const override { return "gift"; }
    void GiveReward() override { log.push_back("reward " + std::to_string(piece)); }

private:
    std::vector<std::string>& log;
    int piece;
};

class RoulettePopupTest : public TestSupport::ScriptableFixture {
protected:
    void SetUp() override {
        ScriptableFixture::SetUp();
        UseSaver<MorvaneFramework::EditorSaver>();
        game = std::make_unique<engine::Engine>();
        engine::GameObject* root = engine::GameObject::Create("Roulette");
        root->SetActive(false);
        popup = root->AddComponent<UIRoulettePopup>();
        popup->timer = &cooldown;
        popup->onRouletteSpinEnd = &spinEnd;
        popup->spinButton = root->CreateChild("Spin");
        popup->closeButton = root->CreateChild("Close");
        popup->cooldownVisual = root->CreateChild("Cooldown");
        popup->spinningText = root->CreateChild("Spinning");
        popup->OnSpinEnded.Subscribe([this] { log.push_back("spin ended"); });

        engine::GameObject* wheelObject = root->CreateChild("Wheel");
        wheel = wheelObject->AddComponent<MorvaneFramework::PickerWheel>();
        wheel->wheelCircle = wheelObject->CreateChild("Circle")->transform();
        wheel->wheelPiecesParent = wheel->wheelCircle->gameObject()->CreateChild("Pieces")->transform();
        wheel->onSpinEndEvent = &spinEnd;
        wheel->spinDuration = 1;
        popup->roulette = wheel;
        for (int i = 0; i < 4; ++i) {
            rewards.push_back(std::make_unique<LoggedReward>(log, i));
            popup->slots.push_back({.reward = rewards.back().get(), .Chance = 1.f});
        }
        popup->randomList = {2, 3};
        popup->ApplyToWheel();
        // The wheel draws its pieces when it wakes; the popup starts closed.
        root->SetActive(true);
        popup->gameObject()->SetActive(false);
        cooldown.cooldown = 30.f;
    }
    // The popup and the wheel go before the timer and the channel they listen to.
    void TearDown() override {
        game->scene().Clear();
        game.reset();
        ScriptableFixture::TearDown();
    }
    // Spin, close, cooldown, spinning text: which are shown.
    std::vector<bool> Shown() const {
        return {popup->spinButton->activeSelf(), popup->closeButton->activeSelf(), popup->cooldownVisual->activeSelf(),
                popup->spinningText->activeSelf()};
    }
    // Long enough for a spin of the wheel to end.
    void TurnTheWheel() { game->RunFrames(75, 1.f / 60.f); }

    std::unique_ptr<engine::Engine> game;
    MorvaneFramework::Timer cooldown;
    MorvaneFramework::VoidEventChannel spinEnd;
    std::vector<std::unique_ptr<LoggedReward>> rewards;
    std::vector<std::string> log;
    UIRoulettePopup* popup = nullptr;
    MorvaneFramework::PickerWheel* wheel = nullptr;
};

TEST_F(RoulettePopupTest, TheWheelDrawsThePopupsPiecesAndItsScriptedResultsComeFirst) {
    EXPECT_EQ(wheel->PieceViews().size(), 0u) << "no piece template: the wheel draws no views";
    ASSERT_EQ(wheel->wheelPieces.size(), 4u);
    EXPECT_EQ(wheel->wheelPieces[3].reward, rewards[3].get());
    EXPECT_EQ(wheel->nonZeroChancesIndices, (std::vector<int>{0, 1, 2, 3}));
    cooldown.EndTimer();
    popup->Open();
    for (const char* won : {"reward 2", "reward 3"}) {
        popup->OnSpinButtonClicked();
        TurnTheWheel();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), won);
        cooldown.EndTimer();
    }
}

TEST_F(RoulettePopupTest, ASpinHidesCloseUntilItEndsAndTheSpinButtonFollowsTheTimer) {
    popup->Open();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true, false}));  // first run: neither started nor ended
    cooldown.EndTimer();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false}));

    popup->OnSpinButtonClicked();
    EXPECT_TRUE(wheel->IsSpinning());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, true}));
    // A cooldown shorter than the spin offers the button again mid-spin; a
    // press then only restarts the timer: the turning wheel ignores it.
    cooldown.EndTimer();
    EXPECT_TRUE(popup->spinButton->activeSelf());
    popup->OnSpinButtonClicked();
    EXPECT_TRUE(cooldown.Started());

    TurnTheWheel();
    // The popup hears the end before the wheel gives the reward, once.
    EXPECT_EQ(log, (std::vector<std::string>{"spin ended", "reward 2"}));
    EXPECT_FALSE(popup->isSpining);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true, false}));
}

TEST_F(RoulettePopupTest, ASpinEndingWhileClosedLeavesThePopupSpinningOnReopen) {
    cooldown.EndTimer();
    popup->Open();
    popup->OnSpinButtonClicked();
    popup->Close();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    TurnTheWheel();
    EXPECT_EQ(log, (std::vector<std::string>{"reward 2"}));
    popup->Open();
    EXPECT_TRUE(popup->isSpining);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, true}));
}

}  // namespace
