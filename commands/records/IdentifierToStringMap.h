#pragma once
// Names of identifier assets by id (the name hash): for logs, ad placement
// names and remote-configuration keys. Holds the game states, the ad
// placements, the counters and the remote-configuration keys.
#include <string>
#include <unordered_map>

#include "core/base/IndexGenerator.h"

namespace Commands {

// Remote-configuration keys.
struct ParsingIdentifierMap {
    static constexpr int AdsConfig = ZEMTFramework::Core::IndexGenerator::GetIndexForType("AdsConfig");
};

struct IdentifierToStringMap {
    // Filled on first use.
    static const std::unordered_map<int, std::string>& IntToString();
    // False (and `name` untouched) for an id without a row.
    static bool TryGetValue(int id, std::string& name);
};

}  // namespace Commands
