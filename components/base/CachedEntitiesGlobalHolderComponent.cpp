/*
 * Keeps one live entity per container index and builds it on first request. GetOrAddEntityToCache
 * looks the index up and on a miss goes through the container overload, which creates and
 * initialises the entity, then the entity overload, which stores it. TryGetEntity serves both the
 * lookup and the duplicate check, and dead entries leave the map there.
 */
#include "components/base/CachedEntitiesGlobalHolderComponent.h"

#include <string>

#include "core/base/Exceptions.h"
#include "core/base/IndexGenerator.h"
#include "core/bridge/ActorExtentions.h"
#include "core/bridge/EntityContainer.h"
#include "core/ecs/Entity.h"
#include "core/types/ActorContainerID.h"

namespace ZEMTFramework::Core {

bool CachedEntitiesGlobalHolderComponent::TryGetEntity(int containerIndex, Entity*& entity) {
    entity = nullptr;
    auto it = cachedEntities.find(containerIndex);
    if (it == cachedEntities.end()) return false;
    if (!it->second.IsAlive()) {
        // Erasing frees the index for a new entity: emplace in AddEntityToCache does nothing when
        // the key is still present.
        cachedEntities.erase(it);
        return false;
    }
    entity = it->second.Entity;
    return true;
}

Entity* CachedEntitiesGlobalHolderComponent::AddEntityToCache(Entity* entity) {
    if (!entity) throw ArgumentNullException("entity");
    ActorContainerID* containerId = nullptr;
    if (!entity->TryGetComponent<ActorContainerID>(containerId) || !containerId)
        throw ArgumentException("entity " + entity->GetID() + " has no ActorContainerID to be cached under");
    const int index = containerId->GetContainerIndex();
    Entity* cached = nullptr;
    if (TryGetEntity(index, cached))
        throw ArgumentException("an entity is already cached under the container index " + std::to_string(index));
    cachedEntities.emplace(index, AliveEntity(entity));
    return entity;
}

Entity* CachedEntitiesGlobalHolderComponent::AddEntityToCache(Engine::EntityContainer* entityContainer) {
    if (!entityContainer) throw ArgumentNullException("entityContainer");
    Entity* entity = ActorExtentions::GetEntity(entityContainer);
    // Init must return before the entity can be found in the cache.
    entity->Init();
    return AddEntityToCache(entity);
}

Entity* CachedEntitiesGlobalHolderComponent::GetOrAddEntityToCache(Engine::EntityContainer* entityContainer) {
    if (!entityContainer) throw ArgumentNullException("entityContainer");
    Entity* cached = nullptr;
    // The lookup hashes the container's name, while storing uses the ActorContainerID's index, so
    // a hit needs both to give the same number.
    if (TryGetEntity(IndexGenerator::GetIndexForType(entityContainer->CachedName()), cached)) return cached;
    return AddEntityToCache(entityContainer);
}

}  // namespace ZEMTFramework::Core
