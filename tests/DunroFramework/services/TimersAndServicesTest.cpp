// Timers over the timer store, the timer service, and the pause core shared
// by the pause manager and the pause service.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <chrono>

#include "DunroFramework/boot/DunroTypes.h"
#include "DunroFramework/services/AppServices.h"
#include "DunroFramework/services/TimerSaver.h"
#include "DunroFramework/services/TimerSaverTool.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/timers/PauseManager.h"
#include "MorvaneFramework/timers/Timer.h"
#include "MorvaneFramework/timers/TimerManager.h"
#include "MorvaneFramework/variables/EditorSaver.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "MorvaneFramework/variables/ITimerSaver.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Time.h"
#include "engine/driver/Engine.h"
#include "serialization/entities/SaveManager.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace MorvaneFramework;
using namespace std::chrono_literals;

// Runs timers on two clocks that a test moves separately: the wall clock `now`, which decides how
// long the app was closed, and the fixed step, which each Tick counts. Timers write to the global
// timer store, and a restart reads it back from the file, after which a test loads its timers
// again. The later fixtures apply the same approach to the pause core, the store's file format and
// the click sound, each with channels and variables made on the spot.
class TimersTest : public TestSupport::ScriptableFixture {
protected:
    void SetUp() override {
        ScriptableFixture::SetUp();
        DunroFramework::RegisterDunroTypes();
        // The source reads the member at each call, so a change to `now` takes effect at once.
        engine::Application::SetSystemTimeSource([this] { return now; });
        UseSaver<EditorSaver>();
    }
    Timer* MakeTimer(const std::string& name, TimerMode mode, float length) {
        auto* t = ScriptableAssets::Current().Add<Timer>(name);
        t->mode = mode;
        // Without this flag the timer would leave nothing in the store for a restart to find.
        t->saving = true;
        t->defaultCooldown = length;
        return t;
    }
    // Closes the app (the timer file written), lets `closed` pass, starts it again.
    void CloseFor(std::chrono::seconds closed) {
        // The save must come before the clock moves, and the restart last, so that the file is
        // read at the later time.
        GlobalData::Instance().TimerSaver->Save();
        now += closed;
        Restart();
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) runner.Tick();
    }
    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point{} + 1'700'000'000s;
    TimerRunner runner;
};

TEST_F(TimersTest, OfflineTimerLosesTheTimeItWasClosed) {
    Timer* t = MakeTimer("Wheel", TimerMode::OFFLINE, 600.f);
    t->Load();
    t->StartTimer();
    CloseFor(100s);
    t->Load();
    EXPECT_TRUE(t->Started());
    // 600 - 100 seconds closed leaves 500.
    EXPECT_FLOAT_EQ(t->Value(), 500.f);
}

// A wheel's cooldown on a new save: ended at once, so the first spin is
// there; a later launch finds what the first left (here: a spin's cooldown
// running) and does not end it again. The store keeps its three entries.
TEST_F(TimersTest, ATimerThatEndsOnAFirstLaunchEndsOnlyWhenTheStoreHasNothingOfIt) {
    for (const TimerMode mode : {TimerMode::OFFLINE, TimerMode::ONLINE}) {
        const std::string name = mode == TimerMode::OFFLINE ? "Spin" : "OnlineSpin";
        Timer* t = MakeTimer(name, mode, 600.f);
        t->EndOnFirstLaunch = true;
        t->StartOnAwake = true;  // ending comes first on a first launch
        {
            // The first runner ends with this block, because a timer still held by one owner is
            // refused by the next.
            TimerRunner first;
            first.Load({t});
            EXPECT_TRUE(t->Ended()) << name;
            EXPECT_FALSE(t->Started()) << name;
            t->StartTimer();  // the spin
        }
        // 100 of the 600 seconds pass, so the cooldown cannot have run out by itself in either
        // mode.
        CloseFor(100s);
        TimerRunner second;
        second.Load({t});
        EXPECT_TRUE(t->Started()) << name;
        EXPECT_FALSE(t->Ended()) << name;
        bool ended = false, started = false;
        std::int64_t began = 0;
        ITimerSaver* store = GlobalData::Instance().TimerSaver.get();
        // The entries are the bare name for the start moment and the name with each of the two
        // suffixes for the flags.
        EXPECT_TRUE(store->TryGetLong(name, began));
        EXPECT_TRUE(store->TryGetBool(name + Timer::EndedSuffix, ended));
        EXPECT_TRUE(store->TryGetBool(name + Timer::StartedSuffix, started));
        EXPECT_TRUE(started && !ended) << name;
    }
}

