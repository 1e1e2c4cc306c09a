/*
 * Refreshes the saved position and rotation just before serialization; without a
 * TransformComponent the previous values stay.
 */
#include "components/transform/SavePositionComponent.h"

#include "components/transform/TransformComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"

namespace Components {

void SavePositionComponent::BeforeSync() {
    ZEMTFramework::Core::Entity* owner = GetOwner();
    if (!owner || !owner->HasComponent<TransformComponent>()) return;
    auto* transform = ZEMTFramework::Core::StandartEntitiesExtentions::GetComponent<TransformComponent>(owner);
    if (!transform) return;
    // Moving the transform does not touch its saved fields, so without this call stale values
    // could be copied.
    transform->BeforeSync();
    Position = transform->PositionSave;
    Rotation = transform->RotationSave;
}

}  // namespace Components
