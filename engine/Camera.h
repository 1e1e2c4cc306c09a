#pragma once
// A camera on a scene object. Only its identity is used so far (canvases in
// camera mode and camera holders point at one); projection comes with the
// renderer.
#include "engine/GameObject.h"

namespace engine {

class Camera : public Behaviour {
public:
    float depth = 0.f;
};

}  // namespace engine
