#include "MiniGameTrip.h"

#include <iterator>
#include <vector>

#include "DunroFramework/windows/level/LevelWindows.h"
#include "DunroFramework/windows/menu/MainMenuWindow.h"
#include "DunroFramework/windows/menu/MiniGameLauncher.h"
#include "DunroFramework/windows/stack/Window.h"
#include "OpenOnes.h"
#include "ScriptedPlayer.h"
#include "StepWalk.h"
#include "engine/base/Time.h"
#include "engine/driver/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/modes/RedGreenLight.h"
#include "gameplay/modes/RedGreenLightFactory.h"

namespace game {

namespace {

// The mini-game the trip plays, as the pick's button and the scene name it.
constexpr const char* kTripScene = "RedLightGreenLight";
constexpr const char* kTripGame = "red light, green light";
// Frames the player looks at a screen before it taps.
constexpr int kTripReadFrames = 20;
constexpr int kTripLoseReadFrames = 60;
// The longest the scene's load and the game itself are waited for.
constexpr int kTripLoadFrames = 300;
constexpr float kTripPlaySeconds = 60.f;

// The main menu's window, shown or put away.
DunroFramework::MainMenuWindow* TripMenu(engine::Scene& scene) {
    const std::vector<DunroFramework::MainMenuWindow*>& menus = EveryOne<DunroFramework::MainMenuWindow>(scene);
    return menus.empty() ? nullptr : menus.front();
}

// The open window whose object's name starts with `name`.
DunroFramework::Window* TripWindowNamed(engine::Scene& scene, const std::string& name) {
    for (DunroFramework::Window* window : ActiveOnes<DunroFramework::Window>(scene))
        if (window->gameObject()->name().starts_with(name)) return window;
    return nullptr;
}

engine::Button* TripHomeButton(engine::Scene& scene) {
    std::vector<engine::Button*> buttons;
    scene.FindObjectsOfType(buttons);
    for (engine::Button* button : buttons)
        if (button->gameObject()->name().starts_with("HomeButton")) return button;
    return nullptr;
}

// The game the red light factory built for the trip's scene.
LegacyMirlo::RedGreenLight::RedGreenLightGame* TripRedLight() {
    auto* factory = Game::ServiceLocator::TryGet<LegacyMirlo::RedGreenLight::RedGreenLightFactory>();
    return factory ? factory->Game() : nullptr;
}

// What the head-up view shows the player, as the story tells it.
std::string TripViewReads(const LegacyMirlo::RedGreenLight::RedGreenUIView* view) {
    if (!view) return "red light, green light has no head-up view";
    const auto shown = [](engine::GameObject* part) -> engine::TextLabel* {
        return part && part->activeInHierarchy() ? part->GetComponent<engine::TextLabel>() : nullptr;
    };
    const auto object = [](const engine::Handle<engine::TextLabel>& text) {
        return text ? text->gameObject() : nullptr;
    };
    for (engine::GameObject* part : {object(view->deadText), view->goPanel.Get(), view->stopPanel.Get(),
                                     object(view->countDownText), object(view->tipText)})
        if (engine::TextLabel* text = shown(part)) return "the head-up view reads \"" + text->text() + "\"";
    return "the head-up view shows nothing";
}

}  // namespace

// The trip is a list of steps, walked in order; each step is a member
// function that looks at the screen and says where the walk goes next.
struct MiniGameTrip::Walk {
    enum class Step { OpenPick, PickGame, Load, Play, ReadLose, Confirm, Back, Done };
    // The steps, in the order of their names.
    static void (Walk::*const kSteps[])();

    engine::Engine& engine;
    ScriptedPlayer& pilot;
    TellFn tell;
    TapFn tap;
    Step step = Step::OpenPick;
    int wait = 0;
    int since = 0;
    float playStarted = 0.f;
    bool walking = false, redSeen = false;
    // What the current frame shows.
    DunroFramework::MiniGameLauncher* launcher = nullptr;
    int frame = 0;

    engine::Scene& Scene() const { return engine.scene(); }
    void GoTo(Step next, int frames = 0) {
        step = next;
        wait = frames;
    }
    // Something did not come as a finger expects: the player leaves the mini-game.
    void GiveUp(const std::string& why) {
        tell(why);
        pilot.HoldStick(std::nullopt);
        if (launcher) launcher->Leave();
        GoTo(Step::Back);
    }

    // The menu's Games opens the pick of the mini-games.
    void OpenPick() {
        DunroFramework::MainMenuWindow* menu = TripMenu(Scene());
        engine::Transform* games = menu ? menu->transform()->Find("MenuScreens/Games") : nullptr;
        if (!games || !launcher) {
            tell("the menu has no mini-games to enter");
            return GoTo(Step::Done);
        }
        tap(*games->gameObject(), "the menu's Games");
        GoTo(Step::PickGame, kTripReadFrames);
    }

