// The run-time formatter lookup: which types it serves, that a type's
// formatter is made once and shared, and that the objects write what the
// compile-time formatters write.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ZEMTGenerated/Resolvers/PlayerPointsComponentResolver.h"
#include "serialization/containers/EntityResolver.h"
#include "serialization/containers/ResolverDataContainer.h"
#include "serialization/entities/IDataUnion.h"
#include "serialization/wire/GeneratedResolver.h"
#include "serialization/wire/MessagePackSerializer.h"

using namespace ZEMTFramework::Core;
using namespace ZEMTFramework::Serialize;
using Bytes = std::vector<std::uint8_t>;

namespace {

TEST(GeneratedResolver, ServesTheRecordsAndNotThePlainTypes) {
    // The serializer's standard formatters serve these.
    EXPECT_EQ(GeneratedResolver::Instance.GetFormatter<int>(), nullptr);
    EXPECT_EQ(GeneratedResolver::Instance.GetFormatter<std::string>(), nullptr);
    // The same two types again through the lookup by typeid, which must agree with the template
    // form above.
    EXPECT_EQ(GeneratedResolverGetFormatterHelper::GetFormatter(typeid(int)), nullptr);
    EXPECT_EQ(GeneratedResolverGetFormatterHelper::GetFormatter(typeid(std::string)), nullptr);

    // Every entry makes a formatter, and the indices are dense.
    const auto& lookup = GeneratedResolverGetFormatterHelper::lookup();
    // An ordered set, so its first and last elements are the smallest and largest index.
    std::set<int> indices;
    for (const auto& [type, index] : lookup) {
        indices.insert(index);
        EXPECT_NE(GeneratedResolverGetFormatterHelper::GetFormatter(type), nullptr) << type.name();
    }
    // Reading the first element of an empty set is undefined, so an empty table has to stop the
    // test here.
    ASSERT_FALSE(indices.empty());
    EXPECT_EQ(*indices.begin(), 0);
    // Indices count from zero, so a table of three entries ends at 2.
    EXPECT_EQ(*indices.rbegin(), static_cast<int>(lookup.size()) - 1);
    // The union, its members, the containers and the collections they hold.
    for (const std::type_index t :
         {std::type_index(typeid(IDataUnion)), std::type_index(typeid(EntityResolver)),
          std::type_index(typeid(ResolverDataContainer)), std::type_index(typeid(PlayerPointsComponentResolver)),
          std::type_index(typeid(std::vector<ResolverDataContainer>)), std::type_index(typeid(std::vector<int>))})
        EXPECT_TRUE(lookup.count(t)) << t.name();
}

// Covers both ways to a formatter. The typed call returns a pointer to an object that stays cached
// and is shared, while the helper's lookup by type builds a new object for its caller at each
// call.
TEST(GeneratedResolver, OneSharedFormatterPerTypeAndAFreshOnePerDirectCall) {
    const auto* first = GeneratedResolver::Instance.GetFormatter<EntityResolver>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GeneratedResolver::Instance.GetFormatter<EntityResolver>(), first);
    // The cache is where the shared object lives, so asking it directly gives the same address.
    EXPECT_EQ(GeneratedResolver::FormatterCache<EntityResolver>::Formatter(), first);

    const auto a = GeneratedResolverGetFormatterHelper::GetFormatter(typeid(EntityResolver));
    const auto b = GeneratedResolverGetFormatterHelper::GetFormatter(typeid(EntityResolver));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Both objects are still held at this point. Had the first been released before the second was
    // made, the allocator could reuse its address and the comparison would mean nothing.
    EXPECT_NE(a.get(), b.get());
    // The cached pointer is converted to the base type first, so that both sides compare as the
    // same kind of pointer.
    EXPECT_NE(a.get(), static_cast<const IMessagePackFormatterBase*>(first));
    // The helper returns the untyped base, and the typed interface has to be reachable from it by
    // a cast.
    EXPECT_NE(dynamic_cast<IMessagePackFormatter<EntityResolver>*>(a.get()), nullptr);
}

