/*
 * Checks the read-only views and the two sets of static collection helpers against standard
 * containers and ZEMTList. The views are created over empty containers that are filled afterwards,
 * so the reads show live access and not a snapshot. The helper tests check both the returned value
 * and the container left behind, because the return value often tells whether anything changed.
 * Missing keys, null elements and empty collections are covered along with the normal cases.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "core/collections/CollectionExtensions.h"
#include "core/collections/ReadOnlyViews.h"

using namespace ZEMTFramework::Core;
using CoreExt = ZEMTFramework::Core::Helpers::CollectionsExtentions;
using EngineExt = ZEMTFramework::Engine::Helpers::CollectionsExtentions;

TEST(ReadOnlyViewsTest, ViewsFollowTheOwnersContainer) {
    ZEMTList<int> list;
    ReadonlyZEMTList<int> listView(list);
    std::vector<int> vector;
    ReadonlyList<int> vectorView(vector);
    std::unordered_map<int, std::string> dict;
    ReadOnlyDictionary<int, std::string> dictView(dict);

    list.Add(1);
    list.Add(2);
    // Two elements sit in four slots, so index 3 exists in the storage but is no element. The
    // view's indexer reads it without looking at Count, while iteration stops at Count and sums 1
    // + 2 = 3.
    list.Data[3] = 9;  // behind Count
    vector.push_back(5);
    dict[1] = "one";

    EXPECT_EQ(listView.Count(), 2);
    EXPECT_EQ(listView[3], 9);
    EXPECT_EQ(&listView.Array(), &list.Data);
    int sum = 0;
    for (int v : listView) sum += v;
    EXPECT_EQ(sum, 3);

    EXPECT_EQ(vectorView.Count(), 1);
    EXPECT_EQ(vectorView[0], 5);
    // Unlike the ZEMTList view, this one checks the index: with one element, index 1 throws.
    EXPECT_THROW(vectorView[1], std::out_of_range);

    // Starts with a marker to show that a failed lookup overwrites the output with a default
    // value; a caller cannot keep a fallback in it.
    std::string value = "stale";
    EXPECT_FALSE(dictView.TryGetValue(2, value));
    EXPECT_EQ(value, "");
    EXPECT_THROW(dictView[2], KeyNotFoundException);
    dict[2] = "two";
    EXPECT_TRUE(dictView.ContainsKey(2));
    EXPECT_EQ(dictView.Count(), 2);
    int keySum = 0;
    for (int k : dictView.Keys()) keySum += k;
    EXPECT_EQ(keySum, 3);
    std::size_t letters = 0;
    // Both values are three letters long, and the second was added after the view was made, hence
    // 6.
    for (const auto& v : dictView.Values()) letters += v.size();
    EXPECT_EQ(letters, 6u);
}

TEST(CollectionExtensionsTest, AddOrRemoveOnEveryContainer) {
    std::vector<int> vector{1, 2, 2};
    // The result tells whether the container changed, not whether the element is present: 1 is
    // already there, so adding it returns false and stores nothing.
    EXPECT_FALSE(CoreExt::AddOrRemoveElement(vector, 1, true));
    EXPECT_TRUE(CoreExt::AddOrRemoveElement(vector, 2, false));
    // Removal takes out just the first match, so one of the two 2s is still there.
    EXPECT_EQ(vector, (std::vector<int>{1, 2}));
    EXPECT_FALSE(CoreExt::AddOrRemoveElement(vector, 7, false));
    EXPECT_TRUE(CoreExt::AddOrRemoveElement(vector, 7, true));
    CoreExt::AddUniqueElement(vector, 7);
    EngineExt::AddUniqueElement(vector, 8);
    EXPECT_EQ(vector, (std::vector<int>{1, 2, 7, 8}));

    ZEMTList<int> list;
    EXPECT_TRUE(CoreExt::AddOrRemoveElement(list, 3, true));
    EXPECT_FALSE(CoreExt::AddOrRemoveElement(list, 3, true));
    EXPECT_TRUE(CoreExt::AddOrRemoveElement(list, 3, false));
    EXPECT_FALSE(CoreExt::AddOrRemoveElement(list, 3, false));

    std::set<int> set;
    CoreExt::AddOrRemoveElement(set, 4, true);
    CoreExt::AddOrRemoveElement(set, 4, true);
    EXPECT_EQ(set.size(), 1u);
    CoreExt::AddOrRemoveElement(set, 4, false);
    EXPECT_TRUE(set.empty());
}

TEST(CollectionExtensionsTest, RemoveElementSkipsNulls) {
    ZEMTList<int> values;
    for (int v : {1, 2, 2, 3}) values.Add(v);
    // The predicate form removes all matches, neighbours included. A loop that stepped on after a
    // removal would miss the second 2.
    CoreExt::RemoveElement(values, [](int v) { return v == 2; });
    EXPECT_EQ(values.ToArray(), (std::vector<int>{1, 3}));

    auto a = std::make_shared<int>(1);
    ZEMTList<std::shared_ptr<int>> refs;
    refs.Add(nullptr);
    refs.Add(a);
    refs.Add(nullptr);
    int asked = 0;
    // The predicate dereferences its argument unchecked, so the helper must not pass it a null. Of
    // the three entries it sees one, which is removed, and the two nulls stay.
    CoreExt::RemoveElement(refs, [&](const std::shared_ptr<int>& p) {
        ++asked;
        return *p == 1;
    });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(refs.Count(), 2);
}

TEST(CollectionExtensionsTest, DictionaryHelpers) {
    std::map<int, std::shared_ptr<std::vector<int>>> lists;
    // A missing key gets a new, non-null list, and the returned reference is the map's own entry.
    // The second overload hands the same list out through its parameter, so the map still has one
    // entry.
    auto& made = CoreExt::AddOrGet(lists, 1);
    made->push_back(5);
    std::shared_ptr<std::vector<int>> again;
    CoreExt::AddOrGet(lists, 1, again);
    EXPECT_EQ(again, made);
    EXPECT_EQ(lists.size(), 1u);

    std::unordered_map<int, int> counts;
    CoreExt::AddOrReplace(counts, 1, 10);
    CoreExt::AddOrReplace(counts, 1, 11);
    EXPECT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts[1], 11);

    // Nulls stand at both ends and a live value in between, so erasing must continue past a
    // removed entry and keep key 2.
    std::map<int, std::shared_ptr<int>> sparse{{1, nullptr}, {2, std::make_shared<int>(2)}, {3, nullptr}};
    EngineExt::RemoveNullValues(sparse);
    EXPECT_EQ(sparse.size(), 1u);
    EXPECT_EQ(sparse.count(2), 1u);
}

namespace {
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};
struct Other : Base {};
}  // namespace

TEST(CollectionExtensionsTest, GetComponentFindsDerivedTypes) {
    // The wrong type comes first, so the search has to test the dynamic type and move on; taking
    // the first component would fail.
    std::vector<std::shared_ptr<Base>> components{std::make_shared<Other>(), std::make_shared<Derived>()};
    EXPECT_EQ(CoreExt::GetComponent<Derived>(components), components[1]);
    EXPECT_EQ(CoreExt::GetComponent<Derived>(std::vector<std::shared_ptr<Base>>{}), nullptr);
}

TEST(CollectionExtensionsTest, RandomPicks) {
    // A fixed seed makes the picks below repeatable from run to run.
    Random::Seed(3);
    const std::vector<int> one{42};
    const std::vector<int> empty;
    ZEMTList<int> list;
    list.Add(9);
    EXPECT_EQ(EngineExt::GetRandomElement(one), 42);
    EXPECT_EQ(EngineExt::GetRandomElement(list), 9);
    EXPECT_EQ(EngineExt::GetRandomElement(std::set<int>{6}), 6);
    EXPECT_EQ(EngineExt::GetRandomOrDefaultElement(empty), 0);
    EXPECT_EQ(EngineExt::GetRandomOrDefaultElement<int>(nullptr), 0);
    // Index 0 is the answer for an empty vector although no element has it, so a caller must check
    // for emptiness before using it.
    EXPECT_EQ(EngineExt::GetRandomIndex(empty), 0);
    EXPECT_THROW(EngineExt::GetRandomElement(empty), std::out_of_range);

    const std::vector<int> many{0, 1, 2, 3};
    std::set<int> seen;
    // With four values and 200 draws, an even pick misses a given value with a chance of
    // (3/4)^200, which is practically nil. A range that left out the first or last index would
    // show up.
    for (int i = 0; i < 200; ++i) seen.insert(EngineExt::GetRandomElement(many));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}
