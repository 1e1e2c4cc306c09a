/*
 * Drives the debug and promotion tools through queued key presses, trigger messages and direct
 * calls, then checks the components, channels and labels they change. The tool tests share a
 * fixture with two separate clocks: a fixed step for the engine and a wall clock that the test
 * moves by hand. The promotion tools work in two stages, since one key gathers objects into a list
 * and others switch what is listed. Screenshots are rendered to a scratch folder and read back as
 * pictures. The leaderboard tests set up assets first and activate the label last, because it
 * looks up its board when it is enabled.
 */
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <set>

#include "MorvaneFramework/assets/LocalClock.h"
#include "MorvaneFramework/boot/DebugTools.h"
#include "MorvaneFramework/boot/PromoTools.h"
#include "MorvaneFramework/ui/UISaveViews.h"
#include "MorvaneFramework/variables/EditorSaver.h"
#include "MorvaneFramework/variables/Leaderboard.h"
#include "engine/app/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Colliders.h"
#include "engine/render-state/MeshFilter.h"
#include "engine/render-state/Rendering.h"
#include "engine/ui/UI.h"
#include "game/localization/LocalizedText.h"
#include "support/EngineTestKit.h"
#include "support/RenderTestKit.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace MorvaneFramework;
using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

// The engine step stays the same whatever wall time a frame is given, so `Frame(1s)` moves the
// wall clock by a second but the simulation by a sixtieth.
constexpr float kFrame = 1.f / 60.f;

// Keys on and off through the input system, and a wall clock the test moves.
class ToolsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The source reads `now` on each call, so a test only has to change that member to move
        // the application's time.
        engine::Application::SetSystemTimeSource([this] { return now; });
    }
    // Queues key states for the next frame. A key stays down until it is queued as up, so tests
    // must release it before they can press it again.
    void Keys(std::initializer_list<const char*> keys, bool down) {
        for (const char* k : keys) engine.input().QueueButton(std::string("<Keyboard>/") + k, down);
    }
    // Moves the wall clock before running the frame, so that updates within the frame already see
    // the new time.
    void Frame(std::chrono::milliseconds wall = 16ms) {
        now += wall;
        engine.RunFrame(kFrame);
    }

    engine::Engine engine;
    Clock::time_point now = Clock::time_point{} + std::chrono::hours(24 * 365 * 56);
};

// Counts the raises of both channels, because the flag alone would not show a channel that was
// raised twice.
class DebugEnablerTest : public ToolsFixture {
protected:
    void SetUp() override {
        // Installs the test's clock before the enabler exists, so the enabler never runs on
        // another time source.
        ToolsFixture::SetUp();
        enabler = engine::GameObject::Create("Debug")->AddComponent<DebugEnabler>();
        enabler->openDebugEvent = &open;
        enabler->closeDebugEvent = &close;
        open.AddListener([this] { ++opened; });
        close.AddListener([this] { ++closed; });
    }
    DebugEnabler* enabler = nullptr;
    UIVoidEventChannel open, close;
    int opened = 0, closed = 0;
};

// On the wall clock the first toggle comes at 16 ms and the second press is seen at 226 ms, only
// 210 ms later, so it is ignored. The keys stay down for eight more frames, up to 354 ms. That
// passes the 0.3 s limit once, which closes the tools without opening them again.
TEST_F(DebugEnablerTest, TheChordOpensOnceAndClosesOnAPressAfterThreeTenths) {
    Keys({"3", "5", "6"}, true);
    for (int i = 0; i < 10; ++i) Frame();  // held 0.16 s: one toggle
    EXPECT_TRUE(enabler->debugEnabled);
    EXPECT_EQ(opened, 1);
    Keys({"3", "5", "6"}, false);
    Frame(50ms);
    Keys({"3", "5", "6"}, true);
    Frame();
    EXPECT_TRUE(enabler->debugEnabled) << "0.3 s have not passed since the first press";
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_FALSE(enabler->debugEnabled);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(opened, 1);
}

TEST_F(DebugEnablerTest, TwoOfTheThreeKeysDoNothing) {
    Keys({"3", "5"}, true);
    Frame();
    Keys({"numpad6"}, true);  // not the main row's 6
    // A full second passes, so the waiting time cannot be what keeps the tools closed. The number
    // pad key simply does not complete the chord.
    Frame(1s);
    EXPECT_FALSE(enabler->debugEnabled);
    EXPECT_EQ(opened, 0);
}

TEST_F(ToolsFixture, AdTriggerRaisesForAnyColliderAndFpsSwitcherSetsTheRate) {
    VoidEventChannel request;
    int raised = 0;
    request.AddListener([&raised] { ++raised; });
    auto* zone = engine::GameObject::Create("Zone")->AddComponent<DebugInterAdTrigger>();
    zone->interRequest = &request;
    // The collider's object carries nothing that marks it as a player, and the request must still
    // be raised.
    auto* stranger = engine::GameObject::Create("NotThePlayer")->AddComponent<engine::BoxCollider>();
    // Sends the contact message straight to the zone, so no physics step or overlap is needed.
    engine.scene().SendTrigger(zone->gameObject(), engine::ContactPhase::Enter, *stranger);
    EXPECT_EQ(raised, 1);

    engine::GameObject::Create("Fps")->AddComponent<DebugFPSSwitcher>()->SetTargetFPS(30);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
}

