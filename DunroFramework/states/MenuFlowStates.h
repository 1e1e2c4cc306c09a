#pragma once
// The menu flow: the main menu, the reset between levels and the way back
// to the menu. The main menu never ends by itself: its window forces the
// level load; the lose and exit windows force a reset or the return.
#include <memory>

#include "DunroFramework/states/GameFlowLinks.h"
#include "core/base/Markers.h"
#include "engine/app/Addressables.h"
#include "engine/scene/GameObject.h"
#include "game/sound/SoundComponents.h"
#include "game/states/BaseGameStateSystem.h"

namespace DunroFramework {
class CharacterPreview;
class MainMenuWindow;
}  // namespace DunroFramework

namespace Systems {

ZEMT_DOC(Doc::GameState, Doc::Legacy, "game state of the main menu")
ZEMT_SYSTEM
class MainMenuStateSystem : public BaseGameStateSystem {
public:
    ZEMT_REQUIRED std::shared_ptr<Components::LegacyMainMenuStateComponent> LegacyMainMenuStateComponent;
    ZEMT_REQUIRED std::shared_ptr<Components::CustomVolumeSoundsHolderComponent> CustomVolumeSoundsHolderComponent;

    int State() const override { return Commands::GameStateIdentifierMap::MainMenuState; }
    // Starts loading the character figure's template.
    void InitSystem() override;
    void ProcessState(int from, int to) override;
    // Without a main-menu window the picked character is not stored (a
    // warning says so); the rest of the exit runs.
    void OnExitState() override;
    void Dispose() override;

    DunroFramework::MainMenuWindow* MainMenu() const { return mainMenu.Get(); }
    DunroFramework::CharacterPreview* Preview() const { return characterPreview.Get(); }

private:
    engine::Handle<DunroFramework::CharacterPreview> characterPreview;
    engine::Handle<DunroFramework::MainMenuWindow> mainMenu;
    engine::AssetHandle<engine::GameObject> previewTemplate;
};

ZEMT_DOC(Doc::GameState, Doc::Reset, "game state that resets the game for the next level")
ZEMT_SYSTEM
class ResetStateSystem : public BaseGameStateSystem {
public:
    int State() const override { return Commands::GameStateIdentifierMap::ResetState; }
    void InitSystem() override {}
    void ProcessState(int from, int to) override;
    void OnExitState() override;
};

ZEMT_SYSTEM
class ReturnToMainMenuStateSystem : public BaseGameStateSystem {
public:
    int State() const override { return Commands::GameStateIdentifierMap::ReturnToMainMenuState; }
    void InitSystem() override {}
    void ProcessState(int from, int to) override;
    void OnExitState() override;
    void OnAdClosed(bool) { EndState(); }
};

}  // namespace Systems
