// The bundled game booted in process, played the way a player plays it: each
// of the factory's windows opens from its state, its event or its button; a
// cataclysm kill loses the level into the lose window, whose restart builds a
// new level; and the loading screen comes up and goes around a level load
// instead of being dropped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "DunroFramework/boot/DunroTypes.h"
#include "DunroFramework/boot/GameContentTypes.h"
#include "DunroFramework/services/GameSession.h"
#include "DunroFramework/windows/UIFactory.h"
#include "DunroFramework/windows/Window.h"
#include "DunroFramework/windows/WindowIds.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/boot/ScriptableBoot.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "commands/records/GameFlowCommands.h"
#include "commands/records/UICommands.h"
#include "core/bridge/BaseGameController.h"
#include "core/bridge/EntityContainerContent.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/World.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Layers.h"
#include "engine/ui/UITest.h"
#include "game/save/ILegacySave.h"
#include "game/services/ServiceLocator.h"
#include "game/states/GameStateComponent.h"
#include "gameplay/factory/GameFactory.h"
#include "gameplay/player/PlayerDeath.h"
#include "sdk/simulated/SimulatedSdks.h"
#include "strategies/runners/StrategyLibrary.h"
#include "support/ScratchFolder.h"
#include "ui/system/UIComponents.h"

namespace {

using States = Commands::GameStateIdentifierMap;
using DunroFramework::WindowIds;
using engine::UITest::Click;

const std::string LevelRoot = "UIRoot (Clone)/";
const std::string MenuButtons = LevelRoot + "MenuButtonsHolder (Clone)/";

struct FlowScriptableStores : Game::ILegacySave {
    void Load() override { MorvaneFramework::GlobalData::Instance(); }
};

// The game as the executable boots it on data/, with a save folder of its own.
class BootedGameTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.f / 60.f;

