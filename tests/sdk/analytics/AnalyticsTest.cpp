/*
 * Checks two analytics sinks that write to a shared recorder, and the recorder's own limits in
 * memory and on disk. Events go from a sink into the recorder, which keeps them for the tests to
 * query and, after a successful AppendTo, also writes them as JSON lines. Delayed results, such as
 * the dependency check, the remote configuration and ad impressions, need a live engine and arrive
 * only as frames run. The file tests use a scratch folder and capture the error log, since
 * refusing a path must be reported without stopping the records in memory.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/driver/Engine.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/analytics/DesignEventAnalytics.h"
#include "sdk/analytics/ParameterEventAnalytics.h"
#include "support/EngineTestKit.h"

using namespace sdk::analytics;

namespace {

// Advances by fixed steps of a sixtieth of a second, so delays are measured in frames: six frames
// make 0.1 seconds.
void Frames(engine::Engine& e, int n = 1) { e.RunFrames(n, 1.0f / 60); }

TEST(AnalyticsRecorderTest, AppendsOneJsonLinePerRecordInParameterOrder) {
    enginetest::ScratchFolder dir("analytics");
    AnalyticsRecorder recorder;
    ASSERT_TRUE(recorder.AppendTo((dir.path() / "events.jsonl").string()));
    ParameterEventAnalytics first(recorder);
    first.LogEvent("ad_impression", {{"ad_platform", std::string("applovin_max_sdk")}, {"value", 0.0}});
    first.LogEvent("FirstMove");
    // The recorder is still alive here, so the lines must have reached the file by the time
    // LogEvent returned, not when the recorder closes.
    std::ifstream in((dir.path() / "events.jsonl").string());
    std::string line1, line2;
    std::getline(in, line1);
    std::getline(in, line2);
    EXPECT_EQ(
        line1,
        R"({"sink":"ParameterEvents","kind":"event","name":"ad_impression","parameters":{"ad_platform":"applovin_max_sdk","value":0.0}})");
    // An event without parameters still carries an empty object, so the lines keep one shape.
    EXPECT_EQ(line2, R"({"sink":"ParameterEvents","kind":"event","name":"FirstMove","parameters":{}})");
    EXPECT_EQ(recorder.Count(ParameterEventAnalytics::SinkName, "FirstMove"), 1u);
    // A missing parent folder is not created; the call fails instead.
    EXPECT_FALSE(recorder.AppendTo((dir.path() / "missing/folder/events.jsonl").string()));
}

TEST(AnalyticsRecorderTest, AFifoAsTheEventLogIsRefusedWithoutBlocking) {
    enginetest::ScratchFolder dir("analytics");
    const std::string path = (dir.path() / "analytics.jsonl").string();
    // Opening a FIFO for writing normally waits until somebody reads from it, so a recorder that
    // simply opened the path would hang the test here.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    enginetest::LogCapture log;
    AnalyticsRecorder recorder;
    EXPECT_FALSE(recorder.AppendTo(path));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("is not a file"), std::string::npos) << log.errors[0];
    // The refused file costs only the log on disk; the record is still kept in memory.
    recorder.Record({"sink", "event", "e", {}});
    EXPECT_EQ(recorder.records().size(), 1u);
}

// A link at the log's path, made before the log is opened or swapped in
// later, is refused once and its target (a save beside it, a file yet to be
// made) is left alone; a link at the rotated name is replaced, not followed.
TEST(AnalyticsRecorderTest, TheEventLogNeverFollowsASymbolicLink) {
    namespace fs = std::filesystem;
    enginetest::ScratchFolder dir("analytics");
    // `save` exists and "made.json" does not. Following a link to the first would add to it, and
    // following one to the second would create it, so the two targets show different kinds of
    // damage.
    const fs::path log = dir.path() / "analytics.jsonl", save = dir.path() / "vrkqnd.json";
    std::ofstream(save) << "{}";
    auto text = [](const fs::path& p) {
        std::ifstream in(p);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    };
    for (const fs::path& target : {save, dir.path() / "made.json"}) {
        SCOPED_TRACE(target.string());
        fs::create_symlink(target, log);
        enginetest::LogCapture captured;
        AnalyticsRecorder recorder;
        EXPECT_FALSE(recorder.AppendTo(log.string()));
        ASSERT_EQ(captured.errors.size(), 1u);
        EXPECT_NE(captured.errors[0].find(log.string() + " is a symbolic link, not a file"), std::string::npos)
            << captured.errors[0];
        // Recording after the refusal must not write through the link either; the checks after the
        // loop would show it.
        recorder.Record({"sink", "event", "e", {}});
        // Removes the link itself and not its target, which frees the name for the next round.
        fs::remove(log);
    }
    EXPECT_EQ(text(save), "{}");
    EXPECT_FALSE(fs::exists(dir.path() / "made.json"));

    // From here the log is opened as a regular file and replaced by a link while in use, so a
    // check made only in AppendTo would not be enough.
    enginetest::LogCapture captured;
    AnalyticsRecorder recorder;
    ASSERT_TRUE(recorder.AppendTo(log.string()));
    recorder.Record({"sink", "event", "before", {}});
    fs::remove(log);
    fs::create_symlink(save, log);
    // Three records meet the link, yet one error is expected: the refusal is reported once, not
    // per record.
    for (int i = 0; i < 3; ++i) recorder.Record({"sink", "event", "after", {}});
    EXPECT_EQ(text(save), "{}");
    ASSERT_EQ(captured.errors.size(), 1u);
    EXPECT_NE(captured.errors[0].find("is a symbolic link"), std::string::npos) << captured.errors[0];

    fs::remove(log);
    // The limit plus a newline is one byte too many already, so the next record has to rotate the
    // file first. The same recorder is used, which also shows that it writes again once the path
    // is a regular file.
    std::ofstream(log) << std::string(AnalyticsRecorder::kMaxFileBytes, 'x') << '\n';
    // The rotated name is taken by a link to the save. The rotation has to replace the link;
    // writing through it would overwrite the save.
    fs::create_symlink(save, log.string() + ".1");
    recorder.Record({"sink", "event", "rotated", {}});
    EXPECT_EQ(text(save), "{}");
    EXPECT_FALSE(fs::is_symlink(log.string() + ".1"));
    // The old log moved over whole: the filler and its newline.
    EXPECT_EQ(fs::file_size(log.string() + ".1"), AnalyticsRecorder::kMaxFileBytes + 1);
    EXPECT_NE(text(log).find("\"rotated\""), std::string::npos);
}

// A long run keeps the latest records and the exact counts; the event log is
// rotated before it outgrows its limit, the lines before it kept as "<file>.1".
TEST(AnalyticsRecorderTest, MemoryAndTheEventLogStayBounded) {
    enginetest::ScratchFolder dir("analytics");
    const std::string path = (dir.path() / "analytics.jsonl").string();
    // The filler and its newline make the limit minus 9 bytes. A record's line is longer than the
    // 9 bytes left, so the very first one forces a rotation.
    std::ofstream(path) << std::string(AnalyticsRecorder::kMaxFileBytes - 10, 'x') << '\n';  // earlier runs
    AnalyticsRecorder recorder;
    ASSERT_TRUE(recorder.AppendTo(path));
    // A hundred more than memory holds, so the oldest hundred are dropped from the records while
    // the counts must still include them.
    const std::size_t total = AnalyticsRecorder::kMaxRecordsKept + 100;
    for (std::size_t i = 0; i < total; ++i) recorder.Record({"sink", "event", i % 2 ? "odd" : "even", {}});
    EXPECT_EQ(recorder.records().size(), AnalyticsRecorder::kMaxRecordsKept);
    EXPECT_EQ(recorder.Count("sink", "odd") + recorder.Count("sink", "even"), total);
    // The last index is total - 1, which is odd as long as kMaxRecordsKept is even.
    EXPECT_EQ(recorder.records().back().name, "odd");
    EXPECT_LE(std::filesystem::file_size(path), AnalyticsRecorder::kMaxFileBytes);
    // The rotated file has exactly its earlier size, so the record that did not fit went into the
    // new file and not onto the end of the old one.
    EXPECT_EQ(std::filesystem::file_size(path + ".1"), AnalyticsRecorder::kMaxFileBytes - 9);
    std::ifstream in(path);
    std::size_t lines = 0;
    for (std::string line; std::getline(in, line);) lines += line.rfind("{\"sink\":\"sink\"", 0) == 0 ? 1 : 0;
    // All the records are in the current file, so there was just one rotation. This holds only
    // while `total` lines fit within kMaxFileBytes; a change to either constant must keep that.
    EXPECT_EQ(lines, total);
}

TEST(ParameterEventAnalyticsTest, TheDependencyCheckGivesTheAppOnlyWhenAvailable) {
    for (const auto status : {DependencyStatus::Available, DependencyStatus::UnavailableMissing}) {
        engine::Engine e;
        AnalyticsRecorder recorder;
        ParameterEventAnalytics first(recorder);
        first.scriptedStatus = status;
        auto check = first.CheckAndFixDependenciesAsync();
        // The result may not be there inside the call, even though the status is scripted; it
        // takes frames to arrive.
        EXPECT_FALSE(check.IsCompleted());
        Frames(e, 2);
        ASSERT_TRUE(check.IsCompleted());
        EXPECT_EQ(check.Result(), status);
        EXPECT_EQ(first.DefaultInstance() != nullptr, status == DependencyStatus::Available) << ToString(status);
    }
}

TEST(ParameterEventAnalyticsTest, EventsAreDroppedWhileCollectionIsOff) {
    AnalyticsRecorder recorder;
    ParameterEventAnalytics first(recorder);
    first.SetAnalyticsCollectionEnabled(false);
    // Dropped for good, not held back: turning collection on again brings only the later event.
    first.LogEvent("lost");
    first.SetAnalyticsCollectionEnabled(true);
    first.LogEvent("kept");
    ASSERT_EQ(recorder.records().size(), 1u);
    EXPECT_EQ(recorder.records()[0].name, "kept");
}

TEST(DesignEventAnalyticsTest, KeepsEventsBeforeInitialiseAndRecordsThemFirstInOrder) {
    AnalyticsRecorder recorder;
    DesignEventAnalytics second(recorder);
    // Unlike events logged while collection is off, events sent before Initialize are held and
    // recorded once it runs, ahead of later ones.
    second.NewDesignEvent("early");
    second.NewErrorEvent(ErrorSeverity::Warning, "early error");
    EXPECT_TRUE(recorder.records().empty()) << "nothing is recorded before Initialize";
    second.Initialize();
    // The held events must not be replayed, so four records remain: two early and two late.
    second.Initialize();
    second.NewDesignEvent("Level:Complete", 1.5f);
    second.NewAdEvent(AdAction::Show, AdType::RewardedVideo, "Applovin", "booster");
    ASSERT_EQ(recorder.records().size(), 4u) << "a second Initialize records nothing twice";
    EXPECT_EQ(recorder.records()[0].name, "early");
    EXPECT_EQ(recorder.records()[1].kind, "error");
    // Numbers are read back as double. 1.5 has an exact float form, so the equality survives the
    // widening.
    EXPECT_EQ(std::get<double>(*recorder.records()[2].Find("value")), 1.5);
    // The ad type is recorded as a number, not as its name.
    EXPECT_EQ(std::get<double>(*recorder.records()[3].Find("type")), 2.0);
    EXPECT_EQ(std::get<std::string>(*recorder.records()[3].Find("placement")), "booster");
}

TEST(DesignEventAnalyticsTest, TheRemoteConfigurationIsReadyAfterItsDelayOrNever) {
    engine::Engine e;
    AnalyticsRecorder recorder;
    DesignEventAnalytics second(recorder);
    int updates = 0;
    second.remoteConfigsUpdated.Add([&] { ++updates; });
    second.ServeRemoteConfig({{"Cooldown", "30"}}, 0.1);
    // Ten frames are about 0.17 seconds, longer than the 0.1 second delay, so a countdown that
    // began at ServeRemoteConfig would have ended by now.
    Frames(e, 10);
    EXPECT_FALSE(second.IsRemoteConfigsReady()) << "the countdown starts at Initialize";
    second.Initialize();
    // Two frames are about 0.03 seconds, still short of the delay, so a lookup gives the caller's
    // default. The ten frames that follow bring it to 0.2 seconds.
    Frames(e, 2);
    EXPECT_FALSE(second.IsRemoteConfigsReady());
    EXPECT_EQ(second.GetRemoteConfigsValueAsString("Cooldown", "none"), "none");
    Frames(e, 10);
    EXPECT_TRUE(second.IsRemoteConfigsReady());
    EXPECT_EQ(second.GetRemoteConfigsValueAsString("Cooldown"), "30");
    EXPECT_EQ(updates, 1);

    // A negative delay means the configuration never becomes ready. Serving it also withdraws the
    // ready state reached above.
    second.ServeRemoteConfig({{"NoAds", "true"}}, -1);
    Frames(e, 100);
    EXPECT_FALSE(second.IsRemoteConfigsReady());
}

TEST(DesignEventAnalyticsTest, AConfigurationFileServesItsValuesAsText) {
    engine::Engine e;
    enginetest::ScratchFolder dir("remote");
    std::ofstream((dir.path() / "config.json").string()) << R"({"NoAds": true, "Cooldown": 30, "Name": "x"})";
    std::ofstream((dir.path() / "bad.json").string()) << "[1, 2";
    AnalyticsRecorder recorder;
    DesignEventAnalytics second(recorder);
    second.Initialize();
    // A file that does not parse and one that does not exist are both refused by the return value,
    // and neither stops the good file after them from being served.
    EXPECT_FALSE(second.ServeRemoteConfigFile((dir.path() / "bad.json").string(), 0));
    EXPECT_FALSE(second.ServeRemoteConfigFile((dir.path() / "absent.json").string(), 0));
    ASSERT_TRUE(second.ServeRemoteConfigFile((dir.path() / "config.json").string(), 0));
    Frames(e, 2);
    // The boolean and the number come back as text, true as "true" and 30 as "30", and a string
    // comes back without its quotes.
    EXPECT_EQ(second.GetRemoteConfigsValueAsString("NoAds"), "true");
    EXPECT_EQ(second.GetRemoteConfigsValueAsString("Cooldown"), "30");
    EXPECT_EQ(second.GetRemoteConfigsValueAsString("Name"), "x");
}

// The game's two start-up paths both subscribe; each impression is still
// recorded once.
TEST(DesignEventAnalyticsTest, ASecondSubscriptionToTheSameNetworkRecordsNothingTwice) {
    engine::Engine e;
    AnalyticsRecorder recorder;
    sdk::ads::AdMediation ads;
    DesignEventAnalytics second(recorder);
    second.Initialize();
    second.SubscribeToImpressionData(ads);
    second.SubscribeToImpressionData(ads);
    ads.Initialize();
    Frames(e);
    ads.CreateBanner("b", sdk::ads::BannerPosition::BottomCenter);
    Frames(e);
    for (int show = 0; show < 3; ++show) {
        ads.ShowBanner("b");
        Frames(e);
        // Hiding the banner makes the next ShowBanner a new show with its own impression. Three
        // shows give three records; with both subscriptions active there would be six.
        ads.HideBanner("b");
        Frames(e);
    }
    EXPECT_EQ(recorder.Count(DesignEventAnalytics::SinkName, "BANNER"), 3u);
}

TEST(DesignEventAnalyticsTest, ImpressionsOfTheNetworkAreRecordedUntilTheSdkDies) {
    engine::Engine e;
    AnalyticsRecorder recorder;
    sdk::ads::AdMediation ads;
    {
        // Lives in an inner scope so that it is destroyed while the network and the recorder go
        // on.
        DesignEventAnalytics second(recorder);
        second.Initialize();
        second.SubscribeToImpressionData(ads);
        ads.Initialize();
        Frames(e);
        ads.CreateBanner("b", sdk::ads::BannerPosition::BottomCenter);
        Frames(e);
        ads.ShowBanner("b");
        Frames(e);
        EXPECT_EQ(recorder.Count(DesignEventAnalytics::SinkName, "BANNER"), 1u);
        ads.HideBanner("b");
    }
    // A new show raises another impression after the subscriber is gone; the total must stay at
    // the one record made before.
    ads.ShowBanner("b");
    Frames(e);  // the subscription outlives the SDK and must not reach it
    EXPECT_EQ(recorder.records().size(), 1u);
}

}  // namespace
