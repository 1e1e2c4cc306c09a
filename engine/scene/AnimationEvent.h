#pragma once
// A clip event as the behaviours of the animated object hear it
// (Behaviour::BindAnimationEvent): the handler bound to its function name
// is called with it.
#include <string>

#include "engine/base/Object.h"

namespace engine {

struct AnimationEvent {
    float time = 0.f;  // seconds into the clip
    std::string functionName;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0.f;
    Handle<Object> objectParameter;
};

}  // namespace engine
