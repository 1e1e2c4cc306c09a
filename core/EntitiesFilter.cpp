/*
 * Keeps the indices of live world entities that have every included component and none of the
 * excluded ones. It stores indices, not entities, so reads resolve them through the world's
 * current entity list. UpdateFilter retests the indices it is given and passes each to Insert or
 * Erase, which keep a dense index list and a reverse table of positions in step.
 */
#include "core/EntitiesFilter.h"

#include <algorithm>

#include "core/World.h"

namespace ZEMTFramework::Core {

EntitiesFilter::EntitiesFilter(World* world, const Filter& includeFilter, const Filter& excludeFilter)
    : world(world) {
    entities.reserve(32);
    include.reserve(4);
    exclude.reserve(4);
    includeFilter.AddToHashSet(include);
    excludeFilter.AddToHashSet(exclude);
    sortedInclude = includeFilter.SortedMasks();
    sortedExclude = excludeFilter.SortedMasks();
    includeHash = includeFilter.GetHashCode();
    excludeHash = excludeFilter.GetHashCode();
    // Registration comes last, so the world receives a filter whose masks and hashes are already
    // set.
    world->RegisterEntityFilter(this);
}

EntitiesFilter::~EntitiesFilter() {
    if (world && world->IsAlive()) world->UnRegisterEntityFilter(this);
}

bool EntitiesFilter::SameTypes(const Filter& includeFilter, const Filter& excludeFilter) const {
    return includeFilter.SortedMasks() == sortedInclude && excludeFilter.SortedMasks() == sortedExclude;
}

Entity* EntitiesFilter::operator[](int index) const { return world->GetEntities()[entities[index]]; }

Entity* EntitiesFilter::FirstOrDefault(const std::function<bool(Entity*)>& predicate) const {
    const auto& slots = world->GetEntities();
    for (const int i : entities)
        if (predicate(slots[i])) return slots[i];
    return nullptr;
}

Entity* EntitiesFilter::FirstOrDefault() const {
    return entities.empty() ? nullptr : world->GetEntities()[entities.front()];
}

std::vector<Entity*> EntitiesFilter::ToArray() const {
    std::vector<Entity*> result;
    result.reserve(entities.size());
    const auto& slots = world->GetEntities();
    for (const int i : entities) result.push_back(slots[i]);
    return result;
}

void EntitiesFilter::ForceUpdateFilter() { world->ForceUpdateFilter(this); }

EntitiesFilter::Enumerator EntitiesFilter::GetEnumerator() const {
    return Enumerator(entities.data(), Count(), world->GetEntities().data());
}

// Skips entities that have died but are still listed; the indexer and ToArray return them as they
// are.
bool EntitiesFilter::Enumerator::MoveNext() {
    ++currentStep;
    while (currentStep < count && !currentEntities[entities[currentStep]]->IsAlive()) ++currentStep;
    return currentStep < count;
}

void EntitiesFilter::Insert(int index) {
    // Grows to at least double, with -1 meaning not listed: index 40 in a table of 32 gives 64
    // slots.
    if (index >= static_cast<int>(positions.size())) positions.resize(std::max<std::size_t>(index + 1, positions.size() * 2), -1);
    if (positions[index] >= 0) return;
    positions[index] = static_cast<int>(entities.size());
    entities.push_back(index);
}

// Fills the gap with the last index, so removal takes constant time but order is not kept: erasing
// 5 from {5, 8, 9} leaves {9, 8}.
void EntitiesFilter::Erase(int index) {
    if (index >= static_cast<int>(positions.size())) return;
    const int at = positions[index];
    if (at < 0) return;
    const int last = entities.back();
    entities[at] = last;
    positions[last] = at;
    entities.pop_back();
    // Must follow the write to positions[last]: when index is itself the last entry, it still ends
    // at -1.
    positions[index] = -1;
}

void EntitiesFilter::UpdateFilter(const int* updatedEntities, int lenght) {
    const auto& slots = world->GetEntities();
    for (int k = 0; k < lenght; ++k) {
        const int i = updatedEntities[k];
        const Entity* e = slots[i];
        if (!e || !e->IsAlive()) {
            Erase(i);
            continue;
        }
        const auto& set = e->GetComponents();
        // With an empty include set, any live entity without an excluded component matches.
        bool match = true;
        for (const int h : include)
            if (!set.Contains(h)) {
                match = false;
                break;
            }
        if (match)
            for (const int h : exclude)
                if (set.Contains(h)) {
                    match = false;
                    break;
                }
        if (match) Insert(i);
        else Erase(i);
    }
}

}  // namespace ZEMTFramework::Core
