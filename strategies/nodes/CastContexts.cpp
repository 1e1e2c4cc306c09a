/*
 * Grows the buffers that sphere queries fill and orders overlap results by distance. CheckCount
 * has to come before the buffers are filled, since growing replaces them and drops their contents.
 * SortByDistanceFrom rearranges Entities alone, so afterwards an index into it need not match the
 * same index in Colliders.
 */
#include "strategies/nodes/CastContexts.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/base/Exceptions.h"
#include "core/bridge/ActorProviderComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"

namespace Strategies {
namespace {

glm::vec3 PositionOf(ZEMTFramework::Core::Entity* entity) {
    ZEMTFramework::Core::EngineTransformComponent* transform = nullptr;
    if (!entity || !entity->TryGetComponent(transform) || !transform->GetTransform())
        throw ZEMTFramework::Core::InvalidOperationException(
            "an entity sorted by distance carries no EngineTransformComponent with a live actor: " +
            (entity ? entity->GetID() : std::string("none")));
    return transform->GetTransform()->position();
}

}  // namespace

void SphereCastContext::CheckCount(int count) {
    // The buffer's size decides for both containers; a zero or negative count returns here.
    if (count <= static_cast<int>(RaycastHits.size())) return;
    Entities = ZEMTFramework::Core::ZEMTList<ZEMTFramework::Core::Entity*>(count);
    RaycastHits = std::vector<engine::RaycastHit>(static_cast<std::size_t>(count));
}

void OverlapSphereCastContext::CheckCount(int count) {
    if (count <= static_cast<int>(Colliders.size())) return;
    Entities = ZEMTFramework::Core::ZEMTList<ZEMTFramework::Core::Entity*>(count);
    Colliders = std::vector<engine::Collider*>(static_cast<std::size_t>(count));
}

void OverlapSphereCastContext::SortByDistanceFrom(glm::vec3 point) {
    from = point;
    // Distances are read once, so a missing transform fails before the list changes.
    std::vector<std::pair<float, ZEMTFramework::Core::Entity*>> keyed;
    keyed.reserve(static_cast<std::size_t>(Entities.Count()));
    for (int i = 0; i < Entities.Count(); ++i) {
        const glm::vec3 d = PositionOf(Entities[i]) - point;
        // Squared distances sort in the same order as real ones and need no root: an offset of (3,
        // 4, 0) is keyed as 25.
        keyed.emplace_back(d.x * d.x + d.y * d.y + d.z * d.z, Entities[i]);
    }
    // Compares the distance alone, so entities equally far away keep their listed order instead of
    // being ordered by address.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) Entities[static_cast<int>(i)] = keyed[i].second;
}

}  // namespace Strategies
