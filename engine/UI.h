#pragma once
// The UI pieces that game code touches directly. Nothing is drawn headless:
// these hold the state a renderer would read.
#include "engine/GameObject.h"

namespace engine {

// Linear RGBA, each channel 0..1.
struct Color {
    float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
    static constexpr Color white() { return {1.f, 1.f, 1.f, 1.f}; }
    friend bool operator==(const Color&, const Color&) = default;
};

// A UI image: a tint colour over its sprite.
class Image : public Behaviour {
public:
    Color color = Color::white();
};

}  // namespace engine
