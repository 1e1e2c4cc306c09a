#pragma once
// Spatial questions in terms of entities: the closest entity around a point
// that carries a set of components, and the actors a swept box runs into.
// The caller owns the buffers; their length caps what is considered, and
// nothing is allocated per query.
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/Fwd.h"
#include "core/base/Attributes.h"
#include "core/ecs/Filter.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"

namespace ZEMTFramework::Core {

ZEMT_DOC(Doc::Abilities, Doc::ZEMT, Doc::Helpers, "this class contains some heplers usable in various object")
ZEMT_DOC(Doc::Abilities, Doc::ZEMT, Doc::Helpers,
         "TryGetClosestEntity return closest entity by mask and physics sphere overlap")
class ZEMTPhysicHelper {
public:
    // The entity closest to `position` among the actors behind the colliders
    // overlapping the sphere: initialised, matching `filter`, carrying an
    // EngineTransformComponent, and not `exclude`. Ties keep the first found.
    static bool TryGetClosestEntity(std::span<engine::Collider*> colliders, const Filter& filter,
                                    const glm::vec3& position, float radius, Entity*& entity, int layerMask,
                                    const Entity* exclude);
    // The same over 2D colliders in a circle at the position's x and y; the
    // distance still counts z.
    static bool TryGetClosestEntity2D(std::span<engine::Collider2D*> colliders, const Filter& filter,
                                      const glm::vec3& position, float radius, Entity*& entity, int layerMask,
                                      const Entity* exclude);
    // Sweeps the box and puts into `targets` (cleared first) the actors of
    // the hits whose entity matches `filter`. Returns the number of hits, not
    // of targets.
    static int BoxRayCast(const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
                          std::vector<Actor*>& targets, const Filter& filter, std::span<engine::RaycastHit> hits,
                          const glm::quat& orientation, float maxDistance, int layerMask);
};

}  // namespace ZEMTFramework::Core
