// The mini-games entered from the menu: the menu's Games opens the pick, a
// game's button closes it and loads the game's scene beside the menu's,
// announcing the load; the menu's window and what it shows and collides
// with are put away meanwhile. Leaving (the lose window's menu button, the
// home button's confirmation, the colour tower's continue button) unloads the scene and removes whatever the
// trip added, so the menu is as it was and a second trip goes the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DunroFramework/windows/level/LevelWindows.h"
#include "DunroFramework/windows/menu/MainMenuWindow.h"
#include "DunroFramework/windows/menu/MiniGameLauncher.h"
#include "commands/records/AnalyticsCommands.h"
#include "commands/records/GameFlowCommands.h"
#include "engine/app/SceneLoading.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Colliders.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITest.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/modes/LevelEndScreen.h"

#include "support/WindowTestKit.h"

namespace {

using namespace ZEMTFramework;
using DunroFramework::MiniGameLauncher;

struct TripRecorder : Core::BaseSystem,
                      Core::IReactGlobalCommand<Commands::AnalyticsEventCommand>,
                      Core::IReactGlobalCommand<Commands::ForceGameStateTransitionGlobalCommand> {
    std::vector<std::string> analytics;
    int forcedStates = 0;
    void InitSystem() override {}
    void ListenOn(Core::World& world) {
        world.AddGlobalReactCommand<Commands::AnalyticsEventCommand>(this);
        world.AddGlobalReactCommand<Commands::ForceGameStateTransitionGlobalCommand>(this);
    }
    void CommandGlobalReact(const Commands::AnalyticsEventCommand& c) override { analytics.push_back(c.EventName); }
    void CommandGlobalReact(const Commands::ForceGameStateTransitionGlobalCommand&) override { ++forcedStates; }
};

const std::string kPick = "UIRoot (Clone)/MiniGamesPanel (Clone)/";

class MiniGameLauncherTest : public WindowTestKit::BundledWindowsFixture<TripRecorder> {
protected:
    void BeforeTemplatesLoad() override {
        // A small mini-game: a camera of its own and a floor to stand on.
        engine.assets().AddAsset<engine::SceneAsset>("Tiny Game", [] {
            auto asset = std::make_unique<engine::SceneAsset>();
            asset->build = [](engine::Scene&) {
                engine::GameObject* camera = engine::GameObject::Create("TinyCamera");
                camera->AddComponent<engine::Camera>();
                engine::GameObject* floor = engine::GameObject::Create("TinyFloor");
                floor->AddComponent<engine::BoxCollider>();
                return std::vector<engine::GameObject*>{camera, floor};
            };
            return asset;
        });
        engine.assets().SetLoadFrames(2);
    }
    void SetUp() override {
        BundledWindowsFixture::SetUp();
        // The services the boot registers, on the fixture's own.
        Game::ServiceLocator::SetService(std::shared_ptr<DunroFramework::UIFactory>(std::shared_ptr<void>(), &factory));
        Game::ServiceLocator::SetService(
            std::shared_ptr<DunroFramework::WindowService>(std::shared_ptr<void>(), &windows));
        Game::ServiceLocator::SetService(std::make_shared<MiniGameLauncher>());
        UseCharacters({Game::BodyType::Noobie});
        // The menu scene's own: its camera, ground and game driver.
        engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        engine::GameObject::Create("Ground")->AddComponent<engine::BoxCollider>();
        engine::GameObject::Create("GameController");
        engine::EventSystem::Of(engine.scene());
        menu = DunroFramework::WindowAs<DunroFramework::MainMenuWindow>(
            windows.OpenWindow(DunroFramework::MainMenuWindow::Id), "test");
        ASSERT_NE(menu, nullptr);
        Frame();
    }
    MiniGameLauncher& Launcher() { return *MiniGameLauncher::Current(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // What the menu scene holds: its roots and the UI root's children, by name.
    std::vector<std::string> Held() {
        std::vector<std::string> names;
        for (engine::Transform* root : engine.scene().roots()) names.push_back(root->gameObject()->name());
        for (engine::Transform* child : factory.UIRoot()->transform()->children())
            names.push_back("UI/" + child->gameObject()->name());
        return names;
    }
    bool Shown(const std::string& path) { return engine::UITest::Find(path)->activeInHierarchy(); }
    // Enters "Tiny Game" by the menu's buttons and waits for its scene.
    void EnterByButtons() {
        ASSERT_TRUE(engine::UITest::Click("UIRoot (Clone)/MainMenuPanel (Clone)/MenuScreens/Games"));
        Frame();
        ASSERT_NO_THROW(engine::UITest::Find(kPick + "ColorTower"));
        // The pick's buttons name the bundled games; this one is pointed at the small one.
        engine::UITest::Find(kPick + "ColorTower")->GetComponent<DunroFramework::UIMiniGameButton>()->sceneName =
            "Tiny Game";
        ASSERT_TRUE(engine::UITest::Click(kPick + "ColorTower"));
        Frames(4);
        ASSERT_TRUE(Launcher().Loaded());
    }

public:
    // The two ways back: the lose window's menu button, the home button's confirmation.
    void LeaveByTheLoseWindow() {
        auto* lose = DunroFramework::WindowAs<DunroFramework::LoseWindow>(
            windows.OpenWindow(DunroFramework::LoseWindow::Id), "test");
        ASSERT_NE(lose, nullptr);
        Frame();
        lose->OpenMainMenu();
    }
    void LeaveByTheHomeButton() {
        ASSERT_TRUE(engine::UITest::Click("UIRoot (Clone)/HomeButton (Clone)"));
        Frame();
        std::vector<DunroFramework::ExitConfirmWindow*> confirms;
        engine.scene().FindObjectsOfType(confirms);
        ASSERT_EQ(confirms.size(), 1u);
        confirms.front()->OpenMainMenu();
    }

protected:
    DunroFramework::MainMenuWindow* menu = nullptr;
};

TEST_F(MiniGameLauncherTest, TheGamesPickListsTheThreeMiniGamesByTheirScenes) {
    ASSERT_TRUE(engine::UITest::Click("UIRoot (Clone)/MainMenuPanel (Clone)/MenuScreens/Games"));
    Frame();
    for (const char* scene : {"RedLightGreenLight", "ColorTower", "ColorFinish"}) {
        auto* button = engine::UITest::Find(kPick + scene)->GetComponent<DunroFramework::UIMiniGameButton>();
        ASSERT_NE(button, nullptr) << scene;
        EXPECT_EQ(button->sceneName, scene);
    }
    ASSERT_TRUE(engine::UITest::Click(kPick + "Close"));
    Frame();
    EXPECT_THROW(engine::UITest::Find(kPick + "Close"), engine::UITestError);
    EXPECT_FALSE(Launcher().InTrip());
}

// Each way back leaves the menu as it was, for two trips in a row.
TEST_F(MiniGameLauncherTest, EveryWayBackLeavesTheMenuAsItWasAndAnotherTripGoesTheSameWay) {
    struct Way {
        const char* name;
        void (MiniGameLauncherTest::*leave)();
    };
    const Way ways[] = {
        {"the lose window's menu button", &MiniGameLauncherTest::LeaveByTheLoseWindow},
        {"the home button's confirmation", &MiniGameLauncherTest::LeaveByTheHomeButton},
    };
    const std::vector<std::string> before = Held();
    int trips = 0;
    for (const Way& way : ways)
        for (int trip = 0; trip < 2; ++trip) {
            SCOPED_TRACE(std::string(way.name) + ", trip " + std::to_string(trip + 1));
            EnterByButtons();
            ++trips;
            EXPECT_FALSE(menu->gameObject()->activeSelf());
            EXPECT_FALSE(Shown("Main Camera"));
            EXPECT_FALSE(Shown("Ground"));
            EXPECT_TRUE(Shown("GameController"));
            EXPECT_TRUE(Shown("TinyCamera"));
            EXPECT_THROW(engine::UITest::Find(kPick + "Close"), engine::UITestError);
            // What a game makes of its own beside its scene's roots.
            engine::GameObject::Create("TinySpawned");

            (this->*way.leave)();
            Frame();
            EXPECT_FALSE(Launcher().InTrip());
            EXPECT_EQ(Held(), before);
            EXPECT_TRUE(menu->gameObject()->activeSelf());
            EXPECT_TRUE(Shown("Main Camera"));
            EXPECT_TRUE(Shown("Ground"));
        }
    EXPECT_EQ(Launcher().Trips(), trips);
    EXPECT_EQ(recorder->forcedStates, 0);  // the game flow never heard of the trips
    std::vector<std::string> expected;
    for (int i = 0; i < trips; ++i) {
        expected.push_back("SCENE_LOAD_STARTED_TINY_GAME");
        expected.push_back("SCENE_LOAD_ENDED_TINY_GAME");
    }
    std::vector<std::string> loads;
    for (const std::string& name : recorder->analytics)
        if (name.starts_with("SCENE_LOAD_")) loads.push_back(name);
    EXPECT_EQ(loads, expected);
}

TEST_F(MiniGameLauncherTest, TheLoseWindowsRestartPlaysTheSameGameAgain) {
    EnterByButtons();
    auto* lose = DunroFramework::WindowAs<DunroFramework::LoseWindow>(
        windows.OpenWindow(DunroFramework::LoseWindow::Id), "test");
    ASSERT_NE(lose, nullptr);
    Frame();
    lose->Restart();
    Frames(4);
    EXPECT_TRUE(Launcher().Loaded());
    EXPECT_EQ(Launcher().SceneName(), "Tiny Game");
    EXPECT_EQ(Launcher().Trips(), 2);
    std::vector<engine::Camera*> cameras;
    engine.scene().FindObjectsOfType(cameras);
    ASSERT_EQ(cameras.size(), 1u);  // the new trip's, the old trip's gone and the menu's put away
    EXPECT_EQ(cameras.front()->gameObject()->name(), "TinyCamera");
    std::vector<DunroFramework::LoseWindow*> loses;
    engine.scene().FindObjectsOfType(loses, true);
    EXPECT_TRUE(loses.empty());
    EXPECT_EQ(recorder->forcedStates, 0);
}

TEST_F(MiniGameLauncherTest, ATripLeftBeforeItsSceneLoadedUnloadsItOnArrival) {
    const std::vector<std::string> before = Held();
    ASSERT_TRUE(Launcher().Enter("Tiny Game"));
    EXPECT_FALSE(Launcher().Enter("Tiny Game"));  // one trip at a time
    EXPECT_FALSE(Launcher().Loaded());
    EXPECT_TRUE(Launcher().Leave());
    EXPECT_FALSE(Launcher().Leave());
    Frames(5);
    EXPECT_EQ(Held(), before);
    EXPECT_TRUE(menu->gameObject()->activeSelf());
}

TEST_F(MiniGameLauncherTest, AGameThatDoesNotLoadGivesTheMenuBackWhenLeft) {
    const std::vector<std::string> before = Held();
    ASSERT_TRUE(Launcher().Enter("No Such Game"));
    Frames(4);
    EXPECT_FALSE(Launcher().Loaded());
    EXPECT_TRUE(std::any_of(debug->lines.begin(), debug->lines.end(), [](const std::string& line) {
        return line.starts_with("[MiniGameLauncher] \"No Such Game\" does not load");
    }));
    EXPECT_TRUE(Launcher().Leave());
    Frame();
    EXPECT_EQ(Held(), before);
    EXPECT_FALSE(Launcher().Enter(""));
}

// The colour tower's level-end popup: once its gems have landed, its
// continue button is the trip's way back.
TEST_F(MiniGameLauncherTest, TheColourTowersContinueButtonLeavesTheTrip) {
    const std::vector<std::string> before = Held();
    ASSERT_TRUE(Launcher().Enter("ColorTower"));
    for (int i = 0; i < 20 && !Launcher().Loaded(); ++i) Frame();
    ASSERT_TRUE(Launcher().Loaded());
    std::vector<DunroFramework::Modules::Level::UI_LevelEndScreen*> screens;
    for (engine::GameObject* root : Launcher().Roots()) root->GetComponentsInChildren(screens, true);
    ASSERT_EQ(screens.size(), 1u);
    engine::Handle<DunroFramework::Modules::Level::UI_LevelEndScreen> screen = screens.front();
    screen.Get()->Open();
    for (int i = 0; i < 600 && screen.Get() && !screen.Get()->ContinueShown(); ++i) Frame();
    ASSERT_TRUE(screen.Get() && screen.Get()->ContinueShown());
    auto* button = screen.Get()->continueButton.Get()->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
    Frame();
    EXPECT_FALSE(Launcher().InTrip());
    EXPECT_EQ(Held(), before);
    EXPECT_TRUE(menu->gameObject()->activeSelf());
    EXPECT_TRUE(Shown("Main Camera"));
    EXPECT_EQ(screen.Get(), nullptr);
    EXPECT_EQ(recorder->forcedStates, 0);
}

TEST_F(MiniGameLauncherTest, WithoutATripTheLoseWindowsMenuButtonIsTheLevelsWayBack) {
    auto* lose = DunroFramework::WindowAs<DunroFramework::LoseWindow>(
        windows.OpenWindow(DunroFramework::LoseWindow::Id), "test");
    ASSERT_NE(lose, nullptr);
    Frame();
    lose->OpenMainMenu();
    Frame();
    EXPECT_EQ(recorder->forcedStates, 1);
}

}  // namespace
