#pragma once
// The slots of one world that have every included fast component type and
// none of the excluded ones. Made by FastWorld::GetFastFilter and brought up
// to date at the world's end-of-frame step, so a slot joins the list at the
// first step after it comes to match and leaves it at the first step after
// it stops matching or is freed.
#include <cstdint>
#include <vector>

#include "core/fast/FastEntity.h"

namespace ZEMTFramework::Core {

class FastEntitiesFilter {
public:
    FastEntitiesFilter(World* world, FastWorld* fast);

    template <typename T>
    FastEntitiesFilter& With();
    template <typename T>
    FastEntitiesFilter& WithOut();
    FastEntitiesFilter& With(int typeIndex);
    FastEntitiesFilter& WithOut(int typeIndex);

    int Count() const { return static_cast<int>(entities.size()); }
    // The listed slot indices, valid up to Count.
    const std::uint16_t* Entities() const { return entities.data(); }
    World* GetWorld() const { return world; }
    bool Contains(std::uint16_t index) const { return index < positions.size() && positions[index] >= 0; }

    // Set when the type lists change (and for a new filter), so the next
    // update re-tests every slot instead of only the changed ones.
    bool IsNeedFullUpdate = true;

    // Walks a snapshot of the list; the current element is the slot itself.
    class Enumerator {
    public:
        Enumerator(const std::uint16_t* entities, int count, FastEntity* fastEntities)
            : entities(entities), count(count), fastEntities(fastEntities) {}
        bool MoveNext() { return ++currentStep < count; }
        FastEntity& Current() const { return fastEntities[entities[currentStep]]; }

    private:
        const std::uint16_t* entities;
        int count;
        int currentStep = -1;
        FastEntity* fastEntities;
    };
    Enumerator GetEnumerator() const;

    // Range-for over the listed slots.
    class Iterator {
    public:
        Iterator(const std::uint16_t* at, FastEntity* slots) : at(at), slots(slots) {}
        FastEntity& operator*() const { return slots[*at]; }
        Iterator& operator++() {
            ++at;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return at != other.at; }

    private:
        const std::uint16_t* at;
        FastEntity* slots;
    };
    Iterator begin() const;
    Iterator end() const;

    // Re-tests the given slots. Called by the world's fast part.
    void UpdateFilter(const std::uint16_t* indices, int lenght);
    void UpdateAll();

private:
    bool Matches(const FastEntity& e) const;
    void Test(std::uint16_t index);
    void Insert(std::uint16_t index);
    void Erase(std::uint16_t index);

    World* world;
    FastWorld* fast;
    // Position of each slot in `entities`, -1 when not listed.
    std::vector<int> positions;
    std::vector<std::uint16_t> entities;
    std::vector<int> include;
    std::vector<int> exclude;
};

template <typename T>
FastEntitiesFilter& FastEntitiesFilter::With() {
    return With(FastComponentProvider<T>::TypeIndex);
}

template <typename T>
FastEntitiesFilter& FastEntitiesFilter::WithOut() {
    return WithOut(FastComponentProvider<T>::TypeIndex);
}

}  // namespace ZEMTFramework::Core
