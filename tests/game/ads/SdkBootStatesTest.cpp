// The boot states that start the ads and analytics SDKs and read the remote
// configuration, over the simulated SDKs; and the "AdsConfig" parser.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "commands/records/AdCommands.h"
#include "commands/records/AnalyticsCommands.h"
#include "commands/records/GameFlowCommands.h"
#include "commands/records/UICommands.h"
#include "components/base/EntityTags.h"
#include "game/ads/AdPlacementComponents.h"
#include "game/ads/AdsRemoteDataParsingSystem.h"
#include "game/ads/AppLovinAdsGlobalSystem.h"
#include "game/analytics/GameAnalyticsAnalyticSystem.h"
#include "game/states/SdkBootStates.h"
#include "sdk/simulated/SimulatedSdks.h"
#include "support/GameTestKit.h"

namespace {

using namespace ZEMTFramework;
using namespace Commands;
using States = GameStateIdentifierMap;
using Strings = std::vector<std::string>;

// Hears "end", "progress <w>", "init ads" and analytics events by name.
struct BootJournal : Core::BaseSystem,
                     Core::IReactGlobalCommand<EndGameStateCommand>,
                     Core::IReactGlobalCommand<AddLoadingProgressCommand>,
                     Core::IReactGlobalCommand<InitAdSDKCommand>,
                     Core::IReactGlobalCommand<AnalyticsEventCommand> {
    Strings lines;
    void InitSystem() override {}
    void CommandGlobalReact(const EndGameStateCommand&) override { lines.push_back("end"); }
    void CommandGlobalReact(const AddLoadingProgressCommand& c) override {
        // std::to_string writes six decimals, so a weight of 1 becomes "1.000000" and is cut to
        // "1.0".
        lines.push_back("progress " + std::to_string(c.ProgressWeight).substr(0, 3));
    }
    void CommandGlobalReact(const InitAdSDKCommand&) override { lines.push_back("init ads"); }
    void CommandGlobalReact(const AnalyticsEventCommand& c) override { lines.push_back(c.EventName); }
    // Counts entries equal to the whole text; a part of an entry does not match.
    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
};

class SdkBootStatesTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto* e = WorldAt(0)->GetEntityFromPool("Journal");
        journal = std::make_shared<BootJournal>();
        e->AddZemtSystem(journal);
        // The journal subscribes before the tests build their own entities, because some events
        // are sent as early as an entity's Init.
        Core::GlobalCommandListener<EndGameStateCommand>::AddListener(0, journal.get());
        Core::GlobalCommandListener<AddLoadingProgressCommand>::AddListener(0, journal.get());
        Core::GlobalCommandListener<InitAdSDKCommand>::AddListener(0, journal.get());
        Core::GlobalCommandListener<AnalyticsEventCommand>::AddListener(0, journal.get());
        e->Init();
    }
    // An entity of world 0 with the given systems (and a ready flag).
    Core::Entity* Make(const char* name, std::vector<std::shared_ptr<Core::ISystem>> systems) {
        auto* e = WorldAt(0)->GetEntityFromPool(name);
        // Added to every entity made here, before Init, so a system finds the flag from the start.
        // AnalyticsStateTest reads it back to see whether the first SDK became ready.
        e->AddComponent<Components::FirebaseReadyTagComponent>();
        for (auto& s : systems) e->AddZemtSystem(s);
        // Init comes after all systems are added, and it may already send commands: the analytics
        // state reports its "Enter:" event at this point.
        e->Init();
        return e;
    }
    void Enter(int state) { Core::EntityManager::Command(TransitionGameStateCommand{.From = 0, .To = state}, 0); }
    // Game seconds until the first end, or -1 within `limit` seconds.
    float SecondsToEnd(float limit = 12.f) {
        // The journal is checked before each frame, so an end sent during Enter gives 0 and one
        // sent in the fourth frame gives 1.0. Steps of 0.25 are exact in binary, so the sum does
        // not drift.
        for (float t = 0; t < limit; t += 0.25f) {
            if (journal->Count("end") > 0) return t;
            Frame(0.25f);
        }
        // The loop does not look again after its last frame, so an end sent in that frame is
        // caught here and reported as the limit.
        return journal->Count("end") > 0 ? limit : -1.f;
    }

    sdk::SimulatedSdks sdks;
    std::shared_ptr<BootJournal> journal;
};

