#pragma once
// Answers the effect channel: the first table entry with the asked id, when
// it is a template, is instantiated at the point (no rotation) and destroyed
// after its time when that is above zero.
#include <memory>
#include <vector>

#include "core/base/Event.h"
#include "engine/scene/GameObject.h"

namespace SelmFramework::Engine::Identifiers {
class GameFxIdentifier;
}

namespace Parkour {

class ShowFXEventChannel;
struct PlayFXCommand;

struct UDToFxContainer {
    std::shared_ptr<const SelmFramework::Engine::Identifiers::GameFxIdentifier> id;
    const engine::GameObject* fx = nullptr;  // the template; owned by content
    bool IsPrefab = true;
    float TimeToDestroy = 0.f;  // seconds; 0 or less keeps the instance
};

class GameFxManager : public engine::Behaviour {
public:
    ShowFXEventChannel* showFXEventChannel = nullptr;
    std::vector<UDToFxContainer> fxContainers;

    // The instance made, or null.
    engine::GameObject* ShowFX(const PlayFXCommand& command);

    // Subscribed once and kept while the manager lives.
    void OnEnable() override;
    void OnDestroy() override;

private:
    ZEMTFramework::Core::EventSubscription subscription;
};

}  // namespace Parkour
