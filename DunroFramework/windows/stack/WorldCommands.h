#pragma once
// What the windows send to the game flow: global commands to world 0.
#include <string>

#include "commands/bus/EntityManagerCommand.h"
#include "commands/records/AnalyticsCommands.h"
#include "commands/records/GameFlowCommands.h"

namespace DunroFramework::WorldCommands {

// Worlds may be missing (a window shown outside the game, tools): the
// command then goes nowhere.
template <class T>
void Send(const T& command) {
    if (ZEMTFramework::Core::EntityManager::IsAlive()) ZEMTFramework::Core::EntityManager::Command(command, 0);
}

inline void Report(const std::string& eventName) { Send(Commands::AnalyticsEventCommand{.EventName = eventName}); }

inline void ForceState(int gameState) { Send(Commands::ForceGameStateTransitionGlobalCommand{.GameState = gameState}); }

}  // namespace DunroFramework::WorldCommands
