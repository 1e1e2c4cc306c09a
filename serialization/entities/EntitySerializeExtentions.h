#pragma once
// Entity snapshots turned back into entities: unpacking, installing on an
// entity, rebuilding, copying, and moving an entity between worlds through a
// snapshot. Nothing here initialises the entity it produces; callers run
// Entity::Init when they want it live.
#include <memory>
#include <string>
#include <vector>

#include "core/Fwd.h"
#include "core/base/Guid.h"
#include "serialization/containers/EntityResolver.h"

namespace ZEMTFramework::Core {

// Names an entity and fills a given one.
class IEntityContainer {
public:
    virtual ~IEntityContainer() = default;
    virtual void Init(Entity* entity) = 0;
    virtual std::string ContainerID() const = 0;
};

// New component and system instances built from a snapshot, not yet
// attached. An absent list in the snapshot counts as empty.
struct UnPackEntityResolver : IEntityContainer {
    std::vector<std::shared_ptr<IComponent>> Components;
    std::vector<std::shared_ptr<ISystem>> Systems;

    UnPackEntityResolver() = default;
    explicit UnPackEntityResolver(const EntityResolver& entityResolver);

    // Attaches the components (replacing live ones of their type), then the
    // systems (one per type).
    void Init(Entity* entity) override;
    // The ID of the first ActorContainerID, else "Dont have id".
    std::string ContainerID() const override;

    template <typename T>
    bool TryGetComponent(std::shared_ptr<T>& component) const {
        for (const auto& c : Components)
            if (auto typed = std::dynamic_pointer_cast<T>(c)) {
                component = std::move(typed);
                return true;
            }
        component.reset();
        return false;
    }
};

// A code-side entity description: records its ContainerID in the entity's
// ActorContainerID, then adds what the subclass adds.
class EntityCoreContainer : public IEntityContainer {
public:
    void Init(Entity* entityForInit) final;
    std::string ContainerID() const override = 0;

protected:
    EntityCoreContainer() = default;
    virtual void InitEntity(Entity* entity) = 0;
};

class EntitySerializeExtentions {
public:
    static Entity* CopyEntity(Entity* entity);
    static Entity* CopyEntity(Entity* entity, World* world);
    static void LoadEntityFromResolver(Entity* entity, const EntityResolver& entityResolver, bool forceAdd = true);
    // `addComponent` has no effect.
    static Entity* GetEntityFromResolver(const EntityResolver& entityResolver, int worldIndex, bool addComponent);
    static std::vector<EntityResolver> GetResolversFromEntitiesList(const std::vector<Entity*>& entities);
    static std::vector<EntityResolver> GetEntityResolvers(const std::vector<Entity*>& entities);
    static void GetEntityResolvers(const std::vector<Entity*>& entities, std::vector<EntityResolver>& list);
    static std::vector<Entity*> GetEntitiesFromResolvers(const std::vector<EntityResolver>& entitiesResolvers,
                                                         int worldIndex);
    // The entity named by the unpacked ActorContainerID, filled, then copied;
    // the intermediate entity is disposed. Without an ActorContainerID:
    // logged, no entity.
    static Entity* GetEntity(UnPackEntityResolver& unpackedEntityResolver, World* world);
    static Entity* GetEntityFromCoreContainer(IEntityContainer* entityCoreContainer, int worldIndex,
                                              const std::string& entityName);
    static Entity* GetEntityFromCoreContainer(IEntityContainer* entityCoreContainer, World* world,
                                              const std::string& entityName);

    // Moving through a snapshot. The snapshot of the entity, which is then
    // disposed.
    static EntityResolver TakeEntityFromWorld(Entity* entity);
    // The same for the entity with that guid in the world; none: logged, the
    // default record.
    static EntityResolver TakeEntityFromWorld(World* world, const Guid& guid);
    // Rebuilds the entity with that guid in `to`. The new instances are
    // built before the old entity is disposed, so a snapshot that fails to
    // unpack leaves the entity where it was (the error propagates). A guid
    // that `from` lacks is logged and gives no entity.
    static Entity* MirgrateEntity(const Guid& entity, World* from, World* to);
};

}  // namespace ZEMTFramework::Core
