#pragma once
// The level part of the game flow: building the main-mode level behind the
// loading screen, playing it until the player reaches the goal with every
// body part, the end of a level, and the win (reward, saves).
#include <memory>

#include "DunroFramework/states/GameFlowLinks.h"
#include "core/base/Event.h"
#include "core/base/Markers.h"
#include "engine/base/Object.h"
#include "game/data/BodyType.h"
#include "game/sound/SoundComponents.h"
#include "game/states/BaseGameStateSystem.h"

namespace Components {
class GameStateComponent;
}
namespace DunroFramework {
class UIFactory;
}
namespace Gameplay {
class GameFactory;
}
namespace Parkour {
class PlayerDeath;
}

namespace Systems {

ZEMT_DOC(Doc::GameState, Doc::Legacy, "game state that loads the level")
ZEMT_SYSTEM
class LoadLevelSystem : public BaseGameStateSystem {
public:
    int State() const override { return Commands::GameStateIdentifierMap::LoadLevelState; }
    void InitSystem() override {}
    void ProcessState(int from, int to) override;
    void OnExitState() override;

    void CreateWorld(Gameplay::GameFactory& factory, Game::BodyType bodyType);
    // The level's screens; one whose template the content lacks is left out
    // with a warning.
    void CreateUI(DunroFramework::UIFactory& uiFactory);
};

ZEMT_DOC(Doc::GameState, Doc::Legacy, "game state of a level in progress")
ZEMT_SYSTEM
class LevelInProgressStateSystem : public BaseGameStateSystem {
public:
    ZEMT_REQUIRED std::shared_ptr<Components::LegacyLevelInProgressStateComponent> LegacyLevelInProgressStateComponent;
    ZEMT_REQUIRED std::shared_ptr<Components::CustomVolumeSoundsHolderComponent> CustomVolumeSoundsHolderComponent;

    int State() const override { return Commands::GameStateIdentifierMap::LevelInProgressState; }
    void InitSystem() override {}
    void ProcessState(int from, int to) override;
    void OnExitState() override;
    // The player reached the goal: with every part the game goes to the win
    // state, else the hint shows.
    void OnWinCheck();
    // A cataclysm killed the player: the level is lost (the state's end
    // leads to LoseState).
    void OnPlayerKilled();
    bool IsListening() const { return static_cast<bool>(winCheck); }
    bool IsListeningForKills() const { return killedListener != 0; }

private:
    void StopListeningForKills();

    ZEMTFramework::Core::EventSubscription winCheck;
    engine::Handle<Parkour::PlayerDeath> playerDeath;
    std::uint64_t killedListener = 0;
};

ZEMT_DOC(Doc::GameState, Doc::Legacy, "game state of a lost level")
ZEMT_SYSTEM
class LoseStateSystem : public BaseGameStateSystem {
public:
    int State() const override { return Commands::GameStateIdentifierMap::LoseState; }
    void InitSystem() override {}
    // Opens the lose window, whose buttons restart or leave for the menu.
    void ProcessState(int from, int to) override;
    void OnExitState() override;
};

ZEMT_DOC(Doc::GameState, Doc::Legacy, "game state of a won level")
ZEMT_SYSTEM
class WinStateSystem : public BaseGameStateSystem,
                       public ZEMTFramework::Core::IReactGlobalCommand<Commands::NextGameSelectedCommand> {
public:
    ZEMT_REQUIRED std::shared_ptr<Components::LegacyWinStateComponent> LegacyWinStateComponent;
    // The world's game state as it was at binding (the win reads the live one).
    ZEMT_SINGLE Components::GameStateComponent* GameStateComponent = nullptr;

    int State() const override { return Commands::GameStateIdentifierMap::WinState; }
    void InitSystem() override {}
    void ProcessState(int from, int to) override;
    void OnExitState() override;
    // The state base reacts to the state commands; this one adds its own.
    using BaseGameStateSystem::CommandGlobalReact;
    void CommandGlobalReact(const Commands::NextGameSelectedCommand& command) override;
};

}  // namespace Systems
