// The ad placement systems over the wrapper and the simulated ad network:
// the timer's ad break, interstitial and rewarded answers, cooldowns and the
// banner gate.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/records/AdCommands.h"
#include "commands/records/UICommands.h"
#include "commands/records/UIIdentifierMap.h"
#include "components/base/EntityTags.h"
#include "game/ads/AdPlacementSystems.h"
#include "game/ads/AppLovinAdsGlobalSystem.h"
#include "game/ads/CooldownGlobalSystem.h"
#include "game/ads/IsAdAvailablePredicate.h"
#include "game/sound/SoundComponents.h"
#include "sdk/simulated/SimulatedSdks.h"
#include "support/GameTestKit.h"
#include "ui/system/AdBreakWindowSystem.h"

namespace {

using namespace ZEMTFramework;
using namespace Commands;
using Strings = std::vector<std::string>;

// Writes down the four commands as text in the order they arrive, so one comparison checks what
// was sent, in which order, and that nothing else came. It hears nothing until SetUp registers it
// for each command.
struct PlacementJournal : Core::BaseSystem,
                          Core::IReactGlobalCommand<ShowAdCommand>,
                          Core::IReactGlobalCommand<StartAdBreakCommand>,
                          Core::IReactGlobalCommand<ShowUICommand>,
                          Core::IReactGlobalCommand<HideUICommand> {
    Strings lines;
    void InitSystem() override {}
    void CommandGlobalReact(const ShowAdCommand& c) override {
        // The type is written as its number: an interstitial on the ad break placement gives "show
        // 1 AdBreak", and a banner without a placement gives "show 0 " with the space left at the
        // end.
        lines.push_back("show " + std::to_string(static_cast<int>(c.Type)) + " " + c.Placement);
    }
    void CommandGlobalReact(const StartAdBreakCommand&) override { lines.push_back("ad break"); }
    void CommandGlobalReact(const ShowUICommand& c) override { lines.push_back("ui " + std::to_string(c.UIViewType)); }
    void CommandGlobalReact(const HideUICommand& c) override {
        lines.push_back("hide " + std::to_string(c.UIViewType));
    }
    // Hands the lines over and leaves the journal empty, so each call covers only what came since
    // the one before.
    Strings Take() { return std::exchange(lines, {}); }
};

struct Host : engine::Behaviour {};

// Puts a journal into world 0 and leaves the ads manager to each test, because a test may first
// have to script the simulated network or choose which systems exist.
class AdPlacementTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        // Must come first: the lines below already use the world that the base fixture provides.
        GameFixture::SetUp();
        auto* e = WorldAt(0)->GetEntityFromPool("Journal");
        journal = std::make_shared<PlacementJournal>();
        e->AddZemtSystem(journal);
        // The listeners are registered by raw pointer, which stays valid while the fixture's
        // shared pointer holds the journal.
        Core::GlobalCommandListener<ShowAdCommand>::AddListener(0, journal.get());
        Core::GlobalCommandListener<StartAdBreakCommand>::AddListener(0, journal.get());
        Core::GlobalCommandListener<ShowUICommand>::AddListener(0, journal.get());
        Core::GlobalCommandListener<HideUICommand>::AddListener(0, journal.get());
        e->Init();
        // The controller's host of the interval routines.
        WorldAt(0)->GetGlobalUpdateSystem()->InitCustomUpdate(engine::GameObject::Create("Host")->AddComponent<Host>());
    }
    // The ads-manager entity with the wrapper (started), the placement
    // systems and a cooldown of `cooldown` seconds; interstitials are gated
    // by the network's readiness.
    void MakeManager(bool timer = false, bool wrapperToo = true, float cooldown = 30.f) {
        manager = WorldAt(0)->GetEntityFromPool("AdsManager");
        auto* info = manager->AddComponent<Components::AppLovinInfoComponent>();
        info->UseInterstitial = info->UseRewarded = info->UseBanner = true;
        info->interstitialID = "inter-unit";
        info->rewardedID = "rewarded-unit";
        info->bannerID = "banner-unit";
        manager->AddComponent<Components::AdsManagerTagComponent>();
        manager->AddComponent<Components::CooldownComponent>()->value = cooldown;
        manager->AddComponent<Components::InterstitialAdSettingsComponent>()->UseTimerToShowAds = timer;
        manager->AddComponent<Components::BannerSizeInfoComponent>()->IsEnabled = true;
        // Without the wrapper the placement systems are still there but have nothing to carry
        // their requests to the network, which is the situation of the NoWrapper cases.
        if (wrapperToo) manager->AddZemtSystem(std::make_shared<Systems::AppLovinAdsGlobalSystem>());
        manager->AddZemtSystem(std::make_shared<Systems::BannerAdsGlobalSystem>());
        manager->AddZemtSystem(interstitial = std::make_shared<Systems::InterstitialAdsGlobalSystem>());
        manager->AddZemtSystem(rewarded = std::make_shared<Systems::RewardedAdsGlobalSystem>());
        manager->AddZemtSystem(cooldowns = std::make_shared<Systems::CooldownGlobalSystem>());
        manager->Init();
        // The type is set before the predicate is handed over, since it tells the predicate which
        // kind of ad to ask about.
        adReady.type = Systems::AdType::Interstitial;
        // The list keeps the address of a fixture member, so the predicate must live as long as
        // the manager can still ask it.
        manager->GetComponent<Components::PredicatesComponent>()->Predicates.push_back(&adReady);
        // The network starts here, so its script has to be complete before MakeManager is called.
        Core::EntityManager::Command(InitAdSDKCommand{}, 0);
        Frames(3);
        // Drops whatever the setup caused, so that a test's first Take starts from an empty
        // journal.
        journal->Take();
    }
    // The step is in simulated seconds: Frames(70, 1.0f) passes 70 seconds in 70 updates.
    void Frames(int n, float step = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) Frame(step);
    }
    // The mute is a tag on the manager itself, so this can only be asked after MakeManager.
    bool Muted() const { return manager->HasComponent<Components::SoundLockerTagComponent>(); }
    // Results that no shown request waits for: none may reach a callback.
    void StrayResults() {
        // Covers both kinds of ad, whichever the test asked for, so a result of the other kind
        // must not be taken for an answer either.
        Core::EntityManager::Command(InterstitialAdClosedCommand{}, 0);
        Core::EntityManager::Command(InterstitialAdFailedToLoadCommand{.Error = "No fill"}, 0);
        Core::EntityManager::Command(InterstitialAdFailedToShowCommand{}, 0);
        Core::EntityManager::Command(RewardedAdCompletedCommand{}, 0);
        Core::EntityManager::Command(RewardedAdClosedCommand{}, 0);
        Core::EntityManager::Command(RewardedAdFailedToShowCommand{}, 0);
    }

    // Built before SetUp runs, so a test body can change the script ahead of the start.
    sdk::SimulatedSdks sdks;
    Strategies::IsAdAvailablePredicate adReady;
    std::shared_ptr<PlacementJournal> journal;
    // Null until MakeManager has run. The entity comes from the world's pool and is not deleted
    // here.
    Core::Entity* manager = nullptr;
    std::shared_ptr<Systems::InterstitialAdsGlobalSystem> interstitial;
    std::shared_ptr<Systems::RewardedAdsGlobalSystem> rewarded;
    std::shared_ptr<Systems::CooldownGlobalSystem> cooldowns;
};

