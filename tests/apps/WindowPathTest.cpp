// The game in its window, played through real window events: SDL mouse,
// key, touch and window events pushed into the window's own event queue
// reach the menu's and the level's buttons through the scene's event system
// and the player through the input actions, and the ways out of a window
// (its close, the platform's quit, Escape on the menu) end the run with the
// saves written. SDL's "offscreen" driver draws without a display.
#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DunroFramework/boot/GameBoot.h"
#include "DunroFramework/skins/SkinsScreen.h"
#include "DunroFramework/windows/hud/UIFactory.h"
#include "DunroFramework/windows/menu/MainMenuWindow.h"
#include "DunroFramework/windows/menu/MiniGameLauncher.h"
#include "GameView.h"
#include "MorvaneFramework/ui/UISettingsScreen.h"
#include "commands/records/GameStateIdentifierMap.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/World-inl.h"
#include "engine/app/Application.h"
#include "engine/app/Localization.h"
#include "engine/app/Screen.h"
#include "engine/base/Log.h"
#include "engine/camera/CameraRig.h"
#include "engine/driver/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UITest.h"
#include "game/camera/CinemachineCameraController.h"
#include "game/input/OnScreenControls.h"
#include "game/services/ServiceLocator.h"
#include "game/states/GameStateComponent.h"
#include "gameplay/factory/GameFactory.h"
#include "gameplay/player/character/PlayerDeath.h"
#include "support/WindowedGameKit.h"

namespace {

using WindowStates = Commands::GameStateIdentifierMap;

const std::string WindowMenu = "UIRoot (Clone)/MainMenuPanel (Clone)/";
const std::string WindowLevel = "UIRoot (Clone)/";

// The bundled game booted as the executable boots it, in a small offscreen
// window, with a save folder of its own.
class WindowPathTest : public TestSupport::WindowedGame {
protected:
    WindowPathTest() : WindowedGame("window") {}

    // A point of the screen that no control covers, or (-1, -1).
    glm::vec2 OpenSpot() const {
        engine::EventSystem* events = engine::EventSystem::Find(game->scene());
        for (int y = 1; y < 8 && events; ++y)
            for (int x = 1; x < 8; ++x) {
                const glm::vec2 at(engine::Screen::width() * x / 8.f, engine::Screen::height() * y / 8.f);
                if (!events->IsPointerOverControl(at)) return at;
            }
        return glm::vec2(-1.f);
    }
    // A finger's tap at the widget's centre.
    void Tap(const std::string& path) {
        const glm::vec2 at = engine::UITest::ScreenCenter(path);
        for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
            Finger(type, at, 7);
            Frames(1);
        }
    }
    static void Key(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = code;
        Push(e);
    }
    // From the menu, as a person does: a finger confirms the character, the
    // mouse clicks Play.
    void PlayTheMainMode() {
        Tap(WindowMenu + "CharacterPick/Confirm");
        MouseClick(WindowMenu + "ModePick/Play");
        ASSERT_TRUE(RunUntil(WindowStates::LevelInProgressState, 10));
        Frames(2);
    }
    Gameplay::GameFactory& Factory() const { return *Game::ServiceLocator::TryGet<Gameplay::GameFactory>(); }
    // Back as a player gives it: a key (Escape, the platform's Back) or a
    // gamepad's button, pressed for a frame.
    void PressBack(SDL_Scancode key = SDL_SCANCODE_ESCAPE) {
        Key(key, true);
        Frames(1);
        Key(key, false);
        Frames(2);
    }
    void PressPadButton(SDL_GameControllerButton which) {
        for (const bool down : {true, false}) {
            SDL_Event e{};
            e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
            e.cbutton.button = static_cast<Uint8>(which);
            e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
            Push(e);
            Frames(down ? 1 : 2);
        }
    }
    bool GamesPickShown() const {
        engine::GameObject* pick = game->scene().Find("MiniGamesPanel (Clone)");
        return pick && pick->activeInHierarchy() && !pick->IsDestroyed();
    }
    bool Saved(const char* file) const { return std::filesystem::exists(folder / file); }

