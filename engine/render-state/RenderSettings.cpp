/*
 * Works out fog cover from the shared static settings and restores those settings to their
 * defaults.
 */
#include "engine/render-state/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace engine {

float RenderSettings::FogAmount(float distance) {
    if (!fog) return 0.f;
    distance = std::max(distance, 0.f);
    float visible = 1.f;
    switch (fogMode) {
        case FogMode::Linear:
            // With start 0 and end 300, distance 75 leaves 225/300 = 0.75 visible, so the result
            // is 0.25. An end not beyond the start becomes a hard step at the end, which avoids
            // dividing by zero.
            visible = fogEndDistance > fogStartDistance
                          ? (fogEndDistance - distance) / (fogEndDistance - fogStartDistance)
                          : (distance < fogEndDistance ? 1.f : 0.f);
            break;
        case FogMode::Exponential: visible = std::exp(-fogDensity * distance); break;
        case FogMode::ExponentialSquared: visible = std::exp(-(fogDensity * distance) * (fogDensity * distance)); break;
    }
    return 1.f - std::clamp(visible, 0.f, 1.f);
}

// Repeats the initialisers in the header; change both together, or a reset scene will differ from
// a fresh process.
void RenderSettings::Reset() {
    fog = false;
    fogMode = FogMode::ExponentialSquared;
    fogColor = {0.5f, 0.5f, 0.5f, 1.f};
    fogDensity = 0.01f;
    fogStartDistance = 0.f;
    fogEndDistance = 300.f;
    ambientMode = AmbientMode::Skybox;
    ambientLight = {0.212f, 0.227f, 0.259f, 1.f};
    ambientEquatorColor = {0.114f, 0.125f, 0.133f, 1.f};
    ambientGroundColor = {0.047f, 0.043f, 0.035f, 1.f};
    ambientIntensity = 1.f;
    subtractiveShadowColor = {0.42f, 0.478f, 0.627f, 1.f};
    skybox = nullptr;
    sun = nullptr;
    environmentUpdates_ = 0;
}

}  // namespace engine
