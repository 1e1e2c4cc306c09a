// The start-up objects of the bundled main scene, booted as the executable
// boots them: what each leaves behind, the ads service the scene's service
// initializer registers, an interstitial asked for through the gate's
// channel, the ad-break window's countdown on its screen, the scene's root
// and the developer's timer-reset key.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "DunroFramework/services/AdsService.h"
#include "DunroFramework/services/GameAnalyticService.h"
#include "DunroFramework/services/GameRoot.h"
#include "DunroFramework/services/InterstitialAdsManager.h"
#include "DunroFramework/services/TimerSaverTool.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/Variables.h"
#include "commands/CommandBus.h"
#include "commands/records/UICommands.h"
#include "commands/records/UIIdentifierMap.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Text.h"
#include "game/services/UpdateService.h"
#include "sdk/analytics/DesignEventAnalytics.h"
#include "sdk/analytics/ParameterEventAnalytics.h"
#include "support/BootedGameKit.h"

namespace {

using DunroFramework::InterstitialAdsManager;
using MorvaneFramework::ScriptableAssets;

// Each test starts from a fully booted game and reaches its subject through the same global entry
// points the game uses: the service locator, the scriptable assets, the scene or a command. Time
// moves only when a test asks for frames, so waiting is written as loops with a frame limit that
// end early once the awaited state is seen. The helpers serve those loops: one finds an active
// object of a type, one records the texts a label goes through, and one counts the ad impressions
// of a single platform in the analytics log.
class StartUpObjectsTest : public TestSupport::BootedGame {
protected:
    // The wrapper's own impressions (the command-driven ads report theirs too).
    std::size_t WrapperImpressions() const {
        std::size_t n = 0;
        for (const auto& r : boot->sdks.analyticsLog.records()) {
            // A record under another name, without the field, or with a field that is not a string
            // ends as a null text and adds nothing, so no record can break the count.
            const auto* platform = r.name == "ad_impression" ? r.Find("ad_platform") : nullptr;
            const auto* text = platform ? std::get_if<std::string>(platform) : nullptr;
            n += text && *text == "applovin_max_sdk" ? 1 : 0;
        }
        return n;
    }
    template <class T>
    T* Open() const {
        // The search can return objects that are inactive in the hierarchy, so they are filtered
        // out here. Null therefore means that none is showing, which lets the same call wait for a
        // window to open and later for it to close.
        std::vector<T*> found;
        game->scene().FindObjectsOfType(found);
        for (T* one : found)
            if (one->gameObject()->activeInHierarchy()) return one;
        return nullptr;
    }
    // Frames until `text` is on `label` (at most `frames`); the texts seen on the way.
    std::vector<std::string> ReadUntil(const engine::TextLabel& label, const std::string& text, int frames) {
        // The list starts with the text already on the label and grows only when the text differs
        // from the last one, so a 3 that stays for sixty frames is one entry. Running out of
        // frames is not reported: the last entry is then something other than the awaited text,
        // and the caller has to check it.
        std::vector<std::string> seen{label.text()};
        for (int i = 0; i < frames && seen.back() != text; ++i) {
            Frames(1);
            if (label.text() != seen.back()) seen.push_back(label.text());
        }
        return seen;
    }
};

TEST_F(StartUpObjectsTest, TheBootRunsEachStartUpObjectAndRegistersTheAdsService) {
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::NeverSleep);
    EXPECT_TRUE(ScriptableAssets::Current().Get<MorvaneFramework::BoolVariable>("IsMobile")->Value());
    // The mobile event is expected exactly once and the PC event not at all, so an environment set
    // up twice during the boot would fail here.
    EXPECT_EQ(boot->sdks.analyticsLog.Count(sdk::analytics::DesignEventAnalytics::SinkName, "GAME_STARTED_MOBILE"), 1u);
    EXPECT_EQ(boot->sdks.analyticsLog.Count(sdk::analytics::DesignEventAnalytics::SinkName, "GAME_STARTED_PC"), 0u);

    auto* analytics = Game::ServiceLocator::TryGet<DunroFramework::GameAnalyticService>();
    ASSERT_NE(analytics, nullptr);
    EXPECT_TRUE(analytics->IsInitialized());
    EXPECT_NE(Game::ServiceLocator::TryGet<DunroFramework::IAdsService>(), nullptr);
    // The gate found the service, so its first request is allowed at once.
    InterstitialAdsManager* manager = InterstitialAdsManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_TRUE(manager->IsAdReady());
    for (const char* name : {"ServiceLocatorInitializer", "EnvironmentSetter", "InterstitialAdsManager"})
        EXPECT_TRUE(Logged(std::string("GameInitializer: Initialized: ") + name)) << name;
}