TEST_F(AdPlacementTest, TheTimerOpensOneAdBreakWhoseCountdownEndsInAMutedInterstitial) {
    MakeManager(true);
    // Three seconds with the timer on. The window is never spawned in this test so far, so the
    // break stays pending and must not be opened again.
    Frames(3, 1.0f);
    const std::string window = std::to_string(UIIdentifierMap::AdBreakWindow_UIIdentifier);
    EXPECT_EQ(journal->Take(), (Strings{"ad break", "ui " + window})) << "one window while one is pending";
    EXPECT_TRUE(Logged("[InterstitialAdsGlobalSystem]  trying to show Interstitial ad"));

    // The window the UI would spawn: a 3 s countdown.
    auto* w = WorldAt(0)->GetEntityFromPool("AdBreakWindow");
    w->AddComponent<Components::CooldownComponent>()->value = 3.f;
    w->AddComponent<Components::UITagComponent>();
    auto breakWindow = std::make_shared<Systems::AdBreakWindowSystem>();
    w->AddZemtSystem(breakWindow);
    w->Init();
    std::vector<int> shown;
    for (int i = 0; i < 3; ++i) {
        Frame(1.0f);
        // The cast cuts off the fraction, as a countdown in whole seconds would: 3 becomes 2, 1
        // and 0 after one second each.
        shown.push_back(static_cast<int>(breakWindow->currentCooldown));
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 1, 0}));
    // Reaching zero sends nothing yet; the request goes out in the short frame that follows.
    EXPECT_TRUE(journal->Take().empty());
    Frame(1.0f / 60.0f);
    EXPECT_EQ(journal->Take(), (Strings{"show 1 AdBreak"}));
    EXPECT_TRUE(Muted());
    // The cooldown starts with the show and not with the close. The tolerance leaves room for a
    // few frames of 1/60 second.
    EXPECT_NEAR(manager->GetComponent<Components::OnCooldownTagComponent>()->cooldown, 30.f, 0.1f);

    Frames(4);
    EXPECT_FALSE(Muted());
    EXPECT_FALSE(interstitial->isWaitingForResult);
    // This is the whole list, so it also rules out a second show or a new ad break along with the
    // close.
    EXPECT_EQ(journal->Take(), (Strings{"hide 0"}));
}

