/*
 * Pins down how ZEMTList stores, grows, removes, compares, sorts and walks its elements. Tests
 * look at the public Data as well as the elements, because slots behind Count may be reset or keep
 * old values depending on the call used. Small helpers build a list and read back just its
 * elements, so storage and contents can be checked separately. Shared pointers serve to show which
 * removals really let go of an element, and the walks show that an enumerator follows later
 * changes of the list.
 */
#include "core/collections/ZEMTList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using ZEMTFramework::Core::ZEMTList;

namespace {

template <typename T>
std::vector<T> Elements(const ZEMTList<T>& list) {
    return list.ToArray();
}

// With the default of four slots, three values leave one free; a fourth would already double the
// storage to 8.
ZEMTList<int> Of(std::initializer_list<int> values, int capacity = 4) {
    ZEMTList<int> list(capacity);
    for (int v : values) list.Add(v);
    return list;
}

// The defaulted equality compares both fields, which lets IndexOf work on records with no Comparer
// set.
struct Record {
    int a = 0;
    int b = 0;
    friend bool operator==(const Record&, const Record&) = default;
};

}  // namespace

TEST(ZEMTListTest, AddGrowsToTwiceTheCountWhenTheStorageFills) {
    struct Case {
        int initialCapacity;
        int adds;
        int expectedCapacity;
    };
    // The list grows when an Add fills the last slot, not when the next one is needed. From 4
    // slots, three adds stay at 4, the fourth gives 2 * 4 = 8 and the eighth 2 * 8 = 16; even
    // capacity 0 accepts an element.
    for (const Case c : std::vector<Case>{{4, 0, 4}, {4, 3, 4}, {4, 4, 8}, {4, 8, 16}, {1, 1, 2}, {0, 1, 2}}) {
        ZEMTList<int> list(c.initialCapacity);
        int last = -1;
        for (int i = 0; i < c.adds; ++i) last = list.Add(i * 10);
        EXPECT_EQ(list.Capacity(), c.expectedCapacity) << c.initialCapacity << "/" << c.adds;
        EXPECT_EQ(static_cast<int>(list.Data.size()), c.expectedCapacity);
        EXPECT_EQ(list.Count(), c.adds);
        EXPECT_EQ(last, c.adds - 1);
        for (int i = 0; i < c.adds; ++i) EXPECT_EQ(list[i], i * 10);
    }
    ZEMTList<int> byDefault;
    EXPECT_EQ(byDefault.Capacity(), 4);
}

