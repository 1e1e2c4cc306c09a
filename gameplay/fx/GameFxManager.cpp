/*
 * Turns effect commands from a channel into scene instances. Enabling the manager subscribes
 * ShowFX to the channel, each command is matched against the table by id, and a timed instance is
 * handed to a detached task that destroys it later.
 */
#include "gameplay/fx/GameFxManager.h"

#include "core/blueprints/IdentifierKinds.h"
#include "engine/base/Task.h"
#include "gameplay/fx/FxChannels.h"

namespace Parkour {
namespace {

engine::Task<> DestroyAfter(engine::Handle<engine::GameObject> object, double seconds) {
    co_await engine::Delay(seconds);
    // The handle gives null when the instance went away during the delay, for example with its
    // level.
    if (engine::GameObject* o = object.Get()) engine::Object::Destroy(o);
}

}  // namespace

void GameFxManager::OnEnable() {
    if (subscription || !showFXEventChannel) return;
    // The listener captures this, so OnDestroy has to remove it before the manager is gone.
    subscription = showFXEventChannel->AddListener([this](const PlayFXCommand& c) { ShowFX(c); });
}

void GameFxManager::OnDestroy() {
    if (showFXEventChannel) showFXEventChannel->RemoveListener(subscription);
    subscription = {};
}

engine::GameObject* GameFxManager::ShowFX(const PlayFXCommand& command) {
    for (const UDToFxContainer& entry : fxContainers) {
        if (!entry.id || entry.id->Id() != command.FxId) continue;
        // The first match decides: an entry that is no template ends the search, and a later
        // duplicate of the id is not tried.
        if (!entry.IsPrefab || !entry.fx) return nullptr;
        engine::GameObject* instance = engine::Instantiate(*entry.fx, command.Position, glm::quat(1, 0, 0, 0));
        if (entry.TimeToDestroy > 0.f) DestroyAfter(instance, entry.TimeToDestroy).Forget();
        return instance;
    }
    return nullptr;
}

}  // namespace Parkour