    // The object's path from its root, as UITest finds it.
    static std::string PathOf(engine::GameObject* object) {
        std::string path = object->name();
        for (engine::Transform* t = object->transform()->parent(); t; t = t->parent())
            path = t->gameObject()->name() + "/" + path;
        return path;
    }
};

TEST_F(WindowPathTest, ClicksAndTapsWorkTheMenuAndKeysMoveThePlayer) {
    PlayTheMainMode();
    // The presses went to the buttons, not also to the player's fire.
    EXPECT_EQ(Logged("[Input] started Fire"), 0);

    engine::GameObject* player = Factory().Player();
    ASSERT_NE(player, nullptr);
    const glm::vec3 before = player->transform()->position();
    Key(SDL_SCANCODE_W, true);
    Frames(40);
    Key(SDL_SCANCODE_W, false);
    Frames(2);
    const glm::vec3 moved = player->transform()->position() - before;
    EXPECT_GT(moved.x * moved.x + moved.z * moved.z, 0.25f) << "W moved the player by " << moved.x << ", " << moved.z;
    EXPECT_GT(Logged("[Input] started Move"), 0);

    // Where no control is, the same click is the player's fire.
    const glm::vec2 open = OpenSpot();
    ASSERT_GE(open.x, 0.f) << "the level's screen has no spot without a control";
    MouseClickAt(open);
    EXPECT_GT(Logged("[Input] started Fire"), 0);
}

// A gamepad's stick and buttons reach the player's actions.
TEST_F(WindowPathTest, AGamepadsStickAndButtonsReachThePlayersActions) {
    PlayTheMainMode();
    const auto axis = [](Uint8 which, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = which;
        e.caxis.value = value;
        Push(e);
    };
    const auto button = [](Uint8 which, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = which;
        e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
        Push(e);
    };
    // Up on SDL's stick is negative; the game's is positive.
    axis(SDL_CONTROLLER_AXIS_LEFTY, -32767);
    Frames(2);
    EXPECT_EQ(game->input().gamepad().leftStick(), glm::vec2(0.f, 1.f));
    EXPECT_GT(Logged("[Input] started Move"), 0);
    axis(SDL_CONTROLLER_AXIS_LEFTY, 1000);  // inside the dead zone: at rest
    Frames(2);
    EXPECT_EQ(game->input().gamepad().leftStick(), glm::vec2(0.f));

    for (const auto& [pad, action] :
         {std::pair{SDL_CONTROLLER_BUTTON_A, "Jump"}, std::pair{SDL_CONTROLLER_BUTTON_X, "Interact"},
          std::pair{SDL_CONTROLLER_BUTTON_Y, "CamModeChange"}}) {
        button(static_cast<Uint8>(pad), true);
        Frames(1);
        button(static_cast<Uint8>(pad), false);
        Frames(1);
        EXPECT_EQ(Logged(std::string("[Input] started ") + action), 1) << action;
    }
}

