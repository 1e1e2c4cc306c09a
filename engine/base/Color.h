#pragma once
// Colours as the engine keeps them: UI tints, materials, fog and lights.

namespace engine {

// Linear RGBA, each channel 0..1.
struct Color {
    float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
    static constexpr Color white() { return {1.f, 1.f, 1.f, 1.f}; }
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
