/*
 * Colours and shows one full-screen image, or hides it; without a live image nothing is drawn.
 */
#include "gameplay/effects/UIEffects.h"

#include <stdexcept>

#include "engine/ui/Graphic.h"

namespace Gameplay {

void UIEffects::TurnOnEffect(EffectType effectType) {
    // Chosen before the image is looked up, so an unknown type throws even without an image.
    engine::Color colour;
    if (effectType == EffectType::Fire) colour = lavaColor;
    else if (effectType == EffectType::Water) colour = waterColor;
    else throw std::invalid_argument("effectType");
    if (engine::Image* image = effectImage.Get()) {
        image->color = colour;
        image->SetEnabled(true);
    }
}

void UIEffects::TurnOffEffect() {
    if (engine::Image* image = effectImage.Get()) image->SetEnabled(false);
}

}  // namespace Gameplay