TEST(GeneratedResolver, FormatterObjectsWriteWhatTheStaticFormattersWrite) {
    EntityResolver entity;
    entity.Guid = Guid::Parse("0123abcd-0000-4000-8000-00000000beef");
    ResolverDataContainer container;
    container.TypeHashCode = 77;
    // Arbitrary bytes will do: at this level the payload is carried as it is, so it need not be a
    // real component.
    container.Data = Bytes{1, 2, 3};
    entity.Components = std::vector<ResolverDataContainer>{container};

    const auto* formatter = GeneratedResolver::Instance.GetFormatter<EntityResolver>();
    ASSERT_NE(formatter, nullptr);
    MessagePackWriter w;
    formatter->Serialize(w, entity, MessagePackSerializer::DefaultOptions());
    // The formatter object and the static path must agree byte for byte, since data written by one
    // may be read through the other.
    EXPECT_EQ(w.Bytes(), MessagePackSerializer::Serialize(entity));

    const Bytes bytes = w.Bytes();
    MessagePackReader r(bytes);
    EXPECT_EQ(formatter->Deserialize(r, MessagePackSerializer::DefaultOptions()), entity);
    // Equality alone would not notice unread bytes; the position shows that the whole buffer was
    // used.
    EXPECT_EQ(r.Position(), bytes.size());
}

TEST(IDataFormatterMaps, EveryMemberJumpsByItsKeyAndTheTableServesTheUnion) {
    const auto* formatter = GeneratedResolver::Instance.GetFormatter<IDataUnion>();
    ASSERT_NE(formatter, nullptr);
    // The maps belong to the concrete formatter, so the typed interface is cast down to reach
    // them.
    const auto* union_ = dynamic_cast<const IDataFormatter*>(formatter);
    ASSERT_NE(union_, nullptr);

    // If two types shared a key, the map by key would be the smaller one. Equal sizes, together
    // with finding each key again below, make the two maps mirror each other.
    EXPECT_EQ(union_->typeToKeyAndJumpMap.size(), union_->keyToJumpMap.size());
    for (const auto& [type, keyAndJump] : union_->typeToKeyAndJumpMap) {
        EXPECT_EQ(keyAndJump.first, keyAndJump.second) << type.name();
        const auto back = union_->keyToJumpMap.find(keyAndJump.first);
        // The iterator is dereferenced next, so a missing key has to end the test first.
        ASSERT_NE(back, union_->keyToJumpMap.end()) << type.name();
        EXPECT_EQ(back->second, keyAndJump.second);
    }
    const auto points = union_->typeToKeyAndJumpMap.find(typeid(PlayerPointsComponentResolver));
    ASSERT_NE(points, union_->typeToKeyAndJumpMap.end());
    EXPECT_EQ(points->second, (std::pair<int, int>{130, 130}));
    // Records that are IData but no member have no key.
    EXPECT_FALSE(union_->typeToKeyAndJumpMap.count(typeid(ResolverDataContainer)));
    EXPECT_FALSE(union_->typeToKeyAndJumpMap.count(typeid(EntityResolver)));

    // Through the object: the member under its key, nil as C0.
    const auto& options = MessagePackSerializer::DefaultOptions();
    MessagePackWriter w;
    formatter->Serialize(w, IDataUnion(PlayerPointsComponentResolver{.value = 1500}), options);
    // An empty union goes into the same buffer right behind the first value, so the reads below
    // must stop exactly between the two.
    formatter->Serialize(w, IDataUnion(), options);
    // 0x92 opens the pair of key and member. The key 130 takes the fixed five-byte form D2 00 00
    // 00 82, though a shorter one would hold it. 0x91 is the member's array of one, CD 05 DC is
    // 1500 (0x05DC), and the last C0 is the empty union.
    EXPECT_EQ(w.Bytes(), (Bytes{0x92, 0xD2, 0x00, 0x00, 0x00, 0x82, 0x91, 0xCD, 0x05, 0xDC, 0xC0}));
    const Bytes bytes = w.Bytes();
    MessagePackReader r(bytes);
    const IDataUnion read = formatter->Deserialize(r, options);
    // Get gives a pointer, which is checked here before the value is read through it.
    ASSERT_NE(read.Get<PlayerPointsComponentResolver>(), nullptr);
    EXPECT_EQ(read.Get<PlayerPointsComponentResolver>()->value, 1500);
    EXPECT_EQ(read.Type(), std::type_index(typeid(PlayerPointsComponentResolver)));
    EXPECT_TRUE(formatter->Deserialize(r, options).IsNil());
    EXPECT_EQ(r.Position(), bytes.size());
}

}  // namespace