// The parameter tells whether the simulated ads SDK starts successfully.
class AdsStateTest : public SdkBootStatesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AdsStateTest, EndsWhenTheSdkIsReadyOrGoesOnAfterTheTimeLimit) {
    const bool starts = GetParam();
    // Scripted before the state is entered, since entering it is what leads to the start command.
    sdks.ads.script().initSucceeds = starts;
    auto* ads = WorldAt(0)->GetEntityFromPool("Ads");
    ads->AddComponent<Components::AppLovinInfoComponent>()->UseInterstitial = true;
    ads->AddZemtSystem(std::make_shared<Systems::AppLovinAdsGlobalSystem>());
    ads->Init();
    Make("Logic", {std::make_shared<Systems::InitAdsSDKStateSystem>()});
    Enter(States::InitAdsSDKState);
    const float seconds = SecondsToEnd();
    // Both cases expect the same three entries: a failed start still adds its progress and ends
    // the state, so the boot goes on without ads.
    EXPECT_EQ(journal->lines, (Strings{"init ads", "progress 1.0", "end"}));
    if (starts) {
        EXPECT_TRUE(ads->HasComponent<Components::AdsSDKReadyTagComponent>());
        // The journal check above requires an end, so a small number here means a quick end and
        // not the -1 for none.
        EXPECT_LT(seconds, 1.f);
    } else {
        // The time limit has to fit within the 12 s that SecondsToEnd waits by default; a longer
        // one would give -1 and fail here.
        EXPECT_GE(seconds, Systems::SdkBootTimeLimit);
        EXPECT_TRUE(Logged("Ads SDK not ready in time."));
    }
}

// Bool() runs the test with false and true, and the lambda names the runs "FailsToStart" and
// "Starts".
INSTANTIATE_TEST_SUITE_P(Cases, AdsStateTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Starts" : "FailsToStart"); });

// One way the analytics start can go: two scripted outcomes, followed by the flag and the log text
// expected from them.
struct AnalyticsCase {
    const char* name;
    const char* onlineFailure;
    sdk::analytics::DependencyStatus status;
    // The value IsReady should have at the end. It also selects the timing check: under 1 s when
    // ready, at least the time limit when not.
    bool ready;
    const char* logged;
};

class AnalyticsStateTest : public SdkBootStatesTest, public ::testing::WithParamInterface<AnalyticsCase> {};

TEST_P(AnalyticsStateTest, StartsBothSdksAndEndsOnceTheFirstIsReadyOrAfterTheLimit) {
    const AnalyticsCase& c = GetParam();
    // Both outcomes are set before the entity is built and the state entered, so the start already
    // meets them.
    sdks.onlineServices.scriptedFailure = c.onlineFailure;
    sdks.parameterEvents.scriptedStatus = c.status;
    auto* logic = Make("Logic", {std::make_shared<Systems::InitAnalyticsSDKStateSystem>()});
    // Nothing has entered the state yet, so this event comes from the system's initialisation and
    // not from the transition.
    EXPECT_EQ(journal->lines, (Strings{"Enter:InitAnalyticsSDKStateSystem"})) << "sent when the entity is initialised";
    Enter(States::InitAnalyticsSDKState);
    const float seconds = SecondsToEnd();
    EXPECT_TRUE(sdks.designEvents.IsInitialized()) << "the second SDK starts whatever the first does";
    EXPECT_EQ(logic->GetComponent<Components::FirebaseReadyTagComponent>()->IsReady, c.ready);
    EXPECT_TRUE(Logged(c.logged));
    if (c.ready) {
        EXPECT_LT(seconds, 1.f);
    } else {
        EXPECT_GE(seconds, Systems::SdkBootTimeLimit);
    }
    // The order is the same in every case, with or without a ready SDK: progress first, then the
    // exit event, then the end that lets the game move on.
    EXPECT_EQ(journal->lines, (Strings{"Enter:InitAnalyticsSDKStateSystem", "progress 1.0",
                                       "Exit:InitAnalyticsSDKStateSystem", "end"}));
}

// Failing online services are only logged, and the first SDK still becomes ready. Missing
// dependencies do keep it from becoming ready, and the state then waits for its time limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticsStateTest,
    ::testing::Values(AnalyticsCase{"AllStart", "", sdk::analytics::DependencyStatus::Available, true,
                                    "Firebase is ready to use!"},
                      AnalyticsCase{"OnlineServicesThrow", "services down", sdk::analytics::DependencyStatus::Available,
                                    true, "services down"},
                      AnalyticsCase{"DependenciesMissing", "", sdk::analytics::DependencyStatus::UnavailableMissing,
                                    false, "Firebase not ready in time."}),
    [](const auto& info) { return std::string(info.param.name); });

