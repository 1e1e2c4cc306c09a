#pragma once
// A set of up to seven component type hashes: what a query requires or
// forbids.
#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "core/base/IndexGenerator.h"

namespace ZEMTFramework::Core {

struct Filter {
    static constexpr int MaxMasks = 7;

    int Mask01 = 0;
    int Mask02 = 0;
    int Mask03 = 0;
    int Mask04 = 0;
    int Mask05 = 0;
    int Mask06 = 0;
    int Mask07 = 0;
    int Lenght = 0;

    Filter() = default;
    template <typename... Masks>
        requires(sizeof...(Masks) >= 1 && sizeof...(Masks) <= MaxMasks && (std::is_convertible_v<Masks, int> && ...))
    explicit Filter(Masks... masks) { (Add(static_cast<int>(masks)), ...); }

    // Position 0 to 6; any other index reads 0 and ignores writes.
    int operator[](int index) const {
        switch (index) {
            case 0: return Mask01;
            case 1: return Mask02;
            case 2: return Mask03;
            case 3: return Mask04;
            case 4: return Mask05;
            case 5: return Mask06;
            case 6: return Mask07;
            default: return 0;
        }
    }
    void Set(int index, int value) {
        if (int* slot = SlotAt(index)) *slot = value;
    }

    // Appends at position Lenght; a full filter keeps its first seven.
    void Add(int typeIndex) {
        if (Lenght >= MaxMasks) return;
        *SlotAt(Lenght) = typeIndex;
        ++Lenght;
    }

    void AddToHashSet(std::unordered_set<int>& set) const {
        for (int i = 0; i < Lenght; ++i)
            if (const int m = (*this)[i]) set.insert(m);
    }
    template <typename List>
    void AddToHashSet(List& list) const {
        for (int i = 0; i < Lenght; ++i)
            if (const int m = (*this)[i]) list.push_back(m);
    }

    template <typename... T>
        requires(sizeof...(T) >= 1 && sizeof...(T) <= MaxMasks)
    static Filter Get() {
        Filter f;
        (f.Add(IndexGenerator::GetIndexForType<T>()), ...);
        return f;
    }

    // The wrapping sum of the masks: a cheap bucket key. Identity compares
    // the masks themselves (see operator==), since different sets of types
    // can share a sum.
    int GetHashCode() const {
        std::uint32_t sum = 0;
        for (int i = 0; i < MaxMasks; ++i) sum += static_cast<std::uint32_t>((*this)[i]);
        return static_cast<int>(sum);
    }

    // The non-zero masks in ascending order, zeros after them: the filter's
    // identity, whatever the order in which the types were given.
    struct MaskSet {
        std::array<int, MaxMasks> Masks{};
        int Count = 0;
        friend bool operator==(const MaskSet&, const MaskSet&) = default;
    };
    MaskSet SortedMasks() const {
        MaskSet set;
        for (int i = 0; i < MaxMasks; ++i)
            if (const int m = (*this)[i]) set.Masks[set.Count++] = m;
        // A handful of values: insertion sort. (std::sort's 16-element
        // threshold step is dead code here, yet GCC warns on it at -O2.)
        for (int i = 1; i < set.Count; ++i) {
            const int value = set.Masks[i];
            int j = i;
            for (; j > 0 && set.Masks[j - 1] > value; --j) set.Masks[j] = set.Masks[j - 1];
            set.Masks[j] = value;
        }
        return set;
    }

    friend bool operator==(const Filter& a, const Filter& b) { return a.SortedMasks() == b.SortedMasks(); }

private:
    int* SlotAt(int index) {
        switch (index) {
            case 0: return &Mask01;
            case 1: return &Mask02;
            case 2: return &Mask03;
            case 3: return &Mask04;
            case 4: return &Mask05;
            case 5: return &Mask06;
            case 6: return &Mask07;
            default: return nullptr;
        }
    }
};

}  // namespace ZEMTFramework::Core