TEST_F(StartUpObjectsTest, AnInterstitialAskedForCountsDownWithTheGamePausedAndIsReported) {
    InterstitialAdsManager* manager = InterstitialAdsManager::Instance();
    ASSERT_NE(manager, nullptr);
    ScriptableAssets::Current().Get<MorvaneFramework::VoidEventChannel>("AdRequestNoBonus")->Invoke();
    // No frame runs between the request and this check, so the channel must start the countdown
    // within the Invoke call itself.
    ASSERT_TRUE(manager->IsCountdownActive());
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    // The label still has to advance while the time scale is zero, so the countdown cannot depend
    // on scaled time. The limit is 240 frames, four seconds at 60 frames a second, for a countdown
    // from 3.
    const std::vector<std::string> seen = ReadUntil(*manager->adsTimerText, "Loading ad...", 4 * 60);
    // Comparing the whole list proves that 3 was on the label before the first frame and that no
    // number was skipped or repeated.
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1", "Loading ad..."}));

    int shown = 0, closed = 0;
    auto& ads = Game::ServiceLocator::Get<DunroFramework::IAdsService>();
    // Subscribed while the label reads "Loading ad...", before the ad appears; any later and the
    // shown event could be missed.
    auto onShown = ads.OnInterstitialShown.Subscribe([&] { ++shown; });
    auto onClosed = ads.OnInterstitialClosed.Subscribe([&] { ++closed; });
    // Leaves at the first close event, or after 120 frames if none comes, in which case the counts
    // below fail instead of the test hanging.
    for (int i = 0; i < 120 && !closed; ++i) Frames(1);
    // The handlers hold references to this test's local counters while the service belongs to the
    // booted game, so they must be removed before the locals go out of scope.
    ads.OnInterstitialShown.Unsubscribe(onShown);
    ads.OnInterstitialClosed.Unsubscribe(onClosed);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(closed, 1);
    // The pause taken at the request has to be undone by the time the ad is closed.
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(WrapperImpressions(), 1u);
    // The next one waits for the cooldown.
    EXPECT_FALSE(manager->IsAdReady());
}

TEST_F(StartUpObjectsTest, TheAdBreakWindowCountsDownOnItsScreenThenShowsTheAdAndCloses) {
    ZEMTFramework::Core::EntityManager::Command(
        Commands::ShowUICommand{.UIViewType = Commands::UIIdentifierMap::AdBreakWindow_UIIdentifier}, 0);
    DunroFramework::InterstitialAdsScreen* screen = nullptr;
    // The command does not have to open the window at once: the screen is looked for after each of
    // up to ten frames.
    for (int i = 0; i < 10 && !screen; ++i) {
        Frames(1);
        screen = Open<DunroFramework::InterstitialAdsScreen>();
    }
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->adsTimerText);
    const std::vector<std::string> seen = ReadUntil(*screen->adsTimerText, "0", 4 * 60);
    EXPECT_EQ(seen.back(), "0");
    // The screen may already have been open for a moment when it was found, so the exact sequence
    // is not compared; passing through 1 on the way to 0 is enough.
    EXPECT_NE(std::find(seen.begin(), seen.end(), "1"), seen.end());
    // Taken after the countdown and before the ad, so that the comparison at the end sees only
    // what this ad adds. This count covers impressions of any platform in that sink, unlike the
    // helper that filters by platform.
    const std::size_t before =
        boot->sdks.analyticsLog.Count(sdk::analytics::ParameterEventAnalytics::SinkName, "ad_impression");
    for (int i = 0; i < 120 && Open<DunroFramework::InterstitialAdsScreen>(); ++i) Frames(1);
    EXPECT_EQ(Open<DunroFramework::InterstitialAdsScreen>(), nullptr);
    EXPECT_GT(boot->sdks.analyticsLog.Count(sdk::analytics::ParameterEventAnalytics::SinkName, "ad_impression"),
              before);
}