TEST_F(TimersTest, OfflineTimerKeepsTimePlayedBeforeItsLastSave) {
    engine::Time::SetFixedDeltaTime(0.5f);
    Timer* t = MakeTimer("Reward", TimerMode::OFFLINE, 600.f);
    runner.Load({t});
    t->StartTimer();
    Steps(100);  // 50 s played
    // Steps do not move the wall clock, so the 50 seconds played are added to it by hand.
    now += 50s;
    runner.SaveDirty();  // a save 50 s into the countdown
    now += 10s;          // 10 s more before the app closes, unsaved
    CloseFor(100s);
    t->Load();
    // 50 s played, 10 s unsaved and 100 s closed make 160, which leaves 440.
    EXPECT_NEAR(t->Value(), 600.f - 160.f, 0.01f);  // the start moment counts, not the last save
}

TEST_F(TimersTest, OnlineTimerNeverDeductsAndStopsWhilePaused) {
    engine::Time::SetFixedDeltaTime(0.5f);
    Timer* t = MakeTimer("Boost", TimerMode::ONLINE, 30.f);
    runner.Load({t});
    t->StartTimer();
    engine::Time::SetTimeScale(0.f);
    // At a time scale of 0 these ten steps count nothing; the four after it is restored count 4 x
    // 0.5 = 2 seconds.
    Steps(10);
    EXPECT_FLOAT_EQ(t->Value(), 30.f);
    engine::Time::SetTimeScale(1.f);
    Steps(4);
    EXPECT_FLOAT_EQ(t->Value(), 28.f);
    CloseFor(100s);
    t->Load();
    EXPECT_TRUE(t->Started());
    // The timer comes back running but with its full length: neither the 2 seconds played nor the
    // 100 closed are taken off.
    EXPECT_FLOAT_EQ(t->Value(), 30.f);
}

TEST_F(TimersTest, StoresItsThreeKeysAndRestoresTheEndedState) {
    Timer* t = MakeTimer("Spin", TimerMode::OFFLINE, 5.f);
    t->Load();
    t->EndTimer();
    auto* store = dynamic_cast<DunroFramework::TimerSaver*>(GlobalData::Instance().TimerSaver.get());
    ASSERT_NE(store, nullptr);
    store->Save();
    std::int64_t moment = 0;
    bool flag = false;
    EXPECT_TRUE(store->TryGetLong("Spin", moment));
    EXPECT_TRUE(store->TryGetBool("Spin_ENDED", flag) && flag);
    // The started key is spelled this way in the store, and the file texts further down hold it
    // too. With another spelling, saved flags would not be found.
    EXPECT_TRUE(store->TryGetBool("Spin_STARED", flag));
    // One long for the moment and two bools for the flags.
    EXPECT_EQ(store->SaveData()->longSaveDic.Size() + store->SaveData()->boolSaveDic.Size(), 3u);
    int ended = 0;
    t->OnTimerEnded.Subscribe([&] { ++ended; });
    CloseFor(1s);
    t->Load();
    EXPECT_TRUE(t->Ended());
    // The listener was added after EndTimer, so the one call comes from Load: restoring an ended
    // timer raises the event again.
    EXPECT_EQ(ended, 1);
}

