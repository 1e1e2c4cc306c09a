// The roulette popup over a scripted wheel: what it offers before, during and
// after a spin, and a spin that ends while the popup is closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DunroFramework/cases/RoulettePopup.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/timers/Timer.h"
#include "engine/app/Engine.h"

namespace {

using DunroFramework::Modules::Roulette::UIRoulettePopup;

// Turns until told to stop; stops as the wheel does: its end channel first,
// then the reward.
struct ScriptedWheel : DunroFramework::IPickerWheel {
    MorvaneFramework::VoidEventChannel* endChannel = nullptr;
    std::vector<std::string>* log = nullptr;
    bool spinning = false;
    int spins = 0, resets = 0;
    void ResetWheel() override { ++resets; }
    void Spin() override {
        if (spinning) return;
        spinning = true;
        ++spins;
    }
    void Stop() {
        spinning = false;
        endChannel->Invoke();
        log->push_back("reward");
    }
};

class RoulettePopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        wheel.endChannel = &spinEnd;
        wheel.log = &log;
        engine::GameObject* root = engine::GameObject::Create("Roulette");
        popup = root->AddComponent<UIRoulettePopup>();
        popup->timer = &cooldown;
        popup->roulette = &wheel;
        popup->onRouletteSpinEnd = &spinEnd;
        popup->spinButton = root->CreateChild("Spin");
        popup->closeButton = root->CreateChild("Close");
        popup->cooldownVisual = root->CreateChild("Cooldown");
        popup->spinningText = root->CreateChild("Spinning");
        popup->OnSpinEnded.Subscribe([this] { log.push_back("spin ended"); });
        cooldown.cooldown = 30.f;
    }
    // The popup goes before the timer and the channel it listens to.
    void TearDown() override { game.scene().Clear(); }
    // Spin, close, cooldown, spinning text: which are shown.
    std::vector<bool> Shown() const {
        return {popup->spinButton->activeSelf(), popup->closeButton->activeSelf(), popup->cooldownVisual->activeSelf(),
                popup->spinningText->activeSelf()};
    }

    engine::Engine game;
    MorvaneFramework::Timer cooldown;
    MorvaneFramework::VoidEventChannel spinEnd;
    ScriptedWheel wheel;
    std::vector<std::string> log;
    UIRoulettePopup* popup = nullptr;
};

TEST_F(RoulettePopupTest, ASpinHidesCloseUntilItEndsAndTheSpinButtonFollowsTheTimer) {
    popup->Open();
    EXPECT_EQ(wheel.resets, 1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true, false}));  // first run: neither started nor ended
    cooldown.EndTimer();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false}));

    popup->OnSpinButtonClicked();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, true}));
    // A cooldown shorter than the spin offers the button again mid-spin; a
    // press then only restarts the timer.
    cooldown.EndTimer();
    EXPECT_TRUE(popup->spinButton->activeSelf());
    popup->OnSpinButtonClicked();
    EXPECT_EQ(wheel.spins, 1);
    EXPECT_TRUE(cooldown.Started());

    wheel.Stop();
    EXPECT_EQ(log, (std::vector<std::string>{"spin ended", "reward"}));
    EXPECT_FALSE(popup->isSpining);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true, false}));
}

TEST_F(RoulettePopupTest, ASpinEndingWhileClosedLeavesThePopupSpinningOnReopen) {
    cooldown.EndTimer();
    popup->Open();
    popup->OnSpinButtonClicked();
    popup->Close();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    wheel.Stop();
    EXPECT_EQ(log, (std::vector<std::string>{"reward"}));
    popup->Open();
    EXPECT_TRUE(popup->isSpining);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, true}));
}

}  // namespace
