#pragma once
// Queries over the 2D colliders of the active scene (x and y of the world),
// and the 2D layer matrix (contacts: Physics2DWorld.h). Results are ordered by the distance of the
// collider's centre to the query point, ties in scene order; a bad argument
// (NaN, a negative radius) finds nothing.
#include <span>

#include <glm/vec2.hpp>

#include "engine/physics/Colliders.h"

namespace engine {

class Physics2D {
public:
    static constexpr int AllLayers = -1;
    // Process-wide, apart from the 3D matrix; Reset (also by Physics::Reset)
    // lets every layer meet again.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static void Reset();
    // Fills `results` with the closest colliders touching the circle;
    // returns how many it wrote.
    static int OverlapCircleNonAlloc(const glm::vec2& point, float radius, std::span<Collider2D*> results,
                                     int layerMask = AllLayers);
};

}  // namespace engine
