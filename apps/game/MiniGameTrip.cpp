#include "MiniGameTrip.h"

#include <vector>

#include "DunroFramework/windows/level/LevelWindows.h"
#include "DunroFramework/windows/menu/MainMenuWindow.h"
#include "DunroFramework/windows/menu/MiniGameLauncher.h"
#include "DunroFramework/windows/stack/Window.h"
#include "ScriptedPlayer.h"
#include "engine/app/Engine.h"
#include "engine/base/Time.h"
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

template <class T>
T* TripOpenOne(engine::Scene& scene) {
    std::vector<T*> found;
    scene.FindObjectsOfType(found);
    for (T* one : found)
        if (one->gameObject()->activeInHierarchy()) return one;
    return nullptr;
}

// The main menu's window, shown or put away.
DunroFramework::MainMenuWindow* TripMenu(engine::Scene& scene) {
    std::vector<DunroFramework::MainMenuWindow*> menus;
    scene.FindObjectsOfType(menus, true);
    return menus.empty() ? nullptr : menus.front();
}

// The open window whose object's name starts with `name`.
DunroFramework::Window* TripWindowNamed(engine::Scene& scene, const std::string& name) {
    std::vector<DunroFramework::Window*> windows;
    scene.FindObjectsOfType(windows);
    for (DunroFramework::Window* window : windows)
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

struct MiniGameTrip::Walk {
    TellFn tell;
    TapFn tap;
    enum class Step { OpenPick, PickGame, Load, Play, ReadLose, Confirm, Back, Done } step = Step::OpenPick;
    int wait = 0;
    int since = 0;
    float playStarted = 0.f;
    bool walking = false, redSeen = false;
};

MiniGameTrip::MiniGameTrip(engine::Engine& engine, ScriptedPlayer& pilot, TellFn tell, TapFn tap)
    : engine(engine), pilot(pilot), walk(std::make_unique<Walk>()) {
    walk->tell = std::move(tell);
    walk->tap = std::move(tap);
}

MiniGameTrip::~MiniGameTrip() { pilot.HoldStick(std::nullopt); }

bool MiniGameTrip::Step() {
    Walk& w = *walk;
    using S = Walk::Step;
    if (w.step == S::Done) return true;
    if (w.wait > 0) {
        --w.wait;
        return false;
    }
    engine::Scene& scene = engine.scene();
    DunroFramework::MiniGameLauncher* launcher = DunroFramework::MiniGameLauncher::Current();
    const int frame = engine::Time::frameCount();
    auto giveUp = [&](const std::string& why) {
        w.tell(why);
        pilot.HoldStick(std::nullopt);
        if (launcher) launcher->Leave();
        w.step = S::Back;
    };
    switch (w.step) {
        case S::OpenPick: {
            DunroFramework::MainMenuWindow* menu = TripMenu(scene);
            engine::Transform* games = menu ? menu->transform()->Find("MenuScreens/Games") : nullptr;
            if (!games || !launcher) {
                w.tell("the menu has no mini-games to enter");
                w.step = S::Done;
                break;
            }
            w.tap(*games->gameObject(), "the menu's Games");
            w.step = S::PickGame;
            w.wait = kTripReadFrames;
            break;
        }
        case S::PickGame: {
            DunroFramework::Window* pick = TripWindowNamed(scene, "MiniGamesPanel");
            engine::Transform* button = pick ? pick->transform()->Find(kTripScene) : nullptr;
            if (!button) {
                w.tell("no mini-game pick opens");
                w.step = S::Done;
                break;
            }
            w.tell("the player enters " + std::string(kTripGame) + " from the menu");
            w.tap(*button->gameObject(), "the pick's " + std::string(kTripGame));
            w.step = S::Load;
            w.since = frame;
            break;
        }
        case S::Load: {
            if (!launcher->InTrip()) {
                w.tell("no mini-game is entered");
                w.step = S::Done;
                break;
            }
            if (!launcher->Loaded()) {
                if (frame - w.since > kTripLoadFrames)
                    giveUp(std::string(kTripGame) + " does not load; back to the menu");
                break;
            }
            DunroFramework::MainMenuWindow* menu = TripMenu(scene);
            const bool menuHidden = menu && !menu->gameObject()->activeInHierarchy();
            w.tell(std::string(kTripGame) + " is on: " + std::to_string(launcher->Roots().size()) +
                   " objects of its scene, the menu " + (menuHidden ? "put away" : "still showing"));
            w.step = S::Play;
            w.playStarted = engine::Time::time();
            break;
        }
        case S::Play: {
            if (TripOpenOne<DunroFramework::LoseWindow>(scene)) {
                pilot.HoldStick(std::nullopt);
                w.tell(std::string(kTripGame) + " ends: the doll caught the player moving on red; lost");
                w.step = S::ReadLose;
                w.wait = kTripLoseReadFrames;
                break;
            }
            if (engine::Time::time() - w.playStarted > kTripPlaySeconds) {
                pilot.HoldStick(std::nullopt);
                w.tell(std::string(kTripGame) + " does not end in a minute; the player leaves it");
                if (engine::Button* home = TripHomeButton(scene)) w.tap(*home->gameObject(), "the home button");
                w.step = S::Confirm;
                w.wait = kTripReadFrames;
                break;
            }
            LegacyMirlo::RedGreenLight::RedGreenLightGame* game = TripRedLight();
            if (!game || !game->IsInit()) break;
            if (!w.walking) {
                // The play zone's block holds it back until the countdown ends.
                w.walking = true;
                w.tell(TripViewReads(game->View()));
                w.tell("the scripted player walks at the doll");
                pilot.HoldStick(glm::vec2(0.f, 1.f));
            }
            if (game->IsRedLight && !w.redSeen) {
                w.redSeen = true;
                w.tell(TripViewReads(game->View()));
                w.tell("red light: the scripted player does not stop in time");
            }
            break;
        }
        case S::ReadLose: {
            DunroFramework::LoseWindow* lose = TripOpenOne<DunroFramework::LoseWindow>(scene);
            engine::Button* menu = lose ? lose->mainMenuButton.Get() : nullptr;
            if (!menu) {
                giveUp("the lose window has no menu button; back to the menu");
                break;
            }
            w.tap(*menu->gameObject(), "the lose window's menu button");
            w.step = S::Back;
            break;
        }
        case S::Confirm: {
            auto* confirm = TripOpenOne<DunroFramework::ExitConfirmWindow>(scene);
            engine::Button* yes = confirm ? confirm->confirmExitButton.Get() : nullptr;
            if (yes) w.tap(*yes->gameObject(), "the exit confirmation");
            else giveUp("no exit confirmation opens; back to the menu");
            w.step = S::Back;
            break;
        }
        case S::Back: {
            DunroFramework::MainMenuWindow* menu = TripMenu(scene);
            const bool menuShown = menu && menu->gameObject()->activeInHierarchy();
            if (launcher->InTrip() || !menuShown) {
                w.tell("the player is still in " + std::string(kTripGame));
            } else {
                w.tell("back in the menu");
            }
            w.step = S::Done;
            break;
        }
        case S::Done: break;
    }
    return w.step == S::Done;
}

}  // namespace game
