/*
 * Builds one id-to-name table on first use, from the game states plus a short list of other
 * identifiers, and answers lookups from it.
 */
#include "commands/records/IdentifierToStringMap.h"

#include <initializer_list>

#include "commands/records/GameStateIdentifierMap.h"

namespace Commands {

const std::unordered_map<int, std::string>& IdentifierToStringMap::IntToString() {
    // The language runs this initialiser once, even with concurrent first callers; afterwards the
    // map is const.
    static const std::unordered_map<int, std::string> map = [] {
        std::unordered_map<int, std::string> m;
        for (const auto& e : GameStateIdentifierMap::All) m.emplace(e.Id, std::string(e.Name));
        // `emplace` keeps an existing key, so a game state wins over these.
        for (const char* name : {"AdBreak", "ReturnToMainMenu", "Cooldown", "OnCooldown", "Points", "AdsConfig",
                                 "AdBreakWindow_UIIdentifier"})
            m.emplace(ZEMTFramework::Core::IndexGenerator::GetIndexForType(name), name);
        return m;
    }();
    return map;
}

bool IdentifierToStringMap::TryGetValue(int id, std::string& name) {
    const auto& map = IntToString();
    const auto it = map.find(id);
    if (it == map.end()) return false;
    name = it->second;
    return true;
}

}  // namespace Commands