TEST_F(ToolsFixture, CanvasDisablerNeedsTheListBeforeItSwitches) {
    auto* shown = engine::RectTransform::Create("Hud")->gameObject()->AddComponent<engine::Canvas>();
    auto* asleep = engine::RectTransform::Create("Popup")->gameObject()->AddComponent<engine::Canvas>();
    // An inactive canvas must still be gathered, which is why the list is expected to hold two
    // entries.
    asleep->gameObject()->SetActive(false);
    auto* disabler = engine::GameObject::Create("Promo")->AddComponent<PromoCanvasDisabler>();
    Keys({"numpad2"}, true);
    Frame();
    EXPECT_TRUE(shown->enabled()) << "the list is empty before number pad 1";
    // Each key is released before the next one goes down, so every frame acts on a single command.
    Keys({"numpad2"}, false);
    Keys({"numpad1"}, true);
    Frame();
    EXPECT_EQ(disabler->canvasList.size(), 2u);
    Keys({"numpad1"}, false);
    Keys({"numpad2"}, true);
    Frame();
    EXPECT_FALSE(shown->enabled());
    // The tool switches the canvas component, so the effect can be seen even on an object that is
    // inactive itself.
    EXPECT_FALSE(asleep->enabled());
    Keys({"numpad2"}, false);
    Keys({"numpad3"}, true);
    Frame();
    EXPECT_TRUE(shown->enabled());
}

TEST(PromoBotNameTest, ScreenshotNamesFollowOneFixedPatternAndDifferByTheMillisecond) {
    const std::regex pattern(R"(\d{4}-\d{2}-\d{2}_\d{2}_\d{2}_\d{2}_\d{3})");
    const Clock::time_point second = Clock::from_time_t(1798761600);  // any whole second
    std::set<std::string> names;
    // The four times share the same second, so without the millisecond part the set would hold a
    // single name.
    for (auto offset : {0ms, 7ms, 120ms, 999ms}) {
        const std::string name = PromoBot::TimeStamp(second + offset);
        EXPECT_TRUE(std::regex_match(name, pattern)) << name;
        // The name becomes part of a file path, where a slash would point into another folder.
        EXPECT_EQ(name.find('/'), std::string::npos) << name;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 4u);
    // The date, the time and their separators take 20 characters, so the milliseconds start at
    // index 20. They are padded to three digits: 7 becomes 007.
    EXPECT_EQ(PromoBot::TimeStamp(second + 7ms).substr(20), "007");
}

class PromoBotShotTest : public rendertest::RenderFixture {};

TEST_F(PromoBotShotTest, ScreenshotIsAFullSizeTransparentPictureOfItsCamera) {
    enginetest::ScratchFolder folder("promo");
    auto* camera = engine::GameObject::Create("PromoCamera")->AddComponent<engine::Camera>();
    auto* bot = engine::GameObject::Create("Bot")->AddComponent<PromoBot>();
    // This is a prefix and not a folder: the file name continues after `promo_`.
    bot->screenshotPath = folder.str() + "/promo_";
    EXPECT_FALSE(bot->Screenshot()) << "no camera yet";
    bot->screenshotCamera = camera;
    engine::GameObject* pose = engine::GameObject::Create("Pose");
    // Places the cube in front of the camera, so that it covers the middle of the picture but not
    // the corner.
    pose->transform()->SetPosition({0.f, 0.f, 3.f});
    pose->AddComponent<engine::MeshFilter>()->primitive = engine::PrimitiveType::Cube;
    pose->AddComponent<engine::Renderer>();
    ASSERT_TRUE(bot->Screenshot());

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) files.push_back(entry.path());
    // A single file also shows that the earlier call without a camera wrote nothing.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(files[0].filename().string().starts_with("promo_"));
    engine::render::Picture picture;
    std::string error;
    ASSERT_TRUE(engine::render::ReadPng(files[0].string(), picture, error)) << error;
    EXPECT_EQ(picture.width, PromoBot::kShotWidth);
    EXPECT_EQ(picture.height, PromoBot::kShotHeight);
    // Near the corner nothing is drawn, so alpha must be 0. The second point lies on the cube and
    // must be opaque.
    EXPECT_EQ(picture.At(10, 10).a, 0);
    EXPECT_EQ(picture.At(960, 540).a, 255);
}

