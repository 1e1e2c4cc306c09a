/*
 * Rebuilds an entity from its snapshot as a coroutine: it takes the name from the snapshot, makes
 * the entity, and on request loads the entity's container asset, initialises from it and lays the
 * saved data on top. Without that request the entity gets only its name and guid.
 */
#include <exception>

#include "commands/CommandBus.h"
#include "core/bridge/EntityContainer.h"
#include "core/ecs/Entity.h"
#include "core/types/ActorContainerID.h"
#include "engine/app/Addressables.h"
#include "serialization/entities/EntitySerializeExtentions.h"
#include "serialization/entities/ResolversMap.h"

namespace ZEMTFramework::Core {

engine::Task<Entity*> ResolversMap::GetEntityFromResolver(EntityResolver entityResolver, bool needInitFromContainer,
                                                          bool needForceAdd, int worldIndex) const {
    std::shared_ptr<ActorContainerID> idComponent;
    {
        // Unpacked only to find the name; the scope drops the other components before the
        // coroutine can suspend, while idComponent stays shared.
        UnPackEntityResolver unpacked(entityResolver);
        if (!unpacked.TryGetComponent(idComponent)) co_return nullptr;
    }
    World* world = EntityManager::Worlds()[worldIndex].get();
    Entity* entity = Entity::Get(world, idComponent->GetID());
    // Other code may dispose the entity during the await below, so the raw pointer is used
    // afterwards only behind this check.
    const AliveEntity alive(entity);
    if (needInitFromContainer) {
        std::exception_ptr failure;
        engine::Addressables* assets = engine::Addressables::Current();
        engine::AssetHandle<Engine::EntityContainer> handle;
        try {
            if (!assets) throw InvalidOperationException("no asset catalogue to load \"" + idComponent->GetID() + "\"");
            handle = assets->LoadAsync<Engine::EntityContainer>(idComponent->GetID());
            Engine::EntityContainer* container = co_await handle;
            if (!alive.IsAlive()) throw InvalidOperationException("entity was disposed while its container loaded");
            container->Init(entity, false);
            EntitySerializeExtentions::LoadEntityFromResolver(entity, entityResolver, needForceAdd);
        } catch (...) {
            // Held rather than rethrown here, so the asset is released on success and failure
            // alike.
            failure = std::current_exception();
        }
        if (assets && handle.IsValid()) assets->Release(handle);
        if (failure) {
            // The half-built entity must not stay in the world.
            if (alive.IsAlive()) entity->Dispose();
            std::rethrow_exception(failure);
        }
    }
    entity->SetGuid(entityResolver.Guid);
    co_return entity;
}

}  // namespace ZEMTFramework::Core
