#pragma once
// A stand-in player for the headless course scene: a bot body that takes
// the player's tag, stands where the level manager puts the player, follows
// the path nodes from the current checkpoint (touching checkpoints and
// collecting coins as a player does), and reports when the save is written.
// A scene that has a player already (the player's transform is published
// when the runner wakes) keeps it: the runner then removes itself.
#include <string>

#include "MorvaneFramework/Fwd.h"
#include "core/base/Event.h"
#include "engine/scene/GameObject.h"

namespace MorvaneFramework {
class TransformVariable;
}  // namespace MorvaneFramework

namespace Parkour {

class LevelManager;
class ParkourFollowBot;

class CourseAutoRunner : public engine::Behaviour {
public:
    std::string playerTag = "Player";
    // Published as the player's transform, so the manager places the runner.
    MorvaneFramework::TransformVariable* playerTransform = nullptr;
    // The balance reported with each save.
    MorvaneFramework::CurrencyDefinition* currency = nullptr;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Handle<LevelManager> manager;
    bool running = false;
    MorvaneFramework::Saver* savedSource = nullptr;
    ZEMTFramework::Core::EventSubscription savedSubscription;
};

}  // namespace Parkour
