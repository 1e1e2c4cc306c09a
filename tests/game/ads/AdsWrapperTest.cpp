// The mediation wrapper over the simulated ad network, and the two analytics
// systems over the simulated analytics SDKs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/records/AdCommands.h"
#include "commands/records/AnalyticsCommands.h"
#include "game/ads/AppLovinAdsGlobalSystem.h"
#include "game/analytics/FirebaseAnalyticsSystem.h"
#include "game/analytics/GameAnalyticsAnalyticSystem.h"
#include "sdk/simulated/SimulatedSdks.h"
#include "support/GameTestKit.h"

namespace {

using namespace ZEMTFramework;
using namespace Commands;

// Writes the wrapper's commands into one journal, in order of delivery.
struct AdJournal : Core::BaseSystem,
                   Core::IReactGlobalCommand<InterstitialAdLoadedCommand>,
                   Core::IReactGlobalCommand<InterstitialAdFailedToLoadCommand>,
                   Core::IReactGlobalCommand<InterstitialAdShownCommand>,
                   Core::IReactGlobalCommand<InterstitialAdClosedCommand>,
                   Core::IReactGlobalCommand<InterstitialAdImpressionCommand>,
                   Core::IReactGlobalCommand<RewardedAdLoadedCommand>,
                   Core::IReactGlobalCommand<RewardedAdCompletedCommand>,
                   Core::IReactGlobalCommand<RewardedAdClosedCommand>,
                   Core::IReactGlobalCommand<RewardedAdFailedToShowCommand>,
                   Core::IReactGlobalCommand<BannerAdImpressionCommand> {
    // Entries keep the order of delivery, and most tests compare the whole vector, so a changed
    // order fails as surely as a missing entry.
    std::vector<std::string> lines;
    void InitSystem() override {}
    void CommandGlobalReact(const InterstitialAdLoadedCommand&) override { lines.push_back("inter loaded"); }
    void CommandGlobalReact(const InterstitialAdFailedToLoadCommand&) override { lines.push_back("inter failed"); }
    void CommandGlobalReact(const InterstitialAdShownCommand&) override { lines.push_back("inter shown"); }
    void CommandGlobalReact(const InterstitialAdClosedCommand& c) override {
        // The placement is appended even when it is empty, which leaves "inter closed " with a
        // trailing space. TheCloseCarriesThePlacementOfTheLastShow searches for exactly that text.
        lines.push_back("inter closed " + c.Placement);
    }
    void CommandGlobalReact(const InterstitialAdImpressionCommand& c) override {
        lines.push_back("inter impression " + c.Data.NetworkName + " " + c.Data.UnitId);
    }
    void CommandGlobalReact(const RewardedAdLoadedCommand&) override { lines.push_back("rewarded loaded"); }
    void CommandGlobalReact(const RewardedAdCompletedCommand& c) override {
        lines.push_back("rewarded completed " + c.Placement);
    }
    void CommandGlobalReact(const RewardedAdClosedCommand&) override { lines.push_back("rewarded closed"); }
    void CommandGlobalReact(const RewardedAdFailedToShowCommand&) override { lines.push_back("rewarded show failed"); }
    void CommandGlobalReact(const BannerAdImpressionCommand&) override { lines.push_back("banner impression"); }
    // Hands over the collected lines and leaves an empty vector behind, so the next check sees
    // only what arrived after this call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    template <class C>
    void Listen() {
        // One call subscribes the journal to one command type, so a new reaction also needs its
        // own Listen call in SetUp. The listener is handed over as a raw pointer; the fixture's
        // shared pointer keeps the journal alive.
        Core::GlobalCommandListener<C>::AddListener(0, this);
    }
};

class AdsWrapperTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        journalEntity = WorldAt(0)->GetEntityFromPool("Journal");
        journal = std::make_shared<AdJournal>();
        journalEntity->AddZemtSystem(journal);
        // The subscriptions are made before a test creates the wrapper, so the answers to the very
        // first loads are recorded too.
        journal->Listen<InterstitialAdLoadedCommand>();
        journal->Listen<InterstitialAdFailedToLoadCommand>();
        journal->Listen<InterstitialAdShownCommand>();
        journal->Listen<InterstitialAdClosedCommand>();
        journal->Listen<InterstitialAdImpressionCommand>();
        journal->Listen<RewardedAdLoadedCommand>();
        journal->Listen<RewardedAdCompletedCommand>();
        journal->Listen<RewardedAdClosedCommand>();
        journal->Listen<RewardedAdFailedToShowCommand>();
        journal->Listen<BannerAdImpressionCommand>();
        journalEntity->Init();
    }
    // Builds the entity with the wrapper but does not start the SDK; that is left to Boot.
    // Interstitial and rewarded ads are on in both variants, while passing false keeps the banner
    // out of the test.
    void StartWrapper(bool banner = true) {
        Core::Entity* e = WorldAt(0)->GetEntityFromPool("Ads");
        auto* info = e->AddComponent<Components::AppLovinInfoComponent>();
        info->UseInterstitial = info->UseRewarded = true;
        info->UseBanner = banner;
        info->interstitialID = "inter-unit";
        info->rewardedID = "rewarded-unit";
        info->bannerID = "banner-unit";
        wrapper = std::make_shared<Systems::AppLovinAdsGlobalSystem>();
        e->AddZemtSystem(wrapper);
        // The info component is filled and the system added before Init, so the wrapper finds its
        // formats and unit ids in place when it is initialised.
        e->Init();
        // Set only here, so a test has to call StartWrapper before it reads the entity.
        ads = e;
    }
    // Advances the game by n frames of `step` seconds each; with the default step, 3 frames are
    // 0.05 s.
    void Frames(int n, float step = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) Frame(step);
    }
    // Sends the start command and runs three frames, which is enough for the simulated start and
    // the answers to the first loads. Scripted outcomes for either have to be set before this
    // call.
    void Boot() {
        Core::EntityManager::Command(InitAdSDKCommand{}, 0);
        Frames(3);
    }

    // Constructed with the fixture, so a test can script outcomes before any wrapper exists.
    // Members are destroyed in reverse order, so the two shared pointers below are released before
    // the simulated SDKs go.
    sdk::SimulatedSdks sdks;
    Core::Entity* journalEntity = nullptr;
    Core::Entity* ads = nullptr;
    std::shared_ptr<AdJournal> journal;
    std::shared_ptr<Systems::AppLovinAdsGlobalSystem> wrapper;
};