// The on-screen stick (left half of the level's screen) follows a drag by
// the mouse and by a finger, and lets go at the release.
TEST_F(WindowPathTest, TheOnScreenStickFollowsAMouseDragAndAFingerDrag) {
    PlayTheMainMode();
    Game::UIVirtualJoystick* stick = Game::ServiceLocator::TryGet<DunroFramework::UIFactory>()->UIVirtualJoystick();
    ASSERT_NE(stick, nullptr);
    const glm::vec2 from(engine::Screen::width() * 0.2f, engine::Screen::height() * 0.3f);
    const glm::vec2 to = from + glm::vec2(60.f, 0.f);
    // The mouse: move, press, drag right in steps.
    MouseMove(from);
    MouseButton(from, true);
    Frames(1);
    for (int step = 1; step <= 4; ++step) {
        MouseMove(from + (to - from) * (static_cast<float>(step) / 4.f));
        Frames(1);
    }
    EXPECT_TRUE(stick->IsJoystickDragging());
    EXPECT_GT(stick->JoystickInput().x, 0.5f);
    MouseButton(to, false);
    Frames(2);
    EXPECT_FALSE(stick->IsJoystickDragging());

    // A finger: down, drag left, up.
    const auto finger = [&](Uint32 type, glm::vec2 at) {
        Finger(type, at, 3);
        Frames(1);
    };
    finger(SDL_FINGERDOWN, to);
    for (int step = 1; step <= 4; ++step)
        finger(SDL_FINGERMOTION, to - glm::vec2(30.f * static_cast<float>(step), 0.f));
    EXPECT_TRUE(stick->IsJoystickDragging());
    EXPECT_LT(stick->JoystickInput().x, -0.5f);
    finger(SDL_FINGERUP, from);
    Frames(1);
    EXPECT_FALSE(stick->IsJoystickDragging());
}

// A mouse drag in the look zone (right half of the level's screen) and the
// gamepad's right stick turn the follow camera; untouched, it holds still.
TEST_F(WindowPathTest, AMouseDragInTheLookZoneAndTheRightStickTurnTheCamera) {
    PlayTheMainMode();
    Game::CinemachineCameraController* controller = Factory().CameraController();
    ASSERT_NE(controller, nullptr);
    engine::VirtualCamera* camera = controller->thirdPersonCamera.Get();
    ASSERT_NE(camera, nullptr);
    // A spot of the look zone that no button covers, with room to drag right.
    glm::vec2 from(-1.f);
    engine::EventSystem* events = engine::EventSystem::Find(game->scene());
    ASSERT_NE(events, nullptr);
    for (int y = 7; y >= 1 && from.x < 0.f; --y)
        for (int x = 9; x <= 12 && from.x < 0.f; ++x) {
            const glm::vec2 at(engine::Screen::width() * x / 16.f, engine::Screen::height() * y / 8.f);
            if (!events->IsPointerOverControl(at) && !events->IsPointerOverControl(at + glm::vec2(90.f, 0.f)))
                from = at;
        }
    ASSERT_GE(from.x, 0.f) << "the look zone is covered by buttons";
    const auto mouseDrag = [this, from] {
        MouseMove(from);
        MouseButton(from, true);
        Frames(1);
        glm::vec2 at = from;
        for (int step = 0; step < 6; ++step) {
            at.x += 15.f;
            MouseMove(at, 15, SDL_BUTTON_LMASK);
            Frames(1);
        }
        MouseButton(at, false);
        Frames(2);
    };
    const auto rightStick = [this] {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = SDL_CONTROLLER_AXIS_RIGHTX;
        e.caxis.value = 32767;
        Push(e);
        Frames(10);
        e.caxis.value = 0;
        Push(e);
        Frames(2);
    };
    const struct {
        const char* name;
        std::function<void()> turn;
    } cases[] = {{"a mouse drag in the look zone", mouseDrag}, {"the right stick", rightStick}};
    for (const auto& c : cases) {
        Frames(20);
        const float still = camera->horizontalAxis.value;
        Frames(20);
        EXPECT_FLOAT_EQ(camera->horizontalAxis.value, still) << "before " << c.name;
        c.turn();
        EXPECT_GT(camera->horizontalAxis.value, still + 1.f)
            << c.name << " turned the camera to " << camera->horizontalAxis.value;
        const float turned = camera->horizontalAxis.value;
        Frames(10);
        EXPECT_FLOAT_EQ(camera->horizontalAxis.value, turned) << "after " << c.name;
    }
}

