#include <algorithm>
#include <set>
#include <vector>

#include "support/EcsTestTypes.h"

namespace EcsTest {
namespace {

std::vector<int> Items(const EntityComponentSet& set) { return std::vector<int>(set.begin(), set.end()); }

// Sizes on both sides of the inline capacity, so the spilled array, its
// growth and the copies of either form are all reached.
TEST(EntityComponentSetTest, AddRemoveAndCopyKeepTheSetOnBothSidesOfTheInlineCapacity) {
    for (const int size : {1, EntityComponentSet::InlineCapacity, EntityComponentSet::InlineCapacity + 1, 13, 40}) {
        SCOPED_TRACE(size);
        EntityComponentSet set;
        for (int i = 0; i < size; ++i) EXPECT_TRUE(set.Add(100 + i));
        EXPECT_FALSE(set.Add(100));  // a type is held once
        EXPECT_EQ(set.Count(), size);
        std::vector<int> expected;
        for (int i = 0; i < size; ++i) expected.push_back(100 + i);
        EXPECT_EQ(Items(set), expected);  // insertion order

        const EntityComponentSet copy = set;
        EntityComponentSet assigned;
        assigned.Add(7);
        assigned = set;
        EXPECT_EQ(Items(copy), expected);
        EXPECT_EQ(Items(assigned), expected);

        // Removing the first moves the last into its place.
        EXPECT_TRUE(set.Remove(100));
        EXPECT_FALSE(set.Remove(100));
        EXPECT_FALSE(set.Contains(100));
        if (size > 1) {
            EXPECT_EQ(*set.begin(), 100 + size - 1);
        }
        EXPECT_EQ(set.Count(), size - 1);
        // The copies are independent of the original.
        EXPECT_EQ(Items(copy), expected);

        set.Clear();
        EXPECT_TRUE(set.Empty());
        EXPECT_FALSE(set.Contains(100 + size - 1));
        // A cleared set is filled again from the start.
        EXPECT_TRUE(set.Add(5));
        EXPECT_EQ(Items(set), std::vector<int>{5});
    }
}

struct Extra1 : BaseComponent {};
struct Extra2 : BaseComponent {};
struct Extra3 : BaseComponent {};
struct Extra4 : BaseComponent {};

using EntityManyComponentsTest = EcsFixture;

// More component types than the set holds inline: filters, removal and the
// slot's next use all see every one.
TEST_F(EntityManyComponentsTest, AnEntityWithEightComponentTypesIsFilteredRemovedAndReusedWhole) {
    EntitiesFilter* withAll = world->GetFilter<CompC, Extra4>();
    EntitiesFilter* withoutExtra2 = world->GetFilter(Filter::Get<CompD>(), Filter::Get<Extra2>());
    Entity* e = Make<CompA, CompB, CompC, CompD, Extra1, Extra2, Extra3, Extra4>();
    EndFrame();
    EXPECT_EQ(e->GetComponents().Count(), 8);
    EXPECT_EQ(withAll->Count(), 1);
    EXPECT_EQ(withoutExtra2->Count(), 0);

    e->RemoveComponent<Extra2>();
    e->RemoveComponent<CompA>();
    EndFrame();
    EXPECT_EQ(e->GetComponents().Count(), 6);
    EXPECT_FALSE(e->HasComponent<Extra2>());
    EXPECT_TRUE(e->HasComponent<Extra4>());
    EXPECT_EQ(withoutExtra2->Count(), 1);

    const int slot = e->GetIndex();
    e->Dispose();
    EndFrame();
    EndFrame();
    EXPECT_EQ(withAll->Count(), 0);
    EXPECT_EQ(withoutExtra2->Count(), 0);
    Entity* reused = Make<CompD>();
    ASSERT_EQ(reused->GetIndex(), slot);
    EXPECT_EQ(reused->GetComponents().Count(), 1);
    EXPECT_TRUE(reused->HasComponent<CompD>());
    EXPECT_FALSE(reused->HasComponent<Extra4>());
}

}  // namespace
}  // namespace EcsTest
