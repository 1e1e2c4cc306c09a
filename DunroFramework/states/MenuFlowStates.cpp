/*
 * Runs the main menu and the way back to it from a level. MainMenuStateSystem loads the figure's
 * template once at start, copies it on each entry for the menu window, and on exit stores the
 * picked character before it destroys both. ReturnToMainMenuStateSystem requests an ad and ends
 * without waiting for it. ResetStateSystem clears the UI and the factories, then picks the next
 * state by the one it was entered from.
 */
#include "DunroFramework/states/MenuFlowStates.h"

#include "DunroFramework/states/StateServices.h"
#include "DunroFramework/windows/hud/UIFactory.h"
#include "DunroFramework/windows/menu/MainMenuWindow.h"
#include "DunroFramework/windows/player/CharacterPreview.h"
#include "DunroFramework/windows/stack/Window-inl.h"
#include "DunroFramework/windows/stack/WindowService.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "commands/CommandBus.h"
#include "commands/records/AdCommands.h"
#include "commands/records/AdPlacementIdentifierMap.h"
#include "commands/records/AnalyticsEventNames.h"
#include "commands/records/GameFlowCommands.h"
#include "commands/records/UICommands.h"
#include "core/base/ZEMTDebug.h"
#include "game/data/LightningSettingsService.h"
#include "game/data/ProgressService.h"
#include "game/sound/SoundIdentifiers.h"
#include "game/sound/StateMusic.h"
#include "gameplay/factory/GameFactory.h"
#include "gameplay/modes/RedGreenLightFactory.h"