TEST_F(WindowPathTest, TheLoseWindowsRestartAndTheHomeButtonsConfirmationWorkByMouse) {
    PlayTheMainMode();
    Parkour::PlayerDeath* death = Factory().PlayerDeath();
    ASSERT_NE(death, nullptr);
    death->KillPlayer("Tornado", false);
    Frames(2);
    ASSERT_EQ(State(), WindowStates::LoseState);
    MouseClick(WindowLevel + "LosePanel (Clone)/Restart");
    ASSERT_TRUE(RunUntil(WindowStates::LevelInProgressState, 10));
    Frames(2);

    MouseClick(WindowLevel + "HomeButton (Clone)");
    MouseClick(WindowLevel + "ExitConfirmPanel (Clone)/ConfirmExit");
    EXPECT_TRUE(RunUntil(WindowStates::MainMenuState, 10));
    EXPECT_EQ(Logged("[Input] started Fire"), 0);
}

// The menu's Games leads into each mini-game over the hidden menu; its home
// button's confirmation comes back, and the menu's Play still starts a level.
TEST_F(WindowPathTest, EachMiniGameIsEnteredFromTheMenuAndLeftByItsHomeButtonByMouse) {
    const struct {
        const char* button;
        const char* root;
    } games[] = {{"RedLightGreenLight", "RedGreenLight"}, {"ColorTower", "ColorTower"}, {"ColorFinish", "ColorFinish"}};
    auto* launcher = DunroFramework::MiniGameLauncher::Current();
    ASSERT_NE(launcher, nullptr);
    for (const auto& g : games) {
        SCOPED_TRACE(g.button);
        MouseClick(WindowMenu + "MenuScreens/Games");
        MouseClick(WindowLevel + "MiniGamesPanel (Clone)/" + g.button);
        Frames(5);
        ASSERT_TRUE(launcher->Loaded());
        EXPECT_NE(game->scene().Find(g.root), nullptr);
        EXPECT_FALSE(engine::UITest::Find(WindowLevel + "MainMenuPanel (Clone)")->activeInHierarchy());
        EXPECT_EQ(State(), WindowStates::MainMenuState);

        MouseClick(WindowLevel + "HomeButton (Clone)");
        MouseClick(WindowLevel + "ExitConfirmPanel (Clone)/ConfirmExit");
        Frames(2);
        EXPECT_FALSE(launcher->InTrip());
        EXPECT_EQ(game->scene().Find(g.root), nullptr);
        EXPECT_EQ(game->scene().Find("HomeButton (Clone)"), nullptr);
        EXPECT_TRUE(engine::UITest::Find(WindowLevel + "MainMenuPanel (Clone)")->activeInHierarchy());
        EXPECT_EQ(State(), WindowStates::MainMenuState);
    }
    PlayTheMainMode();
    EXPECT_EQ(State(), WindowStates::LevelInProgressState);
}

TEST_F(WindowPathTest, TabWalksTheMenusButtonsAndEnterPressesTheSelectedOne) {
    // Tab until `name` is selected, at most a few rounds of the menu.
    const auto tabTo = [this](const std::string& name) {
        for (int i = 0; i < 30; ++i) {
            Key(SDL_SCANCODE_TAB, true);
            Frames(1);
            Key(SDL_SCANCODE_TAB, false);
            Frames(1);
            engine::EventSystem* events = engine::EventSystem::Find(game->scene());
            engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
            if (selected && selected->name() == name) return true;
        }
        return false;
    };
    const auto enter = [this] {
        Key(SDL_SCANCODE_RETURN, true);
        Frames(1);
        Key(SDL_SCANCODE_RETURN, false);
        Frames(1);
    };
    ASSERT_TRUE(tabTo("Confirm"));
    // The focus shows where Tab went; a click of the mouse takes the frame away.
    engine::EventSystem* events = engine::EventSystem::Find(game->scene());
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->focusHighlighted(), events->currentSelectedGameObject());
    const glm::vec2 open = OpenSpot();
    ASSERT_GE(open.x, 0.f);
    MouseClickAt(open);
    EXPECT_EQ(events->focusHighlighted(), nullptr);
    ASSERT_TRUE(tabTo("Confirm"));
    EXPECT_NE(events->focusHighlighted(), nullptr);
    enter();
    EXPECT_EQ(State(), WindowStates::MainMenuState);
    ASSERT_TRUE(tabTo("Play"));
    enter();
    EXPECT_TRUE(RunUntil(WindowStates::LevelInProgressState, 10));
}

