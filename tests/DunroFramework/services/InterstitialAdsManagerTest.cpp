// The course's interstitial gate over the ads service: the countdown with the
// game paused, the cooldown between shown ads, the bonus for bonus requests,
// failures, the automatic trigger, and no ads service at all.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DunroFramework/services/InterstitialAdsManager.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/timers/PauseManager.h"
#include "MorvaneFramework/variables/EditorSaver.h"
#include "engine/app/Localization.h"
#include "engine/base/Time.h"
#include "engine/driver/Engine.h"
#include "engine/input/InputSystem.h"
#include "game/services/ServiceLocator.h"
#include "sdk/simulated/SimulatedSdks.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace DunroFramework;
using MorvaneFramework::ScriptableAssets;
using MorvaneFramework::VoidEventChannel;

// Sends requests through the same event channels the game uses to a real manager, which asks an
// ads service backed by simulated SDKs. Engine frames of a chosen length move the countdown and
// the cooldown, so no test waits in real time. SetUp only wires the components: a test calls Start
// for the full path, or the manager's Init alone for the path with no service. Results are read
// back from the pause manager, the coins, the showed channel's count and the log.
class InterstitialAdsManagerTest : public TestSupport::ScriptableFixture {
protected:
    void SetUp() override {
        ScriptableFixture::SetUp();
        UseSaver<MorvaneFramework::EditorSaver>();
        auto& assets = ScriptableAssets::Current();
        withBonus = assets.Add<VoidEventChannel>("AdWithBonus");
        noBonus = assets.Add<VoidEventChannel>("AdNoBonus");
        noTimer = assets.Add<VoidEventChannel>("AdNoTimer");
        showed = assets.Add<VoidEventChannel>("InterShowed");
        showed->AddListener([this] { ++showedCount; });
        coins = assets.Add<MorvaneFramework::IntVariable>("Coins");
        // A short show lets a test close an ad with a few frames of zero length, which add nothing
        // to the cooldown.
        sdks.ads.script().showFrames = 1;

        auto* root = engine::GameObject::Create("Ads");
        pause = root->AddComponent<MorvaneFramework::PauseManager>();
        pause->Init();
        manager = root->AddComponent<InterstitialAdsManager>();
        // The tests count with these numbers: a countdown of 3 reads 3, 2, 1 over one-second
        // frames, and a cooldown of 30 has 20 seconds left after ten of them.
        manager->adsCooldown = 30.f;
        manager->timerDuration = 3.f;
        manager->loadingAdTerm = "Loading ad";
        manager->onAdRequestWithBonus = withBonus;
        manager->onAdRequestNoBonus = noBonus;
        manager->onAdRequestNoScreenTimer = noTimer;
        manager->onInterAdShowed = showed;
        manager->coinsAmount = coins;
        auto* screen = engine::GameObject::Create("Screen", root->transform());
        manager->adsTimerScreen = screen;
        manager->adsTimerText = screen->AddComponent<engine::TextLabel>();
        // The rewards sit under the timer screen, so the tests read activeSelf, the object's own
        // flag, to tell a hidden rewards root from a hidden screen.
        manager->rewardsRoot = engine::GameObject::Create("Rewards", screen->transform());
    }
    void TearDown() override {
        // The scene goes first, so the components are destroyed while the service locator and the
        // assets still exist.
        engine.scene().Clear();
        Game::ServiceLocator::Reset();
        ScriptableFixture::TearDown();
    }
    // The network's interstitial loaded, the manager started.
    void Start() {
        // The order matters: LoadInterstitial gets the service from the locator, so it must be
        // registered by then. The ad is loaded before Init, so the first request finds one ready.
        RegisterSimulatedAdsService();
        sdks.ads.Initialize();
        LoadInterstitial();
        manager->Init();
    }
    void LoadInterstitial() {
        Game::ServiceLocator::Get<IAdsService>().LoadAd(AdType::Interstitial);
        // Frames of zero length let the simulated load finish without moving the cooldown or a
        // countdown.
        Frames(2, 0.f);
    }
    void Frames(int n, float dt) { engine.RunFrames(n, dt); }
    std::string TimerText() const { return manager->adsTimerText->text(); }

