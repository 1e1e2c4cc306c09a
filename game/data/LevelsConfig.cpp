/*
 * Picks a checkpoint template for a level by wrapping the level index around the list.
 */
#include "game/data/LevelsConfig.h"

#include <string>

#include "core/base/Exceptions.h"
#include "engine/base/Log.h"

namespace Game {

engine::GameObject* LevelsConfig::GetBigCheckpointPrefab(int levelIndex) const {
    if (levelIndex < 0) return nullptr;
    if (bigCheckpointsPrefabs.empty())
        throw ZEMTFramework::Core::ArgumentOutOfRangeException("LevelsConfig has no big checkpoint templates");
    // With 3 templates, level 7 gets index 1. Negative indexes have already returned, so the
    // remainder is a valid position.
    const int index = levelIndex % static_cast<int>(bigCheckpointsPrefabs.size());
    engine::GameObject* prefab = bigCheckpointsPrefabs[static_cast<std::size_t>(index)].Get();
    engine::Log::Info("[LevelsConfig]: Ask index: " + std::to_string(index) +
                      " get prefab: " + (prefab ? prefab->name() : std::string("null")));
    return prefab;
}

}  // namespace Game
