#pragma once
// The full-screen tint the cataclysm zones use.
#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/scene/GameObject.h"

namespace Gameplay {

enum class EffectType : int { Water = 0, Fire = 1 };

// The level's effects image; the tsunami and the lava tint it while the
// player's body is inside them.
class UIEffects : public engine::Behaviour {
public:
    engine::Handle<engine::Image> effectImage;
    engine::Color lavaColor{1.f, 0.3f, 0.f, 0.4f};
    engine::Color waterColor{0.f, 0.4f, 1.f, 0.4f};

    // Throws std::invalid_argument naming "effectType" for an unknown type.
    void TurnOnEffect(EffectType effectType);
    void TurnOffEffect();
};

}  // namespace Gameplay
