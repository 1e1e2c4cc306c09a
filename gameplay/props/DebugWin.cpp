/*
 * Wires a button to a forced win: a click looks the current game state up in a table and sends the
 * transition paired with it.
 */
#include "gameplay/props/DebugWin.h"

#include <utility>

#include "commands/CommandBus.h"
#include "commands/records/GameFlowCommands.h"
#include "core/base/IndexGenerator.h"
#include "core/ecs/EntityManager.h"
#include "engine/ui/Selectable.h"
#include "game/states/GameStateComponent.h"

namespace Parkour {

void DebugWin::Awake() {
    // Without a Button on the object, Win runs only when called directly.
    if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { Win(); });
}

void DebugWin::Win() {
    using ZEMTFramework::Core::IndexGenerator;
    // Pairs of in-progress and victory state indices; constexpr makes GenerateIndex run at compile
    // time, so a click only compares integers.
    static constexpr std::pair<int, int> kWins[] = {
        {IndexGenerator::GenerateIndex("BabyPhaseInProgressState"),
         IndexGenerator::GenerateIndex("BabyPhaseVictoryState")},
        {IndexGenerator::GenerateIndex("PhaseOneInProgressState"),
         IndexGenerator::GenerateIndex("PhaseOneVictoryState")},
        {IndexGenerator::GenerateIndex("PhaseTwoInProgressState"),
         IndexGenerator::GenerateIndex("PhaseTwoVictoryState")},
    };
    Components::GameStateComponent* state = nullptr;
    if (!ZEMTFramework::Core::EntityManager::TryGetSingleComponent(0, state) || !state) return;
    for (const auto& [from, to] : kWins)
        if (state->CurrentState == from) {
            ZEMTFramework::Core::EntityManager::Command(
                Commands::ForceGameStateTransitionGlobalCommand{.GameState = to}, 0);
            // Stops at the first match, so a click sends at most one command.
            return;
        }
}

}  // namespace Parkour
