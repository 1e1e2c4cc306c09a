#pragma once
// Line and trail renderers: points with a colour gradient and widths along
// them. Nothing is drawn; the points are kept. A trail keeps the points it is
// given (headless nothing moves it to record its path) and its lifetime.
#include <vector>

#include <glm/glm.hpp>

#include "engine/render-state/Gradient.h"
#include "engine/render-state/Rendering.h"

namespace engine {

namespace detail {
// What lines and trails share: colours and widths along the points.
class Strip {
public:
    Gradient colorGradient;
    float startWidth = 1.f;
    float endWidth = 1.f;

    // The gradient's ends; SetColors makes a two-key gradient of them.
    Color startColor() const { return colorGradient.Evaluate(0.f); }
    Color endColor() const { return colorGradient.Evaluate(1.f); }
    void SetColors(const Color& start, const Color& end);
};
}  // namespace detail

class LineRenderer : public Renderer, public detail::Strip {
public:
    bool useWorldSpace = true;
    bool loop = false;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin, or drops points from the end.
    void SetPositionCount(int count);
    // An index outside 0..positionCount-1 is ignored (logged).
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    void SetPositions(std::vector<glm::vec3> positions) { positions_ = std::move(positions); }
    const std::vector<glm::vec3>& positions() const { return positions_; }

private:
    std::vector<glm::vec3> positions_;
};

class TrailRenderer : public Renderer, public detail::Strip {
public:
    // Seconds a point lives.
    float time = 5.f;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    bool autodestruct = false;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Ignored while not emitting.
    void AddPosition(const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    const std::vector<glm::vec3>& positions() const { return positions_; }
    void Clear() { positions_.clear(); }

private:
    std::vector<glm::vec3> positions_;
};

}  // namespace engine
