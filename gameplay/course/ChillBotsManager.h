#pragma once
// Idle bots for hub scenes: keeps `maxFollowBots` bots walking between
// random nodes of `allNodes`, and removes them on the new-level channel.
#include <vector>

#include "MorvaneFramework/Fwd.h"
#include "core/base/Event.h"
#include "engine/base/Object.h"
#include "engine/scene/GameObject.h"

namespace Parkour {

class ParkourFollowBot;
class PathNode;

class ChillBotsManager : public engine::Behaviour {
public:
    int maxFollowBots = 0;
    ParkourFollowBot* botPrefab = nullptr;
    std::vector<PathNode*> allNodes;
    MorvaneFramework::VoidEventChannel* newLevel = nullptr;
    std::vector<engine::Handle<ParkourFollowBot>> checkpointBots;

    void Spawn();
    void DeleteBots();
    void Start() override;
    void OnDestroy() override;

private:
    ZEMTFramework::Core::EventSubscription newLevelSubscription;
};

}  // namespace Parkour
