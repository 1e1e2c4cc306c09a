/*
 * Filters the driver's global commands by state id, so that of all state systems only the one
 * whose State() matches does its work. A transition leads to ProcessState, a stop to OnExitState
 * and then StopState, and a forced end goes through EndState like a state's own end.
 */
#include "game/states/BaseGameStateSystem.h"

#include "commands/CommandBus.h"
#include "game/states/GameStateComponent.h"

namespace Systems {

void BaseGameStateSystem::CommandGlobalReact(const Commands::TransitionGameStateCommand& command) {
    if (command.To != State()) return;
    // An empty set lets any state lead here. With one listed state, a transition from another is
    // ignored, though the driver has already made this state current.
    if (!lockedStates.empty() && !lockedStates.contains(command.From)) return;
    ProcessState(command.From, command.To);
}

void BaseGameStateSystem::CommandGlobalReact(const Commands::StopGameStateGlobalCommand& command) {
    if (command.GameState != State()) return;
    OnExitState();
    StopState();
}

void BaseGameStateSystem::CommandGlobalReact(const Commands::ForceEndCurrentGameStateCommand& command) {
    if (command.GameState == State()) EndState();
}

void BaseGameStateSystem::EndState() {
    OnExitState();
    // The first transition that returns true ends the search: later ones are not asked, and no end
    // command goes out, so leaving the state is then up to that transition.
    for (IForceTransition* t : forceTransitions)
        if (t && t->ForceTransitionComplete(GetOwner(), State())) return;
    GetOwner()->GetWorld()->Command(Commands::EndGameStateCommand(State()));
}

bool BaseGameStateSystem::IsNeededStates(int from, int to) const {
    const auto* state = GetOwner()->GetWorld()->GetSingleComponent<Components::GameStateComponent>();
    // The driver's SetState moves the old id to PreviousState, so this holds from a change until
    // the next one.
    return state && state->PreviousState == from && state->CurrentState == to;
}

}  // namespace Systems

namespace Commands {

ForceEndCurrentGameStateCommand::ForceEndCurrentGameStateCommand(ZEMTFramework::Core::World& world) {
    const auto* state = world.GetSingleComponent<Components::GameStateComponent>();
    // The id is fixed when the command is built; a later state change does not alter it.
    GameState = state ? state->CurrentState : 0;
}

}  // namespace Commands
