/*
 * Resolves the configured leaderboard ids to loaded assets once, while fields are read, so that a
 * later lookup is a plain map search.
 */
#include "MorvaneFramework/variables/Leaderboard.h"

#include <nlohmann/json.hpp>

#include "MorvaneFramework/assets/AssetFields.h"

namespace MorvaneFramework {

using ZEMTFramework::Engine::ContentError;

Leaderboard* Leaderboards::Find(const std::string& id) const {
    auto it = Map.find(id);
    return it == Map.end() ? nullptr : it->second;
}

// An absent or null "Map" is valid and leaves the current map unchanged.
void Leaderboards::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) {
    auto it = fields.find("Map");
    if (it == fields.end() || it->is_null()) return;
    if (!it->is_object()) throw ContentError(file, "Map", "expected an object of leaderboard ids");
    Map.clear();
    for (const auto& [id, value] : it->items()) {
        const std::string at = "Map." + id;
        if (!value.is_string()) throw ContentError(file, at, "expected a leaderboard name");
        // An unknown asset name throws here, so this reader never stores a null pointer that Find
        // could pass off as a missing id.
        auto* board = assets.Get<Leaderboard>(value.get<std::string>());
        if (!board) throw ContentError(file, at, "no leaderboard \"" + value.get<std::string>() + "\"");
        Map[id] = board;
    }
}

}  // namespace MorvaneFramework