TEST_F(AdsWrapperTest, ASuccessfulStartSetsUpEveryFormatAndTagsTheEntity) {
    StartWrapper();
    Boot();
    EXPECT_TRUE(ads->HasComponent<Components::AdsSDKReadyTagComponent>());
    // The exact comparison also fixes that the rewarded answer arrives before the interstitial
    // one. A loaded banner has no journal entry, so the log is checked for it instead.
    EXPECT_EQ(journal->Take(), (std::vector<std::string>{"rewarded loaded", "inter loaded"}));
    EXPECT_TRUE(Logged("Banner ad loaded successfully."));
    EXPECT_EQ(sdks.ads.BannerBackgroundColor("banner-unit").a, 1.0f);
    EXPECT_TRUE(sdks.ads.IsVerboseLoggingEnabled() == false);
}

TEST_F(AdsWrapperTest, AFailedStartLeavesNoTagAndLoadsNothing) {
    sdks.ads.script().initSucceeds = false;
    StartWrapper();
    Boot();
    EXPECT_FALSE(ads->HasComponent<Components::AdsSDKReadyTagComponent>());
    EXPECT_EQ(sdks.ads.LoadsStarted(sdk::ads::AdFormat::Interstitial), 0);
    // The banner is reported as available although the start failed, so a true answer for this
    // type does not mean that a banner has been loaded.
    EXPECT_TRUE(
        Core::EntityManager::Default()->Request<bool>(RequestIsAdsAvailableCommand{.Type = Systems::AdType::Banner}));
}