struct ParseCase {
    const char* name;
    const char* text;
    const char* error;  // empty: parses
    // Compared only when the text parses, so the 0 in the failing rows has no meaning.
    int cooldown;
};

class AdsConfigParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(AdsConfigParseTest, ChecksInOrder) {
    const ParseCase& c = GetParam();
    std::string error;
    const auto config = Systems::AdsRemoteDataParsingSystem::Parse(c.text, error);
    if (*c.error) {
        EXPECT_FALSE(config);
        // Only the beginning is compared, because the message for invalid JSON goes on with
        // details after the colon.
        EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error);
    } else {
        // Stops the test when there is no result, since the next line dereferences it.
        ASSERT_TRUE(config) << error;
        EXPECT_EQ(config->Cooldown, c.cooldown);
    }
}

// Unknown fields are ignored, and a fraction is cut, not rounded: 12.9 gives 12. NaN and -Infinity
// as numbers are reported as a wrong cooldown, not as broken JSON, while "NaN" inside a string is
// accepted. 1e20 is a valid number but far too large for an int, so it is refused as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdsConfigParseTest,
    ::testing::Values(ParseCase{"Valid", R"({"NoAds":true,"Cooldown":30,"Other":1})", "", 30},
                      ParseCase{"Fraction", R"({"NoAds":false,"Cooldown":12.9})", "", 12},
                      ParseCase{"NotJson", R"({"NoAds":)", "AdsConfig is not valid JSON: ", 0},
                      ParseCase{"NoCooldown", R"({"NoAds":true})", "Missing required fields (NoAds, Cooldown)", 0},
                      ParseCase{"NoAdsString", R"({"NoAds":"true","Cooldown":3})", "NoAds must be boolean", 0},
                      ParseCase{"CooldownString", R"({"NoAds":true,"Cooldown":"30"})", "Cooldown must be numeric", 0},
                      ParseCase{"CooldownNaN", R"({"NoAds":true,"Cooldown":NaN})", "Cooldown must be numeric", 0},
                      ParseCase{"CooldownInfinity", R"({"NoAds":true,"Cooldown":-Infinity})",
                                "Cooldown must be numeric", 0},
                      ParseCase{"CooldownHuge", R"({"NoAds":true,"Cooldown":1e20})", "Cooldown must be numeric", 0},
                      ParseCase{"NaNInAString", R"({"NoAds":true,"Cooldown":5,"Note":"NaN"})", "", 5}),
    [](const auto& info) { return std::string(info.param.name); });

class RemoteConfigStateTest : public SdkBootStatesTest {
protected:
    // Builds the entities a configuration acts on: a player that may get the no-ads tag and a
    // manager that holds the cooldown. They exist before the state is entered, so an immediate
    // answer has somewhere to go.
    void MakeGame(bool enable) {
        player = WorldAt(0)->GetEntityFromPool("Player");
        player->AddComponent<Components::PlayerTagComponent>();
        player->Init();
        manager = WorldAt(0)->GetEntityFromPool("AdsManager");
        manager->AddComponent<Components::AdsManagerTagComponent>();
        // Left at its initial value, which the tests expect to read back as 0.7 when no usable
        // cooldown arrives.
        manager->AddComponent<Components::CooldownComponent>();
        manager->Init();
        // The loading state asks for the configuration through world requests, and this system
        // answers them.
        Make("Analytics", {std::make_shared<Systems::GameAnalyticsAnalyticSystem>()});
        auto* logic = WorldAt(0)->GetEntityFromPool("Logic");
        // Set before Init. When it is false, the state skips the configuration altogether.
        logic->AddComponent<Components::LoadingRemoteConfigInfoComponent>()->enable = enable;
        logic->AddZemtSystem(std::make_shared<Systems::LoadRemoteConfigStateSystem>());
        logic->AddZemtSystem(std::make_shared<Systems::AdsRemoteDataParsingSystem>());
        logic->Init();
        // The analytics boot state does not run in these tests, so the SDK that serves the
        // configuration is started directly.
        sdks.designEvents.Initialize();
    }
    float Cooldown() const { return manager->GetComponent<Components::CooldownComponent>()->Value(); }
    bool NoAds() const { return player->HasComponent<Components::NoAdsGlobalTagComponent>(); }
    Core::Entity* player = nullptr;
    Core::Entity* manager = nullptr;
};