TEST_F(TimersTest, TheResetToolEmptiesTheStoreOnlyWhileTheGameRuns) {
    auto* store = dynamic_cast<DunroFramework::TimerSaver*>(GlobalData::Instance().TimerSaver.get());
    ASSERT_NE(store, nullptr);
    store->SetLong("Wheel", 5);
    store->Save();
    const std::string saved = ReadFile(store->SavePath());
    DunroFramework::TimerSaverTool tool;

    // The tool takes a live engine as the sign that the game runs, so none may exist for the first
    // half.
    ASSERT_EQ(engine::Engine::Current(), nullptr);
    tool.ResetSave();
    EXPECT_TRUE(Logged("Reset data! Only Runtime"));
    EXPECT_FALSE(Logged("Reset All Timers"));
    std::int64_t value = 0;
    EXPECT_TRUE(store->TryGetLong("Wheel", value));
    EXPECT_EQ(ReadFile(store->SavePath()), saved);

    engine::Engine running;
    tool.ResetSave();
    EXPECT_TRUE(Logged("Reset All Timers"));
    // The whole record is dropped, not just its entries, so lookups fail as they do before a first
    // load.
    EXPECT_FALSE(store->SaveData().has_value());
    EXPECT_FALSE(store->TryGetLong("Wheel", value));
    EXPECT_EQ(ReadFile(store->SavePath()), "");
}

TEST_F(TimersTest, EndsOnTheTickThatCompletesItsRefresh) {
    engine::Time::SetFixedDeltaTime(0.25f);
    Timer* t = MakeTimer("Short", TimerMode::OFFLINE, 0.5f);
    t->saving = false;
    runner.Load({t});
    t->StartTimer();
    int changed = 0;
    t->OnTimerChanged.Subscribe([&] { ++changed; });
    // The length of 0.5 s is used up after two steps of 0.25 s, yet the timer still runs after
    // three. It ends on the fourth, when one second is complete, and reports a single change.
    Steps(3);
    EXPECT_TRUE(t->Started());
    Steps(1);
    EXPECT_TRUE(t->Ended());
    EXPECT_EQ(t->Value(), 0.f);
    EXPECT_EQ(changed, 1);
}

TEST_F(TimersTest, ATimerHasOneOwner) {
    engine::Time::SetFixedDeltaTime(1.f);
    Timer* t = MakeTimer("Shared", TimerMode::OFFLINE, 10.f);
    t->StartOnAwake = true;
    runner.Load({t});
    DunroFramework::TimerService service({t}, 5.f);
    EXPECT_TRUE(service.timerArray().empty());
    EXPECT_TRUE(Logged("already run by another timer owner"));
    runner.Tick();
    service.FixedUpdateLocal();
    // One step of 1 s from 10 leaves 9; with both owners counting it would be 8.
    EXPECT_FLOAT_EQ(t->Value(), 9.f);
}

