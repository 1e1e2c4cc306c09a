/*
 * Handles pointer events for the small view widgets: clicks end up as log lines, and presses and
 * releases on the zone become cursor changes through the service given to Construct.
 */
#include "game/input/MobileViewWidgets.h"

#include <sstream>

#include "core/base/ZEMTDebug.h"
#include "game/input/WebInputService.h"

namespace Game {

using ZEMTFramework::Core::ZEMTDebug;

void EmptyGraphics::OnPointerClick(engine::PointerEventData&) { ZEMTDebug::Log(std::string("Click!")); }

std::string DescribePointerEvent(const engine::PointerEventData& e) {
    std::ostringstream out;
    out << "Position: (" << e.position.x << ", " << e.position.y << ") pointerId: " << e.pointerId
        << " clickCount: " << e.clickCount;
    return out.str();
}

void ButtonPointClickHandler::OnPointerClick(engine::PointerEventData& e) {
    ZEMTDebug::Log("OnPointerClick: " + DescribePointerEvent(e));
}

// Without Construct there is no service to ask; the zone then stays inert.
void PointerUpDownHandleZone::OnPointerDown(engine::PointerEventData&) {
    // The cursor's current state is asked first, so a press while it is already hidden sends no
    // second request.
    if (_webInputService && !_webInputService->IsCursorHidden()) _webInputService->SetCursorStatus(true);
}

void PointerUpDownHandleZone::OnPointerUp(engine::PointerEventData&) {
    // Mirrors the press: only a hidden cursor is changed.
    if (_webInputService && _webInputService->IsCursorHidden()) _webInputService->SetCursorStatus(false);
}

}  // namespace Game
