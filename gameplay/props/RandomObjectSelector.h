#pragma once
// Keeps a random subset of its objects: every enable shuffles the list and
// leaves only the first `numberOfObjectsToKeep` active.
#include <vector>

#include "engine/scene/GameObject.h"

namespace Parkour {

class RandomObjectSelector : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> objects;
    int numberOfObjectsToKeep = 5;

    void OnEnable() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Parkour
