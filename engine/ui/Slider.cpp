/*
 * Maps a value in a range to a 0..1 share and places the fill and the handle by it through their
 * anchors. Set is where values from code and pointer meet: it clamps, rounds, stores, redraws and
 * then notifies, in that order. Pointer input runs the other way, from screen point to local point
 * to share to value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
    // Set returns early when the value still fits, yet its share of the range has changed: value 5
    // in 0..10 sits at 0.5, and at 0.75 once the minimum is -10. So the redraw is repeated here.
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
    whole_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    // The minimum may be above the maximum, and std::clamp is undefined for bounds in the wrong
    // order.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    float clamped = std::clamp(v, lo, hi);
    if (whole_) clamped = std::round(clamped);
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range has no share to compute; 0 avoids dividing by zero.
    if (max_ == min_) return 0.f;
    // Swapped ends work as well: from 10 to 0, value 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((value_ - min_) / (max_ - min_), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float v) { SetValue(min_ + (max_ - min_) * std::clamp(v, 0.f, 1.f)); }

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        glm::vec2 lo = fill->anchorMin(), hi = fill->anchorMax();
        if (reversed()) {
            // The fill grows from the far end: a share of 0.3 spans 0.7 to 1.
            lo[a] = 1.f - n;
            hi[a] = 1.f;
        } else {
            lo[a] = 0.f;
            hi[a] = n;
        }
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        glm::vec2 lo = handle->anchorMin(), hi = handle->anchorMax();
        // Both anchors sit on one point, so the handle marks a position and does not stretch with
        // the value.
        lo[a] = hi[a] = reversed() ? 1.f - n : n;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::SetFromPointer(const glm::vec2& screenPoint) {
    // The area the handle (or the fill) moves in, else the slider itself.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.Get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = f->parentRect();
    if (!area) area = GetComponent<RectTransform>();
    glm::vec2 local;
    if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(area, screenPoint, local)) return;
    const Rect r = area->rect();
    const int a = axis();
    if (r.size()[a] <= 0.f) return;
    // With an area from -50 to 50, a pointer at -20 gives 30 / 100 = 0.3, which becomes 0.7 when
    // reversed.
    float n = std::clamp((local[a] - r.min()[a]) / r.size()[a], 0.f, 1.f);
    if (reversed()) n = 1.f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!IsInteractable()) return;
    Selectable::OnPointerDown(e);
    SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (!IsInteractable()) return;
    SetFromPointer(e.position);
}

void Slider::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    fillRect = map.Map(fillRect.Get());
    handleRect = map.Map(handleRect.Get());
}

}  // namespace engine
