#pragma once
// Ids of the UI identifiers and UI element identifiers the game's code names
// directly: the name hash of each identifier's name.
#include "core/base/IndexGenerator.h"

namespace Commands {

struct UIIdentifierMap {
    using IndexGenerator = ZEMTFramework::Core::IndexGenerator;

    static constexpr int LoadingScreen_UIIdentifier = IndexGenerator::GetIndexForType("LoadingScreen_UIIdentifier");
    static constexpr int AdBreakWindow_UIIdentifier = IndexGenerator::GetIndexForType("AdBreakWindow_UIIdentifier");
    // Elements a window's UI access component registers.
    static constexpr int Text = IndexGenerator::GetIndexForType("Text");
    static constexpr int Close = IndexGenerator::GetIndexForType("Close");
};

}  // namespace Commands