    engine::Engine engine;
    sdk::SimulatedSdks sdks;
    VoidEventChannel *withBonus = nullptr, *noBonus = nullptr, *noTimer = nullptr, *showed = nullptr;
    MorvaneFramework::IntVariable* coins = nullptr;
    MorvaneFramework::PauseManager* pause = nullptr;
    InterstitialAdsManager* manager = nullptr;
    int showedCount = 0;
};

TEST_F(InterstitialAdsManagerTest, TheCountdownReadsThreeTwoOneWithTheGamePausedThenTheAdResumesIt) {
    Start();
    // The request takes effect inside Invoke: no frame runs before the checks below.
    noBonus->Invoke();
    EXPECT_TRUE(manager->IsCountdownActive());
    EXPECT_TRUE(pause->paused());
    EXPECT_TRUE(manager->adsTimerScreen->activeSelf());
    EXPECT_FALSE(manager->rewardsRoot->activeSelf());
    // Starts with the text before any frame, then adds one per second: "3" at 0 s, "2" at 1 s, "1"
    // at 2 s and the loading text at 3 s. The count goes on although the game is paused.
    std::vector<std::string> texts{TimerText()};
    for (int i = 0; i < 3; ++i) {
        Frames(1, 1.0f);
        texts.push_back(TimerText());
    }
    EXPECT_EQ(texts,
              (std::vector<std::string>{"3", "2", "1", engine::LocalizationManager::GetTranslation("Loading ad")}));
    EXPECT_TRUE(sdks.ads.IsAdOnScreen());
    // The pause and the timer screen last until the ad closes, not just until the countdown ends.
    Frames(3, 0.f);
    EXPECT_FALSE(pause->paused());
    EXPECT_FALSE(manager->adsTimerScreen->activeSelf());
    EXPECT_EQ(showedCount, 1);
    EXPECT_EQ(coins->Value(), 0);
    EXPECT_TRUE(Logged("InterstitialAdsManager: Cooldown to show interstitial has been reset"));

    // Ten seconds later the cooldown of 30 drops the next request.
    LoadInterstitial();
    // A new ad is loaded first, so only the cooldown can refuse the request: 30 - 10 leaves 20
    // seconds.
    Frames(10, 1.0f);
    noBonus->Invoke();
    EXPECT_FALSE(manager->IsCountdownActive());
    EXPECT_TRUE(Logged("InterstitialAdsManager: Cooldown to show interstitial has not been reached; 20 seconds left"));
}

TEST_F(InterstitialAdsManagerTest, ABonusAdPaysWhenShownAndAFailedOneRaisesTheChannelAndKeepsTheCooldown) {
    Start();
    withBonus->Invoke();
    EXPECT_TRUE(manager->rewardsRoot->activeSelf());
    // A frame of 2.5 s counts one second only.
    Frames(1, 2.5f);
    EXPECT_EQ(TimerText(), "2");
    // The long frame took the text from 3 to 2, so two more seconds finish the countdown.
    Frames(2, 1.0f);
    Frames(3, 0.f);
    EXPECT_EQ(coins->Value(), 10);
    // A bonus ad that was shown pays coins and leaves the showed channel silent; the failed one
    // below does the reverse.
    EXPECT_EQ(showedCount, 0);

    // 31 seconds exceed the cooldown of 30, so the next request is accepted and reaches the
    // scripted failure.
    Frames(31, 1.0f);
    LoadInterstitial();
    sdks.ads.script().interstitialShows.push_back(sdk::ads::ShowOutcome::FailsToShow);
    const float before = manager->TimeSinceLastShow();
    withBonus->Invoke();
    Frames(3, 1.0f);
    Frames(3, 0.f);
    EXPECT_EQ(coins->Value(), 10);
    EXPECT_EQ(showedCount, 1);
    EXPECT_FALSE(pause->paused());
    // Had the failure restarted the cooldown, the time would have dropped from over 30 seconds to
    // almost nothing.
    EXPECT_GE(manager->TimeSinceLastShow(), before);
    EXPECT_TRUE(Logged("InterstitialAdsManager: Failed to show interstitial ads. Reason: "));

    // A close of an interstitial the manager did not ask for is not its own.
    Game::ServiceLocator::Get<IAdsService>().OnInterstitialClosed.Invoke();
    EXPECT_EQ(showedCount, 1);
}

