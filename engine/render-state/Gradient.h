#pragma once
// Colour gradients: colour keys (RGB) and alpha keys on 0..1, evaluated by
// blending between neighbouring keys (or stepping, in Fixed mode).
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;  // its alpha is not used; alpha keys give the alpha
    float time = 0.f;
};

struct GradientAlphaKey {
    float alpha = 1.f;
    float time = 0.f;
};

enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    // Opaque white throughout.
    Gradient();
    // Keys are sorted by time (times clamped to 0..1); an empty list keeps
    // opaque white for that channel.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    GradientMode mode = GradientMode::Blend;

    // Before the first key its value, after the last the last one's. Fixed:
    // the value of the first key at or after `time`.
    Color Evaluate(float time) const;

    // {"mode": "Blend"|"Fixed", "colorKeys": [{"color": [r, g, b], "time": t}],
    //  "alphaKeys": [{"alpha": a, "time": t}]}; throws std::runtime_error
    // naming `where` and the bad field.
    static Gradient FromJson(const nlohmann::json& json, const std::string& where);

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

// Channel-wise linear blend, `t` clamped to 0..1.
Color LerpColor(const Color& a, const Color& b, float t);

}  // namespace engine
