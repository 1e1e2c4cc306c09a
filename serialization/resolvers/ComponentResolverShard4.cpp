// Shard 4 of the resolver table: its run of the generated list.
#include "serialization/resolvers/ComponentResolverTable-inl.h"

namespace ZEMTFramework::Core {

template std::span<const ComponentResolverOps> ComponentResolverShard<4>();

}  // namespace ZEMTFramework::Core
