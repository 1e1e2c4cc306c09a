#pragma once
// The rectangle of a UI object, placed inside its parent's rectangle.
//
// Anchors (min, max) are fractions of the parent's rectangle; the pivot is a
// fraction of this rectangle; the anchored position is the pivot's offset
// from the anchor point (the point between the anchors, interpolated by the
// pivot); the size delta is the size beyond the anchors' span. rect() is
// always current (it follows the parent's). The object's Transform carries
// the pivot's position (kept in step with the anchored position), its
// rotation and its scale: for canvases on the screen, world space is screen
// pixels, origin bottom-left, y up.
//
// A UI object has a RectTransform beside its Transform; RectTransform::Create
// makes one. Place UI objects through the RectTransform (the layout pass
// rewrites the Transform's local position from it).
#include <array>
#include <string>

#include <glm/glm.hpp>

#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"

namespace engine {

struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    // Edges included.
    bool Contains(const glm::vec2& p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    static Rect MinMax(const glm::vec2& min, const glm::vec2& max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

class RectTransform : public Behaviour {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    // A new scene object with a RectTransform, under `parent` (or a root).
    static RectTransform* Create(std::string name, RectTransform* parent = nullptr);
    // The RectTransform of `object`, added when it has none.
    static RectTransform* Of(GameObject* object);

    const glm::vec2& anchorMin() const { return anchorMin_; }
    const glm::vec2& anchorMax() const { return anchorMax_; }
    const glm::vec2& pivot() const { return pivot_; }
    const glm::vec2& anchoredPosition() const { return anchoredPosition_; }
    const glm::vec2& sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(const glm::vec2& v);
    void SetAnchorMax(const glm::vec2& v);
    void SetAnchors(const glm::vec2& min, const glm::vec2& max);
    void SetPivot(const glm::vec2& v);
    void SetAnchoredPosition(const glm::vec2& v);
    void SetSizeDelta(const glm::vec2& v);
    // The lower-left and upper-right corners' offsets from their anchors.
    glm::vec2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    glm::vec2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1.f) - pivot_); }
    void SetOffsetMin(const glm::vec2& v);
    void SetOffsetMax(const glm::vec2& v);
    // Rotation and scale are the Transform's.
    void SetLocalScale(const glm::vec3& s);
    void SetLocalRotation(const glm::quat& r);

    // The rectangle in local space: its origin is the pivot.
    Rect rect() const;
    // Sizes one axis to `size`, whatever the anchors' span.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors one axis to a parent edge, `inset` away from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // The bounds of the world corners in x and y: screen pixels for a canvas
    // on the screen.
    Rect screenRect() const;

    RectTransform* parentRect() const;
    // The nearest canvas on this object or above it.
    Canvas* canvas() const;

    // Writes the pivot's position into the Transform (layout calls it for
    // every object after a pass).
    void SyncLocalPosition();

    // Layout inputs of the last pass, per axis: min, preferred, flexible.
    struct LayoutInput {
        float min = 0.f, preferred = 0.f, flexible = 0.f;
    };

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.f};
    glm::vec2 sizeDelta_{100.f};
};

// Screen and local points of rectangles. The camera is unused: canvases on
// the screen map world space to screen pixels.
namespace RectTransformUtility {
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const glm::vec2& screenPoint, glm::vec2& localPoint);
bool RectangleContainsScreenPoint(const RectTransform* rect, const glm::vec2& screenPoint);
}  // namespace RectTransformUtility

}  // namespace engine