TEST_F(AdPlacementTest, WithTheTimerOffNoAdBreakOpensButRequestsStillShow) {
    MakeManager(false);
    // The same three seconds that open a break in the test above, so the silence here comes from
    // the timer setting.
    Frames(3, 1.0f);
    EXPECT_TRUE(journal->Take().empty());
    Core::EntityManager::Command(ShowInterAdCommand{.PlacementId = AdPlacementIdentifierMap::ReturnToMainMenu}, 0);
    // Read without a frame in between: the request has to turn into a show at once.
    EXPECT_EQ(journal->Take(), (Strings{"show 1 ReturnToMainMenu"}));
}

// One row for both answer suites: how the network behaves, and what the requester must hear from
// it.
struct AnswerCase {
    // Becomes the last part of the test's name, so it must be unique within its suite and hold
    // only letters, digits or underscores.
    const char* name;
    bool sdkStarts;
    bool wrapperToo;
    sdk::ads::ShowOutcome outcome;
    // Compared as a whole, so one element means exactly one call and a repeated answer fails even
    // when it has the same value.
    std::vector<bool> answers;
    // Must not be null, since the tests read its first character and look into the log only if
    // there is one.
    const char* warning;
};

class InterstitialAnswerTest : public AdPlacementTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(InterstitialAnswerTest, TheRequesterHearsOnceAndStrayResultsReachNobody) {
    const AnswerCase& c = GetParam();
    // Both script lines come before MakeManager, which starts the network.
    sdks.ads.script().initSucceeds = c.sdkStarts;
    sdks.ads.script().interstitialShows = {c.outcome};
    MakeManager(false, c.wrapperToo);
    std::vector<bool> answers;
    // The callback writes to a local by reference, so everything that could still call it has to
    // run before this test returns.
    Core::EntityManager::Command(ShowInterAdCommand{.PlacementId = AdPlacementIdentifierMap::AdBreak,
                                                    .OnAdClosed = [&](bool r) { answers.push_back(r); }},
                                 0);
    Frames(4);
    EXPECT_EQ(answers, c.answers);
    EXPECT_FALSE(Muted());
    StrayResults();
    // 70 seconds go well past the 30 second cooldown, so a late answer has time to appear.
    Frames(70, 1.0f);  // background reloads and their failures included
    EXPECT_EQ(answers, c.answers) << "answered again";
    if (*c.warning) {
        EXPECT_TRUE(Logged(c.warning));
    }
}

// The two ways to a false answer differ. In FailsToShow the ad was ready, so the gate lets the
// request through and the network refuses it. In NotLoaded and NoWrapper the predicate already
// says no, nothing is shown, and the warning in the log tells these cases apart from the first.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterstitialAnswerTest,
    ::testing::Values(AnswerCase{"Closed", true, true, sdk::ads::ShowOutcome::Completed, {true}, ""},
                      AnswerCase{"FailsToShow", true, true, sdk::ads::ShowOutcome::FailsToShow, {false}, ""},
                      AnswerCase{"NotLoaded",
                                 false,
                                 true,
                                 sdk::ads::ShowOutcome::Completed,
                                 {false},
                                 "[InterstitialAdsGlobalSystem]  can't show Interstitial ad, predicates not ready"},
                      AnswerCase{"NoWrapper",
                                 true,
                                 false,
                                 sdk::ads::ShowOutcome::Completed,
                                 {false},
                                 "[InterstitialAdsGlobalSystem]  can't show Interstitial ad, predicates not ready"}),
    [](const auto& info) { return std::string(info.param.name); });

