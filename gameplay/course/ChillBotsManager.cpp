/*
 * Fills a scene with bots cloned from one prefab at random nodes, and destroys them on the
 * new-level event or when the manager itself is destroyed. The bots are tracked through handles,
 * so one that was destroyed elsewhere is passed over on clean-up. Nothing is spawned without a
 * prefab or nodes.
 */
#include "gameplay/course/ChillBotsManager.h"

#include "MorvaneFramework/channels/EventChannels.h"
#include "core/base/Random.h"
#include "gameplay/course/ParkourFollowBot.h"
#include "gameplay/course/PathNode.h"

namespace Parkour {

using ZEMTFramework::Core::Random;

void ChillBotsManager::Start() {
    checkpointBots.clear();
    if (newLevel) {
        // The listener holds a handle instead of `this`, so an event that arrives after the
        // manager is gone does nothing.
        const engine::Handle<ChillBotsManager> self(this);
        newLevelSubscription = newLevel->AddListener([self] {
            if (ChillBotsManager* m = self.Get()) m->DeleteBots();
        });
    }
    for (int i = 0; i < maxFollowBots; ++i) Spawn();
}

void ChillBotsManager::Spawn() {
    // The limit counts list entries; the handle of a destroyed bot remains an entry until
    // DeleteBots clears the list.
    if (static_cast<int>(checkpointBots.size()) >= maxFollowBots || !botPrefab || allNodes.empty()) return;
    const int count = static_cast<int>(allNodes.size());
    PathNode* at = allNodes[static_cast<std::size_t>(Random::Range(0, count))];
    engine::GameObject* clone =
        engine::Instantiate(*botPrefab->gameObject(), at->transform()->position(), at->transform()->rotation());
    ParkourFollowBot* bot = clone ? clone->GetComponent<ParkourFollowBot>() : nullptr;
    if (!bot) return;
    // A second, independent draw: the node given to the bot may differ from the one its clone was
    // placed at.
    bot->SpawnAtNode(allNodes[static_cast<std::size_t>(Random::Range(0, count))]);
    checkpointBots.emplace_back(bot);
}

void ChillBotsManager::DeleteBots() {
    for (auto& bot : checkpointBots)
        if (ParkourFollowBot* b = bot.Get()) engine::Object::Destroy(b->gameObject());
    checkpointBots.clear();
}

void ChillBotsManager::OnDestroy() {
    if (newLevel) newLevel->RemoveListener(newLevelSubscription);
    DeleteBots();
}

}  // namespace Parkour