TEST(ZEMTListTest, AddListRangeFillsExactlyWithoutGrowingAndCopiesItself) {
    auto list = Of({1, 2, 3, 4, 5}, 8);
    list.AddListRange(Of({6, 7, 8}));
    // 5 + 3 fills the eight slots exactly. A range may leave the list full, whereas a single Add
    // then grows to twice the new count, 2 * 9 = 18.
    EXPECT_EQ(list.Capacity(), 8);
    EXPECT_EQ(list.Count(), 8);
    list.Add(9);
    EXPECT_EQ(list.Capacity(), 18);
    EXPECT_EQ(Elements(list), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    auto self = Of({1, 2, 3});  // 4 slots: the self copy has to grow first
    // Six elements do not fit in 4 slots, so the storage changes while the list is its own source;
    // the original three must still be read correctly after that.
    self.AddListRange(self);
    EXPECT_EQ(Elements(self), (std::vector<int>{1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(self.Capacity(), 8);

    ZEMTList<int> empty(0);
    empty.AddListRange(Of({7}));
    EXPECT_EQ(Elements(empty), std::vector<int>{7});
}

TEST(ZEMTListTest, AddToIndexBeyondTheEndAndAfterClears) {
    ZEMTList<int> list;
    // Writing at index 9 makes ten elements, and the skipped places 0 to 8 count as elements
    // holding 0.
    EXPECT_EQ(list.AddToIndex(5, 9), 9);
    EXPECT_EQ(list.Capacity(), 18);
    EXPECT_EQ(Elements(list), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 5}));
    // Inside the list it replaces the element and leaves Count at 10.
    list.AddToIndex(6, 2);
    EXPECT_EQ(list.Count(), 10);
    EXPECT_EQ(list[2], 6);

    auto fast = Of({1, 2, 3});
    // ClearFast leaves the old values in the storage, so writing at index 2 brings 1 and 2 back as
    // elements. Clear resets the slots, and the same write then gives zeros before the 9.
    fast.ClearFast();
    fast.AddToIndex(9, 2);
    EXPECT_EQ(Elements(fast), (std::vector<int>{1, 2, 9}));

    auto full = Of({1, 2, 3});
    full.Clear();
    EXPECT_EQ(full.Capacity(), 4);
    full.AddToIndex(9, 2);
    EXPECT_EQ(Elements(full), (std::vector<int>{0, 0, 9}));

    ZEMTList<int> zero(0);
    zero.AddToIndex(4, 0);
    EXPECT_EQ(Elements(zero), std::vector<int>{4});
}

TEST(ZEMTListTest, RemovalsKeepOrResetSlotsAsDefined) {
    auto list = Of({1, 2, 3});
    EXPECT_TRUE(list.Remove(2));
    EXPECT_EQ(Elements(list), (std::vector<int>{1, 3}));
    EXPECT_EQ(list.Data[2], 0);
    EXPECT_FALSE(list.Remove(42));
    EXPECT_EQ(list.Count(), 2);

    auto swapped = Of({1, 2, 3});
    // The last element fills the gap, so the order changes from 1, 2, 3 to 3, 2, and the slot it
    // left is reset to 0.
    EXPECT_TRUE(swapped.RemoveSwap(1));
    EXPECT_EQ(Elements(swapped), (std::vector<int>{3, 2}));
    EXPECT_EQ(swapped.Data[2], 0);
    EXPECT_FALSE(swapped.RemoveSwap(42));
    EXPECT_EQ(swapped.Count(), 2);
    EXPECT_TRUE(swapped.RemoveAtSwap(1));  // the last position just drops it
    EXPECT_EQ(Elements(swapped), std::vector<int>{3});
    EXPECT_FALSE(swapped.RemoveAtSwap(-1));
    EXPECT_FALSE(swapped.RemoveSwap(3));  // the only element: false, yet removed
    EXPECT_EQ(swapped.Count(), 0);
    EXPECT_EQ(swapped.Data[0], 0);

    auto handOut = Of({1, 2, 3});
    int moved = -1;
    // This overload hands out the element that moved and leaves its old slot as it was: Data[2] is
    // still 3, where RemoveSwap above reset it.
    EXPECT_TRUE(handOut.RemoveAtSwap(0, moved));
    EXPECT_EQ(moved, 3);
    EXPECT_EQ(Elements(handOut), (std::vector<int>{3, 2}));
    EXPECT_EQ(handOut.Data[2], 3);
    auto single = Of({7});
    // Nothing moves when the only element goes: the result is false and `moved` is set to 0, but
    // the list is empty afterwards.
    EXPECT_FALSE(single.RemoveAtSwap(0, moved));
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(single.Count(), 0);

    auto copied = Of({1, 2, 3});
    // Works in one direction: the element at 0 is copied over the one at 2, so the 3 is gone and 1
    // appears twice.
    copied.Swap(0, 2);
    EXPECT_EQ(Elements(copied), (std::vector<int>{1, 2, 1}));
}

TEST(ZEMTListTest, RemovalReleasesSharedElements) {
    auto a = std::make_shared<int>(1);
    auto b = std::make_shared<int>(2);
    ZEMTList<std::shared_ptr<int>> list;
    list.Add(a);
    list.Add(b);
    list.Add(a);
    EXPECT_EQ(list.IndexOf(a), 0);
    EXPECT_FALSE(list.Contains(std::make_shared<int>(1)));  // identity, not value
    // From a, b, a the first removal leaves b, a and the second leaves a. The use count of b shows
    // that no slot behind Count still holds it.
    list.RemoveAt(0);
    list.RemoveSwap(b);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(b.use_count(), 1);
    list.Clear();
    EXPECT_EQ(a.use_count(), 1);
}

TEST(ZEMTListTest, ComparerDecidesEqualityAndTravelsWithCopies) {
    ZEMTList<Record> records;
    records.Add({1, 2});
    records.Add({3, 4});
    EXPECT_EQ(records.IndexOf({3, 4}), 1);
    EXPECT_EQ(records.IndexOf({3, 5}), -1);

    ZEMTList<std::string> names;
    // Makes strings equal by length, so "xy" finds "de" and "zzz" removes "abc". The copy can
    // behave this way only if it took over the comparer.
    names.Comparer = [](const std::string& stored, const std::string& searched) {
        return stored.size() == searched.size();
    };
    names.Add("abc");
    names.Add("de");
    ZEMTList<std::string> copy(names);
    EXPECT_EQ(copy.IndexOf("xy"), 1);
    EXPECT_TRUE(copy.Remove("zzz"));
    EXPECT_EQ(copy.ToArray(), std::vector<std::string>{"de"});
    EXPECT_EQ(names.Count(), 2);  // separate storage
}

TEST(ZEMTListTest, CopyKeepsCapacityAndSharesNoStorage) {
    auto list = Of({1, 2, 3}, 8);
    ZEMTList<int> copy(list);
    EXPECT_EQ(copy.Capacity(), 8);
    EXPECT_EQ(Elements(copy), Elements(list));
    copy[1] = 20;
    EXPECT_EQ(list.Data[1], 2);
    list[0] = 10;
    EXPECT_EQ(list.Data[0], 10);
    EXPECT_TRUE(ZEMTList<int>().ToArray().empty());
}

TEST(ZEMTListTest, SortOrdersOnlyTheElements) {
    auto list = Of({3, 1, 2}, 8);
    // Slot 5 is behind the three elements; if the sort ran over the whole storage, the 99 would
    // move.
    list.Data[5] = 99;
    // The comparer returns a signed number, negative when x comes first. Plain subtraction is
    // enough for small values but could overflow for ints far apart.
    list.Sort([](int x, int y) { return x - y; });
    EXPECT_EQ(Elements(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.Data[5], 99);
    ZEMTList<int> big(64);
    for (int i = 0; i < 40; ++i) big.Add(i % 7);
    // Such a comparer would be undefined behaviour for std::sort, so the list's own sort must cope
    // with it. No order is asserted, just that the count is intact.
    big.Sort([](int, int) { return -1; });  // inconsistent: must stay in range
    EXPECT_EQ(big.Count(), 40);
    auto one = Of({5});
    one.Sort([](int x, int y) { return y - x; });
    EXPECT_EQ(Elements(one), std::vector<int>{5});
}

TEST(ZEMTListTest, WalksFollowTheLiveList) {
    auto list = Of({1, 2});
    std::vector<int> seen;
    // Count goes from 2 to 3 during the first step, and the 3 is visited as well, so the walk must
    // read Count afresh instead of fixing its end at the start.
    for (int v : list) {
        if (v == 1) list.Add(3);  // grows the storage mid-walk
        seen.push_back(v);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));

    auto e = list.GetEnumerator();
    seen.clear();
    while (e.MoveNext()) seen.push_back(e.Current());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    // A failed MoveNext stays on the last element: Current is still 3, and after another Add the
    // same enumerator goes on to the new element.
    EXPECT_FALSE(e.MoveNext());
    EXPECT_EQ(e.Current(), 3);
    list.Add(4);
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), 4);
    // Reset goes back to before the first element, so MoveNext has to be called before Current is
    // read.
    e.Reset();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), 1);
}