TEST_F(AdsWrapperTest, FailedLoadsRetryAfterDoublingWaitsOfGameTime) {
    // The first load and the six reloads after it use up the seven failures. Each failure causes
    // one reload, which gives the seven reload times measured below.
    for (int i = 0; i < 7; ++i) sdks.ads.script().interstitialLoads.push_back({false, "No fill"});
    StartWrapper(false);
    Boot();
    // Game time in steps of 0.5 s: each reload should start when its wait ends.
    std::vector<float> reloadTimes;
    float time = 0;
    int loads = sdks.ads.LoadsStarted(sdk::ads::AdFormat::Interstitial);
    // The expected waits add up to 2 + 4 + 8 + 16 + 32 + 64 + 64 = 190 s. The 300 s bound leaves
    // room for the late frames and ends the loop if the reloads stop coming.
    while (reloadTimes.size() < 7 && time < 300) {
        Frame(0.5f);
        time += 0.5f;
        const int now = sdks.ads.LoadsStarted(sdk::ads::AdFormat::Interstitial);
        // A reload is noticed by the change in the number of started loads, so its time is known
        // only to the 0.5 s step.
        if (now != loads) reloadTimes.push_back(time);
        loads = now;
    }
    ASSERT_EQ(reloadTimes.size(), 7u);
    // The wait doubles from 2 s up to 64 s and then stays there, so the sixth and seventh waits
    // are equal.
    const float expected[] = {2, 4, 8, 16, 32, 64, 64};
    float previous = 0;
    // Waits are measured from one reload to the next, and the tolerance allows for two steps of
    // 0.5 s. The second reload, for example, may come 2.99 to 5.01 s after the first.
    for (int i = 0; i < 7; ++i) {
        // Each answer comes a frame after its load; the wait follows it.
        EXPECT_NEAR(reloadTimes[i] - previous, expected[i], 1.01f) << "reload " << i + 1;
        previous = reloadTimes[i];
    }
    // The cap also holds for a count well beyond the seven retries played through above.
    EXPECT_EQ(Systems::AppLovinAdsGlobalSystem::RetryDelay(9), 64.0f);
}

TEST_F(AdsWrapperTest, TheCloseCarriesThePlacementOfTheLastShow) {
    StartWrapper();
    Boot();
    // Drops the entries of the first loads, so that the comparison below starts with the show.
    journal->Take();
    Core::EntityManager::Command(ShowAdCommand{.Type = Systems::AdType::Interstitial, .Placement = "AdBreak"}, 0);
    // Four frames cover the show, the impression, the close and the load that follows it. That
    // last load is needed because the test shows a second interstitial.
    Frames(4);
    EXPECT_EQ(journal->Take(), (std::vector<std::string>{"inter shown", "inter impression SimulatedNetwork inter-unit",
                                                         "inter closed AdBreak", "inter loaded"}));
    // A banner show in between empties the placement the close carries.
    Core::EntityManager::Command(ShowAdCommand{.Type = Systems::AdType::Interstitial, .Placement = "AdBreak"}, 0);
    // Sent before another frame runs, so the interstitial has not closed yet. The wrapper
    // remembers one placement across the formats, and the banner's show replaces "AdBreak" with
    // its own empty one.
    Core::EntityManager::Command(ShowAdCommand{.Type = Systems::AdType::Banner}, 0);
    Frames(4);
    const auto lines = journal->Take();
    // Looks for the one entry instead of comparing the whole list, as the banner show can add
    // entries of its own.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "inter closed "), lines.end());
}

TEST_F(AdsWrapperTest, ARewardIsReportedBeforeTheCloseAndAFailedShowReloads) {
    // Each show takes the next outcome: the first runs to its end, the second fails to show.
    sdks.ads.script().rewardedShows = {sdk::ads::ShowOutcome::Completed, sdk::ads::ShowOutcome::FailsToShow};
    StartWrapper(false);
    Boot();
    journal->Take();
    EXPECT_TRUE(
        Core::EntityManager::Default()->Request<bool>(RequestIsAdsAvailableCommand{.Type = Systems::AdType::Rewarded}));
    Core::EntityManager::Command(ShowAdCommand{.Type = Systems::AdType::Rewarded, .Placement = "booster"}, 0);
    Frames(4);
    // The completed entry must come first, so that a listener can grant the reward before it
    // reacts to the close. The journal does not listen for a rewarded show or impression, so
    // neither appears here.
    EXPECT_EQ(journal->Take(),
              (std::vector<std::string>{"rewarded completed booster", "rewarded closed", "rewarded loaded"}));
    Core::EntityManager::Command(ShowAdCommand{.Type = Systems::AdType::Rewarded, .Placement = "booster"}, 0);
    Frames(3);
    // A failed show brings neither a completed nor a closed entry, yet a new ad is loaded, so the
    // next request can be served.
    EXPECT_EQ(journal->Take(), (std::vector<std::string>{"rewarded show failed", "rewarded loaded"}));
}

