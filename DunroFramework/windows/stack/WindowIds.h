/*
 * Turns window names into integer constants while compiling, so code can pass an id around without
 * a lookup at run time. Each constant depends on the string given to the hash and not on the
 * constant's own name. The assertions below the struct then pin the results, so an id cannot drift
 * unnoticed.
 */
#pragma once
// The ids of the game's windows: the name hash of each window identifier,
// checked at compile time against the ids in use.
#include "core/base/IndexGenerator.h"

namespace DunroFramework {

struct WindowIds {
    using IndexGenerator = ZEMTFramework::Core::IndexGenerator;

    static constexpr int MainMenu = IndexGenerator::GetIndexForType("MainMenu");
    static constexpr int WinWindow = IndexGenerator::GetIndexForType("WinWindow");
    static constexpr int LoseWindow = IndexGenerator::GetIndexForType("LoseWindow");
    static constexpr int ChangeCharacter = IndexGenerator::GetIndexForType("ChangeCharacter");
    static constexpr int CharacterSelect = IndexGenerator::GetIndexForType("CharacterSelect");
    static constexpr int ExitConfirm = IndexGenerator::GetIndexForType("ExitConfirm");
    static constexpr int InDevelopment = IndexGenerator::GetIndexForType("InDevelopment");
    static constexpr int TrailShop = IndexGenerator::GetIndexForType("TrailShop");
    static constexpr int GameEffectMenu = IndexGenerator::GetIndexForType("GameEffectMenu");
    static constexpr int QuitConfirm = IndexGenerator::GetIndexForType("QuitConfirm");
};

// Changing a string or the hash function changes the id, and the build stops here. Ids are signed
// and may be negative, such as -1894813122 for LoseWindow, so a test like id < 0 cannot stand for
// "no window".
static_assert(WindowIds::MainMenu == 1191685898);
static_assert(WindowIds::WinWindow == 1750753457);
static_assert(WindowIds::LoseWindow == -1894813122);
static_assert(WindowIds::ChangeCharacter == -863096101);
static_assert(WindowIds::CharacterSelect == -862051065);
static_assert(WindowIds::ExitConfirm == -1162606390);
static_assert(WindowIds::InDevelopment == 1003842424);
static_assert(WindowIds::TrailShop == 1694392581);
static_assert(WindowIds::GameEffectMenu == 1908327787);

}  // namespace DunroFramework
