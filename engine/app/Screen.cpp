/*
 * Holds the screen's size, density and sleep timeout in one process-wide state. The size and
 * density setters and Reset store first and raise `changed` afterwards, so listeners read the new
 * values; the sleep timeout changes silently.
 */
#include "engine/app/Screen.h"

#include <algorithm>

namespace engine {
namespace {
struct ScreenState {
    int width = 1920;
    int height = 1080;
    float dpi = 96.f;
    int sleepTimeout = Screen::SystemSetting;
};
ScreenState& ScreenGlobals() {
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::width() { return ScreenGlobals().width; }
int Screen::height() { return ScreenGlobals().height; }
float Screen::dpi() { return ScreenGlobals().dpi; }

// SetResolution(0, 720) stores 1 x 720. The event is raised even when nothing differs.
void Screen::SetResolution(int width, int height) {
    ScreenGlobals().width = std::max(width, 1);
    ScreenGlobals().height = std::max(height, 1);
    changed().Raise();
}

void Screen::SetDpi(float dpi) {
    // A NaN fails the comparison too and gives 96.
    ScreenGlobals().dpi = dpi > 0.f ? dpi : 96.f;
    changed().Raise();
}

int Screen::sleepTimeout() { return ScreenGlobals().sleepTimeout; }
void Screen::SetSleepTimeout(int seconds) { ScreenGlobals().sleepTimeout = seconds; }

void Screen::Reset() {
    ScreenGlobals() = ScreenState{};
    changed().Raise();
}

// Kept apart from ScreenState, so Reset can replace the state without dropping the listeners.
Event<>& Screen::changed() {
    static Event<> event;
    return event;
}

}  // namespace engine