TEST_F(AdsWrapperTest, AnImpressionWithoutInformationIsLoggedAndNotSent) {
    sdks.ads.script().impressionInfoMissing = true;
    StartWrapper();
    Boot();
    journal->Take();
    Core::EntityManager::Command(ShowAdCommand{.Type = Systems::AdType::Banner}, 0);
    Frames(2);
    // The journal does listen for banner impressions, so an empty list shows that no such command
    // was sent.
    EXPECT_TRUE(journal->Take().empty());
    EXPECT_TRUE(Logged("Banner Impression: null for banner-unit"));
}

TEST_F(AdsWrapperTest, TheBannerSizeTakesTheDevicesEntryTimesTheDensity) {
    StartWrapper();
    // StartWrapper does not add this component itself, but it is present once the entity is
    // initialised. Boot is not needed here: the size is worked out without a started SDK.
    auto* size = ads->GetComponent<Components::BannerSizeInfoComponent>();
    size->defaultSizes = {{Systems::DeviceType::Mobile, {320.f, 50.f}}};
    size->Offset = {0.f, 8.f};
    // The returned rectangle is ignored; what is tested is that the request also writes ScaledSize
    // into the component.
    Core::EntityManager::Default()->Request<Systems::AdRect>(RequestBannerSizeInPixelsCommand{});
    // The density scales the entry but not the offset: with a density of 2 the width is 320 * 2 +
    // 0 = 640 and the height 50 * 2 + 8 = 108. Scaling the offset as well would give 116.
    EXPECT_EQ(size->ScaledSize, glm::vec2(640.f, 108.f));
    // A tablet with only a phone entry keeps the size it had.
    sdks.ads.script().tablet = true;
    // A marker value that the calculation would not produce, so an untouched size can be told from
    // one worked out again.
    size->ScaledSize = {1.f, 1.f};
    Core::EntityManager::Default()->Request<Systems::AdRect>(RequestBannerSizeInPixelsCommand{});
    EXPECT_EQ(size->ScaledSize, glm::vec2(1.f, 1.f));
}

class AnalyticsSystemsTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Core::Entity* e = WorldAt(0)->GetEntityFromPool("Analytics");
        e->AddZemtSystem(std::make_shared<Systems::FirebaseAnalyticsSystem>());
        e->AddZemtSystem(std::make_shared<Systems::GameAnalyticsAnalyticSystem>());
        e->Init();
        // No boot state runs in this fixture, so the design event SDK is started by hand.
        sdks.designEvents.Initialize();
    }
    // Searches from the newest record back and gives null when the sink has none. The result
    // points at the log's own record, so read it before sending another command.
    const sdk::analytics::AnalyticsRecord* Last(const char* sink) const {
        const auto& all = sdks.analyticsLog.records();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->sink == sink) return &*it;
        return nullptr;
    }
    sdk::SimulatedSdks sdks;
};

TEST_F(AnalyticsSystemsTest, ANamedEventReachesBothSdks) {
    Core::EntityManager::Command(AnalyticsEventCommand{.EventName = "FirstMove"}, 0);
    EXPECT_EQ(sdks.analyticsLog.Count("ParameterEvents", "FirstMove"), 1u);
    EXPECT_EQ(sdks.analyticsLog.Count("DesignEvents", "FirstMove"), 1u);
}

