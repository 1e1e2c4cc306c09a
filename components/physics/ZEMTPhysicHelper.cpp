/*
 * Each query lets the physics engine fill the caller's buffer, then turns the colliders found into
 * actors and filters them by their entities. The two closest-entity queries differ just in the
 * overlap call and share one selection routine. The box sweep keeps every matching actor instead
 * of choosing one.
 */
#include "components/physics/ZEMTPhysicHelper.h"

#include <limits>

#include "core/bridge/Actor.h"
#include "core/bridge/ActorProviderComponent.h"
#include "core/ecs/Entity.h"
#include "core/helpers/EngineExtensions.h"
#include "engine/physics/Physics2D.h"

namespace ZEMTFramework::Core {
namespace {

// The closest of the candidates, by the rules both forms share.
template <class C>
bool Closest(std::span<C*> colliders, int count, const Filter& filter, const glm::vec3& position, Entity*& entity,
             const Entity* exclude) {
    // Cleared before the search, so a query that finds nothing leaves null in the caller's
    // variable and not an older result.
    entity = nullptr;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < count; ++i) {
        Actor* actor = nullptr;
        // Scenery without an actor, and actors not yet initialised, are skipped before their
        // entity is read.
        if (!::Helpers::EngineExtensions::TryGetActorFromCollision(colliders[std::size_t(i)], actor) || !actor ||
            !actor->IsInited())
            continue;
        Entity* candidate = actor->Entity;
        if (candidate == exclude || !candidate->ContainsMask(filter) ||
            !candidate->HasComponent<EngineTransformComponent>())
            continue;
        // Measured to the actor's transform, not to the collider's surface, so a large object
        // whose edge is near can lose to a small one. Squared lengths suffice for ordering: from
        // the origin, (3,4,0) gives 25 and beats (0,0,6) with 36.
        const glm::vec3 d = actor->transform()->position() - position;
        const float distance = glm::dot(d, d);
        if (distance < best) {
            entity = candidate;
            best = distance;
        }
    }
    return entity != nullptr;
}

}  // namespace

bool ZEMTPhysicHelper::TryGetClosestEntity(std::span<engine::Collider*> colliders, const Filter& filter,
                                           const glm::vec3& position, float radius, Entity*& entity, int layerMask,
                                           const Entity* exclude) {
    const int count = engine::Physics::OverlapSphereNonAlloc(position, radius, colliders, layerMask);
    return Closest(colliders, count, filter, position, entity, exclude);
}

bool ZEMTPhysicHelper::TryGetClosestEntity2D(std::span<engine::Collider2D*> colliders, const Filter& filter,
                                             const glm::vec3& position, float radius, Entity*& entity, int layerMask,
                                             const Entity* exclude) {
    const int count =
        engine::Physics2D::OverlapCircleNonAlloc(glm::vec2(position.x, position.y), radius, colliders, layerMask);
    return Closest(colliders, count, filter, position, entity, exclude);
}

int ZEMTPhysicHelper::BoxRayCast(const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
                                 std::vector<Actor*>& targets, const Filter& filter, std::span<engine::RaycastHit> hits,
                                 const glm::quat& orientation, float maxDistance, int layerMask) {
    targets.clear();
    const int count =
        engine::Physics::BoxCastNonAlloc(center, halfExtents, direction, hits, orientation, maxDistance, layerMask);
    // Only the first `count` entries belong to this sweep; the rest of the buffer may hold older
    // hits.
    for (int i = 0; i < count; ++i) {
        Actor* actor = nullptr;
        if (!::Helpers::EngineExtensions::TryGetActorFromCollision(hits[std::size_t(i)].collider, actor) || !actor ||
            !actor->EntityAlive())
            continue;
        // An empty filter accepts any living actor. Nothing removes duplicates, so an actor hit
        // through two colliders is listed twice.
        if (filter.Lenght == 0 || actor->Entity->ContainsMask(filter)) targets.push_back(actor);
    }
    return count;
}

}  // namespace ZEMTFramework::Core
