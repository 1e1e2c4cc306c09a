/*
 * Looks up the big checkpoint template for a course index and reads the template keys from JSON.
 * ReadFields fills only the list of keys, while GetBigCheckpointPrefab reads the separate list of
 * pointers, so a lookup finds nothing until that list has been filled as well.
 */
#include "gameplay/course/LevelsConfig.h"

#include <nlohmann/json.hpp>

#include "MorvaneFramework/assets/AssetFields.h"
#include "engine/base/Log.h"
#include "gameplay/course/LevelCheckpoint.h"

namespace Parkour {

BigCheckpoint* LevelsConfig::GetBigCheckpointPrefab(int index) const {
    if (index < 0) return nullptr;
    if (bigCheckpointsPrefabs.empty()) {
        engine::Log::Error("[LevelsConfig]: no big checkpoint templates");
        return nullptr;
    }
    // The negative check above makes the cast sound and the empty check keeps the modulo from
    // dividing by zero. With 3 templates, index 7 gives 7 % 3 = 1.
    const auto wrapped = static_cast<std::size_t>(index) % bigCheckpointsPrefabs.size();
    BigCheckpoint* prefab = bigCheckpointsPrefabs[wrapped];
    engine::Log::Info("[LevelsConfig]: Ask index: " + std::to_string(wrapped) +
                      " get prefab: " + (prefab ? prefab->gameObject()->name() : std::string("null")));
    return prefab;
}

void LevelsConfig::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets&,
                              const std::string& file) {
    auto it = fields.find("bigCheckpointsPrefabs");
    // A missing or null field keeps the keys already held.
    if (it == fields.end() || it->is_null()) return;
    if (!it->is_array() || it->empty())
        throw MorvaneFramework::AssetFields::ContentError(file, "bigCheckpointsPrefabs",
                                                          "expected a non-empty list of template keys");
    bigCheckpointKeys.clear();
    for (const auto& key : *it) {
        if (!key.is_string())
            throw MorvaneFramework::AssetFields::ContentError(file, "bigCheckpointsPrefabs", "expected template keys");
        bigCheckpointKeys.push_back(key.get<std::string>());
    }
}

}  // namespace Parkour
