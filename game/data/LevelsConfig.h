#pragma once
// The big-checkpoint templates of the course levels, handed out by level
// index (wrapping past the end).
#include <vector>

#include "engine/scene/GameObject.h"

namespace Game {

class LevelsConfig {
public:
    std::vector<engine::Handle<engine::GameObject>> bigCheckpointsPrefabs;

    // Null for a negative index; an index past the end wraps. Logs the
    // wrapped index and the template's name. Throws
    // ArgumentOutOfRangeException when the list is empty.
    engine::GameObject* GetBigCheckpointPrefab(int levelIndex) const;
};

}  // namespace Game
