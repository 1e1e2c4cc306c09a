#pragma once
// A tool that builds a rainbow spiral staircase of `stepCount` steps under a
// new object "RainbowStaircase", each step coloured along a six-colour
// gradient from red to violet.
#include "engine/base/Color.h"
#include "engine/scene/GameObject.h"

namespace Parkour {

class SpiralStaircaseGenerator : public engine::Behaviour {
public:
    static constexpr const char* RootName = "RainbowStaircase";

    const engine::GameObject* stepPrefab = nullptr;  // the template; owned by content
    int stepCount = 130;
    float radius = 1.f;
    float heightStep = 0.5f;
    float angleStep = 5.f;  // degrees

    // The colour of step i of n.
    static engine::Color StepColor(int i, int count);
    // The new root object.
    engine::GameObject* GenerateSpiral();
};

}  // namespace Parkour
