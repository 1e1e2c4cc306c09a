/*
 * Builds the staircase by placing one copy of the prefab per step around the y axis, each higher
 * than the last, and giving it a colour from StepColor. Without a prefab the result is an empty
 * root.
 */
#include "gameplay/props/SpiralStaircaseGenerator.h"

#include <array>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/render-state/Material.h"
#include "engine/render-state/Rendering.h"

namespace Parkour {
namespace {

constexpr std::array<engine::Color, 6> kRainbow{{{1.f, 0.f, 0.f, 1.f},
                                                 {1.f, 0.5f, 0.f, 1.f},
                                                 {1.f, 0.92156863f, 0.015686275f, 1.f},
                                                 {0.f, 1.f, 0.f, 1.f},
                                                 {0.f, 0.f, 1.f, 1.f},
                                                 {0.29f, 0.f, 0.51f, 1.f}}};

}  // namespace

engine::Color SpiralStaircaseGenerator::StepColor(int i, int count) {
    // Spreads the steps over the five gaps between six colours. With 11 steps, step 5 gives p =
    // 2.5, halfway between yellow and green; the last step gives 5, exactly violet. A single step
    // would divide by zero, so it gets red.
    const float p = count > 1 ? float(i) / float(count - 1) * 5.f : 0.f;
    const int low = int(std::floor(p));
    const int high = int(std::ceil(p));
    const float f = p - float(low);
    const engine::Color& a = kRainbow[std::size_t(std::clamp(low, 0, 5))];
    const engine::Color& b = kRainbow[std::size_t(std::clamp(high, 0, 5))];
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, 1.f};
}

engine::GameObject* SpiralStaircaseGenerator::GenerateSpiral() {
    engine::GameObject* root = engine::GameObject::Create(RootName);
    if (!stepPrefab) return root;
    for (int i = 0; i < stepCount; ++i) {
        const float a = angleStep * float(i);
        const float r = glm::radians(a);
        engine::GameObject* step = engine::Instantiate(*stepPrefab, root->transform());
        // With the default values, step 18 stands at 90 degrees: x about 0, y 9, z 1.
        step->transform()->SetLocalPosition({radius * std::cos(r), heightStep * float(i), radius * std::sin(r)});
        // The angle is negated because a positive turn about y carries x towards -z, while the
        // positions run towards +z. This keeps each step's local x axis pointing outwards.
        step->transform()->SetLocalRotation(glm::angleAxis(glm::radians(-a), glm::vec3(0, 1, 0)));
        engine::Renderer* renderer = step->GetComponent<engine::Renderer>();
        if (!renderer) continue;
        // The renderer keeps its own copy of the step's new material.
        engine::Material material("RainbowStep", "Standard");
        renderer->SetSharedMaterial(&material);
        // Coloured through the renderer's own material after it is assigned, so steps do not share
        // one colour. Steps without a renderer are placed but stay uncoloured.
        renderer->material()->SetColor("_BaseColor", StepColor(i, stepCount));
    }
    return root;
}

}  // namespace Parkour
