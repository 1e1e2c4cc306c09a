#pragma once
// The per-type operations behind every ResolversMap switch, one entry for
// each component type with a resolver record, found by type hash; callers
// need neither the records nor the components. The generator writes the
// table (ZEMTGenerated/ComponentResolvers*.cpp, built in shards: the
// entries of all the types at once cost gigabytes of compiler memory) from
// the entry templates of ComponentResolverTable-inl.h, so this folder names
// no component.
#include <memory>
#include <typeinfo>

namespace ZEMTFramework::Core {

struct ResolverDataContainer;

struct ComponentResolverOps {
    using Container = ResolverDataContainer;

    // The component's record as a container; the all-zero one when the
    // component is not of the entry's type.
    Container (*Pack)(IComponent& component);
    // A new, unattached component loaded from the container.
    std::shared_ptr<IComponent> (*Make)(const Container& container);
    // Loads into the entity's component, adding it when missing.
    void (*LoadOnto)(const Container& container, Entity& entity);
    // Attaches a new component loaded from the container.
    void (*AttachLoaded)(const Container& container, Entity& entity);
    // Loads into the component of the entity the container's guid names.
    void (*LoadByGuid)(const Container& container, int worldIndex);
    // Attaches this instance to its store; false when it is not of the type.
    bool (*Attach)(Entity& entity, const std::shared_ptr<IComponent>& component);
    // A component loaded from the container into the world's store of its
    // type, in no entity's cell yet: a snapshot's components are all made
    // before its entity is taken, so a damaged record leaves none behind.
    // AttachDetached gives it to an entity, with no type test;
    // DiscardDetached destroys one that was never given.
    IComponent* (*MakeDetached)(const Container& container, World& world);
    void (*AttachDetached)(Entity& entity, IComponent* component);
    void (*DiscardDetached)(World& world, IComponent* component);

    // The entry's component type. A component of exactly this type has the
    // flags below without a run-time type test.
    const std::type_info* Type;
    // Left out of entity snapshots (INotCore).
    bool NotCore;
    // Names the entity rebuilt from a snapshot (an ActorContainerID).
    bool NamesEntity;
};

// The entry of a type hash; null for a hash without a resolver record.
// Defined by the generated table.
const ComponentResolverOps* FindComponentResolverOps(int typeHashCode);

}  // namespace ZEMTFramework::Core