TEST_F(TimersTest, ServiceWritesTheFileOncePerPassAndOnlyWithChanges) {
    engine::Time::SetFixedDeltaTime(0.02f);
    std::vector<Timer*> timers;
    for (int i = 0; i < 5; ++i) {
        timers.push_back(MakeTimer("T" + std::to_string(i), TimerMode::ONLINE, 100.f));
        timers.back()->StartOnAwake = true;
    }
    DunroFramework::TimerService service(timers, 5.f);
    const std::string path = (folder / "timers.json").string();
    // Removing the file makes its existence proof of a new write.
    std::filesystem::remove(path);
    for (int i = 0; i < 250; ++i) service.FixedUpdateLocal();
    EXPECT_FALSE(std::filesystem::exists(path));  // 250 steps of 0.02 add up to just under 5
    service.FixedUpdateLocal();
    ASSERT_TRUE(std::filesystem::exists(path));
    for (Timer* t : timers) EXPECT_FALSE(t->IsDirty());
    // A mode that is neither OFFLINE nor ONLINE stops the timers from changing, so none gets
    // dirty.
    for (Timer* t : timers) t->mode = static_cast<TimerMode>(7);  // nothing changes any more
    std::filesystem::remove(path);
    // 300 steps make 6 seconds, past the interval of 5, so a pass is due but finds nothing to
    // write.
    for (int i = 0; i < 300; ++i) service.FixedUpdateLocal();
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(TimersTest, DamagedTimerFileIsKeptAsideAndLogged) {
    const std::string path = (folder / "timers.json").string();
    // The text breaks off inside a key, as after an interrupted write.
    WriteFile(path, R"({"longSaveDic":{"_serializedList":[{"Key":"a","Val)");
    // The first use of the global data reads the timer file; no timer is needed.
    GlobalData::Instance();
    EXPECT_TRUE(Logged("Failed to load timer data"));
    EXPECT_EQ(FilesBeside("timers.json.corrupt-").size(), 1u);
}

// A start outside the calendar cannot be counted from: refused with the file
// and the key named, the timer starts afresh, the file is kept once.
TEST_F(TimersTest, AStartOutsideTheCalendarIsRefusedAndTheTimerStartsAfresh) {
    const std::string path = (folder / "timers.json").string();
    Timer* t = MakeTimer("Wheel", TimerMode::OFFLINE, 600.f);
    // The lowest and the highest 64-bit value, and the first one below zero.
    for (const char* ticks : {"-9223372036854775808", "9223372036854775807", "-1"}) {
        SCOPED_TRACE(ticks);
        // The started flag is true in the file, so a timer that trusted it would come back
        // running.
        WriteFile(path, std::string(R"({"longSaveDic":{"_serializedList":[{"Key":"Wheel","Value":)") + ticks +
                            R"(}]},"boolSaveDic":{"_serializedList":[{"Key":"Wheel_ENDED","Value":false},)"
                            R"({"Key":"Wheel_STARED","Value":true}]}})");
        // Clears the copy kept in the round before, so that the count of one below belongs to this
        // round.
        for (const auto& kept : FilesBeside("timers.json.corrupt-")) std::filesystem::remove(kept);
        Restart();
        t->Load();
        EXPECT_TRUE(Logged("Failed to load timer data from " + path + R"(: skipped longSaveDic ("Wheel") holds )" +
                           ticks + ", not a moment in time"));
        EXPECT_EQ(FilesBeside("timers.json.corrupt-").size(), 1u);
        // As a timer never saved: not running, its whole length ahead.
        EXPECT_FALSE(t->Started());
        EXPECT_FLOAT_EQ(t->Value(), 600.f);
    }
}

TEST_F(TimersTest, AFifoAtTheTimerFileIsKeptAsideWithoutBlocking) {
    const std::string path = (folder / "timers.json").string();
    // A plain blocking open of a fifo for reading waits for a writer, and here there is none, so a
    // store that simply opened the path would hang the test.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    GlobalData::Instance();
    EXPECT_TRUE(Logged("Failed to load timer data"));
    EXPECT_TRUE(Logged("is not a file"));
    EXPECT_EQ(FilesBeside("timers.json.corrupt-").size(), 1u);
    // The fifo itself was moved aside, which leaves the path free for the next save.
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A full disk: the service goes on, says so once, and writes the timers once it can.
TEST_F(TimersTest, AFailedTimerSaveIsToldOnceAndTheTimersAreSavedLater) {
    std::vector<Timer*> timers{MakeTimer("T", TimerMode::ONLINE, 100.f)};
    timers[0]->StartOnAwake = true;
    DunroFramework::TimerService service(timers, 1.f);
    const std::string path = (folder / "timers.json").string();
    for (int i = 0; i < 51; ++i) service.FixedUpdateLocal();
    ASSERT_TRUE(std::filesystem::exists(path));
    const std::string before = ReadFile(path);
    // Each write now fails as on a full disk, without filling one.
    ZEMTFramework::Engine::SaveManager::SetWriteFunctionForTesting([](int, const void*, std::size_t) -> long {
        errno = ENOSPC;
        return -1;
    });
    now += 10s;
    // 51 steps were enough for a save above, so 150 bring at least two failed attempts but only
    // one log line.
    for (int i = 0; i < 150; ++i) EXPECT_NO_THROW(service.FixedUpdateLocal());
    EXPECT_EQ(CountLogged("the timers could not be saved"), 1);
    // A failed save leaves the old file whole, and the timer stays dirty so that a later pass
    // tries again.
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_TRUE(timers[0]->IsDirty());

    // Null brings back the real write function.
    ZEMTFramework::Engine::SaveManager::SetWriteFunctionForTesting(nullptr);
    for (int i = 0; i < 51; ++i) service.FixedUpdateLocal();
    EXPECT_TRUE(Logged("the timers are saved again"));
    EXPECT_FALSE(timers[0]->IsDirty());
    EXPECT_NE(ReadFile(path), before);
}

TEST(CountdownTextTest, HoursMinutesSeconds) {
    // 3725.9 is 3600 + 2 x 60 + 5.9: the fraction is dropped, not rounded up to 06.
    EXPECT_EQ(FormatCountdown(3725.9f), "01:02:05");
    EXPECT_EQ(FormatCountdown(0.f), "00:00:00");
    // Hours do not wrap at 24 and take a third digit when they need it.
    EXPECT_EQ(FormatCountdown(360000.f), "100:00:00");
}

// Records how often each channel was raised and the time scale at that moment, which shows whether
// the event came before or after time was stopped or restarted.
class PauseTest : public TestSupport::ScriptableFixture {
protected:
    void SetUp() override {
        ScriptableFixture::SetUp();
        UseSaver<EditorSaver>();
        auto& assets = ScriptableAssets::Current();
        paused = assets.Add<BoolVariable>("IsGamePaused");
        look = assets.Add<BoolVariable>("PlayerLookLocked");
        onPaused = assets.Add<VoidEventChannel>("OnPaused");
        onResumed = assets.Add<VoidEventChannel>("OnResumed");
        onPaused->AddListener([this] {
            ++pauses;
            scaleAtPause = engine::Time::timeScale();
        });
        onResumed->AddListener([this] {
            ++resumes;
            scaleAtResume = engine::Time::timeScale();
        });
    }
    BoolVariable* paused = nullptr;
    BoolVariable* look = nullptr;
    VoidEventChannel* onPaused = nullptr;
    VoidEventChannel* onResumed = nullptr;
    int pauses = 0, resumes = 0;
    // -1 marks an event not raised yet, as the tests expect only 0 or 1.
    float scaleAtPause = -1, scaleAtResume = -1;
};

TEST_F(PauseTest, ManagerFocusLossDuringAManualPauseRaisesOnPausedOnce) {
    engine::Engine engine;
    auto* manager = engine::GameObject::Create("Pause")->AddComponent<PauseManager>();
    manager->IsGamePaused = paused;
    manager->PlayerLookLocked = look;
    manager->OnPaused = onPaused;
    manager->OnResumed = onResumed;
    manager->logging = true;
    manager->Init();
    manager->Pause(false);
    EXPECT_EQ(scaleAtPause, 1.f);  // raised before the time stops
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_FALSE(engine::Audio::pause());
    EXPECT_TRUE(paused->Value());
    EXPECT_TRUE(look->Value());
    // The game is already paused by hand, so losing focus raises nothing more.
    manager->OnApplicationFocus(false);
    EXPECT_EQ(pauses, 1);
    // The return of focus does not lift a manual pause; that takes Resume.
    manager->OnApplicationFocus(true);
    EXPECT_TRUE(manager->paused());
    manager->Resume();
    EXPECT_EQ(resumes, 1);
    // Time runs again before the listeners hear of it, the reverse of the order on pausing.
    EXPECT_EQ(scaleAtResume, 1.f);
    EXPECT_FALSE(paused->Value());
    EXPECT_TRUE(Logged("[PAUSE] Focus pause. GP: False | Focus: False | Manually: True"));
    EXPECT_TRUE(Logged("[PAUSE] Maked resume. GP: False | Focus: False | Manually: False"));
}

TEST_F(PauseTest, ServiceFocusLossThenExplicitPauseThenFocusStaysPaused) {
    engine::Engine engine;
    auto* focus = engine::GameObject::Create("Focus")->AddComponent<DunroFramework::FocusProviderMonoComponent>();
    DunroFramework::PauseService service(focus, paused, onPaused, onResumed);
    focus->OnApplicationFocus(false);
    EXPECT_TRUE(engine::Audio::pause());
    // The explicit pause comes on top of the one from the lost focus. It raises no second event
    // but keeps the game paused when focus returns.
    service.Pause(false);
    focus->OnApplicationFocus(true);
    EXPECT_TRUE(service.State().paused);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    service.Resume();
    EXPECT_FALSE(service.State().paused);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1);
    service.Resume();  // while running: nothing
    EXPECT_EQ(resumes, 1);
}

}  // namespace

