// The ads service over the simulated network and the analytics wrapper over
// the two simulated analytics SDKs, and the second boot path's steps that
// create them and route ad impressions into analytics.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "DunroFramework/services/AdsService.h"
#include "DunroFramework/services/GameAnalyticService.h"
#include "engine/driver/Engine.h"
#include "game/services/ServiceLocator.h"
#include "game/services/ServiceLocatorInitializer.h"
#include "game/services/UpdateLocalServiceMonoComponent.h"
#include "sdk/simulated/SimulatedSdks.h"

namespace {

using namespace DunroFramework;
using sdk::analytics::AnalyticsRecord;
using sdk::analytics::ParameterValue;

// Checks ads and analytics end to end against simulated SDKs, with whole frames run by hand so
// that the network's delayed answers arrive. Ad calls go into the service and come back as events,
// which the tests collect in order. Analytics calls fan out to two sinks that write to one shared
// log, and the helpers read the newest record of a given sink from it. The locator is global, so
// TearDown() resets it for the next test.
class AdsAndAnalyticsTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine.scene().Clear();
        Game::ServiceLocator::Reset();
    }
    void Frames(int n = 1) { engine.RunFrames(n, 1.0f / 60); }
    // Searches from the newest record backwards and gives null if the sink has none. The pointer
    // aims into the log's records, so the tests finish reading it before sending another event.
    const AnalyticsRecord* Last(const std::string& sink) const {
        const auto& records = sdks.analyticsLog.records();
        for (auto it = records.rbegin(); it != records.rend(); ++it)
            if (it->sink == sink) return &*it;
        return nullptr;
    }
    static std::vector<std::string> Names(const AnalyticsRecord& record) {
        std::vector<std::string> names;
        for (const auto& p : record.parameters) names.push_back(p.name);
        return names;
    }
    static std::string Str(const AnalyticsRecord& r, const char* name) {
        const ParameterValue* v = r.Find(name);
        return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "<none>";
    }
    static double Num(const AnalyticsRecord& r, const char* name) {
        const ParameterValue* v = r.Find(name);
        return v && std::holds_alternative<double>(*v) ? std::get<double>(*v) : -1;
    }

    engine::Engine engine;
    sdk::SimulatedSdks sdks;
    const std::string design = sdk::analytics::DesignEventAnalytics::SinkName;
    const std::string params = sdk::analytics::ParameterEventAnalytics::SinkName;
};

TEST_F(AdsAndAnalyticsTest, AMissingAdsServiceIsNotReadyAndTheSimulatedOneFollowsTheNetwork) {
    // No service is registered yet, so the free function receives null and must answer false
    // instead of using it.
    EXPECT_FALSE(IsAdReady(Game::ServiceLocator::TryGet<IAdsService>(), AdType::Interstitial));

    RegisterSimulatedAdsService();
    IAdsService* ads = Game::ServiceLocator::TryGet<IAdsService>();
    ASSERT_NE(ads, nullptr);
    std::vector<std::string> heard;
    ads->OnInterstitialLoaded.Subscribe([&] { heard.push_back("loaded"); });
    ads->OnInterstitialShown.Subscribe([&] { heard.push_back("shown"); });
    ads->OnInterstitialClosed.Subscribe([&] { heard.push_back("closed"); });
    ads->OnInterstitialAdDataReceived.Subscribe([&](const AdData& d) { heard.push_back("data " + d.UnitId); });
    ads->OnRewardedAdFailedToShow.Subscribe(
        [&](const std::string& why) { heard.push_back("rewarded failed: " + why); });

    sdks.ads.Initialize();
    Frames(2);
    // A started network alone is not enough: an ad must also be loaded before it counts as ready.
    EXPECT_FALSE(IsAdReady(ads, AdType::Interstitial));
    ads->LoadAd(AdType::Interstitial);
    Frames(2);
    EXPECT_TRUE(IsAdReady(ads, AdType::Interstitial));
    ads->ShowAd(AdType::Interstitial);
    Frames(4);
    // Showing uses the ad up, so another one needs a new LoadAd().
    EXPECT_FALSE(ads->IsAdReady(AdType::Interstitial));
    // No rewarded ad was loaded, so this must end in the failure event with its reason.
    ads->ShowAd(AdType::Rewarded);
    Frames(2);
    // The list fixes the order across events: the ad data arrives after the ad is shown and before
    // it is closed.
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "shown", "data interstitial", "closed",
                                               "rewarded failed: Ad not ready (code -24)"}));
}

