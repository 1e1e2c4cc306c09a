/*
 * Small layout helpers that work on demand: one switches a rectangle between two fixed layouts,
 * one toggles a group's opacity, and two size a picture to its parent while keeping its
 * proportions. The two picture helpers find their image in Awake and remember no sizes, so
 * UpdateAspect has to run again after the picture or the parent changes.
 */
#include "ui/system/LayoutWidgets.h"

#include "core/base/ZEMTDebug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace ZEMTFramework::Engine {

void ResizeRectTransformComponent::ToFullScreen() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->SetAnchors({0.f, 0.f}, {0.9f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
}

void ResizeRectTransformComponent::ToDefault() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rect->SetSizeDelta({560.f, 545.f});
}

void HideAllUI::ToggleUI() {
    // Alpha is chosen from the old flag, before the flip. The flag flips even when the group is
    // missing.
    if (engine::CanvasGroup* group = _uiGroup.Get()) group->alpha = isVisible ? 0.f : 1.f;
    isVisible = !isVisible;
}

}  // namespace ZEMTFramework::Engine

namespace LegacyMirlo::Scripts::UI::Windows::CharacterSelect {

namespace {

engine::RectTransform* ParentRect(const engine::Component& c) {
    engine::Transform* parent = c.transform() ? c.transform()->parent() : nullptr;
    return parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
}

// Bringing both anchors to one point makes the size delta the rectangle's actual size, which
// PreserveAspectRatio relies on.
void Centre(engine::RectTransform& rect) {
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0.f, 0.f});
}

}  // namespace

void PreserveAspectRatio::Awake() {
    if (!rawImage) rawImage = GetComponent<engine::RawImage>();
}

void PreserveAspectRatio::UpdateAspect() {
    engine::RawImage* raw = rawImage.Get();
    if (!raw || !raw->hasTexture() || raw->textureSize.y == 0) return;
    engine::RectTransform* rect = raw->rectTransform();
    engine::RectTransform* parent = rect ? ParentRect(*rect) : nullptr;
    if (!rect || !parent) return;
    Centre(*rect);
    const float aspect = static_cast<float>(raw->textureSize.x) / static_cast<float>(raw->textureSize.y);
    const glm::vec2 size = parent->rect().size();
    // Fits the whole texture inside the parent. A 200 by 100 texture has aspect 2; in a 300 by 300
    // parent it is limited by width and becomes 300 by 150. A parent of zero height skips the
    // division and takes the other branch.
    if (size.y > 0.f && aspect > size.x / size.y) rect->SetSizeDelta({size.x, size.x / aspect});
    else rect->SetSizeDelta({aspect * size.y, size.y});
}

void PreserveImageAspect::Awake() {
    if (!image) image = GetComponent<engine::Image>();
}

void PreserveImageAspect::UpdateAspect() {
    engine::Image* img = image.Get();
    if (!img || !img->sprite()) return;
    const engine::Rect spriteRect = img->sprite()->rect();
    engine::RectTransform* rect = img->rectTransform();
    engine::RectTransform* parent = rect ? ParentRect(*rect) : nullptr;
    if (!parent) {
        ZEMTFramework::Core::ZEMTDebug::LogWarning(std::string("Image has no RectTransform parent."));
        return;
    }
    if (spriteRect.height == 0.f) return;
    Centre(*rect);
    const float aspect = spriteRect.width / spriteRect.height;
    const glm::vec2 size = parent->rect().size();
    using Axis = engine::RectTransform::Axis;
    // Only the chosen side is matched, so the other may overflow: with aspect 2 in a 300 by 200
    // parent, fitting by width gives 300 by 150, otherwise 400 by 200.
    if (fitMode == FitMode::FitByWidth) {
        rect->SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
        rect->SetSizeWithCurrentAnchors(Axis::Vertical, size.x / aspect);
    } else {
        rect->SetSizeWithCurrentAnchors(Axis::Horizontal, aspect * size.y);
        rect->SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
    }
}

}  // namespace LegacyMirlo::Scripts::UI::Windows::CharacterSelect
