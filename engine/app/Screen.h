#pragma once
// The screen the UI is laid out for: size in pixels and density. Headless it
// is whatever was set (1920x1080 at 96 dpi by default); the window layer sets
// it from the real window.
#include <glm/vec2.hpp>

#include "engine/base/Event.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static glm::vec2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    // Sizes below 1 pixel are refused (kept at 1).
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    // Idle seconds before the display dims; NeverSleep keeps it lit, and
    // SystemSetting (the default) leaves it to the device.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    static int sleepTimeout();
    static void SetSleepTimeout(int seconds);
    // Back to the defaults (listeners stay).
    static void Reset();
    // Raised when the size or the density is set, and on Reset: what is laid
    // out for the screen (the canvases) is laid out again.
    static Event<>& changed();
};

}  // namespace engine
