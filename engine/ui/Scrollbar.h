#pragma once
// A 0..1 position with a handle, dragged along its track or set by code; a
// scroll view follows the scroll bars it is given (and moves them).
#include "engine/ui/Selectable.h"

namespace engine {

class Scrollbar : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    using Direction = TrackDirection;

    UIEvent<float> onValueChanged;
    Handle<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;

    float value() const { return value_; }
    // Clamped to 0..1; raises onValueChanged when it changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The handle's share of the track, 0..1.
    float size() const { return size_; }
    void SetSize(float v);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const glm::vec2& screenPoint);
    int axis() const { return TrackAxis(direction); }
    bool reversed() const { return TrackReversed(direction); }
    float value_ = 0.f;
    float size_ = 0.2f;
};

}  // namespace engine