    void SetUp() override {
        const std::string data = std::string(ZEMT_SOURCE_DIR) + "/data";
        game = std::make_unique<engine::Engine>();
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        engine::Application::SetContentPath(data);
        engine::Application::SetPersistentDataPath(folder.string());
        engine::Layers::SetName(8, "CharacterPreview");
        DunroFramework::RegisterGameContentTypes();
        Strategies::StrategyLibrary::Current().EnsureLoaded();
        content.Load();
        DunroFramework::RegisterDunroTypes();
        MorvaneFramework::ScriptableAssets::Current().Load();
        content.RegisterAssets(game->assets());
        std::ifstream in(data + "/Sdk/SimulatedSdks.json");
        std::stringstream settings;
        settings << in.rdbuf();
        sdks.Configure(settings.str(), data, folder.string());
        ZEMTFramework::Core::BaseGameController::ConfigureExecutionOrder();
        Game::ServiceLocator::SetService<Game::ILegacySave>(std::make_shared<FlowScriptableStores>());
        content.BuildScene("Main", game->scene());
        MorvaneFramework::ScriptableBootSetup::Start(MorvaneFramework::ScriptableAssets::Current());
        session.emplace(*game);
        ASSERT_TRUE(RunUntil(States::MainMenuState, 300));
    }
    void TearDown() override {
        session.reset();
        game->scene().Clear();
        MorvaneFramework::GlobalData::Reset();
        MorvaneFramework::ScriptableAssets::Reset();
        Strategies::StrategyLibrary::Reset();
        Game::ServiceLocator::Reset();
        game.reset();
        engine::Log::SetSink({});
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) game->RunFrame(kStep);
    }
    int State() const {
        auto* world = ZEMTFramework::Core::EntityManager::Default();
        auto* state = world ? world->GetSingleComponent<Components::GameStateComponent>() : nullptr;
        return state ? state->CurrentState : 0;
    }
    // Frame by frame until `state` is current, at most `frames` frames.
    bool RunUntil(int state, int frames) {
        for (int i = 0; i < frames && State() != state; ++i) Frames(1);
        return State() == state;
    }
    // From the main menu, as the player does: confirm the character, play the main mode.
    void PlayTheMainMode() {
        const std::string menu = "UIRoot (Clone)/MainMenuPanel (Clone)/";
        ASSERT_TRUE(Click(menu + "CharacterPick/Confirm"));
        ASSERT_TRUE(Click(menu + "ModePick/Play"));
        ASSERT_TRUE(RunUntil(States::LevelInProgressState, 10));
        Frames(2);  // the UI root of the menu goes, the level's templates settle
    }
    DunroFramework::UIFactory& UIFactory() const { return *Game::ServiceLocator::TryGet<DunroFramework::UIFactory>(); }
    Gameplay::GameFactory& GameFactory() const { return *Game::ServiceLocator::TryGet<Gameplay::GameFactory>(); }
    // The live windows of `id` under the current UI root.
    int OpenCount(int id) const {
        std::string key;
        engine::GameObject* root = UIFactory().UIRoot();
        if (!root || !UIFactory().StaticData().TryGetWindow(id, key)) return 0;
        std::vector<DunroFramework::Window*> windows;
        root->GetComponentsInChildren(windows, false);
        int count = 0;
        for (auto* w : windows) count += w->gameObject()->name() == key + " (Clone)" ? 1 : 0;
        return count;
    }
    bool Logged(const std::string& text) const {
        for (const auto& line : log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // A cataclysm's touch, as its trigger calls it.
    void ACataclysmKillsThePlayer() {
        Parkour::PlayerDeath* death = GameFactory().PlayerDeath();
        ASSERT_NE(death, nullptr);
        death->KillPlayer("Tornado", false);
        Frames(2);
    }
    // The loading screen's windows, and whether the first one shows.
    std::vector<ZEMTFramework::Core::Entity*> LoadingScreens() const {
        std::vector<ZEMTFramework::Core::Entity*> found;
        auto* filter = ZEMTFramework::Core::EntityManager::Default()->GetFilter<Components::UITagComponent>();
        filter->ForceUpdateFilter();
        for (ZEMTFramework::Core::Entity* e : filter->ToArray())
            if (e && e->IsAlive() &&
                e->GetComponent<Components::UITagComponent>()->ViewTypeId() ==
                    Commands::UIIdentifierMap::LoadingScreen_UIIdentifier)
                found.push_back(e);
        return found;
    }
    bool LoadingScreenShows() const {
        engine::GameObject* screen = game->scene().Find("LoadingScreen (Clone)");
        return screen && screen->activeInHierarchy();
    }

    // Removed when the fixture goes, however the test ended.
    TestSupport::ScratchFolder scratch{"levelflow"};
    std::filesystem::path folder = scratch.path();
    std::unique_ptr<engine::Engine> game;
    ZEMTFramework::Engine::ContentStore content;
    sdk::SimulatedSdks sdks;
    std::optional<DunroFramework::GameSession> session;
    std::vector<std::string> log;
};

struct PlayerWay {
    const char* window;
    int id;
    bool inLevel;  // played from a level in progress, else from the main menu
    std::function<void(BootedGameTest&)> open;
};
void PrintTo(const PlayerWay& way, std::ostream* out) { *out << way.window; }

class EveryWindowOpensInTheGame : public BootedGameTest, public ::testing::WithParamInterface<PlayerWay> {
public:
    void OpenTheWayAPlayerDoes() { GetParam().open(*this); }
    void ClickOpener(const std::string& path) {
        ASSERT_TRUE(Click(path)) << path;
        Frames(1);
    }
    void WalkIntoTheChangeCharacterArea() {
        engine::GameObject* area = game->scene().Find("ChangeCharacterArea");
        ASSERT_NE(area, nullptr);
        GameFactory().Player()->transform()->SetPosition(area->transform()->position());
        Frames(3);
    }
    void ForceWin() {
        ZEMTFramework::Core::EntityManager::Command(
            Commands::ForceGameStateTransitionGlobalCommand{.GameState = States::WinState}, 0);
        ASSERT_TRUE(RunUntil(States::WinState, 3));
        Frames(1);
    }
    void Kill() { ACataclysmKillsThePlayer(); }
};

TEST_P(EveryWindowOpensInTheGame, TheWayAPlayerMeetsIt) {
    const PlayerWay& way = GetParam();
    if (way.inLevel) PlayTheMainMode();
    if (way.id != WindowIds::MainMenu) EXPECT_EQ(OpenCount(way.id), 0) << way.window << " open too early";
    OpenTheWayAPlayerDoes();
    EXPECT_EQ(OpenCount(way.id), 1) << way.window;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EveryWindowOpensInTheGame,
    ::testing::Values(
        PlayerWay{"MainMenu", WindowIds::MainMenu, false, [](BootedGameTest&) {}},
        PlayerWay{"WinWindow", WindowIds::WinWindow, true,
                  [](BootedGameTest& t) { static_cast<EveryWindowOpensInTheGame&>(t).ForceWin(); }},
        PlayerWay{"LoseWindow", WindowIds::LoseWindow, true,
                  [](BootedGameTest& t) { static_cast<EveryWindowOpensInTheGame&>(t).Kill(); }},
        PlayerWay{
            "ChangeCharacter", WindowIds::ChangeCharacter, true,
            [](BootedGameTest& t) { static_cast<EveryWindowOpensInTheGame&>(t).WalkIntoTheChangeCharacterArea(); }},
        PlayerWay{"CharacterSelect", WindowIds::CharacterSelect, true,
                  [](BootedGameTest& t) {
                      static_cast<EveryWindowOpensInTheGame&>(t).ClickOpener(MenuButtons + "CharacterSelectOpener");
                  }},
        PlayerWay{"ExitConfirm", WindowIds::ExitConfirm, true,
                  [](BootedGameTest& t) {
                      static_cast<EveryWindowOpensInTheGame&>(t).ClickOpener(LevelRoot + "HomeButton (Clone)");
                  }},
        PlayerWay{"InDevelopment", WindowIds::InDevelopment, true,
                  [](BootedGameTest& t) {
                      static_cast<EveryWindowOpensInTheGame&>(t).ClickOpener(MenuButtons + "InDevelopmentOpener");
                  }},
        PlayerWay{"TrailShop", WindowIds::TrailShop, true,
                  [](BootedGameTest& t) {
                      static_cast<EveryWindowOpensInTheGame&>(t).ClickOpener(MenuButtons + "TrailShopOpener (Clone)");
                  }},
        PlayerWay{"GameEffectMenu", WindowIds::GameEffectMenu, true,
                  [](BootedGameTest& t) {
                      static_cast<EveryWindowOpensInTheGame&>(t).ClickOpener(MenuButtons + "GameEffectOpener (Clone)");
                  }}),
    [](const auto& info) { return std::string(info.param.window); });

TEST_F(BootedGameTest, ACataclysmKillLosesTheLevelIntoTheLoseWindowOnce) {
    PlayTheMainMode();
    ACataclysmKillsThePlayer();
    EXPECT_EQ(State(), States::LoseState);
    EXPECT_TRUE(Logged("[Level] a cataclysm killed the player; the level is lost"));
    EXPECT_EQ(OpenCount(WindowIds::LoseWindow), 1);
    // A second touch in the lose state neither ends a state nor opens a window.
    ACataclysmKillsThePlayer();
    EXPECT_EQ(State(), States::LoseState);
    EXPECT_EQ(OpenCount(WindowIds::LoseWindow), 1);
}

TEST_F(BootedGameTest, TheExitConfirmationLeavesForTheMenuAndItsCloseKeepsTheLevel) {
    PlayTheMainMode();
    ASSERT_TRUE(Click(LevelRoot + "HomeButton (Clone)"));
    ASSERT_TRUE(Click(LevelRoot + "ExitConfirmPanel (Clone)/Close"));
    Frames(1);
    EXPECT_EQ(OpenCount(WindowIds::ExitConfirm), 0);
    EXPECT_EQ(State(), States::LevelInProgressState);
    // Leaving the level stops it: a kill on the way out loses nothing.
    ASSERT_TRUE(Click(LevelRoot + "HomeButton (Clone)"));
    ASSERT_TRUE(Click(LevelRoot + "ExitConfirmPanel (Clone)/ConfirmExit"));
    EXPECT_TRUE(RunUntil(States::MainMenuState, 10));
    EXPECT_EQ(OpenCount(WindowIds::MainMenu), 1);
    EXPECT_FALSE(Logged("[Level] a cataclysm killed the player"));
}

TEST_F(BootedGameTest, TheLoseWindowsButtonsRestartTheLevelOrLeaveForTheMenu) {
    PlayTheMainMode();
    ACataclysmKillsThePlayer();
    ASSERT_EQ(State(), States::LoseState);
    ASSERT_TRUE(Click(LevelRoot + "LosePanel (Clone)/Restart"));
    EXPECT_TRUE(RunUntil(States::LevelInProgressState, 10));
    Frames(2);
    EXPECT_EQ(OpenCount(WindowIds::LoseWindow), 0);  // gone with the old level's UI
    // The new level is lost again by a kill, and its window leaves for the menu.
    ACataclysmKillsThePlayer();
    ASSERT_EQ(State(), States::LoseState);
    ASSERT_TRUE(Click(LevelRoot + "LosePanel (Clone)/MainMenu"));
    EXPECT_TRUE(RunUntil(States::MainMenuState, 10));
}

TEST_F(BootedGameTest, TheLoadingScreenComesUpAroundALevelLoadAndIsKept) {
    EXPECT_TRUE(LoadingScreens().empty());
    PlayTheMainMode();
    Frames(5);
    // Its hide came while it loaded: it is up, hidden, not dropped.
    ASSERT_EQ(LoadingScreens().size(), 1u);
    EXPECT_FALSE(LoadingScreenShows());
    EXPECT_FALSE(Logged("dropped"));

    // The next load shows the same screen while the level builds, then hides it.
    ACataclysmKillsThePlayer();
    ASSERT_TRUE(Click(LevelRoot + "LosePanel (Clone)/Restart"));
    bool shown = false;
    for (int i = 0; i < 10 && State() != States::LevelInProgressState; ++i) {
        Frames(1);
        shown = shown || LoadingScreenShows();
    }
    ASSERT_EQ(State(), States::LevelInProgressState);
    Frames(5);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(LoadingScreenShows());
    EXPECT_EQ(LoadingScreens().size(), 1u);
}

}  // namespace
