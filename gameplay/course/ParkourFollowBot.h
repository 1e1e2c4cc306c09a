#pragma once
// A course bot: its follow-path behaviour picks the way, and this moves the
// character (a CharacterController on the same object) at `moveSpeed`, with
// gravity and jumps, every physics step. A bot that ends up `heightToRespawn`
// away from the height of its last checkpoint node (it fell off) is put back
// on that node.
#include <string>

#include <glm/glm.hpp>

#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/base/NotCloned.h"
#include "engine/base/Object.h"
#include "engine/scene/GameObject.h"

namespace MorvaneFramework {
class TransformVariable;
}

namespace Parkour {

class AIFollowPathBehaviour;
class LevelCheckpoint;
class PathNode;

class ParkourFollowBot : public engine::Behaviour {
public:
    engine::NotCloned<engine::CharacterController*> controller = nullptr;
    engine::NotCloned<AIFollowPathBehaviour*> followPathBehaviour = nullptr;
    float heightToRespawn = 10.f;
    float maxPlayerDistance = 0.f;
    MorvaneFramework::TransformVariable* playerTransformVariable = nullptr;
    bool debug = false;
    engine::NotCloned<std::string> debugString;
    engine::NotCloned<engine::Handle<PathNode>> currentNode;
    engine::NotCloned<engine::Handle<engine::Transform>> playerTransform;
    // The motor's settings (units per second, per second squared).
    float moveSpeed = 5.f;
    float jumpSpeed = 7.f;
    float gravity = -20.f;
    // Content names the player transform variable by asset name.
    std::string playerTransformVariableName;
    engine::NotCloned<int> respawnCount = 0;

    ParkourFollowBot() = default;
    ParkourFollowBot(const ParkourFollowBot&) = default;

    void SpawnAtCheckpoint(LevelCheckpoint* checkpoint);
    void SpawnAtNode(PathNode* node);
    void SpawnAtPathNode(PathNode* node);

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void OnTargetChanged();
    void Respawn();
    void Trace(const std::string& line);
    engine::NotCloned<float> verticalSpeed = 0.f;
};

}  // namespace Parkour
