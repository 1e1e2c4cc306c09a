/*
 * Keeps a 0..1 position and shows it by moving the handle's anchors along one axis. Presses and
 * drags are turned into a track position and end in the same setter as calls from code, so
 * clamping, the handle update and the notification stay in one place.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

namespace engine {

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::Set(float v, bool notify) {
    const float clamped = std::clamp(v, 0.f, 1.f);
    // An unchanged value ends here, so a listener that sets the same value back does not loop.
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float v) {
    size_ = std::clamp(v, 0.f, 1.f);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const int a = axis();
    // The handle starts within the part it does not cover: size 0.2 and value 0.5 span 0.4 to 0.6;
    // reversed, value 0.25 spans 0.6 to 0.8.
    const float start = (1.f - size_) * (reversed() ? 1.f - value_ : value_);
    glm::vec2 lo = handle->anchorMin(), hi = handle->anchorMax();
    lo[a] = start;
    hi[a] = start + size_;
    handle->SetAnchors(lo, hi);
}

void Scrollbar::SetFromPointer(const glm::vec2& screenPoint) {
    RectTransform* track = handleRect ? handleRect->parentRect() : nullptr;
    if (!track) track = GetComponent<RectTransform>();
    glm::vec2 local;
    if (!track || !RectTransformUtility::ScreenPointToLocalPointInRectangle(track, screenPoint, local)) return;
    const Rect r = track->rect();
    const int a = axis();
    const float travel = r.size()[a] * (1.f - size_);
    // A handle that fills the track has nowhere to go, and dividing by its travel would fail.
    if (travel <= 0.f) return;
    // The handle's centre follows the pointer.
    float v = (local[a] - r.min()[a] - r.size()[a] * size_ * 0.5f) / travel;
    // On a track of 100 with size 0.2 the travel is 80: a pointer 50 along gives (50 - 10) / 80 =
    // 0.5, and the outer 10 at each end clamp to 0 or 1.
    v = std::clamp(v, 0.f, 1.f);
    SetValue(reversed() ? 1.f - v : v);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    if (!IsInteractable()) return;
    Selectable::OnPointerDown(e);
    SetFromPointer(e.position);
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Scrollbar::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    handleRect = map.Map(handleRect.Get());
}

}  // namespace engine
