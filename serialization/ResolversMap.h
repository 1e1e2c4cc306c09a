#pragma once
// The serialization registry of the process: components to resolver data
// containers and back, system containers, entity rebuilds. One map, made by
// the entity manager before its worlds and reached as
// EntityManager::GetResolversMap().
//
// Dispatch is a switch on the 32-bit type hash over the generated list of
// component types with a resolver record (resolvers/ComponentResolvers.h).
// A hash without a case is inert: it packs to the all-zero container,
// unpacks to nothing, and nothing is logged.
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "serialization/EntityResolver.h"
#include "serialization/ResolverDataContainer.h"

namespace ZEMTFramework::Core {

class Entity;
class IComponent;
class ISystem;

class ResolversMap {
public:
    // Makes a system from its type hash; the generated factory by default.
    using SystemFactory = std::function<std::shared_ptr<ISystem>(int typeHashCode)>;

    ResolversMap();

    // --- Packing.
    // The container of one component: its record's bytes, its type hash and
    // its owner's guid. A type without a record gives the all-zero container.
    ResolverDataContainer GetComponentContainer(IComponent& component) const;
    // A system carries no data: only its type hash and owner.
    ResolverDataContainer GetSystemContainer(ISystem& system) const;

    // --- Unpacking.
    // A new, unattached component loaded from the container; none for a hash
    // without a case. Decoding errors propagate.
    std::shared_ptr<IComponent> GetComponentFromContainer(const ResolverDataContainer& container) const;
    // Decodes the container and loads it into the entity's component of its
    // type, adding the component (pooled or new) when missing.
    void ProcessResolverContainer(const ResolverDataContainer& dataContainerForResolving, Entity& entity) const;
    // With `checkForAvailable` and the component missing, attaches a
    // component already loaded from the container (so its Init sees the
    // saved fields); then loads the container into the entity's component.
    void LoadComponentFromContainer(const ResolverDataContainer& resolverDataContainer, Entity& entity,
                                    bool checkForAvailable = false) const;
    // Applies a component container to the entity its guid names in that
    // world; nothing when there is none. System containers do nothing.
    void LoadDataFromContainer(const ResolverDataContainer& dataContainerForResolving, int worldIndex = 0) const;
    // A new system of the container's type; none when no system type has it.
    std::shared_ptr<ISystem> GetSystemFromContainer(const ResolverDataContainer& resolverDataContainer) const;
    // Gives `to` the saved fields of `from` through a container copy that
    // shares nothing with `from`.
    void CopyFromComponentToEntityComponent(IComponent& from, Entity& to, bool checkForAvailability = false) const;

    // Attaches exactly this instance to the store of its type in the
    // entity's world (replacing a live one there).
    void AttachComponent(Entity& entity, const std::shared_ptr<IComponent>& component) const;

    // True when the hash has a resolver record.
    static bool HasResolver(int typeHashCode);

    // --- Entity rebuilds.
    // A new entity of that world built from the snapshot, with its guid and
    // the id of its ActorContainerID (else the guid text); not initialised.
    Entity* GetEntityFromResolver(const EntityResolver& entityResolver, int worldIndex) const;

    static void SetSystemFactory(SystemFactory factory);

private:
    static SystemFactory& Factory();
};

}  // namespace ZEMTFramework::Core
