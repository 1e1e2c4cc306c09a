#pragma once
// The framework's growable array list, built for per-frame loops: the storage
// is public, the indexer hands out the slot itself and nothing checks an
// index. Callers keep indices inside the limits each operation states.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/collections/ArrayHelpers.h"

#if defined(__GNUC__)
#define ZEMT_INLINE inline __attribute__((always_inline))
#else
#define ZEMT_INLINE inline
#endif

namespace ZEMTFramework::Core {

template <typename T>
class ZEMTList final {
    static_assert(!std::is_same_v<T, bool>, "std::vector<bool> hands out proxies; use std::uint8_t elements");

public:
    using value_type = T;
    using Comparison = std::function<int(const T&, const T&)>;

    // The storage; its size always equals the capacity. Slots 0..Count()-1
    // hold the elements; slots behind hold defaults or stale copies.
    std::vector<T> Data;
    // Equality for Contains, IndexOf, Remove and RemoveSwap; empty means the
    // element type's own equality.
    EqualityComparer<T> Comparer;

    ZEMTList() : ZEMTList(4) {}
    explicit ZEMTList(int capacity) : Data(static_cast<std::size_t>(capacity)), capacity_(capacity) {}
    ZEMTList(const ZEMTList& other)
        : Data(static_cast<std::size_t>(other.capacity_)),
          Comparer(other.Comparer),
          length_(other.length_),
          capacity_(other.capacity_) {
        std::copy(other.Data.begin(), other.Data.begin() + other.length_, Data.begin());
    }
    ZEMTList& operator=(const ZEMTList& other) {
        if (this != &other) {
            ZEMTList copy(other);
            swap(copy);
        }
        return *this;
    }
    ZEMTList(ZEMTList&& other) noexcept
        : Data(std::move(other.Data)),
          Comparer(std::move(other.Comparer)),
          length_(std::exchange(other.length_, 0)),
          capacity_(std::exchange(other.capacity_, 0)) {}
    ZEMTList& operator=(ZEMTList&& other) noexcept {
        if (this != &other) {
            ZEMTList moved(std::move(other));
            swap(moved);
        }
        return *this;
    }
    void swap(ZEMTList& other) noexcept {
        Data.swap(other.Data);
        std::swap(Comparer, other.Comparer);
        std::swap(length_, other.length_);
        std::swap(capacity_, other.capacity_);
        std::swap(sortComparer_, other.sortComparer_);
    }

    ZEMT_INLINE int Count() const { return length_; }
    // The number of slots in Data.
    ZEMT_INLINE int Capacity() const { return capacity_; }

    ZEMT_INLINE T& operator[](int index) { return Data[static_cast<std::size_t>(index)]; }
    ZEMT_INLINE const T& operator[](int index) const { return Data[static_cast<std::size_t>(index)]; }

    ZEMT_INLINE std::vector<T> ToArray() const { return std::vector<T>(Data.begin(), Data.begin() + length_); }

    // Appends and returns the index taken. The storage keeps at least one
    // free slot after every Add.
    ZEMT_INLINE int Add(const T& value) {
        const int index = length_++;
        if (length_ >= capacity_) GrowTo(length_ * 2);
        Data[static_cast<std::size_t>(index)] = value;
        return index;
    }
    ZEMT_INLINE int Add(T&& value) {
        const int index = length_++;
        if (length_ >= capacity_) GrowTo(length_ * 2);
        Data[static_cast<std::size_t>(index)] = std::move(value);
        return index;
    }

    // Stores at `neededIndex` (0 or more), growing the storage when needed;
    // Count becomes at least neededIndex + 1. Slots between the old count
    // and the index count as elements with whatever they held.
    int AddToIndex(const T& value, int neededIndex) {
        if (neededIndex >= capacity_) GrowTo(std::max(neededIndex * 2, neededIndex + 1));
        Data[static_cast<std::size_t>(neededIndex)] = value;
        if (neededIndex >= length_) length_ = neededIndex + 1;
        return neededIndex;
    }

    // Appends every element of `other`, which may be this list.
    ZEMT_INLINE void AddListRange(const ZEMTList& other) {
        const int otherCount = other.length_;
        if (otherCount == 0) return;
        const int needed = length_ + otherCount;
        if (capacity_ < needed) {
            int newCapacity = capacity_ > 0 ? capacity_ : 1;
            do newCapacity *= 2;
            while (newCapacity < needed);
            GrowTo(newCapacity);
        }
        // Indexed copy: when `other` is this list, its Data may just have
        // been replaced and the source range lies wholly before the target.
        for (int i = 0; i < otherCount; ++i)
            Data[static_cast<std::size_t>(length_ + i)] = other.Data[static_cast<std::size_t>(i)];
        length_ = needed;
    }

