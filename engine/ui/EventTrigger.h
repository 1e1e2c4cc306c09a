/*
 * Gathers eleven pointer handler interfaces on one Behaviour and gives each handler an empty body.
 */
#pragma once
// A behaviour that hears every pointer event; derive from it and override
// the handlers you need (the rest do nothing).
#include "engine/ui/EventSystem.h"

namespace engine {

// Because the class inherits every interface listed here, a dynamic_cast to any of them succeeds
// even when the subclass left that handler empty. Code that looks for a handler by interface
// therefore finds this behaviour for all eleven events. Derive from the single interfaces instead
// when an object should answer to some of them only.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler {
public:
    void OnPointerEnter(PointerEventData&) override {}
    void OnPointerExit(PointerEventData&) override {}
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerUp(PointerEventData&) override {}
    void OnPointerClick(PointerEventData&) override {}
    void OnInitializePotentialDrag(PointerEventData&) override {}
    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData&) override {}
    void OnDrop(PointerEventData&) override {}
    void OnScroll(PointerEventData&) override {}
};

}  // namespace engine
