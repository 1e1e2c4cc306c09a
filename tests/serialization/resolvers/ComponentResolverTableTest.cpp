// The generated resolver table over every component type the registry knows:
// the entry a type hash finds is that type's own, and every record is an
// IData union member.
#include <gtest/gtest.h>

#include <set>

#include "core/types/IComponent.h"
#include "core/types/TypesMap.h"
#include "serialization/containers/ResolverDataContainer.h"
#include "serialization/entities/IDataUnion.h"
#include "serialization/resolvers/ComponentResolverTable.h"

using namespace ZEMTFramework::Core;
using namespace ZEMTFramework::Serialize;

namespace {

TEST(ComponentResolverTable, EveryHashFindsTheEntryOfItsOwnType) {
    std::size_t withRecord = 0;
    for (const auto& [hash, info] : TypesMap::MapIndexes()) {
        const ComponentResolverOps* ops = FindComponentResolverOps(hash);
        if (!ops) continue;
        ++withRecord;
        SCOPED_TRACE(info.ComponentName);
        const auto component = TypesMap::GetComponentFromFactory(hash);
        ASSERT_NE(component, nullptr);
        // Another type's entry packs the all-zero container.
        const ResolverDataContainer container = ops->Pack(*component);
        EXPECT_EQ(container.TypeHashCode, hash);
        EXPECT_TRUE(container.Data.has_value());
        const auto made = ops->Make(container);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetTypeHashCode(), hash);
    }
    EXPECT_GT(withRecord, 100u);
    EXPECT_EQ(FindComponentResolverOps(0), nullptr);

    // One member per record, each with a key and a type of its own.
    std::set<int> keys;
    std::set<std::type_index> types;
    for (const IDataUnionMember& member : IDataUnionMembers()) {
        EXPECT_TRUE(keys.insert(member.Key).second) << member.Key;
        EXPECT_TRUE(types.insert(*member.Type).second) << member.Type->name();
        EXPECT_EQ(IDataUnionKeyOf(*member.Type), member.Key);
    }
    EXPECT_EQ(IDataUnionMembers().size(), withRecord);
    EXPECT_EQ(IDataUnionKeyOf(typeid(ResolverDataContainer)), -1);
}

}  // namespace
