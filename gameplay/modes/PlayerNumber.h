#pragma once
// The number on a runner's back in red light, green light.
#include <string>

#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"

namespace LegacyMirlo::RedGreenLight::Scripts::Player {

// The number on a runner's back.
class PlayerNumber : public engine::Behaviour {
public:
    engine::Handle<engine::TextLabel> numberText;
    std::string numberTextPath = "Number";
    // Shows a number when the runner first appears.
    bool showOnStart = true;

    void Awake() override;
    void Start() override;
    // A uniform number from 0 to 249, written and shown.
    void SetRandomNumberAndShow();
};

}  // namespace LegacyMirlo::RedGreenLight::Scripts::Player
