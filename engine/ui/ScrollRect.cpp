/*
 * Scrolls a content rectangle behind a viewport by changing the content's anchored position. Drags
 * and the wheel go through MoveContent, which respects the enabled axes and clamps unless movement
 * is unrestricted; scrollbars and other callers go through SetNormalizedPosition, which does
 * neither. Both paths end in Moved, which writes the bars through their non-notifying setter, so
 * that they don't call back, and then raises onValueChanged. Bounds are measured in the viewport's
 * local space.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* ScrollRect::view() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

void ScrollRect::RemapReferences(const CloneMap& map) {
    content = map.Map(content.Get());
    viewport = map.Map(viewport.Get());
    // The copy listens to its own bars once it is enabled.
    horizontalScrollbar = map.Map(horizontalScrollbar.Get());
    verticalScrollbar = map.Map(verticalScrollbar.Get());
    // Zero means no listener, so the Detach that opens Attach won't remove anything under an id
    // the copy did not register itself.
    horizontalListener_ = verticalListener_ = 0;
}

void ScrollRect::Attach(Handle<Scrollbar>& slot, UIEvent<float>::Id& listener, Scrollbar* bar, int axis) {
    Detach(slot, listener);
    // Stored even while disabled, since OnEnable later attaches whatever bar the slot holds. A
    // null bar just clears the slot.
    slot = bar;
    if (!bar || !isActiveAndEnabled()) return;
    // The bar may outlive this object, so the listener holds a handle and does nothing once it no
    // longer resolves.
    Handle<ScrollRect> self = this;
    listener = bar->onValueChanged.AddListener([self, axis](float v) {
        if (ScrollRect* s = self.Get()) s->SetNormalizedPosition(v, axis);
    });
    // The bar takes over the content's position here; the content does not jump to the bar's
    // value.
    bar->SetValueWithoutNotify(NormalizedPosition(axis));
}

void ScrollRect::Detach(Handle<Scrollbar>& slot, UIEvent<float>::Id& listener) {
    if (Scrollbar* old = slot.GetEvenIfDestroyed(); old && listener) old->onValueChanged.RemoveListener(listener);
    listener = 0;
}

void ScrollRect::OnEnable() {
    Attach(horizontalScrollbar, horizontalListener_, horizontalScrollbar.Get(), 0);
    Attach(verticalScrollbar, verticalListener_, verticalScrollbar.Get(), 1);
}

void ScrollRect::OnDisable() {
    Detach(horizontalScrollbar, horizontalListener_);
    Detach(verticalScrollbar, verticalListener_);
    // A drag cut off by disabling must not go on with its old start values after the object is
    // enabled again.
    dragging_ = false;
}

void ScrollRect::Moved() {
    const glm::vec2 n = normalizedPosition();
    if (Scrollbar* h = horizontalScrollbar.Get()) h->SetValueWithoutNotify(n.x);
    if (Scrollbar* v = verticalScrollbar.Get()) v->SetValueWithoutNotify(n.y);
    onValueChanged.Invoke(n);
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* v = view();
    if (!c || !v) return {};
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    // Going through world corners makes the content's scale and rotation count; the result is
    // their enclosing box as the viewport sees it.
    for (const glm::vec3& corner : c->GetWorldCorners()) {
        const glm::vec2 p(v->transform()->InverseTransformPoint(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::MinMax(lo, hi);
}

float ScrollRect::NormalizedPosition(int axis) const {
    RectTransform* v = view();
    if (!content || !v) return 0.f;
    const Rect viewBounds = v->rect();
    const Rect contentBounds = ContentBounds();
    const float spare = contentBounds.size()[axis] - viewBounds.size()[axis];
    // Content that fits leaves nothing to divide by, so the answer is just one of the two ends.
    if (spare <= 0.f) return viewBounds.min()[axis] > contentBounds.min()[axis] ? 1.f : 0.f;
    // 0 means the lower or left edges meet, 1 the upper or right ones. A viewport from 0 to 100
    // and content from -50 to 250 have 200 to spare, giving 50 / 200 = 0.25.
    return (viewBounds.min()[axis] - contentBounds.min()[axis]) / spare;
}

void ScrollRect::SetNormalizedPosition(const glm::vec2& value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    RectTransform* v = view();
    if (!c || !v) return;
    // Pending layout may still resize the content or viewport, and the bounds below must be
    // measured after that.
    Canvas::ForceUpdateCanvases();
    const Rect viewBounds = v->rect();
    const Rect contentBounds = ContentBounds();
    const float spare = contentBounds.size()[axis] - viewBounds.size()[axis];
    // The inverse of NormalizedPosition: with that viewport and content, a value of 1 gives newMin
    // -200 and an offset of -150, so the content ends at 100, level with the viewport. The value
    // is not clamped.
    const float newMin = viewBounds.min()[axis] - value * spare;
    const float offset = newMin - contentBounds.min()[axis];
    // A negligible move raises no event, so a handler that sets the same position again ends here.
    if (std::abs(offset) < 0.001f) return;
    glm::vec2 pos = c->anchoredPosition();
    pos[axis] += offset;
    c->SetAnchoredPosition(pos);
    Moved();
}

void ScrollRect::MoveContent(glm::vec2 position) {
    RectTransform* c = content.Get();
    RectTransform* v = view();
    if (!c || !v) return;
    if (!horizontal) position.x = c->anchoredPosition().x;
    if (!vertical) position.y = c->anchoredPosition().y;
    const glm::vec2 before = c->anchoredPosition();
    // Applied before clamping, because the bounds are measured from the content's actual corners;
    // any correction is then added on top.
    c->SetAnchoredPosition(position);
    if (movementType != MovementType::Unrestricted) {
        // Keep the content covering the viewport where it is larger, and
        // inside it where it is smaller.
        const Rect viewBounds = v->rect();
        const Rect contentBounds = ContentBounds();
        glm::vec2 fix(0.f);
        for (int a = 0; a < 2; ++a) {
            const float lo = contentBounds.min()[a], hi = contentBounds.max()[a];
            const float vlo = viewBounds.min()[a], vhi = viewBounds.max()[a];
            if (hi - lo >= vhi - vlo) {
                // Content at least as large as the viewport can leave a gap on one side only.
                // Dragged to 20..320 over a viewport of 0..100, it gets a fix of -20 and lands on
                // 0..300.
                if (lo > vlo) fix[a] = vlo - lo;
                else if (hi < vhi) fix[a] = vhi - hi;
            } else {
                // Smaller content rests at the top (y) or left (x).
                fix[a] = a == 0 ? vlo - lo : vhi - hi;
            }
        }
        if (fix != glm::vec2(0.f)) c->SetAnchoredPosition(c->anchoredPosition() + fix);
    }
    // Compares the final position, so pulling against an end that already holds raises no event.
    if (c->anchoredPosition() != before) Moved();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* v = view();
    // From the press, so the distance that made it a drag moves the content too.
    if (!content || !v || !RectTransformUtility::ScreenPointToLocalPointInRectangle(v, e.pressPosition, pointerStart_))
        return;
    Canvas::ForceUpdateCanvases();
    // Read after the canvas update, which may itself have moved the content.
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_) return;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(view(), e.position, local)) return;
    // Worked out from the start of the drag rather than added up per event, so movement lost to
    // clamping does not build up: when the pointer returns, so does the content.
    MoveContent(contentStart_ + (local - pointerStart_));
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!c) return;
    Canvas::ForceUpdateCanvases();
    glm::vec2 delta = e.scrollDelta;
    delta.y *= -1.f;  // wheel up shows what is above
    // With a single enabled axis, the stronger wheel direction drives it. For a vertical list, a
    // delta of (3, -1) after the flip becomes (0, 3).
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.f;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.f;
    }
    MoveContent(c->anchoredPosition() + delta * scrollSensitivity);
}

}  // namespace engine
