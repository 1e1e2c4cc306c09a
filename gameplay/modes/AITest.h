#pragma once
// A designer's harness for the course bots: one checkpoint at the world
// origin, one level element after it and a closing checkpoint, their path
// nodes linked as the level manager links them, and a bot sent from the
// first checkpoint's bot start point.
#include <glm/glm.hpp>

#include "engine/scene/GameObject.h"

namespace Parkour {

class LevelCheckpoint;
class LevelElement;

class AITest : public engine::Behaviour {
public:
    float elementOffset = 0.f, checkpointOffset = 0.f;
    float maxDistanceToConnectPoints = 2.5f;
    LevelCheckpoint* checkpointPrefab = nullptr;
    LevelElement* levelElementPrefab = nullptr;
    // A character whose follow-path behaviour steers it (in it or its children).
    engine::GameObject* botPrefab = nullptr;
    engine::Handle<engine::Transform> spawnPoint;
    engine::Handle<LevelCheckpoint> startCheckpoint, endCheckpoint;
    engine::Handle<LevelElement> element;
    engine::Handle<engine::GameObject> bot;

    // Replaces whatever an earlier run built with a new checkpoint, element,
    // closing checkpoint and bot.
    void StartSpawn();
    // A new bot from the spawn point, the old one gone.
    void RespawnBot();

private:
    void ConnectPoints(LevelCheckpoint& from, LevelElement& to) const;
    void ConnectPoints(LevelElement& from, LevelCheckpoint& to) const;
};

}  // namespace Parkour
