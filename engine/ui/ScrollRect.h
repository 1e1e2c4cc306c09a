#pragma once
// A viewport onto a larger content rectangle, moved by dragging or by the
// scroll wheel, with its position as 0..1 per axis (0: left / bottom).
// Headless there is no inertia; Elastic behaves as Clamped (the content
// never rests outside the viewport).
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Handle<RectTransform> content;
    // The visible area; its own rectangle when unset.
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float scrollSensitivity = 1.f;
    UIEvent<glm::vec2> onValueChanged;
    // Scroll bars that show, and set, the position on their axis.
    Handle<Scrollbar> horizontalScrollbar;
    Handle<Scrollbar> verticalScrollbar;
    void SetHorizontalScrollbar(Scrollbar* bar) { Attach(horizontalScrollbar, horizontalListener_, bar, 0); }
    void SetVerticalScrollbar(Scrollbar* bar) { Attach(verticalScrollbar, verticalListener_, bar, 1); }

    glm::vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(const glm::vec2& v);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    bool isDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Attach(Handle<Scrollbar>& slot, UIEvent<float>::Id& listener, Scrollbar* bar, int axis);
    void Detach(Handle<Scrollbar>& slot, UIEvent<float>::Id& listener);
    // Moved: tell the listeners and bring the scroll bars along.
    void Moved();
    RectTransform* view() const;
    // Content bounds in the viewport's local space.
    Rect ContentBounds() const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float v, int axis);
    // Moves the content to `position` (its anchored position), kept inside
    // the viewport unless unrestricted.
    void MoveContent(glm::vec2 position);

    UIEvent<float>::Id horizontalListener_ = 0, verticalListener_ = 0;
    bool dragging_ = false;
    glm::vec2 pointerStart_{0.f};
    glm::vec2 contentStart_{0.f};
};

}  // namespace engine