class RewardedAnswerTest : public AdPlacementTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(RewardedAnswerTest, TheRequesterHearsOnceAndIsUnmuted) {
    const AnswerCase& c = GetParam();
    sdks.ads.script().initSucceeds = c.sdkStarts;
    sdks.ads.script().rewardedShows = {c.outcome};
    MakeManager(false, c.wrapperToo);
    std::vector<bool> answers;
    // The reward callback gets true only for an ad watched to its end; skipping and failing both
    // give false.
    Core::EntityManager::Command(ShowRewardedAdCommand{.OnRewarded = [&](bool r) { answers.push_back(r); }}, 0);
    Frames(4);
    EXPECT_EQ(answers, c.answers);
    EXPECT_FALSE(Muted());
    // A flag left set would make the system go on waiting for a result that has already come.
    EXPECT_FALSE(rewarded->isWaitingForReward);
    StrayResults();
    EXPECT_EQ(answers, c.answers) << "answered again";
    if (*c.warning) {
        EXPECT_TRUE(Logged(c.warning));
    }
}

// Skipped is the case interstitials do not have: the ad is shown and closed, but no reward is
// earned. Its false answer must still come, and come once.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardedAnswerTest,
    ::testing::Values(AnswerCase{"Rewarded", true, true, sdk::ads::ShowOutcome::Completed, {true}, ""},
                      AnswerCase{"Skipped", true, true, sdk::ads::ShowOutcome::Skipped, {false}, ""},
                      AnswerCase{"FailsToShow", true, true, sdk::ads::ShowOutcome::FailsToShow, {false}, ""},
                      AnswerCase{"NoWrapper",
                                 true,
                                 false,
                                 sdk::ads::ShowOutcome::Completed,
                                 {false},
                                 "[RewardedAdsGlobalSystem]Rewarded ads are not available at the moment."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdPlacementTest, ALevelStartKeepsARunningCooldownAndAResetEndsAllButGlobalOnes) {
    MakeManager(false, true, 2.f);
    // Fetches the component anew on each call, because the tag goes away when the cooldown ends
    // and a kept pointer would no longer be valid.
    auto running = [&] { return manager->GetComponent<Components::OnCooldownTagComponent>(); };
    Core::EntityManager::Command(LevelStartedCommand{}, 0);
    // An assertion that stops the test, as the lines below read through this pointer.
    ASSERT_TRUE(running());
    Frames(2, 0.5f);
    Core::EntityManager::Command(LevelStartedCommand{}, 0);
    // 2 seconds less two frames of 0.5 leave 1. Had the second level start begun the cooldown
    // again, this would read 2.
    EXPECT_FLOAT_EQ(running()->cooldown, 1.f) << "a running cooldown keeps its time";
    Frames(2, 0.5f);
    EXPECT_FALSE(running());
    EXPECT_TRUE(cooldowns->Cooldowns().empty());
    // With the old cooldown gone, the same command starts a full one.
    Core::EntityManager::Command(LevelStartedCommand{}, 0);
    EXPECT_FLOAT_EQ(running()->cooldown, 2.f);

    auto* kept = WorldAt(0)->GetEntityFromPool("Kept");
    kept->AddComponent<Components::GlobalCooldownTagComponent>();
    kept->Init();
    // Gives the second entity the manager's 2 seconds, so the two cooldowns differ only in the
    // global tag.
    Systems::StartAdCooldown(kept, *manager->GetComponent<Components::CooldownComponent>());
    Core::EntityManager::Command(ResetStateCommand{}, 0);
    // The step is far shorter than the 2 seconds, so neither cooldown can run out by itself and
    // only the reset can have ended the manager's.
    Frame(0.1f);
    EXPECT_FALSE(running());
    EXPECT_TRUE(kept->HasComponent<Components::OnCooldownTagComponent>());
    EXPECT_EQ(cooldowns->Cooldowns().size(), 1u);
}

TEST_F(AdPlacementTest, TheBannerShowsOnlyWhenWantedAndAdsAreOn) {
    MakeManager();
    auto* size = manager->GetComponent<Components::BannerSizeInfoComponent>();
    // MakeManager turns the banner on, so the unwanted state has to be set here.
    size->IsEnabled = false;
    Core::EntityManager::Command(ShowBannerAdCommand{}, 0);
    EXPECT_TRUE(journal->Take().empty());
    size->IsEnabled = true;
    Core::EntityManager::Command(ShowBannerAdCommand{}, 0);
    EXPECT_EQ(journal->Take(), (Strings{"show 0 "}));
    // The tag sits on another entity than the manager, so the gate has to look for it in the
    // world. The banner is still enabled at this point, which leaves the tag as the only reason
    // for the silence below.
    auto* player = WorldAt(0)->GetEntityFromPool("Player");
    player->AddComponent<Components::NoAdsGlobalTagComponent>();
    player->Init();
    Core::EntityManager::Command(ShowBannerAdCommand{}, 0);
    EXPECT_TRUE(journal->Take().empty());
}

}  // namespace
