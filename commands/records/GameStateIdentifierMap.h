/*
 * Turns state names into integer ids at compile time and ids back into names on request. Each
 * constant hashes the literal text of its own name, `All` pairs the constants with that same text,
 * and `NameOf` searches `All`. An id therefore depends on spelling alone, not on the order of
 * declaration: respelling the literal changes the id. IdentifierToStringMap copies `All` into its
 * own table, so a row added here shows up there too.
 */
#pragma once
// Ids of the game states: the name hash of each state's name. Every
// `GameState`, `From` and `To` field of the game-flow records holds one.
#include <array>
#include <string_view>

#include "core/base/IndexGenerator.h"

namespace Commands {

// A new state needs a constant and a row in `All`, with the array size raised to match. Without
// the row its id still works in commands, but `NameOf` gives an empty name for it.
struct GameStateIdentifierMap {
    using IndexGenerator = ZEMTFramework::Core::IndexGenerator;

    // The game flow: boot, menu and level.
    static constexpr int LoadPlayerState = IndexGenerator::GetIndexForType("LoadPlayerState");
    static constexpr int InitAdsSDKState = IndexGenerator::GetIndexForType("InitAdsSDKState");
    static constexpr int InitAnalyticsSDKState = IndexGenerator::GetIndexForType("InitAnalyticsSDKState");
    static constexpr int LoadRemoteConfigState = IndexGenerator::GetIndexForType("LoadRemoteConfigState");
    static constexpr int InitLegacyServicesState = IndexGenerator::GetIndexForType("InitLegacyServicesState");
    static constexpr int MainMenuState = IndexGenerator::GetIndexForType("MainMenuState");
    static constexpr int LoadLevelState = IndexGenerator::GetIndexForType("LoadLevelState");
    static constexpr int LevelInProgressState = IndexGenerator::GetIndexForType("LevelInProgressState");
    static constexpr int WinState = IndexGenerator::GetIndexForType("WinState");
    static constexpr int LoseState = IndexGenerator::GetIndexForType("LoseState");
    static constexpr int ResetState = IndexGenerator::GetIndexForType("ResetState");
    // Hashed from different text than the "ReturnToMainMenu" row of IdentifierToStringMap; the
    // suffix counts, so the two are not interchangeable.
    static constexpr int ReturnToMainMenuState = IndexGenerator::GetIndexForType("ReturnToMainMenuState");
    // The other modes' states: no state system serves them.
    static constexpr int BabyPhaseInProgressState = IndexGenerator::GetIndexForType("BabyPhaseInProgressState");
    static constexpr int BabyPhaseVictoryState = IndexGenerator::GetIndexForType("BabyPhaseVictoryState");
    static constexpr int InitServicesState = IndexGenerator::GetIndexForType("InitServicesState");
    static constexpr int LoadBabyPhaseState = IndexGenerator::GetIndexForType("LoadBabyPhaseState");
    static constexpr int LoadPhaseTwoLevelState = IndexGenerator::GetIndexForType("LoadPhaseTwoLevelState");
    static constexpr int LoadRedGreenLightState = IndexGenerator::GetIndexForType("LoadRedGreenLightState");
    static constexpr int PhaseOneInProgressState = IndexGenerator::GetIndexForType("PhaseOneInProgressState");
    static constexpr int PhaseOneVictoryState = IndexGenerator::GetIndexForType("PhaseOneVictoryState");
    static constexpr int PhaseTwoInProgressState = IndexGenerator::GetIndexForType("PhaseTwoInProgressState");
    static constexpr int PhaseTwoVictoryState = IndexGenerator::GetIndexForType("PhaseTwoVictoryState");
    static constexpr int RedGreenInProgressState = IndexGenerator::GetIndexForType("RedGreenInProgressState");

    // One row of `All`. `Name` only views a string literal, which lives as long as the program, so
    // a row owns nothing and a name taken from it never dangles.
    struct Entry {
        int Id;
        std::string_view Name;
    };
    // Every state above by id and name, for logs.
    static constexpr std::array<Entry, 23> All{{
        {LoadPlayerState, "LoadPlayerState"},
        {InitAdsSDKState, "InitAdsSDKState"},
        {InitAnalyticsSDKState, "InitAnalyticsSDKState"},
        {LoadRemoteConfigState, "LoadRemoteConfigState"},
        {InitLegacyServicesState, "InitLegacyServicesState"},
        {MainMenuState, "MainMenuState"},
        {LoadLevelState, "LoadLevelState"},
        {LevelInProgressState, "LevelInProgressState"},
        {WinState, "WinState"},
        {LoseState, "LoseState"},
        {ResetState, "ResetState"},
        {ReturnToMainMenuState, "ReturnToMainMenuState"},
        {BabyPhaseInProgressState, "BabyPhaseInProgressState"},
        {BabyPhaseVictoryState, "BabyPhaseVictoryState"},
        {InitServicesState, "InitServicesState"},
        {LoadBabyPhaseState, "LoadBabyPhaseState"},
        {LoadPhaseTwoLevelState, "LoadPhaseTwoLevelState"},
        {LoadRedGreenLightState, "LoadRedGreenLightState"},
        {PhaseOneInProgressState, "PhaseOneInProgressState"},
        {PhaseOneVictoryState, "PhaseOneVictoryState"},
        {PhaseTwoInProgressState, "PhaseTwoInProgressState"},
        {PhaseTwoVictoryState, "PhaseTwoVictoryState"},
        {RedGreenInProgressState, "RedGreenInProgressState"},
    }};

    // The state's name; empty for an id that names no state (0 among them).
    static constexpr std::string_view NameOf(int id) {
        // Linear search in table order, and the first match wins. `NameOf(WinState)` passes eight
        // rows and returns "WinState" from the ninth; an unknown id costs all 23 comparisons.
        for (const Entry& e : All)
            if (e.Id == id) return e.Name;
        // A default string_view has a null data pointer, so check `empty()` before handing
        // `data()` to anything that expects a C string.
        return {};
    }
};

}  // namespace Commands
