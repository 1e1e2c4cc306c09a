#pragma once
// The UI pieces that game code touches directly. Nothing is drawn headless:
// these hold the state a renderer would read.
#include "engine/Color.h"
#include "engine/GameObject.h"

namespace engine {

// A UI image: a tint colour over its sprite.
class Image : public Behaviour {
public:
    Color color = Color::white();
};

}  // namespace engine