namespace {

class TimerFileTest : public TestSupport::ScriptableFixture {};

TEST_F(TimerFileTest, CompactShapeAndResetDropsTheRecord) {
    DunroFramework::TimerSaver store;
    // This value is discarded, and the file text below proves it by having no "lost" entry.
    store.SetLong("lost", 1);  // no record before the first load
    store.Load();
    store.SetLong("Wheel", 638000000000000000LL);
    store.SetBool("Wheel_ENDED", false);
    store.SetBool("Wheel_STARED", true);
    // A second write to a key replaces its value, so the file holds one "Wheel" entry with 5.
    store.SetLong("Wheel", 5);
    store.Save();
    EXPECT_EQ(
        ReadFile(store.SavePath()),
        R"({"longSaveDic":{"_serializedList":[{"Key":"Wheel","Value":5}]},)"
        R"("boolSaveDic":{"_serializedList":[{"Key":"Wheel_ENDED","Value":false},{"Key":"Wheel_STARED","Value":true}]}})");
    store.Reset();
    EXPECT_EQ(ReadFile(store.SavePath()), "");
    // Starts at 7 to show that a failed lookup sets the output to 0 instead of leaving it alone.
    std::int64_t value = 7;
    EXPECT_FALSE(store.TryGetLong("Wheel", value));
    EXPECT_EQ(value, 0);
    // With no record after Reset there is nothing to write, so the file stays empty.
    store.Save();
    EXPECT_EQ(ReadFile(store.SavePath()), "");
    EXPECT_TRUE(Logged("ResetData by path:" + store.SavePath()));
    store.Load();
    // An empty file counts as no data, not as a damaged file.
    EXPECT_FALSE(Logged("Failed to load timer data"));
}

}  // namespace

namespace {

class UISoundTest : public TestSupport::ScriptableFixture {};

TEST_F(UISoundTest, ClicksPlayTheClipAtTheVariablesVolume) {
    UseSaver<EditorSaver>();
    engine::Engine engine;
    auto prefab = engine::GameObject::CreateTemplate("Sound");
    prefab->AddComponent<engine::AudioSource>();
    auto clip = engine::AudioClip::Create("click", 0.5f);
    auto& assets = ScriptableAssets::Current();
    auto* clicked = assets.Add<VoidEventChannel>("UIClicked");
    auto* volume = assets.Add<FloatVariable>("UIVolume");
    // The default is set before the service is built, since the service gives its source the
    // volume on construction.
    volume->_defaultValue = 0.4f;
    DunroFramework::UISoundService service(*prefab, clicked, volume, clip.get());
    ASSERT_NE(service.Source(), nullptr);
    EXPECT_FLOAT_EQ(service.Source()->volume, 0.4f);
    clicked->Invoke();
    EXPECT_TRUE(service.Source()->isPlaying());
    // A new value reaches the source at once, with no click or frame in between.
    volume->SetValue(0.9f);
    EXPECT_FLOAT_EQ(service.Source()->volume, 0.9f);
}

}  // namespace
