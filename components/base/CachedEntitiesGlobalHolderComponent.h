#pragma once
// The world's cache of entities built once from entity containers and then
// reused, keyed by the container's index. One sits on every world's
// "WorldService" entity.
#include <unordered_map>

#include "core/Fwd.h"
#include "core/base/Markers.h"
#include "core/types/AliveEntity.h"
#include "core/types/BaseComponent.h"
#include "core/types/IComponent.h"

namespace ZEMTFramework::Core {

ZEMT_DOC(Doc::ZEMT, Doc::Global, Doc::Holder, "entities cached for the world")
ZEMT_COMPONENT
class CachedEntitiesGlobalHolderComponent : public BaseComponent, public IWorldSingleComponent {
public:
    CachedEntitiesGlobalHolderComponent() { cachedEntities.reserve(8); }

    // The entity cached under the container index. An entity that has been
    // destroyed since (its slot may serve another entity now) is forgotten
    // and reads as missing.
    bool TryGetEntity(int containerIndex, Entity*& entity);
    // Caches the entity under its ActorContainerID's container index and
    // returns it. Throws ArgumentException when the entity has no
    // ActorContainerID or the index already holds a live entity.
    Entity* AddEntityToCache(Entity* entity);
    // Makes an entity of the default world from the container (filled, named
    // after it, new GUID), initialises it, caches it and returns it.
    Entity* AddEntityToCache(Engine::EntityContainer* entityContainer);
    // The cached entity of the container, made on first use.
    Entity* GetOrAddEntityToCache(Engine::EntityContainer* entityContainer);

    void BeforeDispose() override { cachedEntities.clear(); }

private:
    std::unordered_map<int, AliveEntity> cachedEntities;
};

}  // namespace ZEMTFramework::Core
