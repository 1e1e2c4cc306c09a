#pragma once
// A hash map from int keys to values in flat parallel arrays: the chains of
// IntHashChains.h over slots of one step each, and the values beside them.
#include <utility>
#include <vector>

#include "core/collections/ArrayHelpers.h"
#include "core/collections/EnumeratorRange.h"
#include "core/collections/IntHashChains.h"

namespace ZEMTFramework::Core {

struct IntHashMapSlot {
    int key = 0;   // stored key + 1; -1 removed; 0 never used
    int next = 0;  // next slot of the chain (or of the free list); -1 at the end
};

template <typename T>
class IntHashMap final {
public:
    int Count = 0;
    int Capacity = 0;
    int CapacityMinusOne = 0;
    int LastIndex = 0;
    int FreeIndex = -1;
    std::vector<int> buckets;
    std::vector<T> Data;
    std::vector<IntHashMapSlot> slots;

    explicit IntHashMap(int capacity = 0) {
        CapacityMinusOne = HashHelpers::GetCapacity(capacity);
        Capacity = CapacityMinusOne + 1;
        buckets.assign(static_cast<std::size_t>(Capacity), 0);
        Data.assign(static_cast<std::size_t>(Capacity), T{});
        slots.assign(static_cast<std::size_t>(Capacity), IntHashMapSlot{});
    }

    // Inserts an absent key; a present one changes nothing (slotIndex -1).
    bool Add(const int& key, const T& value, int& slotIndex) {
        if (Find(key) >= 0) {
            slotIndex = -1;
            return false;
        }
        slotIndex = Insert(key, value);
        return true;
    }
    // Overwrites a present key (false) or inserts (true).
    bool Set(const int& key, const T& value, int& slotIndex) {
        const int found = Find(key);
        if (found >= 0) {
            Data[static_cast<std::size_t>(found)] = value;
            slotIndex = found;
            return false;
        }
        slotIndex = Insert(key, value);
        return true;
    }

    bool Remove(const int& key, T& lastValue) {
        const int i = Chains::Remove(*this, key);
        if (i < 0) {
            lastValue = T{};
            return false;
        }
        lastValue = std::move(Data[static_cast<std::size_t>(i)]);
        Data[static_cast<std::size_t>(i)] = T{};
        return true;
    }

    bool Has(const int& key) const { return Find(key) >= 0; }
    bool TryGetValue(const int& key, T& value) const {
        const int i = Find(key);
        value = i >= 0 ? Data[static_cast<std::size_t>(i)] : T{};
        return i >= 0;
    }
    T GetValueByKey(const int& key) const {
        const int i = Find(key);
        return i >= 0 ? Data[static_cast<std::size_t>(i)] : T{};
    }
    // A reference to the value; for an absent key, to element 0 of Data.
    T& GetValueRefByKey(const int& key) {
        const int i = Find(key);
        return Data[static_cast<std::size_t>(i >= 0 ? i : 0)];
    }
    T& TryGetValueRefByKey(const int& key, bool& exist) {
        const int i = Find(key);
        exist = i >= 0;
        return Data[static_cast<std::size_t>(exist ? i : 0)];
    }
    int TryGetIndex(const int& key) const { return Find(key); }
    T& GetValueByIndex(const int& index) { return Data.at(static_cast<std::size_t>(index)); }
    int GetKeyByIndex(const int& index) const { return slots.at(static_cast<std::size_t>(index)).key - 1; }

    // Values of the live slots, in slot order, from index 0 of `array`.
    void CopyTo(std::vector<T>& array) const {
        int written = 0;
        for (int i = Chains::NextLive(*this, 0); i < LastIndex && written < Count; i = Chains::NextLive(*this, i + 1))
            array.at(static_cast<std::size_t>(written++)) = Data[static_cast<std::size_t>(i)];
    }

    void Clear() {
        if (Chains::Clear(*this)) std::fill(Data.begin(), Data.end(), T{});
    }

    // Yields the slot indices of live entries in slot order; read keys and
    // values with GetKeyByIndex and GetValueByIndex.
    using Enumerator = typename IntHashChains<IntHashMap>::Enumerator;
    Enumerator GetEnumerator() const { return Enumerator{this, 0, 0}; }

    EnumeratorIterator<Enumerator> begin() const { return EnumeratorIterator<Enumerator>::Begin(GetEnumerator()); }
    EnumeratorSentinel end() const { return {}; }

private:
    using Chains = IntHashChains<IntHashMap>;
    friend Chains;

    int Find(int key) const { return Chains::Find(*this, key); }

    int Insert(int key, const T& value) {
        const int index = Chains::Insert(*this, key);
        Data[static_cast<std::size_t>(index)] = value;
        return index;
    }

    static constexpr int Step = 1;
    static constexpr ChainCounters<IntHashMap> ChainCounterFields() {
        return {&IntHashMap::Count, &IntHashMap::LastIndex, &IntHashMap::FreeIndex, &IntHashMap::CapacityMinusOne};
    }
    int& ChainKey(int i) { return slots[static_cast<std::size_t>(i)].key; }
    int ChainKey(int i) const { return slots[static_cast<std::size_t>(i)].key; }
    int& ChainNext(int i) { return slots[static_cast<std::size_t>(i)].next; }
    int ChainNext(int i) const { return slots[static_cast<std::size_t>(i)].next; }
    int ChainEnd() const { return Capacity; }
    int ChainYield(int i) const { return i; }
    void ChainResize(int newCapacity) {
        slots.resize(static_cast<std::size_t>(newCapacity));
        ArrayHelpers::Grow(Data, newCapacity);
        Capacity = newCapacity;
    }
};

}  // namespace ZEMTFramework::Core
