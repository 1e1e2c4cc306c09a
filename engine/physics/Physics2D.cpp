/*
 * Keeps the 2D layer matrix and answers circle overlap queries by walking the colliders of the
 * active scene. The matrix is one process-wide table with a 32-bit row per layer, which the setter
 * keeps symmetric, so a lookup needs one row. The query does not consult it: it filters by its own
 * layer mask, tests the shapes and sorts the hits by distance.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

std::array<std::uint32_t, 32>& IgnoredLayers() {
    static std::array<std::uint32_t, 32> ignored{};
    return ignored;
}

}  // namespace

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return;
    auto& m = IgnoredLayers();
    if (ignore) {
        // Both rows are written so either argument order reads the same: ignoring (3, 5) sets bit
        // 5 of row 3 and bit 3 of row 5.
        m[layer1] |= 1u << layer2;
        m[layer2] |= 1u << layer1;
    } else {
        m[layer1] &= ~(1u << layer2);
        m[layer2] &= ~(1u << layer1);
    }
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return false;
    return (IgnoredLayers()[layer1] >> layer2) & 1u;
}

void Physics2D::Reset() { IgnoredLayers() = {}; }

int Physics2D::OverlapCircleNonAlloc(const glm::vec2& point, float radius, std::span<Collider2D*> results,
                                     int layerMask) {
    Scene* scene = Scene::Active();
    if (!scene || !std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(radius) || radius < 0.f)
        return 0;
    std::vector<Collider2D*> all;
    scene->FindObjectsOfType<Collider2D>(all);
    std::vector<std::pair<float, Collider2D*>> found;
    for (Collider2D* c : all) {
        if (!c->isActiveAndEnabled()) continue;
        const int layer = c->gameObject()->layer();
        // The range check comes first because shifting by 32 or more is undefined; the cast turns
        // AllLayers (-1) into 32 set bits.
        if (layer < 0 || layer >= 32 || !((static_cast<unsigned>(layerMask) >> layer) & 1u)) continue;
        if (c->OverlapsCircle(point, radius)) {
            const glm::vec2 d = c->worldCenter() - point;
            found.emplace_back(d.x * d.x + d.y * d.y, c);
        }
    }
    // Sorting before the cut to the span's size is what keeps the closest ones.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::size_t n = std::min(found.size(), results.size());
    for (std::size_t i = 0; i < n; ++i) results[i] = found[i].second;
    return static_cast<int>(n);
}

}  // namespace engine