// Whichever root set the update services up first, what registers through
// the locator is ticked once a frame and once a physics step, never twice.
TEST_F(StartUpObjectsTest, TheScenesRootReadsItsDescriptionsAndTheLocatedServicesTickOnce) {
    engine::GameObject* object = game->scene().Find("GameRoot");
    ASSERT_NE(object, nullptr);
    auto* root = object->GetComponent<LegacyMirlo::Scripts::GameRoot>();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->GlobalServicesInitialized());
    EXPECT_TRUE(root->IsStarted());
    ASSERT_NE(root->descriptionsLibraryContainer, nullptr);
    EXPECT_FALSE(root->descriptionsLibraryContainer->Descriptions.empty());

    // One object on both interfaces, with separate counts, so frame ticks and physics ticks can be
    // told apart.
    struct Counter : Game::IUpdatable, Game::IFixUpdatable {
        int updates = 0, steps = 0;
        bool IsAlive() const override { return true; }
        void UpdateLocal() override { ++updates; }
        void FixedUpdateLocal() override { ++steps; }
    };
    // The engine calls this behaviour directly, without the services, so its count is the
    // reference for how many physics steps really ran.
    struct StepProbe : engine::Behaviour {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* probe = engine::GameObject::Create("StepProbe")->AddComponent<StepProbe>();
    auto counter = std::make_shared<Counter>();
    Game::ServiceLocator::Get<Game::IUpdateService>().RegisterObject(counter);
    Game::ServiceLocator::Get<Game::IFixUpdateService>().RegisterObject(counter);
    Frames(1);  // a registration joins on the next tick
    // The baselines are read after the joining frame, so the differences below cover exactly the
    // ten frames that follow.
    const int updates = counter->updates, steps = counter->steps;
    const int physicsSteps = probe->steps;
    Frames(10);
    // A service ticked by two roots would give 20 here instead of 10.
    EXPECT_EQ(counter->updates - updates, 10);
    EXPECT_EQ(counter->steps - steps, probe->steps - physicsSteps);
    // The equality above would also hold with no physics step at all, 0 against 0, so at least one
    // step is demanded.
    EXPECT_GT(counter->steps, steps);
}

TEST_F(StartUpObjectsTest, TheTimerToolsKeyEmptiesTheTimerStoreOfTheRunningGame) {
    auto* tool = ScriptableAssets::Current().Get<DunroFramework::TimerSaverTool>("TimerSaverTool");
    ASSERT_NE(tool, nullptr);
    engine::GameObject* devTools = game->scene().Find("DevTools");
    ASSERT_NE(devTools, nullptr);
    auto* key = devTools->GetComponent<DunroFramework::TimerSaverToolKey>();
    ASSERT_NE(key, nullptr);
    // The key in the scene must point at the very asset the registry returns, not at another tool
    // of the same type.
    EXPECT_EQ(key->tool, tool);
    EXPECT_EQ(key->key, engine::Key::F2);

    auto& store = *MorvaneFramework::GlobalData::Instance().TimerSaver;
    store.SetLong("Probe", 42);
    store.Save();
    const std::filesystem::path file = folder / "timers.json";
    // Opens the file anew on each call, so it shows what is on disk at that moment. A missing file
    // also reads as an empty string.
    auto text = [&file] {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Proves that the value reached the disk; without it the empty text expected at the end could
    // simply mean that nothing was ever saved.
    ASSERT_NE(text().find("Probe"), std::string::npos);

    // Any other key leaves the store alone.
    game->input().QueueButton("<Keyboard>/f3", true);
    Frames(1);
    game->input().QueueButton("<Keyboard>/f3", false);
    Frames(1);
    std::int64_t value = 0;
    EXPECT_TRUE(store.TryGetLong("Probe", value));
    EXPECT_FALSE(Logged("Reset All Timers"));

    // Press and release are queued on separate frames, so the game sees the key go down in one
    // frame and come up in the next.
    game->input().QueueButton("<Keyboard>/f2", true);
    Frames(1);
    game->input().QueueButton("<Keyboard>/f2", false);
    Frames(1);
    EXPECT_TRUE(Logged("Reset All Timers"));
    EXPECT_TRUE(Logged("ResetData by path:" + file.string()));
    EXPECT_EQ(text(), "");
    // The file and the store in memory are checked separately: emptying only the file would leave
    // the value readable here and ready to be saved again.
    EXPECT_FALSE(store.TryGetLong("Probe", value));
}

}  // namespace
