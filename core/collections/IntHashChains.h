#pragma once
// The hash chains IntHashMap and IntHashSet share. Buckets hold the position
// of the first slot of their chain plus one (0: empty); each slot holds its
// key + 1 (-1 removed, 0 never used) and the position of the next slot of its
// chain, or of the free list (-1 at the end). The bucket is the key's low
// bits. A table names its slots by position: the map's step by one, the
// set's by two (key and next packed into one array).
//
// The table provides, for IntHashChains<Table> (a friend): `static constexpr
// int Step`; `static constexpr ChainCounters<Table> ChainCounterFields()`,
// the fields of its count, one past the last position used, free-list head
// and mask; the slot fields `int& ChainKey(int position)` and
// `ChainNext(int position)` (with const forms); `std::vector<int>& buckets`;
// `int ChainEnd() const` (the positions there is room for);
// `void ChainResize(int newCapacity)`, which makes room for the slots (and
// what the table keeps beside them) without moving them; and
// `int ChainYield(int position) const`, what its enumerator gives for a live
// position.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/collections/ArrayHelpers.h"

namespace ZEMTFramework::Core {

template <class Table>
struct ChainCounters {
    int Table::*count;
    int Table::*last;
    int Table::*free;
    int Table::*mask;
};

template <class Table>
struct IntHashChains {
    static int Stored(int key) { return static_cast<int>(static_cast<std::uint32_t>(key) + 1u); }

    static std::size_t At(int i) { return static_cast<std::size_t>(i); }

    static int& Count(Table& t) { return t.*Table::ChainCounterFields().count; }
    static int& Last(Table& t) { return t.*Table::ChainCounterFields().last; }
    static int Last(const Table& t) { return t.*Table::ChainCounterFields().last; }
    static int& Free(Table& t) { return t.*Table::ChainCounterFields().free; }
    static int& Mask(Table& t) { return t.*Table::ChainCounterFields().mask; }
    static int Mask(const Table& t) { return t.*Table::ChainCounterFields().mask; }

    // The position of `key`, or -1.
    static int Find(const Table& t, int key) {
        const int stored = Stored(key);
        for (int p = t.buckets[At(key & Mask(t))] - 1; p >= 0; p = t.ChainNext(p))
            if (t.ChainKey(p) == stored) return p;
        return -1;
    }

    // Links an absent key at the head of its chain, in a freed slot or the
    // next new one (growing when every slot is live); its position.
    static int Insert(Table& t, int key) {
        int p;
        if (Free(t) >= 0) {
            p = Free(t);
            Free(t) = t.ChainNext(p);
        } else {
            if (Last(t) == t.ChainEnd()) Grow(t);
            p = Last(t);
            Last(t) += Table::Step;
        }
        int& bucket = t.buckets[At(key & Mask(t))];
        t.ChainKey(p) = Stored(key);
        t.ChainNext(p) = bucket - 1;
        bucket = p + 1;
        ++Count(t);
        return p;
    }

    // Unlinks `key` and frees its slot; its position, or -1 when absent. The
    // last removal starts the positions over.
    static int Remove(Table& t, int key) {
        int& head = t.buckets[At(key & Mask(t))];
        const int stored = Stored(key);
        int previous = -1;
        for (int p = head - 1; p >= 0; previous = p, p = t.ChainNext(p)) {
            if (t.ChainKey(p) != stored) continue;
            if (previous < 0) head = t.ChainNext(p) + 1;
            else t.ChainNext(previous) = t.ChainNext(p);
            t.ChainKey(p) = -1;
            t.ChainNext(p) = Free(t);
            if (--Count(t) == 0) {
                Last(t) = 0;
                Free(t) = -1;
            } else {
                Free(t) = p;
            }
            return p;
        }
        return -1;
    }

    // The first live position from `p` on, or ChainLast() when none is left.
    static int NextLive(const Table& t, int p) {
        while (p < Last(t) && t.ChainKey(p) < 1) p += Table::Step;
        return p;
    }

    // Forgets every slot; false when none was ever used.
    static bool Clear(Table& t) {
        if (Last(t) < 1) return false;
        for (int p = 0; p < Last(t); p += Table::Step) t.ChainKey(p) = t.ChainNext(p) = 0;
        std::fill(t.buckets.begin(), t.buckets.end(), 0);
        Count(t) = 0;
        Last(t) = 0;
        Free(t) = -1;
        return true;
    }

    // The live positions in order, each as the table's ChainYield gives it.
    struct Enumerator {
        const Table* table;
        int index = 0;
        int current = 0;

        bool MoveNext() {
            if (index < Last(*table)) {
                index = NextLive(*table, index);
                if (index < Last(*table)) {
                    current = table->ChainYield(index);
                    index += Table::Step;
                    return true;
                }
            }
            index = Last(*table) + 1;
            current = 0;
            return false;
        }
        int Current() const { return current; }
        void Reset() { index = current = 0; }
        void Dispose() {}
    };

private:
    // Only called with every slot live. The new size is computed first, so a
    // refused growth leaves the table untouched.
    static void Grow(Table& t) {
        const int newMask = HashHelpers::ExpandCapacity(Count(t));
        const int newCapacity = newMask + 1;
        t.ChainResize(newCapacity);
        t.buckets.assign(At(newCapacity), 0);
        for (int p = 0; p < Last(t); p += Table::Step) {
            int& bucket = t.buckets[At((t.ChainKey(p) - 1) & newMask)];
            t.ChainNext(p) = bucket - 1;
            bucket = p + 1;
        }
        Mask(t) = newMask;
    }
};

}  // namespace ZEMTFramework::Core