    // The pick's button enters the trip's mini-game.
    void PickGame() {
        DunroFramework::Window* pick = TripWindowNamed(Scene(), "MiniGamesPanel");
        engine::Transform* button = pick ? pick->transform()->Find(kTripScene) : nullptr;
        if (!button) {
            tell("no mini-game pick opens");
            return GoTo(Step::Done);
        }
        tell("the player enters " + std::string(kTripGame) + " from the menu");
        tap(*button->gameObject(), "the pick's " + std::string(kTripGame));
        GoTo(Step::Load);
        since = frame;
    }

    // Until its scene is loaded beside the menu's, with the menu put away.
    void Load() {
        if (!launcher->InTrip()) {
            tell("no mini-game is entered");
            return GoTo(Step::Done);
        }
        if (!launcher->Loaded()) {
            if (frame - since > kTripLoadFrames) GiveUp(std::string(kTripGame) + " does not load; back to the menu");
            return;
        }
        DunroFramework::MainMenuWindow* menu = TripMenu(Scene());
        const bool menuHidden = menu && !menu->gameObject()->activeInHierarchy();
        tell(std::string(kTripGame) + " is on: " + std::to_string(launcher->Roots().size()) +
             " objects of its scene, the menu " + (menuHidden ? "put away" : "still showing"));
        GoTo(Step::Play);
        playStarted = engine::Time::time();
    }

    // Walks at the doll, on green and on red, until the lose window opens
    // (or a minute has gone by: then home, and its confirmation).
    void Play() {
        if (OpenOne<DunroFramework::LoseWindow>(Scene())) {
            pilot.HoldStick(std::nullopt);
            tell(std::string(kTripGame) + " ends: the doll caught the player moving on red; lost");
            return GoTo(Step::ReadLose, kTripLoseReadFrames);
        }
        if (engine::Time::time() - playStarted > kTripPlaySeconds) {
            pilot.HoldStick(std::nullopt);
            tell(std::string(kTripGame) + " does not end in a minute; the player leaves it");
            if (engine::Button* home = TripHomeButton(Scene())) tap(*home->gameObject(), "the home button");
            return GoTo(Step::Confirm, kTripReadFrames);
        }
        LegacyMirlo::RedGreenLight::RedGreenLightGame* game = TripRedLight();
        if (!game || !game->IsInit()) return;
        if (!walking) {
            // The play zone's block holds it back until the countdown ends.
            walking = true;
            tell(TripViewReads(game->View()));
            tell("the scripted player walks at the doll");
            pilot.HoldStick(glm::vec2(0.f, 1.f));
        }
        if (game->IsRedLight && !redSeen) {
            redSeen = true;
            tell(TripViewReads(game->View()));
            tell("red light: the scripted player does not stop in time");
        }
    }

    // The lose window's menu button leaves the mini-game.
    void ReadLose() {
        DunroFramework::LoseWindow* lose = OpenOne<DunroFramework::LoseWindow>(Scene());
        engine::Button* menu = lose ? lose->mainMenuButton.Get() : nullptr;
        if (!menu) return GiveUp("the lose window has no menu button; back to the menu");
        tap(*menu->gameObject(), "the lose window's menu button");
        GoTo(Step::Back);
    }

    // The home button's confirmation leaves the mini-game.
    void Confirm() {
        auto* confirm = OpenOne<DunroFramework::ExitConfirmWindow>(Scene());
        engine::Button* yes = confirm ? confirm->confirmExitButton.Get() : nullptr;
        if (yes) tap(*yes->gameObject(), "the exit confirmation");
        else GiveUp("no exit confirmation opens; back to the menu");
        GoTo(Step::Back);
    }

    // The menu is back as it was, or the player is still in the mini-game.
    void Back() {
        DunroFramework::MainMenuWindow* menu = TripMenu(Scene());
        const bool menuShown = menu && menu->gameObject()->activeInHierarchy();
        tell(launcher->InTrip() || !menuShown ? "the player is still in " + std::string(kTripGame)
                                              : std::string("back in the menu"));
        GoTo(Step::Done);
    }
};

void (MiniGameTrip::Walk::*const MiniGameTrip::Walk::kSteps[])() = {
    &Walk::OpenPick, &Walk::PickGame, &Walk::Load, &Walk::Play, &Walk::ReadLose, &Walk::Confirm, &Walk::Back,
};

MiniGameTrip::MiniGameTrip(engine::Engine& engine, ScriptedPlayer& pilot, TellFn tell, TapFn tap)
    : engine(engine),
      pilot(pilot),
      walk(std::make_unique<Walk>(Walk{engine, pilot, std::move(tell), std::move(tap)})) {}

MiniGameTrip::~MiniGameTrip() { pilot.HoldStick(std::nullopt); }

bool MiniGameTrip::Step() {
    Walk& w = *walk;
    return WalkOneFrame(w, [&w] {
        // What the current frame shows.
        w.launcher = DunroFramework::MiniGameLauncher::Current();
        w.frame = engine::Time::frameCount();
    });
}

}  // namespace game
