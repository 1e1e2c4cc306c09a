/*
 * Keeps pressed pointers in a fixed table and derives gestures from them. A press adds an entry,
 * drags update its position, and the release compares its end with the stored start before
 * removing it. Drags and releases without an entry are ignored.
 */
#include "ui/touch/TouchScreen.h"

#include <chrono>

#include <glm/geometric.hpp>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"

namespace ZEMTFramework::Engine {

std::int64_t TouchScreen::NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(engine::Application::systemTime().time_since_epoch()).count();
}

int TouchScreen::GetIndexOfTouch(int pointerId) const {
    for (int i = 0; i < touchCount; ++i)
        if (touches[static_cast<std::size_t>(i)].PointerId == pointerId) return i;
    return -1;
}

void TouchScreen::OnPointerDown(engine::PointerEventData& e) {
    // With all ten slots taken, a press raises no event, and its later drags and release find no
    // entry.
    if (touchCount >= static_cast<int>(touches.size())) return;
    PointerDown.Invoke(e.position);
    touches[static_cast<std::size_t>(touchCount)] = {e.pointerId, e.position, glm::vec3(e.position, 0.f)};
    ++touchCount;
    beginDragTime = NowMs();
}

void TouchScreen::OnPointerUp(engine::PointerEventData& e) {
    const int index = GetIndexOfTouch(e.pointerId);
    if (index < 0) return;
    PointerUp.Invoke(e.position);
    const glm::vec2 begin = touches[static_cast<std::size_t>(index)].BeginTouchPos;
    const glm::vec2 screen = engine::Screen::size();
    const glm::vec2 delta((e.position.x - begin.x) / screen.x, (e.position.y - begin.y) / screen.y);
    // On a 1000 by 2000 screen, moving 60 sideways gives 0.06, a sweep; moving 60 vertically gives
    // 0.03, a click.
    if (glm::length(delta) > 0.05f) Sweep.Invoke(begin, delta, static_cast<float>(NowMs() - beginDragTime) / 1000.f);
    else PointerClick.Invoke(begin);
    // Closing the gap keeps live touches in slots 0 to touchCount - 1, where the search and the
    // zoom look.
    for (int i = index + 1; i < touchCount; ++i)
        touches[static_cast<std::size_t>(i - 1)] = touches[static_cast<std::size_t>(i)];
    --touchCount;
    lastZoomDistance = 0.f;
}

void TouchScreen::OnDrag(engine::PointerEventData& e) {
    const int index = GetIndexOfTouch(e.pointerId);
    if (index < 0) return;
    const float width = static_cast<float>(engine::Screen::width());
    RotateVertical.Invoke(e.delta.y / width);
    RotateHorizontal.Invoke(e.delta.x / width);
    touches[static_cast<std::size_t>(index)].TouchPos = glm::vec3(e.position, 0.f);
    if (touchCount == 1) {
        Drag.Invoke(touches[static_cast<std::size_t>(index)].BeginTouchPos, e.delta);
    } else if (touchCount == 2) {
        const float d = glm::distance(glm::vec2(touches[0].TouchPos), glm::vec2(touches[1].TouchPos));
        // Zero means no earlier distance, so the first two-finger drag only records; going from
        // 200 to 230 then reports 30.
        if (lastZoomDistance != 0.f) Zoom.Invoke(d - lastZoomDistance);
        lastZoomDistance = d;
    }
}

}  // namespace ZEMTFramework::Engine
