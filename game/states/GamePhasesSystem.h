#pragma once
// The driver of the game-state machine. It is the only writer of the
// world's GameStateComponent: it enters the first state at the world's
// global start, moves to a fixed successor when the current state reports
// its end, and applies forced changes. Both kinds of request are queued on
// arrival and applied at the driver's next priority update, at most one of
// each per frame (an end first), so a state that ends inside its own entry
// never re-enters the driver.
#include <deque>
#include <memory>

#include "commands/bus/CommandInterfaces.h"
#include "commands/records/GameFlowCommands.h"
#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"
#include "core/update/IUpdatable.h"
#include "game/states/GameStateComponent.h"

namespace Systems {

ZEMT_DOC(Doc::GameState, Doc::GameLogic, "base of the main game logic systems of a game state")
class BaseMainGameLogicSystem
    : public ZEMTFramework::Core::BaseSystem,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::EndGameStateCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::ForceGameStateTransitionGlobalCommand>,
      public ZEMTFramework::Core::IGlobalStart,
      public ZEMTFramework::Core::IPriorityUpdatable {
public:
    // Got or added on the owner entity: the world's single game state.
    ZEMT_REQUIRED std::shared_ptr<Components::GameStateComponent> gameStateComponent;

    // Queued only while it names the current state.
    void CommandGlobalReact(const Commands::EndGameStateCommand& command) override;
    // Always queued.
    void CommandGlobalReact(const Commands::ForceGameStateTransitionGlobalCommand& command) override;

    int GetPriority() const override { return priority; }
    void PriorityUpdateLocal() override;

    virtual void ProcessEndState(const Commands::EndGameStateCommand& command) = 0;
    void GlobalStart() override = 0;
    // Stops the current state, then enters the requested one.
    virtual void ProcessForceState(const Commands::ForceGameStateTransitionGlobalCommand& command);

    std::size_t QueuedEnds() const { return endGameStateCommands.size(); }
    std::size_t QueuedForces() const { return forceStateCommands.size(); }

protected:
    // Writes the component first, so every reactor already sees `to`.
    void ChangeGameState(int from, int to);
    void ChangeGameState(int to);
    int CurrentState() const;

private:
    int priority = -1;
    std::deque<Commands::EndGameStateCommand> endGameStateCommands;
    std::deque<Commands::ForceGameStateTransitionGlobalCommand> forceStateCommands;
};

ZEMT_DOC(Doc::GameState, Doc::GameLogic, "moves the game through its states")
ZEMT_SYSTEM
class GamePhasesSystem : public BaseMainGameLogicSystem {
public:
    // A successor and the line logged on the way to it.
    struct Successor {
        int From;
        int To;
        const char* LogText;
    };
    // The successor of `state`, or null for a state that has none.
    static const Successor* FindSuccessor(int state);

    void InitSystem() override {}
    // Enters LoadPlayerState from no state.
    void GlobalStart() override;
    void ProcessEndState(const Commands::EndGameStateCommand& command) override;
};

}  // namespace Systems
