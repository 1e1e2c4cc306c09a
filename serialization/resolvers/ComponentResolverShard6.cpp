// Shard 6 of the resolver table: its run of the generated list.
#include "serialization/resolvers/ComponentResolverTable-inl.h"

namespace ZEMTFramework::Core {

template std::span<const ComponentResolverOps> ComponentResolverShard<6>();

}  // namespace ZEMTFramework::Core
