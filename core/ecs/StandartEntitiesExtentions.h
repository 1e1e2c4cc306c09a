#pragma once
// Component access and liveness tests for entities. Typed access finds the
// store (the one found last, when it is the entity's world's) and reads the
// cell by entity index; a read finds nothing in a world without T's store
// and leaves it unmade. Included by core/ecs/World.h; include that instead.
#include <memory>

#include "core/ecs/ComponentProvider.h"
#include "core/ecs/World.h"

namespace ZEMTFramework::Core {

class StandartEntitiesExtentions {
public:
    // Liveness.
    static bool IsAlive(const Entity* entity) { return entity && entity->IsAlive() && !entity->IsDisposed(); }
    static bool IsAlive(const Entity* entity, int generation) {
        return entity && entity->IsAlive() && entity->GetGeneration() == generation;
    }
    static bool IsAlive(const IComponent* component) {
        return component && component->IsAlive() && IsAlive(component->GetOwner());
    }
    // Alive and without the death tag (its type hash is tested, so the
    // tag's header is not needed here).
    static bool IsAliveAndNotDead(const Entity* entity) {
        return IsAlive(entity) && !entity->ContainsMask(IndexGenerator::GetIndexForType("IsDeadTagComponent"));
    }
    static bool IsAliveAndNotDead(const AliveEntity& entity) {
        return entity.IsAlive() && !entity.Entity->ContainsMask(IndexGenerator::GetIndexForType("IsDeadTagComponent"));
    }

    // Typed access.
    template <typename T>
    static T* GetComponent(const Entity* e) {
        const int index = e->GetIndex();
        const ComponentProvider<T>* store = ComponentProvider<T>::Existing(e->GetWorld());
        return store ? store->Get(index) : nullptr;
    }
    template <typename T>
    static bool TryGetComponent(const Entity* e, T*& component) {
        const int index = e->GetIndex();
        if (const ComponentProvider<T>* store = ComponentProvider<T>::Existing(e->GetWorld()))
            return store->TryGetComponent(index, component);
        component = nullptr;
        return false;
    }
    template <typename T>
    static bool TryGetComponent(const Entity* e, std::shared_ptr<T>& component) {
        return ComponentProvider<T>::Of(e).TryGetComponent(e->GetIndex(), component);
    }
    template <typename T>
    static T* GetOrAddComponent(Entity* e) {
        return ComponentProvider<T>::Of(e).GetOrAddComponent(e);
    }
    template <typename T>
    static T* GetOrAddComponent(Entity* e, const std::shared_ptr<T>& component) {
        return ComponentProvider<T>::Of(e).GetOrAddComponent(e->GetIndex(), component);
    }
    template <typename T>
    static T* AddComponent(Entity* e) {
        return ComponentProvider<T>::Of(e).AddComponent(e);
    }
    template <typename T>
    static T* AddComponent(Entity* e, const std::shared_ptr<T>& component) {
        return ComponentProvider<T>::Of(e).AddComponent(e->GetIndex(), component);
    }
    template <typename T>
    static void RemoveComponent(Entity* e) {
        ComponentProvider<T>::Of(e).RemoveComponent(e);
    }
    // The owning pointer of the cell (copying it shares ownership).
    template <typename T>
    static std::shared_ptr<T> GetComponentShared(const Entity* e) {
        return ComponentProvider<T>::Of(e).GetComponent(e->GetIndex());
    }

    // Untyped access through the world's registry; KeyNotFoundException for
    // a type hash without a store.
    static IComponent* GetComponent(const Entity* e, int typeIndex);
    // Attaches the component to the store of its run-time type; returns it.
    static IComponent* AddComponent(Entity* e, const std::shared_ptr<IComponent>& component);
    // Removes e's component of the component's type, whichever instance.
    static void RemoveComponent(Entity* e, const IComponent* component);
    static void RemoveComponent(Entity* e, int typeIndex);

    // World change: the live move of the entity into `world` (the same entity,
    // components and systems); nothing when it lives there already. A null
    // entity or world is an ArgumentNullException.
    static void SetWorld(Entity* entity, World* world);
};

// The member forms on Entity.
template <typename T>
T* Entity::GetComponent() const {
    return StandartEntitiesExtentions::GetComponent<T>(this);
}
template <typename T>
bool Entity::TryGetComponent(T*& component) const {
    return StandartEntitiesExtentions::TryGetComponent<T>(this, component);
}
template <typename T>
bool Entity::TryGetComponent(std::shared_ptr<T>& component) const {
    return StandartEntitiesExtentions::TryGetComponent<T>(this, component);
}
template <typename T>
T* Entity::GetOrAddComponent() {
    return StandartEntitiesExtentions::GetOrAddComponent<T>(this);
}
template <typename T>
T* Entity::GetOrAddComponent(const std::shared_ptr<T>& component) {
    return StandartEntitiesExtentions::GetOrAddComponent<T>(this, component);
}
template <typename T>
T* Entity::AddComponent() {
    return StandartEntitiesExtentions::AddComponent<T>(this);
}
template <typename T>
T* Entity::AddComponent(const std::shared_ptr<T>& component) {
    return StandartEntitiesExtentions::AddComponent<T>(this, component);
}
template <typename T>
void Entity::RemoveComponent() {
    StandartEntitiesExtentions::RemoveComponent<T>(this);
}

}  // namespace ZEMTFramework::Core
