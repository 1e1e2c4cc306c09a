#pragma once
// Two-finger gestures as the camera hears them, and the service that
// detects them (found in the service locator as IGestureService; the course
// gameplay provides it).
#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "core/base/Event.h"

namespace Game {

enum class GestureType : std::int32_t { Tap = 0, DoubleTap = 1, TwistIn = 2, TwistOut = 3, Swipe = 4 };

struct Gesture {
    GestureType Type = GestureType::Tap;
    glm::vec2 FirstTouch{0.f};
    glm::vec2 SecondTouch{0.f};
    glm::vec2 GesturePosition{0.f};
    glm::vec2 Direction{0.f};
    // Growth of the distance between the fingers, pixels; positive apart.
    float Delta = 0.f;

    // "{0}, {1}, {2}, {3}, {4},{5}" of the six fields.
    std::string ToString() const;
};

class IGestureFilter {
public:
    virtual ~IGestureFilter() = default;
    virtual bool IsValidGesture(const Gesture& gesture) = 0;
};

class IGestureListener {
public:
    virtual ~IGestureListener() = default;
    virtual void OnGestureDetected(const Gesture& gesture) = 0;
};

class IGestureService {
public:
    virtual ~IGestureService() = default;
    virtual ZEMTFramework::Core::EventSubscription SubscribeTwistGesture(
        std::function<void(const Gesture&)> listener) = 0;
    virtual void UnsubscribeTwistGesture(ZEMTFramework::Core::EventSubscription subscription) = 0;
    // Ignored when already registered.
    virtual void RegisterFilter(IGestureFilter* filter) = 0;
    virtual void UnRegisterFilter(IGestureFilter* filter) = 0;
};

}  // namespace Game
