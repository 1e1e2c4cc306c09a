#pragma once
// A value between a minimum and a maximum, set by pressing and dragging
// along the slider (or by code), shown by a fill and a handle.
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    using Direction = TrackDirection;

    UIEvent<float> onValueChanged;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool v);
    float value() const { return value_; }
    // Clamped to the range (and rounded with whole numbers); raises
    // onValueChanged when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float v);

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
    float min_ = 0.f, max_ = 1.f, value_ = 0.f;
    bool whole_ = false;
};

}  // namespace engine
