/*
 * Keeps reusable buffers for sphere queries and orders the entities found by distance. CheckCount
 * makes room before a query; SortByDistanceFrom rearranges Entities afterwards and leaves
 * Colliders as they were.
 */
#include "strategies/StrategyScratchComponents.h"

#include <algorithm>
#include <cstddef>

#include "core/base/Exceptions.h"
#include "core/bridge/ActorProviderComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"

namespace Strategies {

namespace {
// Buffers grow but do not shrink, and growing discards the old contents. With a buffer of 8, a
// count of 5 changes nothing, while 12 gives 12 fresh slots and an empty entity list with room for
// 12.
template <class Buffer>
void Grow(std::vector<Entity*>& entities, Buffer& buffer, int count) {
    if (count < 0 || buffer.size() >= static_cast<std::size_t>(count)) return;
    entities = std::vector<Entity*>();
    entities.reserve(static_cast<std::size_t>(count));
    buffer = Buffer(static_cast<std::size_t>(count));
}

glm::vec3 PositionOf(Entity* entity) {
    ZEMTFramework::Core::EngineTransformComponent* transform = nullptr;
    if (!entity || !entity->TryGetComponent(transform) || !transform->GetTransform())
        throw ZEMTFramework::Core::InvalidOperationException(
            "an entity sorted by distance carries no EngineTransformComponent with a live actor: " +
            (entity ? entity->GetID() : std::string("none")));
    return transform->GetTransform()->position();
}
}  // namespace

void SphereCastContext::CheckCount(int count) { Grow(Entities, RaycastHits, count); }

void OverlapSphereCastContext::CheckCount(int count) { Grow(Entities, Colliders, count); }

void OverlapSphereCastContext::SortByDistanceFrom(glm::vec3 point) {
    from = point;
    // Distances are read once, so a missing transform fails before the list changes.
    std::vector<std::pair<float, Entity*>> keyed;
    keyed.reserve(Entities.size());
    for (Entity* entity : Entities) {
        const glm::vec3 d = PositionOf(entity) - point;
        keyed.emplace_back(d.x * d.x + d.y * d.y + d.z * d.z, entity);
    }
    // Squared distances order the same way as real ones and need no square root: offsets (3,4,0)
    // and (0,0,6) compare as 25 and 36. Entities at equal distance keep their earlier order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) Entities[i] = keyed[i].second;
}

}  // namespace Strategies
