#pragma once
// A set of ints hashed like IntHashMap, its slots packed two ints each into
// one array: position 2s holds the value + 1 (-1 removed, 0 never used),
// position 2s + 1 the position of the next slot (-1 at the end). Every slot
// reference (bucket entries minus one, next, freeIndex) is such an even
// position.
#include <cstdint>
#include <vector>

#include "core/collections/ArrayHelpers.h"
#include "core/collections/EnumeratorRange.h"

namespace ZEMTFramework::Core {

class IntHashSet final {
public:
    int length = 0;
    int capacity = 0;
    int capacityMinusOne = 0;
    int lastIndex = 0;
    int freeIndex = -1;
    std::vector<int> buckets;
    std::vector<int> slots;

    IntHashSet() : IntHashSet(0) {}
    explicit IntHashSet(int initialCapacity) {
        capacityMinusOne = HashHelpers::GetCapacity(initialCapacity);
        capacity = capacityMinusOne + 1;
        buckets.assign(static_cast<std::size_t>(capacity), 0);
        slots.assign(static_cast<std::size_t>(2 * capacity), 0);
    }

    bool Add(const int& value) {
        if (Has(value)) return false;
        int position;
        if (freeIndex >= 0) {
            position = freeIndex;
            freeIndex = slots[static_cast<std::size_t>(position + 1)];
        } else {
            if (lastIndex == 2 * capacity) Grow();
            position = lastIndex;
            lastIndex += 2;
        }
        const int bucket = value & capacityMinusOne;
        slots[static_cast<std::size_t>(position)] = Stored(value);
        slots[static_cast<std::size_t>(position + 1)] = buckets[static_cast<std::size_t>(bucket)] - 1;
        buckets[static_cast<std::size_t>(bucket)] = position + 1;
        ++length;
        return true;
    }

    bool Remove(const int& value) {
        const int bucket = value & capacityMinusOne;
        const int stored = Stored(value);
        int previous = -1;
        for (int p = buckets[static_cast<std::size_t>(bucket)] - 1; p >= 0;
             previous = p, p = slots[static_cast<std::size_t>(p + 1)]) {
            if (slots[static_cast<std::size_t>(p)] != stored) continue;
            const int next = slots[static_cast<std::size_t>(p + 1)];
            if (previous < 0) buckets[static_cast<std::size_t>(bucket)] = next + 1;
            else slots[static_cast<std::size_t>(previous + 1)] = next;
            slots[static_cast<std::size_t>(p)] = -1;
            slots[static_cast<std::size_t>(p + 1)] = freeIndex;
            if (--length == 0) {
                lastIndex = 0;
                freeIndex = -1;
            } else {
                freeIndex = p;
            }
            return true;
        }
        return false;
    }

    bool Has(const int& key) const {
        const int stored = Stored(key);
        for (int p = buckets[static_cast<std::size_t>(key & capacityMinusOne)] - 1; p >= 0;
             p = slots[static_cast<std::size_t>(p + 1)])
            if (slots[static_cast<std::size_t>(p)] == stored) return true;
        return false;
    }

    // The values, in slot order, from index 0 of `array`.
    void CopyTo(std::vector<int>& array) const {
        if (lastIndex < 1 || length < 1) return;
        int written = 0;
        for (int p = 0; p < lastIndex && written < length; p += 2)
            if (slots[static_cast<std::size_t>(p)] >= 1)
                array.at(static_cast<std::size_t>(written++)) = slots[static_cast<std::size_t>(p)] - 1;
    }

    void Clear() {
        if (lastIndex < 1) return;
        std::fill(slots.begin(), slots.begin() + lastIndex, 0);
        std::fill(buckets.begin(), buckets.end(), 0);
        length = 0;
        lastIndex = 0;
        freeIndex = -1;
    }

    struct Enumerator {
        const IntHashSet* set;
        int index = 0;
        int current = 0;

        bool MoveNext() {
            for (; index < set->lastIndex; index += 2) {
                const int stored = set->slots[static_cast<std::size_t>(index)];
                if (stored >= 1) {
                    current = stored - 1;
                    index += 2;
                    return true;
                }
            }
            index = set->lastIndex + 1;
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
    static int Stored(int value) { return static_cast<int>(static_cast<std::uint32_t>(value) + 1u); }

    // Only called with every slot live; sized first so a refusal changes nothing.
    void Grow() {
        const int newMask = HashHelpers::ExpandCapacity(length);
        const int newCapacity = newMask + 1;
        slots.resize(static_cast<std::size_t>(2 * newCapacity), 0);
        buckets.assign(static_cast<std::size_t>(newCapacity), 0);
        for (int p = 0; p < lastIndex; p += 2) {
            const int bucket = (slots[static_cast<std::size_t>(p)] - 1) & newMask;
            slots[static_cast<std::size_t>(p + 1)] = buckets[static_cast<std::size_t>(bucket)] - 1;
            buckets[static_cast<std::size_t>(bucket)] = p + 1;
        }
        capacity = newCapacity;
        capacityMinusOne = newMask;
    }
};

}  // namespace ZEMTFramework::Core
