#pragma once
// Ids of the game states: the name hash of each state's name. Every
// `GameState`, `From` and `To` field of the game-flow records holds one.
#include "core/base/IndexGenerator.h"

namespace Commands {

struct GameStateIdentifierMap {
    using IndexGenerator = ZEMTFramework::Core::IndexGenerator;

    static constexpr int LoadPlayerState = IndexGenerator::GetIndexForType("LoadPlayerState");
    static constexpr int MainMenuState = IndexGenerator::GetIndexForType("MainMenuState");
    static constexpr int LoadLevelState = IndexGenerator::GetIndexForType("LoadLevelState");
    static constexpr int LevelInProgressState = IndexGenerator::GetIndexForType("LevelInProgressState");
    static constexpr int WinState = IndexGenerator::GetIndexForType("WinState");
    static constexpr int LoseState = IndexGenerator::GetIndexForType("LoseState");
    static constexpr int ResetState = IndexGenerator::GetIndexForType("ResetState");
    static constexpr int ReturnToMainMenuState = IndexGenerator::GetIndexForType("ReturnToMainMenuState");
    static constexpr int BabyPhaseInProgressState = IndexGenerator::GetIndexForType("BabyPhaseInProgressState");
    static constexpr int BabyPhaseVictoryState = IndexGenerator::GetIndexForType("BabyPhaseVictoryState");
    static constexpr int PhaseOneInProgressState = IndexGenerator::GetIndexForType("PhaseOneInProgressState");
    static constexpr int PhaseOneVictoryState = IndexGenerator::GetIndexForType("PhaseOneVictoryState");
    static constexpr int PhaseTwoInProgressState = IndexGenerator::GetIndexForType("PhaseTwoInProgressState");
    static constexpr int PhaseTwoVictoryState = IndexGenerator::GetIndexForType("PhaseTwoVictoryState");
    static constexpr int RedGreenInProgressState = IndexGenerator::GetIndexForType("RedGreenInProgressState");
};

}  // namespace Commands
