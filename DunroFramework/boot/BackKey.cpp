/*
 * Polls the keyboard and gamepad each frame and turns a back press into one of three outcomes. The
 * event system gets the press first, so an open window closes before anything else is considered.
 * Only when it declines, the game state is the main menu and one of the menu's buttons can be
 * reached does the quit confirmation open.
 */
#include "DunroFramework/boot/BackKey.h"

#include <string>
#include <vector>

#include "DunroFramework/windows/menu/MainMenuWindow.h"
#include "DunroFramework/windows/stack/WindowService.h"
#include "commands/records/GameStateIdentifierMap.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/World-inl.h"
#include "engine/app/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "game/services/ServiceLocator.h"
#include "game/states/GameStateComponent.h"

namespace DunroFramework {
namespace {

using ZEMTFramework::Core::ZEMTDebug;

// A missing world or state component counts as not being at the main menu.
bool BackKeyAtMainMenu() {
    auto* world = ZEMTFramework::Core::EntityManager::Default();
    auto* state = world ? world->GetSingleComponent<Components::GameStateComponent>() : nullptr;
    return state && state->CurrentState == Commands::GameStateIdentifierMap::MainMenuState;
}

// The main menu's window is shown and nothing covers its buttons.
bool MainMenuOnTop(engine::Scene& scene, engine::EventSystem& events) {
    // One reachable button on any menu is enough, as the play and confirm buttons need not both be
    // usable. A button that is interactable but covered at its centre does not count.
    std::vector<MainMenuWindow*> menus;
    scene.FindObjectsOfType(menus);
    for (MainMenuWindow* menu : menus)
        for (engine::Button* button : {menu->playButton.Get(), menu->confirmCharacterButton.Get()})
            if (button && button->IsInteractable() && events.ReachableAtCentre(button->gameObject())) return true;
    return false;
}

}  // namespace

BackKey::BackKey(engine::Engine& engine) : engine_(engine) {
    // The callback captures the engine and not `this`, because Press is static. The conditions are
    // joined, so Escape and the gamepad button in the same frame make one press, not two.
    update_ = engine.update().Add([&engine] {
        const engine::InputSystem& input = engine.input();
        if (input.keyboard().WasPressedThisFrame(engine::Key::Escape) ||
            input.keyboard().WasPressedThisFrame(engine::Key::Back) ||
            input.gamepad().WasPressedThisFrame(engine::GamepadControl::ButtonEast))
            Press();
    });
}

// Without this the engine would go on calling the callback after the object is gone.
BackKey::~BackKey() { engine_.update().Remove(update_); }

BackKey::Outcome BackKey::Press() {
    engine::Scene* scene = engine::Scene::Active();
    engine::EventSystem* events = scene ? engine::EventSystem::Of(*scene) : nullptr;
    if (!events) return Outcome::Nothing;
    if (events->PressBackButton()) {
        ZEMTDebug::Log(std::string("[Back] the top window is closed"));
        return Outcome::ClosedWindow;
    }
    if (!BackKeyAtMainMenu() || !MainMenuOnTop(*scene, *events)) return Outcome::Nothing;
    auto* windows = Game::ServiceLocator::TryGet<WindowService>();
    // A missing service and a window that fails to open end the same way: a warning and no
    // outcome.
    if (!windows || !windows->OpenWindow(QuitConfirmWindow::Id)) {
        ZEMTDebug::LogWarning(std::string("[Back] no quit confirmation (\"QuitConfirm\") opens"));
        return Outcome::Nothing;
    }
    ZEMTDebug::Log(std::string("[Back] the quit confirmation opens"));
    return Outcome::AskedToQuit;
}

}  // namespace DunroFramework
