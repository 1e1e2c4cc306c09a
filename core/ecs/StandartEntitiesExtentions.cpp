#include "core/ecs/StandartEntitiesExtentions.h"

#include "core/base/Exceptions.h"

namespace ZEMTFramework::Core {

IComponent* StandartEntitiesExtentions::GetComponent(const Entity* e, int typeIndex) {
    return e->GetWorld()->GetComponentProvider(typeIndex)->GetIComponent(e->GetIndex());
}

IComponent* StandartEntitiesExtentions::AddComponent(Entity* e, const std::shared_ptr<IComponent>& component) {
    e->GetWorld()->GetComponentProvider(component->GetTypeHashCode())->AddComponent(e->GetIndex(), component);
    return component.get();
}

void StandartEntitiesExtentions::RemoveComponent(Entity* e, const IComponent* component) {
    e->GetWorld()->GetComponentProvider(component->GetTypeHashCode())->RemoveComponent(e->GetIndex());
}

void StandartEntitiesExtentions::RemoveComponent(Entity* e, int typeIndex) {
    e->GetWorld()->GetComponentProvider(typeIndex)->RemoveComponent(e->GetIndex());
}

void StandartEntitiesExtentions::SetWorld(Entity* entity, World* world) {
    if (!entity) throw ArgumentNullException("entity");
    if (!world) throw ArgumentNullException("world");
    if (entity->GetWorld() == world) return;
    world->MigrateEntityToWorld(entity);
}

}  // namespace ZEMTFramework::Core
