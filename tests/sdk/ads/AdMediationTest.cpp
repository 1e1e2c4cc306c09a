/*
 * Drives a scripted ad network one frame at a time and compares the events it raises, in order,
 * with literal lists of lines. The fixture owns the engine, the network and a journal; the journal
 * subscribes to the network and turns its events into short texts. A test calls the network, runs
 * frames so that the answers arrive, then takes the lines gathered since the last take. Listeners
 * have to be attached before Initialize, or the answer to it could go unrecorded. The script is
 * handed over at construction, so outcomes are chosen before the network exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/driver/Engine.h"
#include "sdk/ads/AdMediation.h"

using namespace sdk::ads;

namespace {

// Writes every event of the network as one line, in order.
struct Journal {
    std::vector<std::string> lines;

    // The handlers keep the address of this journal, so it must stay in place while a watched
    // network can still raise events.
    void Watch(AdMediation& ads) {
        ads.initialized.Add([this](const SdkConfiguration& c) {
            lines.push_back(c.isSuccessfullyInitialized ? "init ok" : "init failed");
        });
        WatchFormat("inter", ads.interstitial);
        WatchFormat("rewarded", ads.rewarded);
        WatchFormat("banner", ads.banner);
        ads.rewarded.rewardReceived.Add(
            [this](const std::string&, const Reward&, const AdInfo&) { lines.push_back("rewarded reward"); });
        // This listener gets the information by reference, so it cannot be told that there is
        // none; the per-format revenue event passes a pointer for that case.
        ads.impressionData.Add(
            [this](const AdInfo& i) { lines.push_back(std::string("impression ") + ToString(i.format)); });
    }
    void WatchFormat(const std::string& name, FormatEvents& e) {
        // The copy capture matters: `name` refers to a temporary string that is gone once
        // WatchFormat returns, while the handlers run frames later.
        e.loaded.Add([=, this](const std::string&, const AdInfo&) { lines.push_back(name + " loaded"); });
        e.loadFailed.Add([=, this](const std::string&, const ErrorInfo& err) {
            lines.push_back(name + " load failed: " + err.message);
        });
        e.displayed.Add([=, this](const std::string&, const AdInfo&) { lines.push_back(name + " displayed"); });
        e.displayFailed.Add([=, this](const std::string&, const ErrorInfo& err, const AdInfo&) {
            lines.push_back(name + " display failed: " + err.message);
        });
        e.clicked.Add([=, this](const std::string&, const AdInfo&) { lines.push_back(name + " clicked"); });
        e.hidden.Add([=, this](const std::string&, const AdInfo&) { lines.push_back(name + " hidden"); });
        // A null `info` means the revenue came without information. With information, unit "u" of
        // the interstitial gives "inter revenue u".
        e.revenuePaid.Add([=, this](const std::string& unit, const AdInfo* info) {
            lines.push_back(name + " revenue " + (info ? unit : "without info"));
        });
    }
    // Moves the lines out and leaves the journal empty, so an expectation covers only what
    // happened since the previous call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class AdMediationTest : public ::testing::Test {
protected:
    void Frames(int n = 1) { engine.RunFrames(n, 1.0f / 60); }
    // Brings up a network that has already answered Initialize. The one frame delivers that answer
    // and the final Take drops its line, so a test starts with an empty journal.
    void StartWith(AdScript script) {
        ads = std::make_unique<AdMediation>(std::move(script));
        journal.Watch(*ads);
        ads->Initialize();
        Frames();
        journal.Take();
    }

    // Members are destroyed in reverse order, so the network goes while the engine whose frames
    // deliver its answers still exists.
    engine::Engine engine;
    std::unique_ptr<AdMediation> ads;
    Journal journal;
};

TEST_F(AdMediationTest, AnswersComeOnLaterFramesNeverInsideTheCall) {
    ads = std::make_unique<AdMediation>();
    journal.Watch(*ads);
    ads->Initialize();
    // No frame has run yet, so a line here would mean that the network answered from inside the
    // call.
    EXPECT_TRUE(journal.lines.empty());
    Frames();
    EXPECT_EQ(journal.Take(), std::vector<std::string>{"init ok"});
    ads->LoadInterstitial("inter-unit");
    EXPECT_FALSE(ads->IsInterstitialReady("inter-unit"));
    Frames();
    EXPECT_EQ(journal.Take(), std::vector<std::string>{"inter loaded"});
    EXPECT_TRUE(ads->IsInterstitialReady("inter-unit"));
}

TEST_F(AdMediationTest, AFailedInitialisationReportsItAndLoadsFail) {
    AdScript script;
    script.initSucceeds = false;
    ads = std::make_unique<AdMediation>(script);
    journal.Watch(*ads);
    ads->Initialize();
    Frames();
    EXPECT_FALSE(ads->IsInitialized());
    // A load on a network that failed to start is still answered, one frame later, with an error
    // instead of silence.
    ads->LoadRewardedAd("r");
    Frames();
    EXPECT_EQ(journal.Take(),
              (std::vector<std::string>{"init failed", "rewarded load failed: The SDK is not initialised"}));
}

TEST_F(AdMediationTest, ScriptedLoadsAnswerInTurnThenSucceed) {
    AdScript script;
    // Two scripted answers for three rounds: the first gives "No fill", the second "Timeout", and
    // the third finds the list used up and succeeds.
    script.interstitialLoads = {{false, "No fill"}, {false, "Timeout"}};
    StartWith(script);
    for (int i = 0; i < 3; ++i) {
        ads->LoadInterstitial("i");
        ads->LoadInterstitial("i");  // a load under way takes no second request
        Frames();
    }
    EXPECT_EQ(journal.Take(),
              (std::vector<std::string>{"inter load failed: No fill", "inter load failed: Timeout", "inter loaded"}));
    // Six requests were made, but the second of each round met a load under way, so three count.
    EXPECT_EQ(ads->LoadsStarted(AdFormat::Interstitial), 3);
}

// One show and the whole journal it should leave. `name` becomes the last part of the test's name,
// so it must be unique and hold only characters that are valid there.
struct ShowCase {
    const char* name;
    AdFormat format;
    ShowOutcome outcome;
    std::vector<std::string> expected;
};

class AdShowTest : public AdMediationTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(AdShowTest, AShowReportsItsCourse) {
    const auto& c = GetParam();
    AdScript script;
    (c.format == AdFormat::Rewarded ? script.rewardedShows : script.interstitialShows).push_back(c.outcome);
    // StartWith takes the script by value, so the outcome has to be in it before this call.
    StartWith(script);
    if (c.format == AdFormat::Rewarded) ads->LoadRewardedAd("u");
    else ads->LoadInterstitial("u");
    // Lets the load finish; the Take below then drops its "loaded" line, so that `expected` lists
    // the show alone.
    Frames();
    journal.Take();
    if (c.format == AdFormat::Rewarded) ads->ShowRewardedAd("u");
    else ads->ShowInterstitial("u");
    // Three frames cover the whole course of a show, from display to close. The order of the
    // events is checked, not the frame on which they fall.
    Frames(3);
    EXPECT_EQ(journal.Take(), c.expected);
    EXPECT_FALSE(ads->IsAdOnScreen());
    // A shown or failed ad is used up: the next show needs a new load.
    EXPECT_FALSE(c.format == AdFormat::Rewarded ? ads->IsRewardedAdReady("u") : ads->IsInterstitialReady("u"));
}

// The lists fix the order: revenue comes before the impression, and a reward before the close. A
// failed display brings neither revenue nor a close, and a skipped rewarded ad differs from a
// completed one only by the missing reward.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AdShowTest,
    ::testing::Values(ShowCase{"InterstitialCompleted",
                               AdFormat::Interstitial,
                               ShowOutcome::Completed,
                               {"inter displayed", "inter revenue u", "impression INTER", "inter hidden"}},
                      ShowCase{"InterstitialFails",
                               AdFormat::Interstitial,
                               ShowOutcome::FailsToShow,
                               {"inter display failed: Display failed"}},
                      ShowCase{"RewardedCompletedRewardsBeforeTheClose",
                               AdFormat::Rewarded,
                               ShowOutcome::Completed,
                               {"rewarded displayed", "rewarded revenue u", "impression REWARDED", "rewarded reward",
                                "rewarded hidden"}},
                      ShowCase{"RewardedSkippedGivesNoReward",
                               AdFormat::Rewarded,
                               ShowOutcome::Skipped,
                               {"rewarded displayed", "rewarded revenue u", "impression REWARDED", "rewarded hidden"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdMediationTest, ShowingWithoutALoadedAdFailsToDisplay) {
    StartWith({});
    // Nothing was loaded, so the show is answered on the next frame by a failure event.
    ads->ShowRewardedAd("u");
    Frames();
    EXPECT_EQ(journal.Take(), std::vector<std::string>{"rewarded display failed: Ad not ready"});
}

TEST_F(AdMediationTest, RevenueWithoutInformationReachesNoImpressionListener) {
    AdScript script;
    // The interstitial still pays, but with a null pointer, and no "impression INTER" line may
    // follow. The "inter loaded" line is in the list because nothing is taken between load and
    // show.
    script.impressionInfoMissing = true;
    StartWith(script);
    ads->LoadInterstitial("u");
    Frames();
    ads->ShowInterstitial("u");
    Frames(3);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"inter loaded", "inter displayed", "inter revenue without info",
                                                        "inter hidden"}));
}

TEST_F(AdMediationTest, ABannerLoadsWhenCreatedAndEarnsWhenShown) {
    StartWith({});
    // Creating the banner starts its load without a separate call. Showing it later brings revenue
    // and an impression, but no "displayed" line.
    ads->CreateBanner("b", BannerPosition::BottomCenter);
    ads->SetBannerBackgroundColor("b", {0, 0, 0, 1});
    Frames();
    ads->ShowBanner("b");
    Frames();
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"banner loaded", "banner revenue b", "impression BANNER"}));
    EXPECT_TRUE(ads->IsBannerShowing("b"));
    EXPECT_EQ(ads->BannerBackgroundColor("b").a, 1.0f);
    // Hiding takes effect within the call, as no frame runs before the check.
    ads->HideBanner("b");
    EXPECT_FALSE(ads->IsBannerShowing("b"));
}

TEST_F(AdMediationTest, PendingAnswersDieWithTheNetwork) {
    StartWith({});
    ads->LoadInterstitial("u");
    // Destroys the network between the request and the frame that would have answered it.
    ads.reset();
    Frames(2);  // would touch the dead network if the answer were still due
    EXPECT_TRUE(journal.lines.empty());
}

TEST(AdScriptTest, ReadsItsSettingsAndNamesABadKey) {
    // In a list of loads, true stands for a success and a text for a failure with that text as its
    // error, so "No fill" ends up in `error`.
    const auto s = AdScript::FromJson(
        R"({"initSucceeds": false, "tablet": true, "interstitialLoads": [true, "No fill"],
            "rewardedShows": ["Skipped", "FailsToShow"], "revenue": 0.5})");
    EXPECT_FALSE(s.initSucceeds);
    EXPECT_TRUE(s.tablet);
    ASSERT_EQ(s.interstitialLoads.size(), 2u);
    EXPECT_TRUE(s.interstitialLoads[0].succeeds);
    EXPECT_EQ(s.interstitialLoads[1].error, "No fill");
    EXPECT_EQ(s.rewardedShows[1], ShowOutcome::FailsToShow);
    EXPECT_EQ(s.revenue, 0.5);

    // In turn: a text where a number belongs, an unknown outcome, a failed load without its error
    // text, a root that is not an object, and text that does not parse.
    for (const char* bad : {R"({"initFrames": "soon"})", R"({"rewardedShows": ["Watched"]})",
                            R"({"bannerLoads": [false]})", "[1]", "{"}) {
        EXPECT_THROW(AdScript::FromJson(bad), std::invalid_argument) << bad;
    }
    // EXPECT_THROW does not show the message, so the exception is caught by hand to check that it
    // quotes the key. The loop above has already required this input to throw.
    try {
        AdScript::FromJson(R"({"initFrames": "soon"})");
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("\"initFrames\""), std::string::npos);
    }
}

}  // namespace
