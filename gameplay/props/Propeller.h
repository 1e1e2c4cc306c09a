#pragma once
// A propeller that spins about its up axis for a while when the player
// steps on its starter; a start asked for during a spin is ignored.
#include "engine/base/Task.h"
#include "engine/scene/GameObject.h"

namespace Parkour {

class PropellerRotation : public engine::Behaviour {
public:
    float rotationSpeed = 1000.f;  // degrees per second
    float rotationDuration = 2.f;  // seconds of game time
    bool isRotating = false;

    void StartRotation();
    void Update() override;

private:
    engine::Task<> RotateFor();
};

class PropellerStart : public engine::Behaviour {
public:
    static constexpr const char* PlayerTag = "Player";
    engine::Handle<PropellerRotation> propeller;
    void OnTriggerEnter(engine::Component& other) override;
    void RemapReferences(const engine::CloneMap& map) override { propeller = map.Map(propeller.Get()); }
};

}  // namespace Parkour
