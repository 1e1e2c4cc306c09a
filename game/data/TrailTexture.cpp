// The trail's gradient as the texture its material samples.
#include <algorithm>

#include "game/data/GameStaticData.h"

namespace Game {

// Spreads the listed colours evenly from 0 to 1, so three colours sit at 0, 0.5 and 1. Alpha goes
// into keys of its own at the same times. An empty list returns the default gradient.
engine::Gradient TrailConfig::ColourGradient() const {
    engine::Gradient gradient;
    if (Gradient.empty()) return gradient;
    std::vector<engine::GradientColorKey> colours;
    std::vector<engine::GradientAlphaKey> alphas;
    const std::size_t n = Gradient.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A single colour is placed at 0, which avoids dividing 0 by 0.
        const float time = n == 1 ? 0.f : static_cast<float>(i) / static_cast<float>(n - 1);
        colours.push_back({Gradient[i], time});
        alphas.push_back({Gradient[i].a, time});
    }
    gradient.SetKeys(std::move(colours), std::move(alphas));
    return gradient;
}

std::shared_ptr<engine::Texture2D> TrailConfig::GenerateTrailTexture(int width) const {
    // An authored texture is returned as it is, without _colorAlpha applied and regardless of the
    // width asked for.
    if (AuthoredTexture) return AuthoredTexture;
    auto texture = std::make_shared<engine::Texture2D>(width, 1, engine::TextureFormat::RGBA32, false);
    const engine::Gradient gradient = ColourGradient();
    for (int i = 0; i < width; ++i) {
        // A one-pixel texture samples the gradient's start.
        const float time = width > 1 ? static_cast<float>(i) / static_cast<float>(width - 1) : 0.f;
        engine::Color colour = gradient.Evaluate(time);
        colour.a *= _colorAlpha;
        texture->SetPixel(i, 0, colour);
    }
    texture->Apply();
    return texture;
}

}  // namespace Game
