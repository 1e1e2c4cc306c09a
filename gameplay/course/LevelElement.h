#pragma once
// The root behaviour of every level element template: its kind, its entry
// and exit, the bot path nodes at both ends and the places for its coin.
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/GameObject.h"
#include "gameplay/course/CourseTypes.h"

namespace Parkour {

class LevelCheckpoint;
class PathNode;

class LevelElement : public engine::Behaviour {
public:
    LevelElementType Type = LevelElementType::SIMPLE_CUBES;
    engine::Handle<engine::Transform> StartPoint;
    engine::Handle<engine::Transform> EndPoint;
    std::vector<engine::Handle<PathNode>> StartPathNodes;
    std::vector<engine::Handle<PathNode>> EndPathNodes;
    engine::Handle<LevelCheckpoint> nextCheckpoint;
    std::vector<engine::Handle<engine::Transform>> CoinPoints;

    // Content's paths (from the element's root) for the references.
    std::string startPointPath, endPointPath;
    std::vector<std::string> startPathNodePaths, endPathNodePaths, coinPointPaths;

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Parkour
