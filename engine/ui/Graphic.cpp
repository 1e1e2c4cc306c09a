/*
 * Keeps the shared sprite library and works out a graphic's final colour and pointer hits from its
 * own state and the objects above it. Sprite sizes feed the preferred size an Image reports, so
 * changing a sprite or its size marks the canvas layout dirty.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <map>

#include "engine/ui/Canvas.h"

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<Sprite>>& Library() {
    static std::map<std::string, std::shared_ptr<Sprite>> sprites;
    return sprites;
}
}  // namespace

std::shared_ptr<Sprite> Sprite::Get(const std::string& key) {
    // Indexing inserts a null entry for a new key; the reference lets the next line fill that
    // entry in place.
    auto& sprite = Library()[key];
    if (!sprite) sprite = std::make_shared<Sprite>(Sprite{key, glm::vec2(0.f)});
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Register(const std::string& key, glm::vec2 size) {
    auto sprite = Get(key);
    // The shared object is changed in place, so images already holding this sprite see the new
    // size.
    sprite->size = size;
    Canvas::SetLayoutDirty();
    return sprite;
}

// Images keep the sprites they hold, but a later Get with the same key makes a separate object.
void Sprite::ResetLibrary() { Library().clear(); }

// ---- Graphic -------------------------------------------------------------------

Canvas* Graphic::canvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr; }

Color Graphic::finalColor() const {
    // The alphas multiply: groups at 0.5 and a cross fade of 0.5 leave an opaque colour at 0.25.
    const float alpha = CanvasGroup::AlphaOver(gameObject()) * crossFadeAlpha_;
    return {color.r * transitionTint_.r, color.g * transitionTint_.g, color.b * transitionTint_.b,
            color.a * transitionTint_.a * alpha};
}

bool Graphic::Raycast(const glm::vec2& screenPoint) const {
    if (!raycastTarget || !isActiveAndEnabled()) return false;
    const RectTransform* rt = rectTransform();
    if (!RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint)) return false;
    // The walk starts at the parent, so a mask never clips the graphic on its own object.
    for (const Transform* t = transform()->parent(); t; t = t->parent()) {
        std::vector<Mask*> masks;
        t->gameObject()->GetComponents<Mask>(masks);
        for (const Mask* m : masks)
            if (m->isActiveAndEnabled() && !m->Contains(screenPoint)) return false;
    }
    return CanvasGroup::BlocksRaycastsOver(gameObject());
}

// ---- Image ---------------------------------------------------------------------

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    Canvas::SetLayoutDirty();
}

void Image::SetSprite(const std::string& key) { SetSprite(key.empty() ? nullptr : Sprite::Get(key)); }

void Image::SetFillAmount(float value) { fillAmount_ = std::clamp(value, 0.f, 1.f); }

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite_ || !rt) return;
    // With both anchors at one point, the size delta is the whole size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(sprite_->size);
}

// ---- Mask ----------------------------------------------------------------------

bool Mask::Contains(const glm::vec2& screenPoint) const {
    const auto* rt = GetComponent<RectTransform>();
    return !rt || RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint);
}

}  // namespace engine