    ZEMT_INLINE bool Contains(const T& item) const { return IndexOf(item) != -1; }
    ZEMT_INLINE int IndexOf(const T& value) const {
        return ArrayHelpers::IndexOf(Data.data(), value, Comparer, length_);
    }

    ZEMT_INLINE bool Remove(const T& value) {
        const int index = IndexOf(value);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }

    ZEMT_INLINE void RemoveAt(int index) {
        --length_;
        if (index < length_) std::move(Data.begin() + index + 1, Data.begin() + length_ + 1, Data.begin() + index);
        Data[static_cast<std::size_t>(length_)] = T{};
    }

    ZEMT_INLINE bool RemoveSwap(const T& value) { return RemoveAtSwap(IndexOf(value)); }

    // Moves the last element into `index`. False for a negative index
    // (nothing changes) and when the list held one element (it is removed).
    ZEMT_INLINE bool RemoveAtSwap(int index) {
        if (index < 0) return false;
        --length_;
        if (length_ == 0) {
            Data[0] = T{};
            return false;
        }
        const auto last = static_cast<std::size_t>(length_);
        if (static_cast<std::size_t>(index) != last) Data[static_cast<std::size_t>(index)] = std::move(Data[last]);
        Data[last] = T{};
        return true;
    }

    // Moves the last element into `index` and hands it out; the freed slot
    // keeps its copy. False, with a default `newValue`, when the list held
    // one element.
    ZEMT_INLINE bool RemoveAtSwap(int index, T& newValue) {
        --length_;
        if (length_ > 0) {
            const T& last = Data[static_cast<std::size_t>(length_)];
            Data[static_cast<std::size_t>(index)] = last;
            newValue = last;
            return true;
        }
        newValue = T{};
        return false;
    }

    // Copies the element at `source` over the one at `destination`; nothing
    // is exchanged.
    ZEMT_INLINE void Swap(int source, int destination) {
        Data[static_cast<std::size_t>(destination)] = Data[static_cast<std::size_t>(source)];
    }

    // Sorts the elements in place by `comparison` (negative, zero, positive).
    // Not stable.
    void Sort(Comparison comparison) {
        sortComparer_.Comparer = std::move(comparison);
        if (length_ < 2) return;
        // Heap sort: in place, no allocation, and it stays inside the range
        // even when a comparison answers inconsistently (introsort's
        // unguarded scans would run off the end).
        const auto less = [this](const T& x, const T& y) { return sortComparer_.Compare(x, y) < 0; };
        std::make_heap(Data.begin(), Data.begin() + length_, less);
        std::sort_heap(Data.begin(), Data.begin() + length_, less);
    }

    ZEMT_INLINE void Clear() {
        if (length_ <= 0) return;
        std::fill(Data.begin(), Data.begin() + length_, T{});
        length_ = 0;
    }
    // Count to 0; the old elements stay in their slots.
    ZEMT_INLINE void ClearFast() { length_ = 0; }

    // A walk that keeps no snapshot: every step reads the current Count and
    // Data, so elements appended during the walk are visited too.
    struct Enumerator {
        const ZEMTList* list = nullptr;
        T current{};
        int index = 0;

        ZEMT_INLINE bool MoveNext() {
            if (index < list->length_) {
                current = list->Data[static_cast<std::size_t>(index)];
                ++index;
                return true;
            }
            return false;
        }
        ZEMT_INLINE const T& Current() const { return current; }
        ZEMT_INLINE void Reset() {
            index = 0;
            current = T{};
        }
        ZEMT_INLINE void Dispose() {}
    };
    ZEMT_INLINE Enumerator GetEnumerator() const { return Enumerator{this, T{}, 0}; }

    // Range-for support with the same live semantics: each step copies the
    // element, so the loop body may append to the list.
    struct Sentinel {};
    struct Iterator {
        const ZEMTList* list;
        int index;
        ZEMT_INLINE T operator*() const { return list->Data[static_cast<std::size_t>(index)]; }
        ZEMT_INLINE Iterator& operator++() {
            ++index;
            return *this;
        }
        ZEMT_INLINE bool operator!=(Sentinel) const { return index < list->length_; }
        ZEMT_INLINE bool operator==(Sentinel) const { return index >= list->length_; }
    };
    ZEMT_INLINE Iterator begin() const { return Iterator{this, 0}; }
    ZEMT_INLINE Sentinel end() const { return {}; }

private:
    class SortComparer {
    public:
        Comparison Comparer;
        int Compare(const T& x, const T& y) const { return Comparer(x, y); }
    };

    void GrowTo(int newCapacity) {
        Data.resize(static_cast<std::size_t>(newCapacity));
        capacity_ = newCapacity;
    }

    int length_ = 0;
    int capacity_ = 0;
    SortComparer sortComparer_;
};

}  // namespace ZEMTFramework::Core
