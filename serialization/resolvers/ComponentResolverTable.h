#pragma once
// The per-type operations behind every ResolversMap switch, one entry for
// each component type with a resolver record. Instantiating them for all the
// types at once costs gigabytes of compiler memory, so the entries are built
// in numbered shards (ComponentResolverShard<N>.cpp, each a run of the
// generated list) and found here by type hash; callers need neither the
// records nor the components.
#include <cstddef>
#include <memory>
#include <span>

#include "core/Fwd.h"

struct IData;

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
    // The record's `Out(Entity&)`: into the entity's component, if it has one.
    void (*OutOnEntity)(IData& record, Entity& entity);
};

inline constexpr int kComponentResolverShards = 8;

// Shard N holds the entries [N * size, (N + 1) * size) of a list of `count`.
constexpr std::size_t ComponentResolverShardSize(std::size_t count) {
    return (count + kComponentResolverShards - 1) / kComponentResolverShards;
}

// The entries of one shard, in list order. Each shard's .cpp instantiates
// its own.
template <int Shard>
std::span<const ComponentResolverOps> ComponentResolverShard();

// The entry of a type hash; null for a hash without a resolver record.
const ComponentResolverOps* FindComponentResolverOps(int typeHashCode);

}  // namespace ZEMTFramework::Core
