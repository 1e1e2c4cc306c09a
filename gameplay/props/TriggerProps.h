#pragma once
// Small props that react to what enters their trigger: a crystal worth gems,
// a goal for the soccer ball, a portal to another scene and a pop-it bubble.
#include <string>
#include <vector>

#include "MorvaneFramework/Fwd.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"

namespace Parkour {

// Taken by the course player; once one is taken, every crystal made before
// the next finished course part starts hidden, and all come back when a part
// is finished (the level manager's LevelCompleted).
class Crystal : public engine::Behaviour {
public:
    static inline bool _collected = false;

    // The gems balance of the player (the currency's variable).
    MorvaneFramework::IntVariable* gemsBalance = nullptr;
    int gemsValue = 1;

    void Restore();
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Component& other) override;

private:
    ZEMTFramework::Core::EventSubscription subscription;
};

// Plays its effects when a collider tagged "Ball" enters.
class GoalDetect : public engine::Behaviour {
public:
    static constexpr const char* BallTag = "Ball";
    std::vector<engine::Handle<engine::ParticleSystem>> goalEffects;
    void OnTriggerEnter(engine::Component& other) override;
    void RemapReferences(const engine::CloneMap& map) override;
};

// Loads its scene when the course player enters, then raises its channel.
class Portal : public engine::Behaviour {
public:
    std::string _sceneName;
    MorvaneFramework::VoidEventChannel* _portalEnteredEvent = nullptr;
    void OnTriggerEnter(engine::Component& other) override;
};

// Pops (hides itself) when the player enters and raises its channel.
class PopitElement : public engine::Behaviour {
public:
    static inline std::string playerTag = "Player";
    bool activated = false;
    MorvaneFramework::VoidEventChannel* popitActivated = nullptr;
    void OnTriggerEnter(engine::Component& other) override;
};

}  // namespace Parkour
