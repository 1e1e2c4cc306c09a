#pragma once
// A world's cached live query: the entities that have every included
// component type and none of the excluded ones. The world re-tests the
// entities whose component set changed at the end of every frame; between
// those moments the list does not change. Obtain filters through
// World::GetFilter, which keeps one per distinct include/exclude pair.
#include <cstddef>
#include <functional>
#include <iterator>
#include <vector>

#include "core/Fwd.h"
#include "core/ecs/Entity.h"
#include "core/ecs/Filter.h"

namespace ZEMTFramework::Core {

class EntitiesFilter {
public:
    // Registers the filter with the world and tests every slot. A second
    // filter with the same include and exclude types is refused.
    EntitiesFilter(World* world, const Filter& include, const Filter& exclude);
    ~EntitiesFilter();
    EntitiesFilter(const EntitiesFilter&) = delete;
    EntitiesFilter& operator=(const EntitiesFilter&) = delete;

    int IncludeHash() const { return includeHash; }
    int ExcludeHash() const { return excludeHash; }
    int Count() const { return static_cast<int>(entities.size()); }
    // Matching entity indices, valid in positions 0 to Count() - 1.
    const int* Entities() const { return entities.data(); }
    // The world's entity at the index listed in position `index` (no
    // liveness test).
    Entity* operator[](int index) const;
    World* GetWorld() const { return world; }

    // Required and forbidden type hashes, in the filters' position order;
    // sorted copies identify the filter.
    const std::vector<int>& Include() const { return include; }
    const std::vector<int>& Exclude() const { return exclude; }
    bool SameTypes(const Filter& includeFilter, const Filter& excludeFilter) const;

    template <typename T>
    bool IncludeMaskContains() const {
        return Holds(include, IndexGenerator::GetIndexForType<T>());
    }
    template <typename T>
    bool ExcludeMaskContains() const {
        return Holds(exclude, IndexGenerator::GetIndexForType<T>());
    }

    Entity* FirstOrDefault(const std::function<bool(Entity*)>& predicate) const;
    Entity* FirstOrDefault() const;
    std::vector<Entity*> ToArray() const;
    // Re-tests the entities dirty-marked so far this frame, at once.
    void ForceUpdateFilter();

    int GetHashCode() const {
        return static_cast<int>(static_cast<unsigned>(includeHash) + static_cast<unsigned>(excludeHash));
    }
    friend bool operator==(const EntitiesFilter& a, const EntitiesFilter& b) {
        return a.sortedInclude == b.sortedInclude && a.sortedExclude == b.sortedExclude;
    }

    // Re-tests the entities at these indices. Called by the world.
    void UpdateFilter(const int* updatedEntities, int lenght);
    // Whether any of these type hashes is among the filter's include or
    // exclude types.
    bool TestsAnyOf(const std::vector<int>& typeHashes) const;

    // A listed entity as a walk meets it: its slot, and its object read
    // from the slot only when asked for, so a walk that needs only the
    // index reads neither the slot array nor the entity.
    class Listed {
    public:
        Listed(const EntitySlots* slots, int index) : slots(slots), index(index) {}
        int GetIndex() const { return index; }
        Entity* Get() const { return (*slots)[index]; }
        operator Entity*() const { return Get(); }
        Entity* operator->() const { return Get(); }

    private:
        const EntitySlots* slots;
        int index;
    };

    // Walks the listed entities that are alive, over the list as it was when
    // the walk began. The world's slot array is read through the world's
    // vector at every step: an entity made during the walk may make the
    // world double its slots and move the array. Only after a death since
    // the filters last dropped the dead is an entity's life read.
    class Enumerator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Listed;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Listed;

        Enumerator() = default;
        Enumerator(const int* entities, int count, const EntitySlots* currentEntities, const int* deaths)
            : next(entities), last(entities + count), currentEntities(currentEntities), deaths(deaths) {}

        bool MoveNext() {
            while (next < last) {
                current = next++;
                if (*deaths == 0 || (*currentEntities)[*current]->IsAlive()) return true;
            }
            current = last;
            return false;
        }
        Entity* Current() const { return (*currentEntities)[*current]; }

        // Range-for support: begin() advances to the first live entity.
        Listed operator*() const { return Listed(currentEntities, *current); }
        Enumerator& operator++() {
            MoveNext();
            return *this;
        }
        bool operator!=(const Enumerator&) const { return current != last; }
        bool operator==(const Enumerator& other) const { return !(*this != other); }

    private:
        const int* current = nullptr;
        const int* next = nullptr;
        const int* last = nullptr;
        const EntitySlots* currentEntities = nullptr;
        const int* deaths = nullptr;
    };

    Enumerator GetEnumerator() const;
    Enumerator begin() const {
        Enumerator e = GetEnumerator();
        e.MoveNext();
        return e;
    }
    Enumerator end() const { return Enumerator(); }

private:
    friend class World;

    static bool Holds(const std::vector<int>& list, int hash) {
        for (const int h : list)
            if (h == hash) return true;
        return false;
    }
    World* world;
    // The matching indices in ascending order (so a walk reads the slots and
    // the stores front to back), and a membership bit per entity index. An
    // update with changes drops the leavers in one pass and merges the
    // sorted newcomers in; one without changes costs a test per entity.
    std::vector<int> entities;
    std::vector<bool> member;
    std::vector<int> added;
    std::vector<int> include;
    std::vector<int> exclude;
    Filter::MaskSet sortedInclude;
    Filter::MaskSet sortedExclude;
    int includeHash = 0;
    int excludeHash = 0;
};

}  // namespace ZEMTFramework::Core
