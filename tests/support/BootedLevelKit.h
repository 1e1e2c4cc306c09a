/*
 * Drives the booted game through UI object paths and the service locator. A test starts in the
 * main menu that the base set-up reached, clicks its way into a running level with
 * PlayTheMainMode, then kills the player or counts windows and loading screens with the other
 * helpers. These look up the services, the UI root and the world on each call and store nothing,
 * so they still work after a UI root has been replaced. The unnamed namespace gives each including
 * source file its own copy.
 */
#pragma once
// The bundled game booted in process for the level and menu window flows:
// the main mode played from the menu, the windows open under the UI root,
// a cataclysm kill, the loading screens.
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
#include "DunroFramework/cases/AppSettings.h"
#include "DunroFramework/cases/CaseScreens.h"
#include "DunroFramework/cases/Cases.h"
#include "DunroFramework/cases/LanguagePopup.h"
#include "DunroFramework/cases/PlaytimeRewardViews.h"
#include "DunroFramework/cases/RoulettePopup.h"
#include "DunroFramework/leaderboards/LeaderboardView.h"
#include "DunroFramework/leaderboards/LikeButton.h"
#include "DunroFramework/services/GameSession.h"
#include "DunroFramework/skin-model/SkinApplicator.h"
#include "DunroFramework/skins/SkinPickButton.h"
#include "DunroFramework/skins/SkinSelector.h"
#include "DunroFramework/skins/SkinsScreen.h"
#include "DunroFramework/windows/hud/InventoryView.h"
#include "DunroFramework/windows/hud/LoadingScreen.h"
#include "DunroFramework/windows/hud/RewardedView.h"
#include "DunroFramework/windows/hud/UIFactory.h"
#include "DunroFramework/windows/hud/WhatToDoHint.h"
#include "DunroFramework/windows/menu/MiniGameLauncher.h"
#include "DunroFramework/windows/stack/Window.h"
#include "DunroFramework/windows/stack/WindowIds.h"
#include "MorvaneFramework/app/Localization.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/boot/ScriptableBoot.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/rewards/PickerWheel.h"
#include "MorvaneFramework/shop/Shop.h"
#include "MorvaneFramework/skins/FunnySkinsScreen.h"
#include "MorvaneFramework/ui/UISettingsScreen.h"
#include "MorvaneFramework/ui/UITimerViews.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "MorvaneFramework/variables/Variables.h"
#include "commands/records/GameFlowCommands.h"
#include "commands/records/UICommands.h"
#include "core/base/IndexGenerator.h"
#include "core/bridge/BaseGameController.h"
#include "core/bridge/EntityContainerContent.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/World.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraRig.h"
#include "engine/driver/Engine.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITest.h"
#include "game/camera/CinemachineCameraController.h"
#include "game/save/ILegacySave.h"
#include "game/services/ServiceLocator.h"
#include "game/states/GameStateComponent.h"
#include "gameplay/factory/GameFactory.h"
#include "gameplay/modes/LevelEndScreen.h"
#include "gameplay/modes/ModeSupport.h"
#include "gameplay/player/body/Body.h"
#include "gameplay/player/character/PlayerDeath.h"
#include "gameplay/player/movement/PlayerWin.h"
#include "sdk/simulated/SimulatedSdks.h"
#include "strategies/runners/StrategyLibrary.h"
#include "support/BootedGameKit.h"
#include "ui/system/UIComponents.h"

namespace {

using States = Commands::GameStateIdentifierMap;
using DunroFramework::WindowIds;
using engine::UITest::Click;

// Object names joined by slashes, with the " (Clone)" that instances carry. Both constants end in
// a slash, so a child's name is appended directly, and MenuButtons has to stay below LevelRoot
// because it is built from it.
const std::string LevelRoot = "UIRoot (Clone)/";
const std::string MenuButtons = LevelRoot + "MenuButtonsHolder (Clone)/";

// The game as the executable boots it on data/, with a save folder of its own.
class BootedGameTest : public TestSupport::BootedGame {
protected:
    // From the main menu, as the player does: confirm the character, play the main mode.
    void PlayTheMainMode() {
        // An ASSERT that fails here leaves only this helper, not the calling test; a test that
        // can't go on without a level has to check HasFatalFailure itself.
        const std::string menu = "UIRoot (Clone)/MainMenuPanel (Clone)/";
        ASSERT_TRUE(Click(menu + "CharacterPick/Confirm"));
        ASSERT_TRUE(Click(menu + "ModePick/Play"));
        // The state is compared before each frame, so no frame runs if the click has already
        // switched it, and ten at the most otherwise.
        ASSERT_TRUE(RunUntil(States::LevelInProgressState, 10));
        Frames(2);  // the UI root of the menu goes, the level's templates settle
    }
    // Precondition: the factory is registered, since the result of TryGet is dereferenced as it
    // is. The base tear-down resets the locator, so the reference is for use within the test only.
    DunroFramework::UIFactory& UIFactory() const { return *Game::ServiceLocator::TryGet<DunroFramework::UIFactory>(); }
    Gameplay::GameFactory& GameFactory() const { return *Game::ServiceLocator::TryGet<Gameplay::GameFactory>(); }
    // The live windows of `id` under the current UI root.
    int OpenCount(int id) const {
        // Zero has three causes: no UI root, an `id` the static data has no key for, or no such
        // window open. A test that expects zero can't tell them apart.
        std::string key;
        engine::GameObject* root = UIFactory().UIRoot();
        if (!root || !UIFactory().StaticData().TryGetWindow(id, key)) return 0;
        std::vector<DunroFramework::Window*> windows;
        root->GetComponentsInChildren(windows, false);
        int count = 0;
        // The whole name has to match: with the key "Pause", an object named "Pause (Clone)"
        // counts, while "PauseMenu (Clone)" does not.
        for (auto* w : windows) count += w->gameObject()->name() == key + " (Clone)" ? 1 : 0;
        return count;
    }
    // A cataclysm's touch, as its trigger calls it.
    void ACataclysmKillsThePlayer() {
        // Calls the death component directly, so no collider or moving cataclysm is needed. The
        // level has to be running, as the component comes from the game factory.
        Parkour::PlayerDeath* death = GameFactory().PlayerDeath();
        ASSERT_NE(death, nullptr);
        death->KillPlayer("Tornado", false);
        Frames(2);
    }
    // The loading screen's windows, and whether the first one shows.
    std::vector<ZEMTFramework::Core::Entity*> LoadingScreens() const {
        std::vector<ZEMTFramework::Core::Entity*> found;
        auto* filter = ZEMTFramework::Core::EntityManager::Default()->GetFilter<Components::UITagComponent>();
        // Refreshes the filter before it is read, so the answer does not depend on a frame having
        // run since entities last changed.
        filter->ForceUpdateFilter();
        for (ZEMTFramework::Core::Entity* e : filter->ToArray())
            if (e && e->IsAlive() &&
                e->GetComponent<Components::UITagComponent>()->ViewTypeId() ==
                    Commands::UIIdentifierMap::LoadingScreen_UIIdentifier)
                found.push_back(e);
        // These are plain pointers to entities the world may drop later, so ask for the list again
        // after running frames.
        return found;
    }
    // Looks for a scene object by name, whereas LoadingScreens goes by the entities' UI tag. A
    // screen that exists but is inactive gives false here.
    bool LoadingScreenShows() const {
        engine::GameObject* screen = game->scene().Find("LoadingScreen (Clone)");
        return screen && screen->activeInHierarchy();
    }
};

}  // namespace
