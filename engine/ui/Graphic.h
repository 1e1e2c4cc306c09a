#pragma once
// What a canvas shows: images, raw images (and texts, Text.h), and masks.
// Nothing is drawn headless; these keep what a renderer would read. A graphic
// with raycastTarget set is what the pointer hits.
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A picture by key, with its size in pixels (0 when unknown). Sprites are
// shared: the same key gives the same sprite.
struct Sprite {
    std::string key;
    glm::vec2 size{0.f};
    Rect rect() const { return {0.f, 0.f, size.x, size.y}; }

    static std::shared_ptr<Sprite> Get(const std::string& key);
    // Gives `key` its size (creating the sprite when needed).
    static std::shared_ptr<Sprite> Register(const std::string& key, glm::vec2 size);
    static void ResetLibrary();
};

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const { return GetComponent<RectTransform>(); }
    Canvas* canvas() const;

    // The tint of a selectable's state transition (white when none).
    const Color& transitionTint() const { return transitionTint_; }
    void SetTransitionTint(const Color& tint) { transitionTint_ = tint; }
    // An extra alpha (a toggle's check mark fading in and out).
    float crossFadeAlpha() const { return crossFadeAlpha_; }
    void CrossFadeAlpha(float alpha) { crossFadeAlpha_ = alpha; }
    // The colour a renderer would use: colour times tint, times the alpha of
    // the canvas groups above.
    Color finalColor() const;

    // Whether `screenPoint` hits this graphic: active and enabled, a raycast
    // target, inside its rectangle and every mask above, and no canvas group
    // above blocks raycasts.
    bool Raycast(const glm::vec2& screenPoint) const;

private:
    Color transitionTint_ = Color::white();
    float crossFadeAlpha_ = 1.f;
};

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    std::shared_ptr<Sprite> sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // By key from the sprite library; an empty key clears.
    void SetSprite(const std::string& key);
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float value);
    // Sizes the rectangle to the sprite's size.
    void SetNativeSize();

    float preferredWidth() const override { return sprite_ ? sprite_->size.x : 0.f; }
    float preferredHeight() const override { return sprite_ ? sprite_->size.y : 0.f; }

private:
    std::shared_ptr<Sprite> sprite_;
    float fillAmount_ = 1.f;
};

// A texture shown as is; `textureKey` names it, `textureSize` is its size in
// pixels (0 when none).
class RawImage : public Graphic {
public:
    std::string textureKey;
    glm::ivec2 textureSize{0};
    Rect uvRect{0.f, 0.f, 1.f, 1.f};
    bool hasTexture() const { return !textureKey.empty(); }
};

// Clips the pointer hits of its subtree to its rectangle (a renderer would
// clip the drawing too). Hits on the mask's own graphic count normally.
class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;
    bool Contains(const glm::vec2& screenPoint) const;
};

}  // namespace engine
