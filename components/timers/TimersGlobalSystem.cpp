/*
 * Caches the world's filter of entities with a timer holder at initialisation, then walks it every
 * frame and gives each live entity's holder the same time step.
 */
#include "components/timers/TimersGlobalSystem.h"

#include "components/timers/TimersHolderComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/ecs/World.h"
#include "engine/base/Time.h"

namespace Systems {

using ZEMTFramework::Core::Entity;

void TimersGlobalSystem::InitSystem() {
    Entity* owner = GetOwner();
    // Without an owner or a world the filter stays null, and the update returns at once.
    filter = owner && owner->GetWorld() ? owner->GetWorld()->GetFilter<Components::TimersHolderComponent>() : nullptr;
}

void TimersGlobalSystem::PriorityUpdateLocal() {
    if (!filter) return;
    const float step = engine::Time::deltaTime();
    for (int i = 0; i < filter->Count(); ++i) {
        Entity* entity = (*filter)[i];
        if (!entity || !entity->IsAlive()) continue;
        if (auto* holder = entity->GetComponent<Components::TimersHolderComponent>()) holder->UpdateAllTimers(step);
    }
}

}  // namespace Systems
