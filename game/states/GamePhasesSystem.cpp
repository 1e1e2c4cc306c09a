/*
 * Moves the game from state to state through two queues, one for reported ends and one for forced
 * changes. PriorityUpdateLocal empties them step by step: an end gets its target from the
 * successor table, a forced change brings its own. Both finish in ChangeGameState, which updates
 * the component and then announces the transition to the state systems.
 */
#include "game/states/GamePhasesSystem.h"

#include <array>
#include <string>

#include "commands/CommandBus.h"
#include "core/base/ZEMTDebug.h"
#include "game/states/LogHelpers.h"

namespace Systems {

using Commands::GameStateIdentifierMap;

namespace {

// LoseState has no row of its own, so it is left by a forced change and not by its end. No row
// leads to WinState or ReturnToMainMenuState, so the table alone never reaches them. Keep the
// array size equal to the number of rows: a larger size would add a zeroed row that matches state
// 0 and has a null log text.
constexpr std::array<GamePhasesSystem::Successor, 11> kSuccessors{{
    {GameStateIdentifierMap::LoadPlayerState, GameStateIdentifierMap::InitAdsSDKState,
     "loaded Player -> InitAdsSDKState"},
    {GameStateIdentifierMap::InitAdsSDKState, GameStateIdentifierMap::InitAnalyticsSDKState,
     "Init Ads SDK -> InitAnalyticsSDKState"},
    {GameStateIdentifierMap::InitAnalyticsSDKState, GameStateIdentifierMap::LoadRemoteConfigState,
     "Init Analytics SDK -> LoadRemoteConfigState"},
    {GameStateIdentifierMap::LoadRemoteConfigState, GameStateIdentifierMap::InitLegacyServicesState,
     "Load Remote Config -> InitLegacyServicesState"},
    {GameStateIdentifierMap::InitLegacyServicesState, GameStateIdentifierMap::MainMenuState,
     "Init Legacy Services SDK -> MainMenuState"},
    {GameStateIdentifierMap::MainMenuState, GameStateIdentifierMap::LoadLevelState, "MainMenu State -> LoadLevelState"},
    {GameStateIdentifierMap::LoadLevelState, GameStateIdentifierMap::LevelInProgressState,
     "loaded Level -> LevelInProgressState"},
    {GameStateIdentifierMap::LevelInProgressState, GameStateIdentifierMap::LoseState, "Level In Progress -> LoseState"},
    {GameStateIdentifierMap::WinState, GameStateIdentifierMap::ResetState, "Win State -> ResetState"},
    {GameStateIdentifierMap::ResetState, GameStateIdentifierMap::LoadLevelState, "Reset State -> LoadLevelState"},
    {GameStateIdentifierMap::ReturnToMainMenuState, GameStateIdentifierMap::ResetState,
     "ReturnToMainMenuState -> ResetState"},
}};

}  // namespace

int BaseMainGameLogicSystem::CurrentState() const { return gameStateComponent ? gameStateComponent->CurrentState : 0; }

void BaseMainGameLogicSystem::CommandGlobalReact(const Commands::EndGameStateCommand& command) {
    // An end from a state that is not current is dropped on arrival. The same state can still
    // queue several ends before the next update.
    if (command.GameState == CurrentState()) endGameStateCommands.push_back(command);
}

void BaseMainGameLogicSystem::CommandGlobalReact(const Commands::ForceGameStateTransitionGlobalCommand& command) {
    forceStateCommands.push_back(command);
}

void BaseMainGameLogicSystem::PriorityUpdateLocal() {
    // Taken off the queue before it is handled: handling may queue more.
    if (!endGameStateCommands.empty()) {
        // A copy, since pop_front destroys the element a reference would point to.
        const Commands::EndGameStateCommand command = endGameStateCommands.front();
        endGameStateCommands.pop_front();
        ProcessEndState(command);
    }
    // Not an else branch: both queues can be served in one call, and the forced change then starts
    // from the state the end led to. If MainMenuState has ended and ResetState is forced, the
    // component goes from MainMenuState to LoadLevelState to ResetState, and the stop command
    // names LoadLevelState.
    if (!forceStateCommands.empty()) {
        const Commands::ForceGameStateTransitionGlobalCommand command = forceStateCommands.front();
        forceStateCommands.pop_front();
        ProcessForceState(command);
    }
}

void BaseMainGameLogicSystem::ProcessForceState(const Commands::ForceGameStateTransitionGlobalCommand& command) {
    const int current = CurrentState();
    // The stop is sent while the component still names the old state. Forcing the state that is
    // already current is not filtered out: it is stopped and then entered again.
    GetOwner()->GetWorld()->Command(Commands::StopGameStateGlobalCommand(current));
    ChangeGameState(current, command.GameState);
}

void BaseMainGameLogicSystem::ChangeGameState(int from, int to) {
    // Without a component the transition is still announced, but CurrentState() stays 0.
    if (gameStateComponent) gameStateComponent->SetState(to);
    GetOwner()->GetWorld()->Command(Commands::TransitionGameStateCommand{.From = from, .To = to});
}

void BaseMainGameLogicSystem::ChangeGameState(int to) { ChangeGameState(CurrentState(), to); }

const GamePhasesSystem::Successor* GamePhasesSystem::FindSuccessor(int state) {
    // The first matching row wins. The returned pointer stays valid, as the table has static
    // storage.
    for (const Successor& s : kSuccessors)
        if (s.From == state) return &s;
    return nullptr;
}

void GamePhasesSystem::GlobalStart() { ChangeGameState(0, GameStateIdentifierMap::LoadPlayerState); }

void GamePhasesSystem::ProcessEndState(const Commands::EndGameStateCommand& command) {
    const int current = CurrentState();
    // Checked again because the state may have changed since the command was queued. If
    // LoadLevelState reports its end twice before an update, the first moves on to
    // LevelInProgressState and the second is dropped at the next update.
    if (command.GameState != current) return;
    const Successor* next = FindSuccessor(current);
    if (!next) {
        // An id forced from outside may name no state: its number then.
        const auto name = GameStateIdentifierMap::NameOf(current);
        ZEMTFramework::Core::ZEMTDebug::LogError("we dont have processing for " +
                                                 (name.empty() ? std::to_string(current) : std::string(name)));
        // The state stays current, and its end command is already used up; another end or a forced
        // change has to follow for the driver to act again.
        return;
    }
    Game::LogHelpers::Log("GamePhasesSystem:", next->LogText, std::nullopt);
    ChangeGameState(next->To);
}

}  // namespace Systems
