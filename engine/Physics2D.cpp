/*
 * Finds the 2D colliders of the active scene that overlap a circle, with no simulation behind it.
 * The query filters the scene's colliders by layer mask, lets each shape test itself, and sorts
 * the hits by the distance of their centres. Positions and scales are read from the transforms
 * during the call, so nothing has to be synced first.
 */
#include "engine/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Scene.h"

namespace engine {
namespace {

glm::vec2 CentreOf(const Collider2D& c) {
    const glm::vec3 p = c.transform()->position();
    const glm::vec3 s = c.transform()->lossyScale();
    return glm::vec2(p.x, p.y) + c.offset * glm::vec2(s.x, s.y);
}

float ScaleOf(const Collider2D& c) {
    const glm::vec3 s = c.transform()->lossyScale();
    return std::max(std::abs(s.x), std::abs(s.y));
}

}  // namespace

bool CircleCollider2D::OverlapsCircle(const glm::vec2& point, float r) const {
    // Radius 0.5 under scale (2, 1) counts as 1, so a query radius of 1 gives a reach of 2.
    const float reach = radius * ScaleOf(*this) + r;
    const glm::vec2 d = CentreOf(*this) - point;
    return d.x * d.x + d.y * d.y <= reach * reach;
}

bool BoxCollider2D::OverlapsCircle(const glm::vec2& point, float r) const {
    const glm::vec3 s = transform()->lossyScale();
    const glm::vec2 half = glm::abs(size * glm::vec2(s.x, s.y)) * 0.5f;
    const glm::vec2 c = CentreOf(*this);
    // A point inside the box clamps to itself, so its distance is 0 and it overlaps at any radius.
    const glm::vec2 nearest = glm::clamp(point, c - half, c + half);
    const glm::vec2 d = nearest - point;
    return d.x * d.x + d.y * d.y <= r * r;
}

int Physics2D::OverlapCircleNonAlloc(const glm::vec2& point, float radius, std::span<Collider2D*> results,
                                     int layerMask) {
    Scene* scene = Scene::Active();
    if (!scene || !std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(radius) || radius < 0.f)
        return 0;
    std::vector<Collider2D*> all;
    scene->FindObjectsOfType<Collider2D>(all);
    std::vector<std::pair<float, Collider2D*>> found;
    for (Collider2D* c : all) {
        const int layer = c->gameObject()->layer();
        if (layer < 0 || layer >= 32 || !((static_cast<unsigned>(layerMask) >> layer) & 1u)) continue;
        if (c->OverlapsCircle(point, radius)) {
            const glm::vec2 d = CentreOf(*c) - point;
            found.emplace_back(d.x * d.x + d.y * d.y, c);
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Sorting comes before the cut, so a short results span loses the farthest hits.
    const std::size_t n = std::min(found.size(), results.size());
    for (std::size_t i = 0; i < n; ++i) results[i] = found[i].second;
    return static_cast<int>(n);
}

}  // namespace engine
