#pragma once
// Ids of the ad placement identifiers: the name hash of each placement's
// name. The gates turn an id back into its name through the identifier-name
// table.
#include "core/base/IndexGenerator.h"

namespace Commands {

struct AdPlacementIdentifierMap {
    static constexpr int AdBreak = ZEMTFramework::Core::IndexGenerator::GetIndexForType("AdBreak");
    static constexpr int ReturnToMainMenu = ZEMTFramework::Core::IndexGenerator::GetIndexForType("ReturnToMainMenu");
};

}  // namespace Commands
