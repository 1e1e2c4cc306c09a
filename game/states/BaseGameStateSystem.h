#pragma once
// The base of every game-state system. A state is entered on the driver's
// transition into it, ends itself with EndState (exit work, then the end
// command the driver acts on) and is stopped by the driver ahead of a forced
// change. The reactions test the state id; nothing else keeps a state
// system inactive outside its state.
#include <unordered_set>
#include <vector>

#include "commands/bus/CommandInterfaces.h"
#include "commands/records/GameFlowCommands.h"
#include "core/ecs/BaseSystem.h"

namespace Systems {

// Takes care of leaving a state by other means than the end command.
class IForceTransition {
public:
    virtual ~IForceTransition() = default;
    // True when the transition out of `state` was handled.
    virtual bool ForceTransitionComplete(ZEMTFramework::Core::Entity* owner, int state) = 0;
};

ZEMT_DOC(Doc::GameState, Doc::GameLogic, "this system participate at the game loop with TransitionGameStateCommand")
class BaseGameStateSystem : public ZEMTFramework::Core::BaseSystem,
                            public ZEMTFramework::Core::IReactGlobalCommand<Commands::TransitionGameStateCommand>,
                            public ZEMTFramework::Core::IReactGlobalCommand<Commands::StopGameStateGlobalCommand>,
                            public ZEMTFramework::Core::IReactGlobalCommand<Commands::ForceEndCurrentGameStateCommand> {
public:
    // The id of the served state.
    virtual int State() const = 0;
    // The entry work.
    virtual void ProcessState(int from, int to) = 0;
    // The exit work: on the state's own end and when it is stopped.
    virtual void OnExitState() {}
    // Extra work when the state is stopped by force, after the exit work.
    virtual void StopState() {}

    void CommandGlobalReact(const Commands::TransitionGameStateCommand& command) override;
    void CommandGlobalReact(const Commands::StopGameStateGlobalCommand& command) override;
    void CommandGlobalReact(const Commands::ForceEndCurrentGameStateCommand& command) override;

    // Exit work, then the end command, unless a force transition took care
    // of it. Each call runs the exit work again; the driver drops an end
    // command that no longer names the current state.
    void EndState();

    // Once any is added, the state is entered only from a listed state.
    void AddLockFromState(int stateIndex) { lockedStates.insert(stateIndex); }
    void AddForceTransitions(IForceTransition* transition) { forceTransitions.push_back(transition); }

protected:
    static bool IsNeededStates(int from, int fromCheck, int to, int toCheck) {
        return from == fromCheck && to == toCheck;
    }
    // Against the owner world's single GameStateComponent.
    bool IsNeededStates(int from, int to) const;

private:
    std::unordered_set<int> lockedStates;
    std::vector<IForceTransition*> forceTransitions;
};

}  // namespace Systems