TEST_F(RemoteConfigStateTest, AReadyConfigurationTagsThePlayerAndSetsTheCooldown) {
    sdks.designEvents.ServeRemoteConfig({{"AdsConfig", R"({"NoAds":true,"Cooldown":30})"}}, 0.0);
    MakeGame(true);
    Enter(States::LoadRemoteConfigState);
    EXPECT_LT(SecondsToEnd(), 1.f);
    // Success is reported before the progress is added, and the end comes last. By then the tag
    // and the cooldown have been applied, as the checks below show.
    EXPECT_EQ(journal->lines, (Strings{"RemoteConfig:success", "progress 1.0", "Exit:LoadRemoteConfigState", "end"}));
    EXPECT_TRUE(NoAds());
    EXPECT_FLOAT_EQ(Cooldown(), 30.f);
    EXPECT_TRUE(Logged("Ads cooldown set to 30 seconds"));
}

TEST_F(RemoteConfigStateTest, NoConfigurationInTimeFailsAndMovesOnWithTheDefaults) {
    // With this negative delay the configuration does not become ready, although its content is
    // valid.
    sdks.designEvents.ServeRemoteConfig({{"AdsConfig", R"({"NoAds":true,"Cooldown":30})"}}, -1.0);
    MakeGame(true);
    Enter(States::LoadRemoteConfigState);
    // The state waits at least 10 s before it gives up. An end within the 12 s of SecondsToEnd is
    // needed too, as -1 would fail this check.
    EXPECT_GE(SecondsToEnd(), 10.f);
    EXPECT_TRUE(Logged("Remote Config not ready in time."));
    EXPECT_EQ(journal->Count("RemoteConfig:fail"), 1);
    EXPECT_EQ(journal->Count("progress 1.0"), 1);
    // The configuration served above asks for no ads and 30 s, so both checks show that nothing of
    // it was applied.
    EXPECT_FALSE(NoAds());
    EXPECT_FLOAT_EQ(Cooldown(), 0.7f);
}

TEST_F(RemoteConfigStateTest, DisabledItOnlyAddsProgressAndEnds) {
    MakeGame(false);
    Enter(States::LoadRemoteConfigState);
    // Read without running a frame, so the state finishes within the transition itself. No
    // "RemoteConfig:" event is expected, neither success nor fail.
    EXPECT_EQ(journal->lines, (Strings{"progress 1.0", "Exit:LoadRemoteConfigState", "end"}));
}

// A wrong configuration is told with its key, a negative cooldown too, and the default is kept.
TEST_F(RemoteConfigStateTest, AWrongOrNegativeCooldownIsToldWithItsKeyAndKeepsTheDefault) {
    sdks.designEvents.ServeRemoteConfig({{"AdsConfig", R"({"NoAds":true,"Cooldown":"30"})"}}, 0.0);
    MakeGame(true);
    Enter(States::LoadRemoteConfigState);
    // A configuration that cannot be used does not hold up the boot: the state still ends quickly,
    // without waiting for the time limit.
    EXPECT_LT(SecondsToEnd(), 1.f);
    EXPECT_TRUE(Logged(R"(remote config "AdsConfig": Cooldown must be numeric)"));
    EXPECT_FLOAT_EQ(Cooldown(), 0.7f);
    // Calls Apply directly, so the negative number meets its check there without passing through
    // the parser.
    Systems::AdsRemoteDataParsingSystem::Apply({.NoAds = false, .Cooldown = -5});
    EXPECT_TRUE(Logged(R"(remote config "AdsConfig": Cooldown -5 is negative, using default value)"));
    EXPECT_FLOAT_EQ(Cooldown(), 0.7f);
}

TEST_F(RemoteConfigStateTest, AZeroCooldownStillSwitchesAdsOffAndKeepsTheDefault) {
    MakeGame(true);
    // The two values are applied independently: a cooldown of 0 is turned down and 0.7 stays, but
    // the player still gets the no-ads tag.
    Systems::AdsRemoteDataParsingSystem::Apply({.NoAds = true, .Cooldown = 0});
    EXPECT_TRUE(NoAds());
    EXPECT_FLOAT_EQ(Cooldown(), 0.7f);
    EXPECT_TRUE(Logged("Cooldown is not set or is zero, using default value"));
}

}  // namespace
