#include "engine/physics/CapsuleSweep.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// The offset between the capsules' segments (mover minus still) at a relative
// centre offset `c`: horizontal as it is, vertical only past the overlap.
glm::vec3 SegmentGap(const glm::vec3& c, float reach) {
    float y = 0.f;
    if (c.y > reach) y = c.y - reach;
    else if (c.y < -reach) y = c.y + reach;
    return {c.x, y, c.z};
}

}  // namespace

std::optional<CapsuleSweepHit> SweepUprightCapsule(const UprightCapsule& moving, const glm::vec3& delta,
                                                   const UprightCapsule& still) {
    const float reach = moving.halfHeight + still.halfHeight;  // centres' heights apart while the segments overlap
    const float touch = moving.radius + still.radius;
    const glm::vec3 c0 = moving.center - still.center;

    auto hitAt = [&](float t) -> std::optional<CapsuleSweepHit> {
        const glm::vec3 c = c0 + delta * t;
        const glm::vec3 gap = SegmentGap(c, reach);
        const float length = glm::length(gap);
        if (length <= 1e-6f) return std::nullopt;  // the axes meet: no side to push to
        const glm::vec3 n = gap / length;
        // Touching and not closing in: the cast reports nothing.
        if (-glm::dot(delta, n) <= FLT_EPSILON) return std::nullopt;
        // The still segment's point nearest the mover, out to its surface.
        const float y = std::clamp(c.y, -still.halfHeight, still.halfHeight);
        const glm::vec3 onAxis =
            still.center + glm::vec3(0.f, gap.y != 0.f ? (c.y > 0.f ? still.halfHeight : -still.halfHeight) : y, 0.f);
        return CapsuleSweepHit{t, n, onAxis + n * still.radius};
    };

    const float touch2 = touch * touch;
    auto distance2 = [&](float t) {
        const glm::vec3 gap = SegmentGap(c0 + delta * t, reach);
        return glm::dot(gap, gap);
    };
    if (distance2(0.f) <= touch2) return hitAt(0.f);

    // The squared distance is a quadratic of t on each stretch where the
    // vertical relation (above, beside, below) holds; the first stretch that
    // comes within touch holds the hit, at its smaller root.
    std::array<float, 4> cuts{0.f, 1.f, 1.f, 1.f};
    std::size_t count = 1;
    if (delta.y != 0.f)
        for (float level : {reach, -reach}) {
            const float t = (level - c0.y) / delta.y;
            if (t > 0.f && t < 1.f) cuts[count++] = t;
        }
    if (count == 3 && cuts[2] < cuts[1]) std::swap(cuts[1], cuts[2]);
    cuts[count] = 1.f;
    for (std::size_t i = 0; i < count; ++i) {
        const float s = cuts[i], e = cuts[i + 1];
        const float mid = c0.y + delta.y * (0.5f * (s + e));
        // Above or below, the vertical gap grows with t; beside, there is none.
        float a = delta.x * delta.x + delta.z * delta.z;
        float b = 2.f * (c0.x * delta.x + c0.z * delta.z);
        float k = c0.x * c0.x + c0.z * c0.z - touch2;
        if (mid > reach || mid < -reach) {
            const float y0 = mid > reach ? c0.y - reach : c0.y + reach;
            a += delta.y * delta.y;
            b += 2.f * y0 * delta.y;
            k += y0 * y0;
        }
        float t = -1.f;
        if (a > 1e-12f) {
            const float disc = b * b - 4.f * a * k;
            if (disc >= 0.f) t = (-b - std::sqrt(disc)) / (2.f * a);
        } else if (b < 0.f) {
            t = -k / b;
        }
        if (t >= s && t <= e) return hitAt(t);
        if (distance2(e) <= touch2) return hitAt(e);
    }
    return std::nullopt;
}

}  // namespace engine