TEST_F(AdsAndAnalyticsTest, TheWrapperSendsEachCallToBothSdksWithItsParametersInOrder) {
    GameAnalyticService analytics;
    ASSERT_TRUE(analytics.IsInitialized());
    EXPECT_TRUE(sdks.designEvents.IsInitialized());

    analytics.NewAdEvent(AdAction::Show, AdType::Rewarded, "max", "shop");
    // The design sink receives the ad type as a number, while the parameter sink receives its
    // name. Rewarded is 2 here, and Banner and Interstitial below are 6 and 4, so a mixed-up
    // mapping shows.
    EXPECT_EQ(Num(*Last(design), "type"), 2);
    const AnalyticsRecord* ad = Last(params);
    EXPECT_EQ(ad->name, "Ad_event");
    EXPECT_EQ(Names(*ad), (std::vector<std::string>{"ad_type", "ad_action", "ad_sdk_name", "ad_placement"}));
    EXPECT_EQ(Str(*ad, "ad_type"), "Rewarded");
    EXPECT_EQ(Str(*ad, "ad_action"), "Show");
    analytics.NewAdEvent(AdAction::Show, AdType::Banner, "max", "");
    EXPECT_EQ(Num(*Last(design), "type"), 6);
    analytics.NewAdEvent(AdAction::Show, AdType::Interstitial, "max", "");
    EXPECT_EQ(Num(*Last(design), "type"), 4);

    analytics.NewDesignEvent("Jump", 1.5f);
    EXPECT_EQ(Last(params)->name, "Jump");
    // 1.5 is exact in both float and double, so plain equality holds after the widening.
    EXPECT_EQ(Num(*Last(params), "Value"), 1.5);
    // Revenue is zero on purpose: the value must still be sent, not left out as empty.
    analytics.NewImpressionEvent({.Type = AdType::Interstitial, .NetworkName = "Net", .UnitId = "u1", .Revenue = 0});
    const AnalyticsRecord* impression = Last(params);
    EXPECT_EQ(impression->name, "ad_impression");
    // Comparing the whole list pins the order of the parameters as well as their names.
    EXPECT_EQ(Names(*impression),
              (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "currency", "value"}));
    EXPECT_EQ(Str(*impression, "ad_platform"), "applovin_max_sdk");
    EXPECT_EQ(Str(*impression, "ad_format"), "Interstitial");
    EXPECT_EQ(Num(*impression, "value"), 0);
    analytics.NewErrorEvent(ErrorSeverity::Warning, "oops");
    EXPECT_EQ(Str(*Last(params), "severity"), "Warning");
    analytics.NewResourceEvent(ResourceFlowType::Sink, "coins", 3.f, "shop", "hat");
    EXPECT_EQ(Names(*Last(params)),
              (std::vector<std::string>{"flow_type", "currency", "amount", "item_type", "item_id"}));
    analytics.SetCustomDimension02("blue");
    EXPECT_EQ(sdks.designEvents.CustomDimension(2), "blue");
}

TEST_F(AdsAndAnalyticsTest, TheSecondBootPathCreatesBothAndRoutesImpressionsIntoAnalytics) {
    auto* root = engine::GameObject::Create("Services");
    // The update service is initialised before the initializer runs its steps.
    root->AddComponent<Game::UpdateLocalServiceMonoComponent>()->Init();
    auto* initializer = root->AddComponent<Game::ServiceLocatorInitializer>();
    // The steps are added before Init(), which is what starts them; the frame after it lets them
    // finish.
    InstallAnalyticsAndAdsSteps(*initializer);
    initializer->Init();
    Frames(1);
    ASSERT_NE(Game::ServiceLocator::TryGet<GameAnalyticService>(), nullptr);
    IAdsService* ads = Game::ServiceLocator::TryGet<IAdsService>();
    ASSERT_NE(ads, nullptr);

    sdks.ads.Initialize();
    // Loading is requested straight after Initialize(), and the three frames cover both the
    // network's start and the load.
    ads->LoadAd(AdType::Rewarded);
    Frames(3);
    ads->ShowAd(AdType::Rewarded);
    Frames(4);
    // The test never calls NewImpressionEvent() itself, so this one record proves that the boot
    // step connected the ad data event to analytics, and did so once.
    EXPECT_EQ(sdks.analyticsLog.Count(params, "ad_impression"), 1u);
    EXPECT_EQ(Str(*Last(params), "ad_format"), "Rewarded");
}

// Built without the fixture, so no simulated SDKs exist. The service must report itself
// uninitialised, and its calls must return without failing.
TEST(GameAnalyticServiceTest, WithoutAnySdksEveryCallIsDropped) {
    GameAnalyticService analytics;
    EXPECT_FALSE(analytics.IsInitialized());
    analytics.NewDesignEvent("Nothing");
    analytics.NewImpressionEvent({});
}

}  // namespace
