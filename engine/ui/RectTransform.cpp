/*
 * Computes a UI rectangle from anchors, pivot, anchored position and size delta, and writes the
 * resulting pivot position into the Transform. Setters of these values end in Changed, which syncs
 * this object at once and marks the layout dirty; scale and rotation go straight to the Transform
 * and only mark it. rect() caches nothing and asks the parent recursively, so a parent's new size
 * shows immediately, whereas an object's local position follows only when its own
 * SyncLocalPosition runs. The utility functions at the end bring screen points into a rectangle's
 * local space.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* RectTransform::Create(std::string name, RectTransform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent ? parent->transform() : nullptr);
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Of(GameObject* object) {
    if (!object) return nullptr;
    if (auto* rt = object->GetComponent<RectTransform>()) return rt;
    return object->AddComponent<RectTransform>();
}

// Syncs this object only. Children whose anchor points depend on this rectangle keep their old
// local position until the layout pass that the dirty mark asks for.
void RectTransform::Changed() {
    SyncLocalPosition();
    Canvas::SetLayoutDirty();
}

void RectTransform::SetAnchorMin(const glm::vec2& v) {
    anchorMin_ = v;
    Changed();
}
void RectTransform::SetAnchorMax(const glm::vec2& v) {
    anchorMax_ = v;
    Changed();
}
void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Changed();
}
void RectTransform::SetPivot(const glm::vec2& v) {
    pivot_ = v;
    Changed();
}
void RectTransform::SetAnchoredPosition(const glm::vec2& v) {
    anchoredPosition_ = v;
    Changed();
}
void RectTransform::SetSizeDelta(const glm::vec2& v) {
    sizeDelta_ = v;
    Changed();
}
void RectTransform::SetOffsetMin(const glm::vec2& v) {
    // Moves the lower-left corner while the upper-right one stays. With size 100, pivot 0.5 and
    // position 0, offsetMin is -50; setting -30 gives a shift of 20, size 80 and position 10, and
    // offsetMax is still 10 + 40 = 50.
    const glm::vec2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (glm::vec2(1.f) - pivot_);
    Changed();
}
void RectTransform::SetOffsetMax(const glm::vec2& v) {
    // The mirror case: from the same start, raising offsetMax from 50 to 70 gives size 120 and
    // position 10, and offsetMin is still 10 - 60 = -50.
    const glm::vec2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += offset * pivot_;
    Changed();
}
void RectTransform::SetLocalScale(const glm::vec3& s) {
    transform()->SetLocalScale(s);
    Canvas::SetLayoutDirty();
}
void RectTransform::SetLocalRotation(const glm::quat& r) {
    transform()->SetLocalRotation(r);
    Canvas::SetLayoutDirty();
}

// Looks at the direct parent only: a plain object in between ends the chain, and the rectangle is
// then treated as having no parent.
RectTransform* RectTransform::parentRect() const {
    Transform* p = transform() ? transform()->parent() : nullptr;
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr; }

Rect RectTransform::rect() const {
    glm::vec2 size = sizeDelta_;
    // A parent 400 wide, anchors at 0.25 and 0.75 and a size delta of 20 give a width of 220. When
    // the anchors coincide, or there is no parent, the size is the size delta itself.
    if (const RectTransform* parent = parentRect()) size += parent->rect().size() * (anchorMax_ - anchorMin_);
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const RectTransform* parent = parentRect();
    const float parentSize = parent ? parent->rect().size()[i] : 0.f;
    // Solves the formula of rect() for the size delta: with a 400 wide parent and anchors at 0.25
    // and 0.75, a size of 300 stores 300 - 200 = 100.
    sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    Changed();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.f : 0.f;
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    // The pivot's distance from the edge is the inset plus the part of the size between them.
    // Right edge, inset 10, size 100, pivot 0.5: the position is -60, so the right side ends at
    // -60 + 50 = -10.
    anchoredPosition_[axis] = fromEnd ? -inset - size * (1.f - pivot_[axis]) : inset + size * pivot_[axis];
    Changed();
}

void RectTransform::SyncLocalPosition() {
    Transform* t = transform();
    if (!t) return;
    // A canvas on the screen is placed by its canvas, not by its parent.
    if (const Canvas* c = gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas() && c->isScreenSpace()) return;
    // Starts from the current position so that z is kept.
    glm::vec3 local = t->localPosition();
    if (const RectTransform* parent = parentRect()) {
        const Rect p = parent->rect();
        // In the parent's local space, whose origin is the parent's pivot. A 400 wide parent with
        // pivot 0.5 starts at -200; anchors 0 and 1 with an own pivot of 0.25 give -200 + 400 *
        // 0.25 = -100.
        const glm::vec2 anchorPoint = p.min() + p.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
        local.x = anchorPoint.x + anchoredPosition_.x;
        local.y = anchorPoint.y + anchoredPosition_.y;
    } else {
        local.x = anchoredPosition_.x;
        local.y = anchoredPosition_.y;
    }
    t->SetLocalPosition(local);
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Transform* t = transform();
    return {t->TransformPoint({r.xMin(), r.yMin(), 0.f}), t->TransformPoint({r.xMin(), r.yMax(), 0.f}),
            t->TransformPoint({r.xMax(), r.yMax(), 0.f}), t->TransformPoint({r.xMax(), r.yMin(), 0.f})};
}

Rect RectTransform::screenRect() const {
    // Starts inverted so that the first corner sets both ends. For a rotated rectangle the result
    // is the enclosing box, larger than the rectangle itself.
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const glm::vec3& c : GetWorldCorners()) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return Rect::MinMax(lo, hi);
}

void RectTransform::OnEnable() { Changed(); }
void RectTransform::OnDisable() { Canvas::SetLayoutDirty(); }

namespace RectTransformUtility {

bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const glm::vec2& screenPoint,
                                        glm::vec2& localPoint) {
    // Set before any test, so a failed call leaves zero in the output.
    localPoint = glm::vec2(0.f);
    if (!rect || !rect->transform()) return false;
    const glm::mat4 toLocal = rect->transform()->worldToLocalMatrix();
    // The screen point is a ray along z; intersect it with the rectangle's
    // plane (z = 0 in local space).
    const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(screenPoint, 0.f, 1.f));
    // With w = 0 the matrix's translation drops out, as a direction needs.
    const glm::vec3 dir = glm::vec3(toLocal * glm::vec4(0.f, 0.f, 1.f, 0.f));
    // The rectangle is seen edge-on: the ray runs along its plane, and the division below would
    // have no usable result.
    if (std::abs(dir.z) < 1e-6f) return false;
    const float t = -origin.z / dir.z;
    localPoint = glm::vec2(origin + dir * t);
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform* rect, const glm::vec2& screenPoint) {
    glm::vec2 local;
    // Tested in local space, so a rotated rectangle is hit by its true shape and not by its screen
    // bounds.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect->rect().Contains(local);
}

}  // namespace RectTransformUtility

}  // namespace engine
