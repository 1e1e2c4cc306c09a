/*
 * Checks the registry that ties each component type to its index, hash, mask, name and factory.
 * One known component is looked up by type, by hash and by instance, and the answers must agree; a
 * loop then makes the same comparison for the whole registry. Unknown keys are covered call by
 * call, since some lookups throw while others return false or null. The mask tests at the end need
 * no registry entry and work on plain values.
 */
#include <gtest/gtest.h>

#include "ZEMTGenerated/ComponentContext.h"
#include "ZEMTGenerated/MaskProvider.h"
#include "components/view/ViewReadyTagComponent.h"
#include "core/base/IndexGenerator.h"
#include "core/types/TypesMap.h"
#include "core/types/ZMasks.h"

namespace ZEMTFramework::Core {
namespace {

using Components::ViewReadyTagComponent;

// Derives from BaseComponent but has no registry entry, so it compiles wherever a component is
// accepted and fails at the lookup.
class NotRegisteredComponent : public BaseComponent {};

TEST(TypesMapTest, LookupsOfARegisteredComponent) {
    // Index and hash are written out as numbers, so a change to the registration order or to the
    // class name's hash shows up here.
    EXPECT_EQ(TypesMap::GetIndexByType<ViewReadyTagComponent>(), 24);
    EXPECT_EQ(TypesMap::GetHashOfComponentByType<ViewReadyTagComponent>(), 14722297);
    EXPECT_TRUE(TypesMap::ContainsComponent(14722297));
    EXPECT_EQ(TypesMap::GetTypeByComponentZEMTHash(14722297), std::type_index(typeid(ViewReadyTagComponent)));

    ViewReadyTagComponent component;
    // Finds the entry from the object's type, and must lead to the same mask as the lookup by
    // template argument below.
    const auto& info = TypesMap::GetComponentInfo(&component);
    EXPECT_EQ(info.ComponentName, "ViewReadyTagComponent");
    EXPECT_EQ(info.ComponentsMask, (ZEMTMask{24, 14722297}));
    EXPECT_EQ(TypesMap::GetComponentInfo<ViewReadyTagComponent>().ComponentsMask, info.ComponentsMask);
    EXPECT_EQ(ZMasks::GetMask<ViewReadyTagComponent>(), (ZEMTMask{24, 14722297}));
    EXPECT_EQ(ZMasks::ViewReadyTagComponent(), (ZEMTMask{24, 14722297}));
    // Indices start at 0, so a component with index 24 needs a size of at least 25.
    EXPECT_GT(TypesMap::SizeOfComponents(), 24);
}

TEST(TypesMapTest, DefaultEntryAndUnknownKeys) {
    ComponentMaskAndIndex record;
    // Key -1 holds the default entry. It can be read as a record, yet it does not count as a
    // component and has no type behind it.
    ASSERT_TRUE(TypesMap::GetComponentInfo(-1, record));
    EXPECT_EQ(record.ComponentName, "DefaultEmpty");
    EXPECT_EQ(record.ComponentsMask, ZEMTMask::Empty);
    EXPECT_FALSE(TypesMap::ContainsComponent(-1));
    EXPECT_THROW(TypesMap::GetTypeByComponentZEMTHash(-1), KeyNotFoundException);
    EXPECT_FALSE(TypesMap::GetComponentInfo(12345, record));

    NotRegisteredComponent stranger;
    // The lookup by instance reports an unknown type as an invalid operation, while the lookups by
    // template argument report a missing key. A null pointer is treated like an unknown instance.
    EXPECT_THROW(TypesMap::GetComponentInfo(&stranger), InvalidOperationException);
    EXPECT_THROW(TypesMap::GetComponentInfo(static_cast<const IComponent*>(nullptr)), InvalidOperationException);
    EXPECT_THROW(TypesMap::GetHashOfComponentByType<NotRegisteredComponent>(), KeyNotFoundException);
    EXPECT_THROW(TypesMap::GetIndexByType<NotRegisteredComponent>(), KeyNotFoundException);
    EXPECT_THROW(ZMasks::GetMask<NotRegisteredComponent>(), KeyNotFoundException);
    EXPECT_THROW(TypesMap::GetComponentFromFactory<NotRegisteredComponent>(), KeyNotFoundException);
    // The cast gives the null pointer a static type. A null system is an argument error, distinct
    // from the missing key of a system without a binder.
    EXPECT_THROW(TypesMap::BindSystem(static_cast<ISystem*>(nullptr)), ArgumentNullException);
}

TEST(TypesMapTest, FactoryMakesANewInstanceEachCall) {
    auto a = TypesMap::GetComponentFromFactory(14722297);
    auto b = TypesMap::GetComponentFromFactory(14722297);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_NE(dynamic_cast<ViewReadyTagComponent*>(a.get()), nullptr);
    EXPECT_TRUE(TypesMap::GetComponentFromFactory<ViewReadyTagComponent>());

    const int systemHash = IndexGenerator::GetIndexForType("DestroyEntityWorldSystem");
    // Hashes that are not components give null instead of throwing. That includes -1, although the
    // info table has an entry for it, and the hash of a system, since systems have their own
    // factory.
    for (const int hash : {0, -1, systemHash}) EXPECT_EQ(TypesMap::GetComponentFromFactory(hash), nullptr) << hash;
    for (const int hash : {0, -1, 14722297}) EXPECT_EQ(TypesMap::GetSystemFromFactory(hash), nullptr) << hash;
    auto system = TypesMap::GetSystemFromFactory(systemHash);
    ASSERT_TRUE(system);
    EXPECT_EQ(system->GetTypeHashCode(), systemHash);
    // Every system the factory makes has a binder.
    const auto& made = *system;
    // typeid on a reference to a polymorphic object yields the type of the made object, not
    // ISystem; binders are found by that type.
    EXPECT_TRUE(TypesMap::HasSystemSetter(typeid(made)));
}

TEST(TypesMapTest, TablesAgreeWithEachOther) {
    for (const auto& [type, hash] : TypesMap::TypeToHash()) {
        ComponentMaskAndIndex record;
        ASSERT_TRUE(TypesMap::GetComponentInfo(hash, record));
        EXPECT_EQ(record.ComponentsMask.TypeHashCode, hash);
        // The hash is computed from the class name, so renaming a component changes its hash and
        // the tables have to follow.
        EXPECT_EQ(IndexGenerator::GetIndexForType(record.ComponentName), hash);
        EXPECT_EQ(record.ComponentsMask.Index, TypesMap::TypeToComponentIndex().at(type));
        EXPECT_EQ(TypesMap::GetTypeByComponentZEMTHash(hash), type);
        EXPECT_LT(record.ComponentsMask.Index, TypesMap::SizeOfComponents());
        EXPECT_TRUE(TypesMap::GetComponentFromFactory(hash));
    }
    // The extra entry is the default one under key -1, which has no type.
    EXPECT_EQ(TypesMap::MapIndexes().size(), TypesMap::TypeToHash().size() + 1);
}

TEST(TypesMapTest, MaskProviderIsEmpty) {
    const auto& p = TypesMap::GetMaskProvider();
    // Each accessor must test false: no mask operation is installed in this provider. The working
    // operations are those of MaskWordsProvider, tested below.
    EXPECT_FALSE(p.Empty() || p.GetPlus() || p.GetMinus() || p.Contains() || p.GetMaskIsEqualFunc() ||
                 p.GetMaskHashCodeFunc());
}

TEST(ZEMTMaskTest, EqualityHashAndSentinels) {
    const ZEMTMask a{24, 14722297};
    // The sum is done in unsigned arithmetic, where overflow wraps by definition, and is converted
    // to int at the end.
    EXPECT_EQ(a.GetHashCode(), static_cast<int>(24u * static_cast<unsigned>(-1521134295) + 14722297u +
                                                static_cast<unsigned>(-1825667933)));
    // For the empty mask just the additive constant is left, so its index and type hash contribute
    // nothing.
    EXPECT_EQ(ZEMTMask::Empty.GetHashCode(), -1825667933);
    // Equality needs both fields: the same index with another hash differs, and so does the same
    // hash with another index.
    EXPECT_NE(a, (ZEMTMask{24, 1}));
    EXPECT_NE(a, (ZEMTMask{23, 14722297}));
    EXPECT_EQ(ZMasks::Dummy(), (ZEMTMask{999999, -9999999}));
    EXPECT_NE(ZMasks::Dummy(), ZEMTMask::Empty);
    EXPECT_EQ(std::hash<ZEMTMask>{}(a), std::hash<ZEMTMask>{}(ZEMTMask{24, 14722297}));
}

TEST(MaskWordsTest, OperationsWorkWordByWord) {
    ZEMTMaskWords l, r;
    // With 1010 on the left and 0110 on the right, bit 1 is shared. Minus drops it and gives 1000;
    // plus joins the two and gives 1110.
    l.Mask01 = 0b1010;
    r.Mask01 = 0b0110;
    // Minus keeps what only the left mask has; a bit only in the right one stays clear.
    EXPECT_EQ(MaskWordsProvider::GetMinusFunc(l, r).Mask01, 0b1000u);
    EXPECT_EQ(MaskWordsProvider::GetPlusFunc(l, r).Mask01, 0b1110u);
    // Contains asks every word to overlap, so test it with whole position
    // masks: the test then holds for any number of words.
    EXPECT_TRUE(MaskWordsProvider::ContainsFunc(MaskWordsProvider::ForPosition(0), MaskWordsProvider::ForPosition(0)));
    EXPECT_FALSE(MaskWordsProvider::GetEqualityOfMasksFunc(l, r));
    EXPECT_EQ(MaskWordsProvider::GetEmptyMaskFunc().Index, -999);
    // Position 0 maps to bit 2, not bit 0, so the word holds 4.
    EXPECT_EQ(MaskWordsProvider::ForPosition(0).Mask01, 1ull << 2);
    // Masks equal word for word hash alike, whatever their Index.
    ZEMTMaskWords same = l;
    // Index takes no part in equality, so it must not enter the hash either, or equal masks could
    // land in different hash buckets.
    same.Index = 77;
    EXPECT_TRUE(MaskWordsProvider::GetEqualityOfMasksFunc(l, same));
    EXPECT_EQ(MaskWordsProvider::GetHashCodeFunc(l), MaskWordsProvider::GetHashCodeFunc(same));
}

}  // namespace
}  // namespace ZEMTFramework::Core
