/*
 * Does the geometry of the stick by moving its base within the control area and resetting the
 * knob. Awake must run first, because it looks up the three rects and records the base's resting
 * place, to which RestorePosition returns.
 */
#include "game/input/StickWidget.h"

#include <algorithm>
#include <cmath>

namespace Game {

void StickWidget::Awake() {
    rect = engine::RectTransform::Of(gameObject());
    parent = rect->parentRect();
    controlArea = parent ? parent->parentRect() : nullptr;
    if (parent) startPos = glm::vec3(parent->anchoredPosition(), 0.f);
}

glm::vec2 StickWidget::Center() const {
    engine::RectTransform* base = parent.Get();
    if (!base) return {0.f, 0.f};
    const glm::vec3 scale = base->transform()->lossyScale();
    // One factor stands for all three axes: a 200 by 200 base at scale 0.5 has its centre 50 units
    // right of and above its position.
    const float meanScale = (std::abs(scale.x) + std::abs(scale.y) + std::abs(scale.z)) / 3.f;
    const glm::vec3 position = base->transform()->position();
    return glm::vec2(position) + base->rect().size() * 0.5f * meanScale;
}

void StickWidget::SetPosition(glm::vec2 screenPosition) {
    if (engine::RectTransform* knob = rect.Get()) knob->SetAnchoredPosition({0.f, 0.f});
    if (!fixedPosition && parent) parent->SetAnchoredPosition(CalculateAnchoredPosition(screenPosition));
}

glm::vec2 StickWidget::CalculateAnchoredPosition(glm::vec2 screenPosition) const {
    engine::RectTransform* area = controlArea.Get();
    engine::RectTransform* base = parent.Get();
    if (!area || !base) return {0.f, 0.f};
    glm::vec2 p{0.f};
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(area, screenPosition, p);
    const engine::Rect areaRect = area->rect();
    // Moves the origin from the area's pivot to its minimum corner. In an 800 by 600 area with its
    // minimum at (-400, -300), the local point (0, 0) becomes (400, 300).
    p -= areaRect.min();
    // Half the base's size comes off, so the finger lands on its centre and not on its corner: a
    // 200 by 200 base gives (300, 200).
    p -= base->rect().size() * 0.5f;
    // Anchored positions count from the anchor, so its offset is taken away: with anchorMax at 0.5
    // the result is (-100, -100).
    return p - areaRect.size() * base->anchorMax();
}

void StickWidget::UpdatePosition(glm::vec2 step) {
    engine::RectTransform* area = controlArea.Get();
    engine::RectTransform* base = parent.Get();
    if (fixedPosition || !area || !base) return;
    const glm::vec2 size = area->rect().size();
    const glm::vec2 anchorMax = base->anchorMax();
    glm::vec2 next = base->anchoredPosition() + step;
    // For a width of 800 and an anchorMax of 0.5, x stays between -400 and 800.
    next.x = std::clamp(next.x, -size.x * anchorMax.x, size.x);
    next.y = std::clamp(next.y, -size.y * anchorMax.y, size.y);
    base->SetAnchoredPosition(next);
}

void StickWidget::RestorePosition() {
    if (engine::RectTransform* knob = rect.Get()) knob->SetAnchoredPosition({0.f, 0.f});
    if (!fixedPosition && parent) parent->SetAnchoredPosition({startPos.x, startPos.y});
}

}  // namespace Game