namespace Systems {

using ZEMTFramework::Core::EntityManager;
using ZEMTFramework::Core::ZEMTDebug;
namespace Names = Commands::AnalyticsEventNames;

// Only starts the load; ProcessState reads the result later without waiting. With an empty name
// nothing is loaded, and the entry logs its warning instead.
void MainMenuStateSystem::InitSystem() {
    if (engine::Addressables* loader = engine::Addressables::Current();
        loader && !LegacyMainMenuStateComponent->characterPreview.empty())
        previewTemplate = loader->LoadAsync<engine::GameObject>(LegacyMainMenuStateComponent->characterPreview);
}

// Gives back the template taken in InitSystem. It is held across menu visits, so OnExitState
// destroys the copy but does not release this.
void MainMenuStateSystem::Dispose() {
    if (engine::Addressables* loader = engine::Addressables::Current()) loader->Release(previewTemplate);
    BaseGameStateSystem::Dispose();
}

// Builds the menu from the inside out: root, figure, window, then the event, and the loading
// screen goes last so that the menu is complete when it is uncovered.
void MainMenuStateSystem::ProcessState(int, int) {
    StateAnalytics(Names::EnterMainMenuState);
    Game::PlayStateMusic(GetOwner(), Game::SoundIdentifierMap::MainMenuBackgroundMusic);
    // Replaces the lighting that LoadLevelSystem set for the main mode.
    if (auto* lighting = StateService<Game::LightningSettingsService>("MainMenuStateSystem"))
        lighting->SetDefaultSettings();
    auto* uiFactory = StateService<DunroFramework::UIFactory>("MainMenuStateSystem");
    if (uiFactory) uiFactory->CreateUIRoot();

    // Null when the load was not started, failed or has not finished. The menu then opens without
    // a figure, and the template is not looked at again until the next entry.
    if (const engine::GameObject* figure = previewTemplate.Result()) {
        engine::GameObject* made = engine::Instantiate(*figure);
        characterPreview = made->GetComponent<DunroFramework::CharacterPreview>();
        if (DunroFramework::CharacterPreview* preview = characterPreview.Get()) preview->Initialize();
    } else {
        ZEMTDebug::LogWarning("MainMenuStateSystem: the character figure \"" +
                              LegacyMainMenuStateComponent->characterPreview + "\" is not loaded");
    }

    // Stays null when the window service is missing; the handle below is then empty and the steps
    // that use the menu are skipped.
    DunroFramework::Window* window = nullptr;
    if (auto* windows = StateService<DunroFramework::WindowService>("MainMenuStateSystem"))
        window = windows->OpenWindow(DunroFramework::WindowIds::MainMenu);
    mainMenu = DunroFramework::WindowAs<DunroFramework::MainMenuWindow>(window, "MainMenuStateSystem");
    if (DunroFramework::MainMenuWindow* menu = mainMenu.Get()) menu->SetCharacterPreview(characterPreview.Get());

    // Raised after the window is open and has its figure, so listeners find the menu ready.
    if (auto* entered = MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::VoidEventChannel>(
            LegacyMainMenuStateComponent->onEnteredMainMenuEvent))
        entered->Invoke();
    EntityManager::Command(Commands::HideUICommand{.UIViewType = Commands::UIIdentifierMap::LoadingScreen_UIIdentifier},
                           0);
    ZEMTDebug::Log("[MainMenu] the main menu is open");
}

// The choice lives in the window, so it must be read before the window is destroyed.
// LoadLevelSystem later takes the body type from the progress stored here.
void MainMenuStateSystem::OnExitState() {
    if (DunroFramework::MainMenuWindow* menu = mainMenu.Get()) {
        if (auto* progress = StateService<Game::ProgressService>("MainMenuStateSystem"))
            progress->CurrentBodyType = menu->CurrentCharacter();
    } else {
        ZEMTDebug::LogWarning(
            std::string("MainMenuStateSystem: no main-menu window on exit; the picked character is not stored"));
    }
    if (DunroFramework::CharacterPreview* preview = characterPreview.Get())
        engine::Object::Destroy(preview->gameObject());
    if (DunroFramework::MainMenuWindow* menu = mainMenu.Get()) engine::Object::Destroy(menu->gameObject());
    // Emptied so that nothing from this visit is used if the next entry makes no figure or window.
    characterPreview = nullptr;
    mainMenu = nullptr;
    if (auto* uiFactory = StateService<DunroFramework::UIFactory>("MainMenuStateSystem")) uiFactory->Cleanup();
    StateAnalytics(Names::ExitMainMenuState);
}

void ResetStateSystem::ProcessState(int from, int) {
    StateAnalytics(Names::EnterResetState);
    EntityManager::Command(Commands::ResetStateCommand{}, 0);
    // The UI is cleared before the world it watches; the cataclysm warning, for one, listens to a
    // manager made by the game factory.
    if (auto* uiFactory = StateService<DunroFramework::UIFactory>("ResetStateSystem")) uiFactory->Cleanup();
    if (auto* factory = StateService<Gameplay::GameFactory>("ResetStateSystem")) factory->Cleanup();
    if (auto* redGreenLight = StateService<LegacyMirlo::RedGreenLight::RedGreenLightFactory>("ResetStateSystem"))
        redGreenLight->Cleanup();
    // Coming from ReturnToMainMenuState, the flow is forced to the main menu. From another state,
    // such as a lost level being restarted, EndState lets the normal order decide. Exactly one of
    // the two must run, or the flow would get two transitions.
    if (from == Commands::GameStateIdentifierMap::ReturnToMainMenuState)
        EntityManager::Command(
            Commands::ForceGameStateTransitionGlobalCommand{.GameState =
                                                                Commands::GameStateIdentifierMap::MainMenuState},
            0);
    else EndState();
}

void ResetStateSystem::OnExitState() { StateAnalytics(Names::ExitResetState); }

void ReturnToMainMenuStateSystem::ProcessState(int, int) {
    StateAnalytics(Names::EnterReturnToMainMenuState);
    // The ad may answer frames later, when this system could be gone.
    const ZEMTFramework::Core::AliveEntity owner(GetOwner());
    // The callback can outlive this call, so it holds the pointer by value and uses it only after
    // the owner check.
    ReturnToMainMenuStateSystem* self = this;
    EntityManager::Command(
        Commands::ShowInterAdCommand{.PlacementId = Commands::AdPlacementIdentifierMap::ReturnToMainMenu,
                                     .OnAdClosed =
                                         [owner, self](bool closed) {
                                             if (owner.IsAlive()) self->OnAdClosed(closed);
                                         }},
        0);
    // Ends at once, whether or not the ad has answered, so OnAdClosed may run when the flow is
    // already in a later state.
    EndState();
}

void ReturnToMainMenuStateSystem::OnExitState() { StateAnalytics(Names::ExitReturnToMainMenuState); }

}  // namespace Systems
