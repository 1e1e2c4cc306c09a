#pragma once
// Small widgets of the mobile input view: an image with no behaviour of its
// own, a graphic that draws nothing yet catches pointer raycasts, a click
// logger, and a zone that hides the cursor while a pointer is held on it.
#include <string>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace Game {

class WebInputService;

class PassThroughImage : public engine::Image {};

// Fully transparent, so the renderer draws nothing for it; raycasts do not
// look at the colour, so it still catches the pointer.
class EmptyGraphics : public engine::Graphic, public engine::IPointerClickHandler {
public:
    EmptyGraphics() { color = engine::Color{}; }
    void OnPointerClick(engine::PointerEventData& e) override;
};

class ButtonPointClickHandler : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& e) override;
};

class PointerUpDownHandleZone : public engine::Behaviour,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler {
public:
    void Construct(WebInputService* webInputService) { _webInputService = webInputService; }
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

private:
    WebInputService* _webInputService = nullptr;
};

// The pointer event as the click logger writes it.
std::string DescribePointerEvent(const engine::PointerEventData& e);

}  // namespace Game
