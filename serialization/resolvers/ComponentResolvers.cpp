// The index of the resolver table, and `Out` on an entity for every record:
// into the entity's stored component of the record's type; an entity without
// one is left alone. Nothing here instantiates a record's operations; the
// shards do.
#include "serialization/resolvers/ComponentResolvers.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

#include "core/base/IndexGenerator.h"
#include "serialization/resolvers/ComponentResolverTable.h"

namespace ZEMTFramework::Core {

namespace {

#define ZEMT_RESOLVER_HASH(C, R) IndexGenerator::GetIndexForType<C>(),
constexpr int kHashes[] = {ZEMT_COMPONENT_RESOLVERS(ZEMT_RESOLVER_HASH)};
#undef ZEMT_RESOLVER_HASH

constexpr std::size_t kCount = std::size(kHashes);
constexpr std::size_t kPerShard = ComponentResolverShardSize(kCount);

constexpr std::size_t PositionOf(int typeHashCode) {
    std::size_t position = 0;
    while (kHashes[position] != typeHashCode) ++position;
    return position;
}

template <int TypeHashCode>
constexpr std::size_t kPositionOf = PositionOf(TypeHashCode);

template <std::size_t... Shard>
constexpr auto ShardTables(std::index_sequence<Shard...>) {
    return std::array{&ComponentResolverShard<Shard>...};
}
constexpr auto kShards = ShardTables(std::make_index_sequence<kComponentResolverShards>{});

const ComponentResolverOps& At(std::size_t position) { return kShards[position / kPerShard]()[position % kPerShard]; }

}  // namespace

#define ZEMT_RESOLVER_AT(C) At(kPositionOf<IndexGenerator::GetIndexForType<C>()>)

const ComponentResolverOps* FindComponentResolverOps(int typeHashCode) {
    switch (typeHashCode) {
#define ZEMT_FIND_CASE(C, R) \
    case IndexGenerator::GetIndexForType<C>(): return &ZEMT_RESOLVER_AT(C);
        ZEMT_COMPONENT_RESOLVERS(ZEMT_FIND_CASE)
#undef ZEMT_FIND_CASE
        default: return nullptr;
    }
}

#define ZEMT_OUT_ON_ENTITY(C, R) \
    void R::Out(Entity& entity) { ZEMT_RESOLVER_AT(C).OutOnEntity(*this, entity); }
ZEMT_COMPONENT_RESOLVERS(ZEMT_OUT_ON_ENTITY)
#undef ZEMT_OUT_ON_ENTITY

#undef ZEMT_RESOLVER_AT

}  // namespace ZEMTFramework::Core
