#pragma once
// A hash map from int keys to values in flat parallel arrays: buckets hold
// the first slot of their chain plus one, slots link onward by index, and
// removed slots form a free list. The bucket is the key's low bits.
#include <cstdint>
#include <vector>

#include "core/collections/ArrayHelpers.h"
#include "core/collections/EnumeratorRange.h"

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
        const int bucket = key & CapacityMinusOne;
        const int stored = Stored(key);
        int previous = -1;
        for (int i = buckets[static_cast<std::size_t>(bucket)] - 1; i >= 0;
             previous = i, i = slots[static_cast<std::size_t>(i)].next) {
            IntHashMapSlot& slot = slots[static_cast<std::size_t>(i)];
            if (slot.key != stored) continue;
            if (previous < 0) buckets[static_cast<std::size_t>(bucket)] = slot.next + 1;
            else slots[static_cast<std::size_t>(previous)].next = slot.next;
            lastValue = std::move(Data[static_cast<std::size_t>(i)]);
            Data[static_cast<std::size_t>(i)] = T{};
            slot.key = -1;
            slot.next = FreeIndex;
            if (--Count == 0) {
                LastIndex = 0;
                FreeIndex = -1;
            } else {
                FreeIndex = i;
            }
            return true;
        }
        lastValue = T{};
        return false;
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
        for (int i = 0; i < LastIndex && written < Count; ++i)
            if (slots[static_cast<std::size_t>(i)].key >= 1)
                array.at(static_cast<std::size_t>(written++)) = Data[static_cast<std::size_t>(i)];
    }

    void Clear() {
        if (LastIndex < 1) return;
        std::fill(slots.begin(), slots.begin() + LastIndex, IntHashMapSlot{});
        std::fill(buckets.begin(), buckets.end(), 0);
        std::fill(Data.begin(), Data.end(), T{});
        Count = 0;
        LastIndex = 0;
        FreeIndex = -1;
    }

    // Yields the slot indices of live entries in slot order; read keys and
    // values with GetKeyByIndex and GetValueByIndex.
    struct Enumerator {
        const IntHashMap* hashMap;
        int index = 0;
        int current = 0;

        bool MoveNext() {
            for (; index < hashMap->LastIndex; ++index) {
                if (hashMap->slots[static_cast<std::size_t>(index)].key >= 1) {
                    current = index++;
                    return true;
                }
            }
            index = hashMap->LastIndex + 1;
            current = 0;
            return false;
        }
        int Current() const { return current; }
        void Reset() { index = current = 0; }
        void Dispose() {}
    };
    Enumerator GetEnumerator() const { return Enumerator{this, 0, 0}; }

    EnumeratorIterator<Enumerator> begin() const { return EnumeratorIterator<Enumerator>::Begin(GetEnumerator()); }
    EnumeratorSentinel end() const { return {}; }

private:
    static int Stored(int key) { return static_cast<int>(static_cast<std::uint32_t>(key) + 1u); }

    int Find(int key) const {
        const int stored = Stored(key);
        for (int i = buckets[static_cast<std::size_t>(key & CapacityMinusOne)] - 1; i >= 0;
             i = slots[static_cast<std::size_t>(i)].next)
            if (slots[static_cast<std::size_t>(i)].key == stored) return i;
        return -1;
    }

    int Insert(int key, const T& value) {
        int index;
        if (FreeIndex >= 0) {
            index = FreeIndex;
            FreeIndex = slots[static_cast<std::size_t>(index)].next;
        } else {
            if (LastIndex == Capacity) Grow();
            index = LastIndex++;
        }
        const int bucket = key & CapacityMinusOne;
        slots[static_cast<std::size_t>(index)] = {Stored(key), buckets[static_cast<std::size_t>(bucket)] - 1};
        Data[static_cast<std::size_t>(index)] = value;
        buckets[static_cast<std::size_t>(bucket)] = index + 1;
        ++Count;
        return index;
    }

    // Only called with every slot live. The new size is computed first, so a
    // refused growth leaves the map untouched.
    void Grow() {
        const int newMask = HashHelpers::ExpandCapacity(Count);
        const int newCapacity = newMask + 1;
        slots.resize(static_cast<std::size_t>(newCapacity));
        ArrayHelpers::Grow(Data, newCapacity);
        buckets.assign(static_cast<std::size_t>(newCapacity), 0);
        for (int i = 0; i < LastIndex; ++i) {
            const int bucket = (slots[static_cast<std::size_t>(i)].key - 1) & newMask;
            slots[static_cast<std::size_t>(i)].next = buckets[static_cast<std::size_t>(bucket)] - 1;
            buckets[static_cast<std::size_t>(bucket)] = i + 1;
        }
        Capacity = newCapacity;
        CapacityMinusOne = newMask;
    }
};

}  // namespace ZEMTFramework::Core
