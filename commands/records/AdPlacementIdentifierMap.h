#pragma once
// Ids of the ad placement identifiers: the name hash of each placement's
// name. The gates turn an id back into the name shown to the mediation SDK.
#include <string_view>

#include "core/IndexGenerator.h"

namespace Commands {

struct AdPlacementIdentifierMap {
    static constexpr int AdBreak = ZEMTFramework::Core::IndexGenerator::GetIndexForType("AdBreak");
    static constexpr int ReturnToMainMenu = ZEMTFramework::Core::IndexGenerator::GetIndexForType("ReturnToMainMenu");

    // The placement's name, or empty for an id that names no placement here.
    static constexpr std::string_view NameOf(int id) {
        if (id == AdBreak) return "AdBreak";
        if (id == ReturnToMainMenu) return "ReturnToMainMenu";
        return {};
    }
};

}  // namespace Commands
