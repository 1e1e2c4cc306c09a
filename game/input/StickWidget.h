#pragma once
// The on-screen stick: a knob (this object) inside a base (its parent)
// inside the area the base may sit in (the base's parent). The panel raises
// the finger's screen positions; the follow system moves base and knob.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/base/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Game {

class StickWidget : public engine::Behaviour {
public:
    // When true the base never moves.
    bool fixedPosition = false;
    // The deflection, length at most 1.
    glm::vec2 Delta{0.f, 0.f};

    engine::RectTransform* Rect() const { return rect.Get(); }
    engine::RectTransform* Base() const { return parent.Get(); }
    engine::RectTransform* ControlArea() const { return controlArea.Get(); }
    glm::vec3 StartPos() const { return startPos; }

    // The base's centre in screen units.
    glm::vec2 Center() const;
    void SetPosition(glm::vec2 screenPosition);
    glm::vec2 CalculateAnchoredPosition(glm::vec2 screenPosition) const;
    void UpdatePosition(glm::vec2 step);
    void RestorePosition();

    void Awake() override;

private:
    engine::Handle<engine::RectTransform> rect, parent, controlArea;
    glm::vec3 startPos{0.f};
};

// The touch area of the stick: raises pointer down, up and drag with the
// pointer's screen position.
class StickPanelWidget : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IDragHandler {
public:
    engine::Event<glm::vec2> PointerDown;
    engine::Event<glm::vec2> PointerUp;
    engine::Event<glm::vec2> Dragged;

    void OnPointerDown(engine::PointerEventData& e) override { PointerDown.Raise(e.position); }
    void OnPointerUp(engine::PointerEventData& e) override { PointerUp.Raise(e.position); }
    void OnDrag(engine::PointerEventData& e) override { Dragged.Raise(e.position); }
};

}  // namespace Game
