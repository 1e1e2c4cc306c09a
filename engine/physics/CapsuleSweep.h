#pragma once

#include <optional>

#include <glm/vec3.hpp>

namespace engine {

// A capsule standing upright (its axis along world Y): the segment from
// center - halfHeight to center + halfHeight, grown by radius.
struct UprightCapsule {
    glm::vec3 center{0.f};
    float halfHeight = 0.f;
    float radius = 0.f;
};

// Where a capsule swept by `delta` first touches a still one: the fraction of
// `delta`, the normal on `still` (pointing back at the mover) and the point of
// `still` it touches. No hit when the mover keeps away, or already touches but
// moves off. Exact where the general convex cast iterates: the character
// controller's sweeps meet other characters most of all.
struct CapsuleSweepHit {
    float fraction = 0.f;
    glm::vec3 normal{0.f};
    glm::vec3 point{0.f};
};
std::optional<CapsuleSweepHit> SweepUprightCapsule(const UprightCapsule& moving, const glm::vec3& delta,
                                                   const UprightCapsule& still);

}  // namespace engine
