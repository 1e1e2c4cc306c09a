#include "strategies/AnimatorStateComponent.h"

#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"

namespace ZEMTFramework::Core {

// Defined beside the component it fills (the record is serialization's).
void AnimatorStateResolver::Out(Entity& entity) {
    if (!entity.HasComponent<Strategies::AnimatorStateComponent>()) return;
    if (auto* component = StandartEntitiesExtentions::GetComponent<Strategies::AnimatorStateComponent>(&entity))
        Out(component->State);
}

}  // namespace ZEMTFramework::Core