TEST_F(ToolsFixture, LocalizationDisablerGathersActiveTextsOnEveryPressAndSwitchesThem) {
    auto* title = engine::GameObject::Create("Title")->AddComponent<Game::LocalizedText>();
    auto* hidden = engine::GameObject::Create("Hidden")->AddComponent<Game::LocalizedText>();
    hidden->gameObject()->SetActive(false);
    auto* plain = engine::GameObject::Create("Plain");
    auto* disabler = engine::GameObject::Create("Promo")->AddComponent<PromoLocalizationDisabler>();
    // One frame with the key down and one with it up, so pressing the same key twice counts as two
    // presses.
    auto press = [&](const char* key) {
        Keys({key}, true);
        Frame();
        Keys({key}, false);
        Frame();
    };
    press("numpad5");
    EXPECT_TRUE(title->gameObject()->activeSelf()) << "the list is empty before number pad 4";
    press("numpad4");
    ASSERT_EQ(disabler->localizeList.size(), 1u) << "only active texts are gathered";
    EXPECT_EQ(disabler->localizeList[0].Get(), title->gameObject());
    // The list is not cleared between presses, so the same title is now listed twice. Switching it
    // twice to the same state changes nothing more.
    press("numpad4");
    EXPECT_EQ(disabler->localizeList.size(), 2u) << "a second press appends them again";
    press("numpad5");
    EXPECT_FALSE(title->gameObject()->activeSelf());
    EXPECT_TRUE(plain->activeSelf());
    // The title is inactive by now and could not be gathered again; it comes back because the list
    // still refers to it. `hidden` was never listed, so it stays off.
    press("numpad6");
    EXPECT_TRUE(title->gameObject()->activeSelf());
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
}

// The leaderboard label over the global data's map.
class LeaderboardInfoTest : public TestSupport::ScriptableFixture {
protected:
    void SetUp() override {
        ScriptableFixture::SetUp();
        game.emplace();
        UseSaver<EditorSaver>();
    }
    // Destroys the engine with its labels before the base fixture tears down, so no label is left
    // without its assets.
    void TearDown() override {
        game.reset();
        ScriptableFixture::TearDown();
    }
    // A configuration with a map holding one board under "Weekly", or no map.
    GamePushLeaderboard* Configure(bool withMap) {
        auto& assets = ScriptableAssets::Current();
        auto* board = assets.Add<GamePushLeaderboard>("WeeklyBoard");
        if (withMap) {
            auto* map = assets.Add<Leaderboards>("Leaderboards");
            map->Map["Weekly"] = board;
            // The configuration is fetched and not added, so it must already exist when this runs.
            assets.Get<GameConfiguration>(GlobalData::CONFIG_PATH)->leaderboards = map;
        }
        return board;
    }
    UILeadeboardInfo* Info(const std::string& id, const std::string& shown = "before") {
        auto* go = engine::GameObject::Create("Info");
        // The ID has to be in place before activation, because the lookup happens when the label
        // is enabled.
        go->SetActive(false);
        go->AddComponent<engine::TextLabel>()->SetText(shown);
        auto* info = go->AddComponent<UILeadeboardInfo>();
        info->ID = id;
        go->SetActive(true);
        return info;
    }
    static std::string Text(UILeadeboardInfo* info) { return info->GetComponent<engine::TextLabel>()->text(); }

    std::optional<engine::Engine> game;
};

TEST_F(LeaderboardInfoTest, ShowsNotUpdatedThenEachRefreshWithItsCount) {
    GamePushLeaderboard* board = Configure(true);
    UILeadeboardInfo* info = Info("Weekly");
    EXPECT_EQ(info->leaderboard(), board);
    EXPECT_EQ(Text(info), "NOT UPDATED (0)");
    // Called directly, so the test controls each refresh and needs no frames.
    info->FixedUpdate();
    EXPECT_EQ(Text(info), "NOT UPDATED (0)") << "no refresh yet";

    // 2026-12-26 22:31:05 local.
    board->lastUpdate = LocalClock::UnixEpochTicks + 1798324265LL * LocalClock::TicksPerSecond;
    // The time is held in ticks: the tick count of the Unix epoch plus the seconds since then
    // times the ticks per second. The label prints it with the month first.
    board->totalUpdates = 3;
    info->FixedUpdate();
    EXPECT_EQ(Text(info), "Last LeaderboardView Update: 12/26/2026 22:31:05 . Total: 3");
    // The label remembers the time it has shown, so that it can tell the next refresh from this
    // one.
    EXPECT_EQ(info->lastUpdate, board->lastUpdate);
}

TEST_F(LeaderboardInfoTest, AMissingMapOrEntryIsLoggedAndTheLabelStaysInert) {
    struct Case {
        bool withMap;
        const char* id;
        const char* logged;
    };
    // The first case has no map at all. The second has a map that only knows "Weekly" and is asked
    // for "Daily".
    for (const Case& c : {Case{false, "Weekly", "no leaderboard map"}, Case{true, "Daily", "no entry \"Daily\""}}) {
        SCOPED_TRACE(c.logged);
        // Both cases run in one test, so the data and assets are dropped and the saver is
        // installed again before each.
        GlobalData::Reset();
        ScriptableAssets::Reset();
        UseSaver<EditorSaver>();
        Configure(c.withMap);
        UILeadeboardInfo* info = Info(c.id);
        EXPECT_TRUE(Logged(c.logged));
        EXPECT_EQ(info->leaderboard(), nullptr);
        // The label disables itself after a failed lookup, and even a direct `FixedUpdate` must
        // leave the text as it was.
        EXPECT_FALSE(info->enabled());
        info->FixedUpdate();  // reads no board
        EXPECT_EQ(Text(info), "before");
    }
}

}  // namespace
