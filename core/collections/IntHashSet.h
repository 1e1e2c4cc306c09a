#pragma once
// A set of ints on the chains of IntHashChains.h, like IntHashMap, its
// slots packed two ints each into one array: position 2s holds the value + 1
// (-1 removed, 0 never used), position 2s + 1 the position of the next slot
// (-1 at the end). Every slot reference (bucket entries minus one, next,
// freeIndex) is such an even position.
#include <vector>

#include "core/collections/ArrayHelpers.h"
#include "core/collections/EnumeratorRange.h"
#include "core/collections/IntHashChains.h"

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
        Chains::Insert(*this, value);
        return true;
    }

    bool Remove(const int& value) { return Chains::Remove(*this, value) >= 0; }

    bool Has(const int& key) const { return Chains::Find(*this, key) >= 0; }

    // The values, in slot order, from index 0 of `array`.
    void CopyTo(std::vector<int>& array) const {
        if (lastIndex < 1 || length < 1) return;
        int written = 0;
        for (int p = Chains::NextLive(*this, 0); p < lastIndex && written < length; p = Chains::NextLive(*this, p + 2))
            array.at(static_cast<std::size_t>(written++)) = slots[static_cast<std::size_t>(p)] - 1;
    }

    void Clear() { Chains::Clear(*this); }

    using Enumerator = IntHashChains<IntHashSet>::Enumerator;
    Enumerator GetEnumerator() const { return Enumerator{this, 0, 0}; }

    EnumeratorIterator<Enumerator> begin() const { return EnumeratorIterator<Enumerator>::Begin(GetEnumerator()); }
    EnumeratorSentinel end() const { return {}; }

private:
    using Chains = IntHashChains<IntHashSet>;
    friend Chains;

    static constexpr int Step = 2;
    static constexpr ChainCounters<IntHashSet> ChainCounterFields() {
        return {&IntHashSet::length, &IntHashSet::lastIndex, &IntHashSet::freeIndex, &IntHashSet::capacityMinusOne};
    }
    int& ChainKey(int p) { return slots[static_cast<std::size_t>(p)]; }
    int ChainKey(int p) const { return slots[static_cast<std::size_t>(p)]; }
    int& ChainNext(int p) { return slots[static_cast<std::size_t>(p + 1)]; }
    int ChainNext(int p) const { return slots[static_cast<std::size_t>(p + 1)]; }
    int ChainEnd() const { return 2 * capacity; }
    int ChainYield(int p) const { return slots[static_cast<std::size_t>(p)] - 1; }
    void ChainResize(int newCapacity) {
        slots.resize(static_cast<std::size_t>(2 * newCapacity), 0);
        capacity = newCapacity;
    }
};

}  // namespace ZEMTFramework::Core