// Each way a window run ends: the run stops at the end of the frame, after
// the key-value save was written.
struct WindowQuitCase {
    const char* name;
    void (*push)();
};

class WindowQuitTest : public WindowPathTest, public ::testing::WithParamInterface<WindowQuitCase> {};

TEST_P(WindowQuitTest, EndsTheRunWithTheSavesWritten) {
    std::filesystem::remove(folder / "vrkqnd.json");
    GetParam().push();
    Frames(3);
    EXPECT_TRUE(game->isQuitting());
    EXPECT_TRUE(Saved("vrkqnd.json"));
    EXPECT_EQ(Logged("[Session] saved: the game quits"), 1);
}

void PushWindowClose() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&e);
}
void PushPlatformQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}
void PushEscape() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&e);
}

INSTANTIATE_TEST_SUITE_P(Ways, WindowQuitTest,
                         ::testing::Values(WindowQuitCase{"TheWindowsClose", PushWindowClose},
                                           WindowQuitCase{"ThePlatformsQuit", PushPlatformQuit}),
                         [](const auto& info) { return std::string(info.param.name); });

// Escape, the platform's Back key and a gamepad's B each close the popup on
// top and nothing else: the menu stays, no quit is asked.
TEST_F(WindowPathTest, EveryWayOfBackClosesThePopupOnTop) {
    const struct {
        const char* name;
        std::function<void()> press;
    } ways[] = {{"Escape", [this] { PressBack(SDL_SCANCODE_ESCAPE); }},
                {"the platform's Back key", [this] { PressBack(SDL_SCANCODE_AC_BACK); }},
                {"a gamepad's B", [this] { PressPadButton(SDL_CONTROLLER_BUTTON_B); }}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        MouseClick(WindowMenu + "MenuScreens/Games");
        ASSERT_TRUE(GamesPickShown());
        way.press();
        EXPECT_FALSE(GamesPickShown());
        EXPECT_EQ(Shown<DunroFramework::QuitConfirmWindow>(), nullptr);
        EXPECT_FALSE(engine::Application::isQuitRequested());
        EXPECT_TRUE(engine::UITest::Find(WindowMenu + "CharacterPick/Confirm")->activeInHierarchy());
    }
}

// Windows close from the top down (the language popup over the settings
// screen, then the screen); on the bare menu Back asks to quit in the
// player's language, Back again stays, and the question's Quit ends the
// run with the saves written.
TEST_F(WindowPathTest, BackClosesWindowsTopFirstAndOnlyTheBareMenuAsksToQuit) {
    MouseClick(WindowMenu + "MenuScreens/Settings");
    auto* settings = Shown<MorvaneFramework::UISettingsScreen>();
    ASSERT_NE(settings, nullptr);
    engine::GameObject* popup = settings->transform()->Find("LanguagePopup")->gameObject();
    MouseClick(PathOf(settings->gameObject()) + "/Language");
    ASSERT_TRUE(popup->activeInHierarchy());

    PressBack();
    EXPECT_FALSE(popup->activeInHierarchy()) << "the language popup is on top";
    EXPECT_EQ(Shown<MorvaneFramework::UISettingsScreen>(), settings);
    PressBack();
    EXPECT_EQ(Shown<MorvaneFramework::UISettingsScreen>(), nullptr);
    EXPECT_EQ(Shown<DunroFramework::QuitConfirmWindow>(), nullptr);

    engine::LocalizationManager::SetCurrentLanguage("Russian");
    PressBack();
    auto* quit = Shown<DunroFramework::QuitConfirmWindow>();
    ASSERT_NE(quit, nullptr);
    const std::string quitPath = PathOf(quit->gameObject());
    EXPECT_EQ(engine::UITest::ReadText(quitPath + "/Title"), "Выйти из игры?");
    EXPECT_EQ(engine::UITest::ReadText(quitPath + "/ConfirmQuit"), "Выйти");
    EXPECT_FALSE(engine::Application::isQuitRequested());
    PressBack();
    EXPECT_EQ(Shown<DunroFramework::QuitConfirmWindow>(), nullptr);
    EXPECT_FALSE(engine::Application::isQuitRequested());

    std::filesystem::remove(folder / "vrkqnd.json");
    PressBack();
    ASSERT_NE(Shown<DunroFramework::QuitConfirmWindow>(), nullptr);
    MouseClick(PathOf(Shown<DunroFramework::QuitConfirmWindow>()->gameObject()) + "/ConfirmQuit");
    Frames(2);
    EXPECT_TRUE(game->isQuitting());
    EXPECT_TRUE(Saved("vrkqnd.json"));
    EXPECT_EQ(Logged("[Session] saved: the game quits"), 1);
}

