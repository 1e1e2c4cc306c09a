/*
 * Runs the simulated SDKs under an engine and checks that what was scripted comes back through
 * their public calls. The asynchronous tests set the scripted fields, make the call, run frames,
 * and only then read the task or the state. The settings tests pass JSON text to Configure, which
 * either fills those same scripted fields or throws std::invalid_argument. The display density is
 * static, so unlike the fields it outlives a SimulatedSdks object.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/driver/Engine.h"
#include "sdk/display/DisplayMetrics.h"
#include "sdk/simulated/SimulatedSdks.h"
#include "support/EngineTestKit.h"

namespace {

// Steps the engine n frames of 1/60 s. Pending SDK tasks need this to finish: the tests below
// expect them to be complete after two frames.
void ServiceFrames(engine::Engine& e, int n = 1) { e.RunFrames(n, 1.0f / 60); }

TEST(ReviewManagerTest, AFlowIsRequestedThenLaunchedWithTheScriptedCodes) {
    engine::Engine e;
    sdk::review::ReviewManager review;
    auto request = review.RequestReviewFlow();
    ServiceFrames(e, 2);
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_EQ(request.Result().error, sdk::review::ReviewErrorCode::NoError);
    ASSERT_TRUE(request.Result().info.has_value());
    review.launchOutcome = sdk::review::ReviewErrorCode::ErrorLaunchingFlow;
    // The has_value ASSERT guards this dereference, because reading an empty optional is undefined
    // behaviour.
    auto launch = review.LaunchReviewFlow(*request.Result().info);
    ServiceFrames(e, 2);
    EXPECT_EQ(launch.Result(), sdk::review::ReviewErrorCode::ErrorLaunchingFlow);

    review.requestOutcome = sdk::review::ReviewErrorCode::NetworkError;
    auto failed = review.RequestReviewFlow();
    ServiceFrames(e, 2);
    EXPECT_FALSE(failed.Result().info.has_value());
    // The failed request counts too: one success and one failure make 2, while the launch adds
    // nothing.
    EXPECT_EQ(review.requestsMade(), 2);
    EXPECT_EQ(sdk::review::ReviewErrorCodeFromString("NetworkError"), sdk::review::ReviewErrorCode::NetworkError);
    EXPECT_FALSE(sdk::review::ReviewErrorCodeFromString("Nope").has_value());
}

TEST(OnlineServicesTest, StartsOrFailsAsScripted) {
    engine::Engine e;
    sdk::online::OnlineServices services;
    auto ok = services.InitializeAsync(sdk::online::InitializationOptions().SetEnvironmentName("development"));
    EXPECT_EQ(services.state(), sdk::online::ServicesState::Initializing);
    ServiceFrames(e, 2);
    EXPECT_TRUE(ok.IsCompleted());
    EXPECT_FALSE(ok.IsFaulted());
    EXPECT_EQ(services.environmentName(), "development");

    sdk::online::OnlineServices offline;
    offline.scriptedFailure = "No network";
    auto failed = offline.InitializeAsync({});
    ServiceFrames(e, 2);
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_EQ(offline.state(), sdk::online::ServicesState::Failed);
}

TEST(SimulatedSdksTest, TheSettingsFileSetsEverySdk) {
    engine::Engine e;
    // Two roots, because the remote config path is resolved against the first and the event log
    // path against the second.
    enginetest::ScratchFolder content("sdk-content"), persistent("sdk-persistent");
    content.Write("Sdk/RemoteConfig.json", R"({"Cooldown": 45})");
    sdk::SimulatedSdks sdks;
    sdks.Configure(R"({"ads": {"tablet": true},
                      "analytics": {"dependencyStatus": "UnavailableUpdating", "eventLog": "analytics/events.jsonl"},
                      "remoteConfig": {"file": "Sdk/RemoteConfig.json", "readyAfterSeconds": 0},
                      "review": {"launch": "InternalError"},
                      "onlineServices": {"failure": "offline"},
                      "display": {"density": 3}})",
                   content.str(), persistent.str());
    EXPECT_TRUE(sdks.ads.IsTablet());
    EXPECT_EQ(sdks.parameterEvents.scriptedStatus, sdk::analytics::DependencyStatus::UnavailableUpdating);
    EXPECT_EQ(sdks.review.launchOutcome, sdk::review::ReviewErrorCode::InternalError);
    EXPECT_EQ(sdks.onlineServices.scriptedFailure, "offline");
    EXPECT_EQ(sdk::DisplayMetrics::Density(), 3.0f);
    sdks.designEvents.Initialize();
    ServiceFrames(e, 2);
    EXPECT_EQ(sdks.designEvents.GetRemoteConfigsValueAsString("Cooldown"), "45");
    sdks.parameterEvents.LogEvent("FirstMove");
    // The file is read while sdks is still alive and with no frame in between, so LogEvent must
    // have written the line by the time it returns.
    EXPECT_NE(persistent.Read("analytics/events.jsonl").find("FirstMove"), std::string::npos);
    // Density is static, so the 3 set by Configure would otherwise still be in force for later
    // tests in the same process.
    sdk::DisplayMetrics::SetDensity(2.0f);
}

TEST(SimulatedSdksTest, BadSettingsNameTheirKeyAndChangeNothing) {
    // Each row pairs a bad document with text its error message must contain. The numeric rows sit
    // at the edges: 2147483648 is one more than a 32-bit int can hold, and 1e300 is finite as a
    // double but far above the float maximum of about 3.4e38.
    const struct {
        const char* json;
        const char* names;
    } cases[] = {
        {R"({"analytics": {"dependencyStatus": "Fine"}})", "\"dependencyStatus\""},
        {R"({"analytics": {"eventLog": "../../etc/x"}})", "\"eventLog\""},
        {R"({"remoteConfig": {"file": "/etc/passwd"}})", "\"file\""},
        {R"({"review": {"request": 3}})", "\"request\""},
        {R"({"ads": {"initFrames": "later"}})", "\"initFrames\""},
        {R"({"ads": []})", "\"ads\""},
        // Numbers are checked, never wrapped or taken when out of range.
        {R"({"ads": {"loadFrames": 2147483648}})", "\"loadFrames\" must be a whole number from 0 to"},
        {R"({"ads": {"initFrames": -5}})", "\"initFrames\" must be a whole number from 0 to"},
        {R"({"ads": {"showFrames": 1.5}})", "\"showFrames\" must be a whole number"},
        {R"({"analytics": {"checkFrames": -1}})", "\"checkFrames\" must be a whole number"},
        {R"({"remoteConfig": {"readyAfterSeconds": -2}})", "\"readyAfterSeconds\""},
        {R"({"display": {"density": 0}})", "\"density\""},
        {R"({"display": {"density": 1e300}})", "\"density\" must be a finite number"},
    };
    for (const auto& c : cases) {
        sdk::SimulatedSdks sdks;
        try {
            sdks.Configure(c.json, "data", "save");
            // Reached only when Configure returns normally; an exception of another type escapes
            // the catch and fails the test as well.
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
        EXPECT_FALSE(sdks.ads.IsTablet());
        EXPECT_TRUE(sdks.analyticsLog.file().empty());
        EXPECT_EQ(sdks.review.requestOutcome, sdk::review::ReviewErrorCode::NoError);
    }
}

}  // namespace

namespace {

TEST(SimulatedSdksTest, TheBundledSettingsAreValid) {
    engine::Engine e;
    enginetest::ScratchFolder persistent("sdk-bundled");
    sdk::SimulatedSdks sdks;
    std::ifstream in(std::string(ZEMT_SOURCE_DIR) + "/data/Sdk/SimulatedSdks.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A stream that failed to open yields an empty string, so a missing file stops the test here
    // and not as a parse error in Configure.
    ASSERT_FALSE(text.empty());
    sdks.Configure(text, std::string(ZEMT_SOURCE_DIR) + "/data", persistent.str());
    sdks.designEvents.Initialize();
    // Sixty frames of 1/60 s make about one simulated second, so any ready delay in the bundled
    // settings has to fit within it.
    e.RunFrames(60, 1.0f / 60);
    EXPECT_EQ(sdks.designEvents.GetRemoteConfigsValueAsString("AdsConfig"), R"({"Cooldown":30,"NoAds":false})");
}

}  // namespace