TEST_F(AnalyticsSystemsTest, ImpressionsGoToEachSdkByItsRule) {
    Systems::AdData data{.Type = Systems::AdType::Interstitial, .NetworkName = "Net", .UnitId = "u", .Revenue = 0.0021};
    Core::EntityManager::Command(InterstitialAdImpressionCommand{.Data = data}, 0);
    const auto* first = Last("ParameterEvents");
    ASSERT_TRUE(first);
    // The whole line is compared, so the names and order of the parameters count as well. The
    // format stays empty even though the data's type is set to interstitial.
    EXPECT_EQ(
        first->ToJsonLine(),
        R"({"sink":"ParameterEvents","kind":"event","name":"ad_impression","parameters":{"ad_platform":"CAS","ad_source":"Net","ad_unit_name":"u","ad_format":"","value":0.0021,"currency":"USD"}})");
    EXPECT_EQ(Last("DesignEvents")->name, "ads:interstitial");
    EXPECT_FLOAT_EQ(static_cast<float>(std::get<double>(*Last("DesignEvents")->Find("value"))), 0.0021f);

    data.Type = Systems::AdType::Rewarded;
    Core::EntityManager::Command(RewardedAdImpressionCommand{.Data = data}, 0);
    // The rewarded name ends in a colon and the interstitial name does not; the comparison is
    // exact, so the difference matters.
    EXPECT_EQ(Last("DesignEvents")->name, "ads:rewarded:");

    // Counts the records of both sinks together. The data still has the rewarded type here, so it
    // is the banner command, not the type inside it, that keeps the second SDK out.
    const std::size_t before = sdks.analyticsLog.records().size();
    Core::EntityManager::Command(BannerAdImpressionCommand{.Data = data}, 0);
    EXPECT_EQ(sdks.analyticsLog.records().size(), before + 1) << "a banner reaches only the first SDK";

    // No revenue (NaN too) or no network: the first SDK hears nothing.
    for (double revenue : {0.0, std::nan("")}) {
        // Every comparison with NaN except != is false, so a check such as "revenue <= 0" would
        // let it through; that is why it is tested beside zero.
        const std::size_t n = sdks.analyticsLog.Count("ParameterEvents", "ad_impression");
        Core::EntityManager::Command(BannerAdImpressionCommand{.Data = {.NetworkName = "Net", .Revenue = revenue}}, 0);
        EXPECT_EQ(sdks.analyticsLog.Count("ParameterEvents", "ad_impression"), n);
    }
}

TEST_F(AnalyticsSystemsTest, RemoteValuesAreEmptyAndUnloggedBeforeTheConfigurationIsReady) {
    sdks.designEvents.ServeRemoteConfig({{"AdsConfig", R"({"NoAds":true,"Cooldown":30})"}}, 0.05);
    auto* world = Core::EntityManager::Default();
    EXPECT_FALSE(world->Request<bool>(RequestIsRemoteConfigReadyCommand{}));
    // An empty answer alone does not tell "not ready" from "no such value", so callers ask for
    // readiness first. The missing log line is checked now because the same line is expected
    // later.
    EXPECT_EQ(world->Request<std::string>(RequestRemoteConfigCommand{.Key = "AdsConfig"}), "");
    EXPECT_FALSE(Logged("RequestRemoteConfig with key AdsConfig"));
    // Runs the clock past the 0.05 s after which the configuration is served.
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_TRUE(world->Request<bool>(RequestIsRemoteConfigReadyCommand{}));
    EXPECT_EQ(world->Request<std::string>(RequestRemoteConfigCommand{.Key = "AdsConfig"}),
              R"({"NoAds":true,"Cooldown":30})");
    EXPECT_TRUE(Logged("RequestRemoteConfig with key AdsConfig"));
    EXPECT_TRUE(Logged("OnRemoteConfigsUpdated"));
}

TEST_F(AnalyticsSystemsTest, AdClosesAndErrorsBecomeDesignSdkEvents) {
    Core::EntityManager::Command(InterstitialAdClosedCommand{.Placement = "AdBreak"}, 0);
    const auto* ad = Last("DesignEvents");
    // Numeric fields are held as double, and std::get throws for any other alternative, so whole
    // numbers are compared as 4.0 and 5.0 too.
    EXPECT_EQ(std::get<double>(*ad->Find("type")), 4.0);
    EXPECT_EQ(std::get<std::string>(*ad->Find("sdk")), "Applovin");
    EXPECT_EQ(std::get<std::string>(*ad->Find("placement")), "AdBreak");
    Core::EntityManager::Command(
        AnalyticsErrorEventCommand{.Severity = Systems::ErrorSeverity::Critical, .Message = "boom"}, 0);
    EXPECT_EQ(std::get<double>(*Last("DesignEvents")->Find("severity")), 5.0);
}

}  // namespace
