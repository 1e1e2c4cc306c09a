#include "engine/app/Screen.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace engine {
namespace {
struct ScreenState {
    int width = 1920;
    int height = 1080;
    float dpi = 96.f;
};
ScreenState& State() {
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }

void Screen::SetResolution(int width, int height) {
    State().width = std::max(width, 1);
    State().height = std::max(height, 1);
    Canvas::SetLayoutDirty();
}

void Screen::SetDpi(float dpi) { State().dpi = dpi > 0.f ? dpi : 96.f; }

void Screen::Reset() {
    State() = ScreenState{};
    Canvas::SetLayoutDirty();
}

}  // namespace engine
