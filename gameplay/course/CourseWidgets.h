#pragma once
// The small scene pieces of the course: the HUD's progress bar, the trigger
// that records entering the progression area, and a checkpoint holder.
#include <string>

#include "MorvaneFramework/Fwd.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/base/Object.h"
#include "engine/scene/GameObject.h"

namespace Parkour {

class LevelCheckpoint;

// Current checkpoint of total as text and slider (current / total, 0 at 0):
// at the end checkpoint the count starts again, so the slider never fills.
class LevelProgressCounter : public engine::Behaviour {
public:
    engine::Slider* slider = nullptr;
    engine::TextLabel* currentMesh = nullptr;
    engine::TextLabel* totalMesh = nullptr;
    MorvaneFramework::IntVariable* currentCheckpoint = nullptr;
    MorvaneFramework::IntVariable* totalCheckpoint = nullptr;

    void Refresh();
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ZEMTFramework::Core::EventSubscription currentSubscription, totalSubscription;
};

class ProgressionStartTrigger : public engine::Behaviour {
public:
    static inline const std::string playerTag = "Player";
    MorvaneFramework::StringVariable* currentWorld = nullptr;
    bool activated = false;

    void OnTriggerEnter(engine::Component& other) override;
};

class LevelCheckpointObject : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> StartPoint;
    engine::Handle<LevelCheckpoint> Checkpoint;
};

}  // namespace Parkour