// A screen's own back button goes first: in the skins screen a type's grid
// goes back to the list of types, then the screen closes.
TEST_F(WindowPathTest, BackInTheSkinsScreenStepsBackThroughItsPages) {
    using DunroFramework::Modules::DunroSkin::UISkinsScreen;
    MouseClick(WindowMenu + "MenuScreens/Skins");
    auto* skins = Shown<UISkinsScreen>();
    ASSERT_NE(skins, nullptr);
    MouseClick(PathOf(skins->gameObject()) + "/Types/Head");
    ASSERT_NE(skins->backToTypeButton.Get(), nullptr);
    ASSERT_TRUE(skins->backToTypeButton->activeInHierarchy());
    PressBack();
    EXPECT_EQ(Shown<UISkinsScreen>(), skins) << "back to the types, the screen stays";
    EXPECT_FALSE(skins->backToTypeButton->activeInHierarchy());
    PressBack();
    EXPECT_EQ(Shown<UISkinsScreen>(), nullptr);
    EXPECT_EQ(Shown<DunroFramework::QuitConfirmWindow>(), nullptr);
    EXPECT_FALSE(engine::Application::isQuitRequested());
}

TEST_F(WindowPathTest, EscapeInTheLevelDoesNotQuit) {
    PlayTheMainMode();
    PushEscape();
    Frames(3);
    EXPECT_FALSE(engine::Application::isQuitRequested());
}

// The executable itself: a terminate signal to a window run (SDL makes it
// a quit request) ends it with status 0 and the saves written.
TEST(WindowProcessTest, ATerminateSignalEndsTheWindowRunWithStatusZero) {
    const std::filesystem::path home = std::filesystem::path(ZEMT_BINARY_DIR) / "window-process-home";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        close(out[0]);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("LP_NUM_THREADS", "0", 0);
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        const std::string exe = std::string(ZEMT_BINARY_DIR) + "/apps/game/game";
        const std::string data = std::string(ZEMT_SOURCE_DIR) + "/data";
        execl(exe.c_str(), exe.c_str(), "--data", data.c_str(), "--window", "--verbose", "--frames", "3000",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    // The signal goes once the menu is up, so the run has something to save.
    std::string output;
    bool signalled = false;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(n));
        if (!signalled && output.find("-> MainMenuState") != std::string::npos) {
            signalled = true;
            kill(child, SIGTERM);
        }
    }
    close(out[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(signalled) << output;
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_NE(output.find("[Session] saved: the game quits"), std::string::npos) << output;
    EXPECT_TRUE(std::filesystem::exists(home / "zemt" / "vrkqnd.json")) << output;
    EXPECT_EQ(output.find("X Error"), std::string::npos) << output;
    std::filesystem::remove_all(home);
}

}  // namespace
