/*
 * Tests the integer-keyed hash map and set, the list of 16-bit values, and the size and array
 * helpers found beside them. Keys are chosen to collide or to fill the storage exactly, so that
 * chaining, reuse of freed slots and growth are reached with few entries. Several checks read
 * public fields such as Capacity, LastIndex and Data, which makes slot positions and growth steps
 * part of the tested contract. Values that remain in the storage behind the count are checked as
 * well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/collections/ArrayHelpers.h"
#include "core/collections/IntHashMap.h"
#include "core/collections/IntHashSet.h"
#include "core/collections/UShortFastList.h"

using namespace ZEMTFramework::Core;

TEST(HashHelpersTest, CapacityPicksAndExpansion) {
    // Function pointers let one table cover four operations; a failure prints the argument, not
    // the operation's name.
    struct Case {
        int (*op)(int);
        int argument;
        int expected;
    };
    // The pairs show where the two families differ: asking for 4 gives 15 from GetCapacity but 7
    // from GetCapacitySmall. Zero and negative requests give the minimum of 3, and an exact fit
    // such as 3 is not rounded up.
    for (const Case& c : std::vector<Case>{{&HashHelpers::GetCapacity, 0, 3},
                                           {&HashHelpers::GetCapacity, 3, 3},
                                           {&HashHelpers::GetCapacity, -5, 3},
                                           {&HashHelpers::GetCapacity, 4, 15},
                                           {&HashHelpers::GetCapacity, 1073741823, 1073741823},
                                           {&HashHelpers::GetCapacitySmall, 4, 7},
                                           {&HashHelpers::GetCapacitySmall, 4096, 16383},
                                           {&HashHelpers::ExpandCapacity, 4, 15},
                                           {&HashHelpers::ExpandCapacity, 16, 63},
                                           {&HashHelpers::ExpandCapacity, 1073217535, 2146435069},
                                           {&HashHelpers::ExpandCapacitySmall, 4, 15}})
        EXPECT_EQ(c.op(c.argument), c.expected) << c.argument;
    // 1073741824 is one more than the largest GetCapacity request accepted above. ExpandCapacity
    // already refuses 536870912, half of that.
    for (auto [op, argument] : std::vector<std::pair<int (*)(int), int>>{{&HashHelpers::GetCapacity, 1073741824},
                                                                         {&HashHelpers::GetCapacitySmall, 1073741824},
                                                                         {&HashHelpers::ExpandCapacity, 536870912}}) {
        // A try block is used because the message is checked too; ADD_FAILURE reports the case in
        // which nothing is thrown.
        try {
            op(argument);
            ADD_FAILURE() << argument;
        } catch (const ZEMTException& e) {
            EXPECT_STREQ(e.what(), "Capacity is too big");
        }
    }
}

TEST(ArrayHelpersTest, SearchesAndGrowth) {
    std::vector<int> values{1, 2, 3, 2};
    int calls = 0;
    // Counts its calls, so the first search can prove that a count of 0 returns before any
    // comparison.
    EqualityComparer<int> counting = [&](const int& a, const int& b) {
        ++calls;
        return a == b;
    };
    EXPECT_EQ(ArrayHelpers::IndexOf(values, 2, counting, 0), -1);
    EXPECT_EQ(calls, 0);
    // A count of 2 limits the search to indexes 0 and 1, and the 3 sits at index 2.
    EXPECT_EQ(ArrayHelpers::IndexOf(values, 3, counting, 2), -1);  // behind the count
    // An empty comparer falls back to plain equality, and the first of the two 2s wins.
    EXPECT_EQ(ArrayHelpers::IndexOf(values, 2, {}, 4), 1);
    EXPECT_EQ(ArrayHelpers::IndexOfUnsafeInt(values, 3), 2);
    EXPECT_EQ(ArrayHelpers::IndexOfUnsafeInt(values, 9), -1);

    // Growing keeps the elements and fills the new places with 0. A size below the current one
    // throws and leaves the vector as it was.
    ArrayHelpers::Grow(values, 6);
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 2, 0, 0}));
    EXPECT_THROW(ArrayHelpers::Grow(values, 2), ArgumentException);
    EXPECT_EQ(values.size(), 6u);
}

TEST(IntHashMapTest, GrowsByFourAndKeepsEveryKey) {
    IntHashMap<int> map(0);
    EXPECT_EQ(map.Capacity, 4);
    int slot = 0;
    // Seventeen keys cross two growth steps: the fifth takes the capacity from 4 to 16, the
    // seventeenth from 16 to 64. Reading all keys back afterwards shows that rehashing lost none.
    for (int key = 0; key < 17; ++key) {
        EXPECT_TRUE(map.Add(key * 7, key, slot));
        if (key == 3) {
            EXPECT_EQ(map.Capacity, 4);
        }
        if (key == 4) {
            EXPECT_EQ(map.Capacity, 16);
        }
    }
    EXPECT_EQ(map.Capacity, 64);
    for (int key = 0; key < 17; ++key) EXPECT_EQ(map.GetValueByKey(key * 7), key);
    EXPECT_EQ(map.Count, 17);
}

TEST(IntHashMapTest, ChainsFreeSlotsAndResets) {
    IntHashMap<int> map(0);
    int slot = 0;
    // All four keys leave remainder 1 when divided by the capacity 4. They take slots 0 to 3, so
    // removing 5 unlinks an entry from the middle of the chain and frees slot 1.
    for (int key : {1, 5, 9, 13}) map.Add(key, key * 10, slot);  // one bucket
    int removed = 0;
    EXPECT_TRUE(map.Remove(5, removed));
    EXPECT_EQ(removed, 50);
    EXPECT_FALSE(map.Remove(5, removed));
    // A failed removal resets the output, so the earlier 50 does not linger.
    EXPECT_EQ(removed, 0);
    for (int key : {1, 9, 13}) EXPECT_EQ(map.GetValueByKey(key), key * 10);
    EXPECT_FALSE(map.Has(5));
    map.Add(2, 20, slot);
    EXPECT_EQ(slot, 1);  // the freed slot is reused

    // Add refuses a key that exists, keeps its value and reports slot -1. Set overwrites it and
    // reports the real slot; its result is true just for a new key.
    EXPECT_FALSE(map.Add(2, 99, slot));
    EXPECT_EQ(slot, -1);
    EXPECT_EQ(map.GetValueByKey(2), 20);
    EXPECT_FALSE(map.Set(2, 21, slot));
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(map.GetValueByKey(2), 21);
    // The fifth live key: it takes slot 4 and grows the map from 4 to 16.
    EXPECT_TRUE(map.Set(3, 30, slot));

    bool exist = true;
    map.Data[0] = 10;
    // A missing key yields a reference to Data[0], which here also holds the value of key 1. Look
    // at `exist` before writing through it, or another key's value changes.
    EXPECT_EQ(&map.TryGetValueRefByKey(77, exist), &map.Data[0]);
    EXPECT_FALSE(exist);
    map.GetValueRefByKey(9) = 91;
    EXPECT_EQ(map.GetValueByKey(9), 91);

    std::vector<int> slots;
    for (int s : map) slots.push_back(map.GetKeyByIndex(s));
    // Key 2 comes second because it took the slot that 5 left; enumeration follows slots, not the
    // order of adding.
    EXPECT_EQ(slots, (std::vector<int>{1, 2, 9, 13, 3}));  // slot order
    std::vector<int> values(5, -1);
    map.CopyTo(values);
    EXPECT_EQ(values, (std::vector<int>{10, 21, 91, 130, 30}));

    IntHashMap<int> single(0);
    single.Add(4, 1, slot);
    single.Remove(4, removed);
    // Removing the sole key puts slot 0 on the free list, so the next key takes it and LastIndex
    // stays 1.
    single.Add(8, 2, slot);
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(single.LastIndex, 1);

    map.Clear();
    EXPECT_EQ(map.Count, 0);
    EXPECT_EQ(map.Capacity, 16);  // the fifth key grew it; clearing keeps that
    EXPECT_FALSE(map.Has(1));
    IntHashMap<int> never(0);
    never.Clear();
    EXPECT_EQ(never.LastIndex, 0);
}

TEST(IntHashMapTest, OddKeysAreStoredButNotEnumerated) {
    IntHashMap<int> map(0);
    int slot = 0;
    // A negative key and the largest int can be stored, found and removed, but a walk over the map
    // passes over them. Code that must reach such entries has to ask for them by key.
    for (int key : {-3, 2147483647, 6}) EXPECT_TRUE(map.Add(key, key, slot));
    for (int key : {-3, 2147483647, 6}) EXPECT_TRUE(map.Has(key));
    std::vector<int> seen;
    for (int s : map) seen.push_back(map.GetKeyByIndex(s));
    EXPECT_EQ(seen, std::vector<int>{6});
    int removed = 0;
    EXPECT_TRUE(map.Remove(-3, removed));
    EXPECT_EQ(removed, -3);
}

TEST(IntHashSetTest, AddRemoveGrowCopy) {
    IntHashSet set;
    // The values 0, 4, 8 and 12 all leave remainder 0 at capacity 4, so they form one chain that
    // fills the set; 100 is the fifth value and forces growth to 16.
    for (int v = 0; v < 4; ++v) EXPECT_TRUE(set.Add(v * 4));
    EXPECT_EQ(set.capacity, 4);
    EXPECT_FALSE(set.Add(0));
    EXPECT_TRUE(set.Add(100));
    EXPECT_EQ(set.capacity, 16);
    EXPECT_TRUE(set.Remove(4));
    EXPECT_FALSE(set.Remove(4));
    EXPECT_TRUE(set.Add(-7));
    for (int v : {0, 8, 12, 100, -7}) EXPECT_TRUE(set.Has(v)) << v;
    EXPECT_FALSE(set.Has(4));

    // The 555 marks places CopyTo did not write. Five values are stored but four are copied, so
    // the last marker survives and is cut off before the comparison.
    std::vector<int> values(5, 555);
    set.CopyTo(values);
    EXPECT_EQ(values[4], 555);  // -7 is stored but skipped
    values.resize(4);
    std::vector<int> seen;
    for (int v : set) seen.push_back(v);
    EXPECT_EQ(seen, (std::vector<int>{0, 8, 12, 100}));
    EXPECT_EQ(values, seen);

    set.Clear();
    EXPECT_EQ(set.length, 0);
    EXPECT_FALSE(set.Has(0));
    EXPECT_TRUE(set.Add(3));
    // Unlike the map, where one stored key gives LastIndex 1, one value added after a clear leaves
    // lastIndex at 2.
    EXPECT_EQ(set.lastIndex, 2);
}

TEST(UShortFastListTest, GrowthAndRanges) {
    UShortFastList list;
    list.Add(1);
    list.Add(2);
    EXPECT_EQ(list.capacity, 3);
    // Adding grows as soon as the new count reaches the capacity, to twice that count: the third
    // element fills 3 slots and gives 6.
    list.Add(3);
    EXPECT_EQ(list.capacity, 6);
    for (int c : {0, -1}) EXPECT_EQ(UShortFastList(c).capacity, 8);

    UShortFastList self(8);
    for (std::uint16_t v : {1, 2, 3, 4}) self.Add(v);
    // Source and target are the same list, so the number of elements to copy must be fixed before
    // Count changes. 4 + 4 fills the 8 slots exactly, and a range that fits does not grow the
    // list.
    self.AddListRange(self);
    EXPECT_EQ(self.Count, 8);
    EXPECT_EQ(self.capacity, 8);
    // The ninth element no longer fits, and twice the new count of 9 gives 18.
    self.Add(65535);
    EXPECT_EQ(self.capacity, 18);
    EXPECT_EQ(self.ToArray(), (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4, 65535}));

    UShortFastList pair;
    pair.Add(1);
    pair.Add(2);
    pair.Swap(0, 1);
    EXPECT_EQ(pair.ToArray(), (std::vector<int>{1, 1}));
}

TEST(UShortFastListTest, RemovalsNeverLoseCountForMissingValues) {
    UShortFastList list;
    for (std::uint16_t v : {5, 6, 7}) list.Add(v);
    EXPECT_TRUE(list.RemoveAt(2));
    // IndexOf also looks at slots behind Count, so a found index alone does not prove membership;
    // Remove has to compare it with Count, or it would drop a real element for this stale 7.
    EXPECT_EQ(list.IndexOf(7), 2);  // stale, behind Count
    EXPECT_FALSE(list.Remove(7));   // not an element: nothing changes
    EXPECT_FALSE(list.Remove(42));
    EXPECT_EQ(list.Count, 2);
    EXPECT_TRUE(list.Remove(5));
    EXPECT_EQ(list.ToArray(), std::vector<int>{6});

    // Starts at 9 to make the written indexes visible. Removing the only element returns false
    // because nothing took its place, yet the element is gone and both indexes are 0.
    UShortFastList::ResultSwap swap{9, 9};
    EXPECT_FALSE(list.RemoveAtSwap(0, swap));
    EXPECT_EQ(list.Count, 0);
    EXPECT_EQ(swap.oldIndex, 0);
    EXPECT_EQ(swap.newIndex, 0);
    // Removals from an empty list must not take Count below 0.
    EXPECT_FALSE(list.RemoveAt(0));
    EXPECT_FALSE(list.RemoveAtSwap(0, swap));
    EXPECT_FALSE(list.RemoveSwap(6, swap));
    EXPECT_EQ(list.Count, 0);

    UShortFastList three;
    for (std::uint16_t v : {1, 2, 3}) three.Add(v);
    // The last element moves from index 2 into the gap at index 0, which is what oldIndex and
    // newIndex report. A caller that keeps indexes elsewhere can update them from this pair.
    EXPECT_TRUE(three.RemoveSwap(1, swap));
    EXPECT_EQ(swap.oldIndex, 2);
    EXPECT_EQ(swap.newIndex, 0);
    EXPECT_EQ(three.ToArray(), (std::vector<int>{3, 2}));
    EXPECT_TRUE(three.RemoveAtSwap(1, swap));
    EXPECT_EQ(swap.oldIndex, 1);
    EXPECT_EQ(swap.newIndex, 1);

    UShortFastList sorted;
    for (std::uint16_t v : {9, 3, 5, 1}) sorted.Add(v);
    // The range covers 3 and 5, which are in order already. The unchanged result shows that 9 and
    // 1 outside it were not drawn in.
    sorted.Sort(1, 2);
    EXPECT_EQ(sorted.ToArray(), (std::vector<int>{9, 3, 5, 1}));
    sorted.Sort();
    EXPECT_EQ(sorted.ToArray(), (std::vector<int>{1, 3, 5, 9}));
}
