#pragma once
// The full-screen tint the tsunami and the lava put over the view while the
// player is inside them; the level's effects image answers it.
#include <cstdint>

namespace Parkour {

enum class EffectType : std::uint8_t { Water = 0, Fire = 1 };

class IScreenEffects {
public:
    virtual ~IScreenEffects() = default;
    virtual void TurnOnEffect(EffectType effectType) = 0;
    virtual void TurnOffEffect() = 0;
};

}  // namespace Parkour