TEST_F(InterstitialAdsManagerTest, WithoutAnAdsServiceNothingIsReadyAndNothingPauses) {
    // Start is not called, so the locator holds no ads service; Init must still complete.
    manager->Init();
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_FALSE(manager->IsAdReady());
    noBonus->Invoke();
    noTimer->Invoke();
    EXPECT_FALSE(pause->paused());
    EXPECT_TRUE(Logged("InterstitialAdsManager: No interstitial ads available in service"));
}

TEST_F(InterstitialAdsManagerTest, TheTriggerWaitsForItsPeriodAndStopsWhileLocked) {
    Start();
    auto* locker = ScriptableAssets::Current().Add<MorvaneFramework::BoolVariable>("Locked");
    int requests = 0;
    auto* channel = ScriptableAssets::Current().Add<VoidEventChannel>("Trigger");
    channel->AddListener([&] { ++requests; });
    auto* triggerer = engine::GameObject::Create("Trigger")->AddComponent<InterstitialAdsAutoTriggerer>();
    triggerer->adTriggerEventChannel = channel;
    triggerer->adTriggerLockers = {locker};
    locker->SetValue(true);
    Frames(50, 1.0f);
    EXPECT_EQ(requests, 0);
    locker->SetValue(false);
    // The 50 locked seconds already exceed the period, so the first frame after unlocking asks at
    // once.
    Frames(1, 0.01f);
    EXPECT_EQ(requests, 1);
    // The period restarts at the request: 44 seconds are too few, 46 are enough.
    Frames(44, 1.0f);
    EXPECT_EQ(requests, 1);
    Frames(2, 1.0f);
    EXPECT_EQ(requests, 2);
}

// An automatic ad break never opens over a tap: while a finger or a mouse
// button is down, and on the frame it lets go (its click lands then), the
// trigger waits; the next frame it asks.
TEST_F(InterstitialAdsManagerTest, TheTriggerWaitsWhileATapIsInFlight) {
    Start();
    int requests = 0;
    auto* channel = ScriptableAssets::Current().Add<VoidEventChannel>("Trigger");
    channel->AddListener([&] { ++requests; });
    auto* triggerer = engine::GameObject::Create("Trigger")->AddComponent<InterstitialAdsAutoTriggerer>();
    triggerer->adTriggerEventChannel = channel;
    const struct {
        const char* name;
        std::function<void(bool down)> press;
    } taps[] = {
        {"a finger",
         [this](bool down) {
             // Press and release carry the same touch id, so the release ends the touch that the
             // press began.
             engine.input().QueueTouch(4, down ? engine::TouchPhase::Began : engine::TouchPhase::Ended, {10.f, 10.f});
         }},
        {"the mouse", [this](bool down) { engine.input().QueueButton("<Mouse>/leftButton", down); }}};
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.name);
        requests = 0;
        // The passed time is static and outlives a round, so each tap starts it from zero.
        InterstitialAdsAutoTriggerer::passedTime = 0.f;
        tap.press(true);
        Frames(50, 1.0f);
        EXPECT_EQ(requests, 0) << "held down past the period";
        tap.press(false);
        Frames(1, 0.01f);
        EXPECT_EQ(requests, 0) << "the frame the tap lands";
        Frames(1, 0.01f);
        EXPECT_EQ(requests, 1);
    }
}

}  // namespace
