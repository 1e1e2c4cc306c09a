#pragma once
// The big checkpoint template for a course level index (the list wraps).
// Content names the templates by catalogue key; the level manager loads
// them and fills `bigCheckpointsPrefabs`.
#include <string>
#include <vector>

#include "MorvaneFramework/assets/ScriptableObject.h"

namespace Parkour {

class BigCheckpoint;

class LevelsConfig : public MorvaneFramework::ScriptableObject {
public:
    std::vector<BigCheckpoint*> bigCheckpointsPrefabs;
    std::vector<std::string> bigCheckpointKeys;

    // None for a negative index or an empty list (logged); an index past the
    // end wraps.
    BigCheckpoint* GetBigCheckpointPrefab(int index) const;
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
};

}  // namespace Parkour
