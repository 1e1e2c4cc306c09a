/*
 * Runs the countdown shared by timed effects and ends each through its own Deactivate.
 */
#include "gameplay/effects/TimedGameEffect.h"

#include "engine/base/Time.h"
#include "engine/ui/Graphic.h"

namespace Gameplay {

std::shared_ptr<engine::Sprite> TimedGameEffect::Icon() const {
    return icon.empty() ? nullptr : engine::Sprite::Get(icon);
}

void TimedGameEffect::UpdateLocal() {
    if (state == EffectState::Inactive) return;
    // Ticks before the time check, so the last frame still gets its Tick.
    Tick();
    remainingTime -= engine::Time::deltaTime();
    if (remainingTime <= 0.f) Deactivate();
}

}  // namespace Gameplay
