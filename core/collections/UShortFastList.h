/*
 * Stores its elements in the first Count slots of a vector whose size is kept equal to capacity.
 * Appends take a slot index first and grow the storage through Resize when needed; removals by
 * value look up an index among the elements and then pass it to the removals by index. Both kinds
 * of walk point back at the list and reread Count and Data at each step, so the list has to
 * outlive them, while growth in the middle of a walk does not invalidate them.
 */
#pragma once
// A growable list of 16-bit unsigned integers with order-keeping and swap
// removal. Slots behind Count may hold stale values.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/collections/ArrayHelpers.h"

namespace ZEMTFramework::Core {

class UShortFastList final {
public:
    struct ResultSwap {
        int oldIndex = 0;
        int newIndex = 0;
    };

    int Count = 0;
    // Declared before Data because members are initialised in declaration order and two
    // constructors size Data from it.
    int capacity = 3;
    std::vector<std::uint16_t> Data;

    UShortFastList() : Data(3, 0) {}
    explicit UShortFastList(int initialCapacity)
        : capacity(initialCapacity > 0 ? initialCapacity : 8), Data(static_cast<std::size_t>(capacity), 0) {}
    UShortFastList(const UShortFastList& other)
        : Count(other.Count), capacity(std::max(other.capacity, 1)), Data(static_cast<std::size_t>(capacity), 0) {
        // Only the elements are carried over; slots behind them are 0 in the copy, whatever the
        // source held there.
        std::copy(other.Data.begin(), other.Data.begin() + other.Count, Data.begin());
    }
    UShortFastList& operator=(const UShortFastList& other) {
        if (this != &other) {
            // The copy allocates before anything here changes, so a failed allocation leaves this
            // list as it was.
            UShortFastList copy(other);
            std::swap(Count, copy.Count);
            std::swap(capacity, copy.capacity);
            Data.swap(copy.Data);
        }
        return *this;
    }

    // Reserves the next element without writing it; returns its index.
    int Add() {
        const int index = Count++;
        // Grows as soon as the list becomes full: with capacity 3, the third Add makes Count 3 and
        // resizes to 6. The returned index is thus within Data.
        if (Count >= capacity) Resize(Count * 2);
        return index;
    }
    int Add(const std::uint16_t& value) {
        const int index = Add();
        Data[static_cast<std::size_t>(index)] = value;
        return index;
    }

    // The bound is the storage size, not Count: an index past it throws std::out_of_range, one
    // between Count and capacity reaches a spare slot.
    std::uint16_t Get(const int& index) const { return Data.at(static_cast<std::size_t>(index)); }
    void Set(const int& index, const std::uint16_t& value) { Data.at(static_cast<std::size_t>(index)) = value; }

    void AddListRange(const UShortFastList& other) {
        const int otherCount = other.Count;
        if (otherCount < 1) return;
        const int needed = Count + otherCount;
        if (capacity < needed) {
            // Starts from at least 1, since doubling 0 would never end. Capacity 3 with 7 needed
            // goes 3, 6, 12.
            int newCapacity = std::max(capacity, 1);
            do newCapacity *= 2;
            while (newCapacity < needed);
            Resize(newCapacity);
        }
        for (int i = 0; i < otherCount; ++i)
            Data[static_cast<std::size_t>(Count + i)] = other.Data[static_cast<std::size_t>(i)];
        // Count moves only after the loop, so appending a list to itself reads the old elements
        // and writes behind them.
        Count = needed;
    }

    // One-way copy: the element at destination is lost.
    void Swap(int source, int destination) {
        Data.at(static_cast<std::size_t>(destination)) = Data.at(static_cast<std::size_t>(source));
    }

    // Searches the whole storage, including the stale slots behind Count.
    int IndexOf(std::uint16_t value) const { return ArrayHelpers::IndexOfUnsafeUShort(Data, value); }

    // Removals of a value not among the elements, or of an index outside
    // them, change nothing and answer false.
    bool Remove(std::uint16_t value) { return RemoveAt(IndexOfElement(value)); }
    bool RemoveSwap(std::uint16_t value, ResultSwap& swap) {
        const int index = IndexOfElement(value);
        if (index < 0) {
            swap = {};
            return false;
        }
        // The result is ignored because it is false when the only element is removed, which still
        // counts as success here.
        RemoveAtSwap(index, swap);
        return true;
    }
    bool RemoveAt(int index) {
        if (index < 0 || index >= Count) return false;
        --Count;
        // Count is already lowered, so it indexes the old last element. Removing index 1 from 5,
        // 6, 7, 8 copies 7 and 8 down, giving 5, 7, 8, with the old 8 left in slot 3.
        if (index < Count) std::copy(Data.begin() + index + 1, Data.begin() + Count + 1, Data.begin() + index);
        return true;
    }
    // True when the list held 2 or more elements; swap tells which element
    // moved where (also when index was the last one).
    bool RemoveAtSwap(int index, ResultSwap& swap) {
        if (index < 0 || index >= Count) {
            swap = {};
            return false;
        }
        const int c = Count;
        Count = c - 1;
        if (c < 2) {
            swap = {};
            return false;
        }
        // With 4 elements and index 1, this reports 3 moved to 1.
        swap = {c - 1, index};
        Data[static_cast<std::size_t>(index)] = Data[static_cast<std::size_t>(c - 1)];
        return true;
    }

    void Clear() {
        if (Count <= 0) return;
        std::fill(Data.begin(), Data.begin() + Count, 0);
        Count = 0;
    }
    void Sort() { std::sort(Data.begin(), Data.begin() + Count); }
    // The range should end within Count; nothing checks it, and spare slots would be sorted in
    // among the elements.
    void Sort(int index, int len) { std::sort(Data.begin() + index, Data.begin() + index + len); }

    std::vector<int> ToArray() const { return std::vector<int>(Data.begin(), Data.begin() + Count); }

    struct Enumerator {
        const UShortFastList* intFastList;
        std::uint16_t current = 0;
        int index = 0;

        bool MoveNext() {
            if (index < intFastList->Count) {
                // The index is already past the current element, so removing that element with
                // RemoveAt during the walk skips its successor.
                current = intFastList->Data[static_cast<std::size_t>(index++)];
                return true;
            }
            return false;
        }
        std::uint16_t Current() const { return current; }
        void Reset() {
            index = 0;
            current = 0;
        }
        void Dispose() {}
    };
    Enumerator GetEnumerator() const { return Enumerator{this, 0, 0}; }

    struct Sentinel {};
    struct Iterator {
        const UShortFastList* list;
        int index;
        std::uint16_t operator*() const { return list->Data[static_cast<std::size_t>(index)]; }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        bool operator!=(Sentinel) const { return index < list->Count; }
    };
    Iterator begin() const { return Iterator{this, 0}; }
    Sentinel end() const { return {}; }

private:
    // The first index of `value` among the elements only.
    int IndexOfElement(std::uint16_t value) const {
        // Stopping at Count keeps leftovers of earlier removals from matching.
        for (int i = 0; i < Count; ++i)
            if (Data[static_cast<std::size_t>(i)] == value) return i;
        return -1;
    }
    void Resize(int newCapacity) {
        Data.resize(static_cast<std::size_t>(newCapacity), 0);
        capacity = newCapacity;
    }
};

}  // namespace ZEMTFramework::Core
