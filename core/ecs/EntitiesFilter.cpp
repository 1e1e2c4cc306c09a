/*
 * Keeps a filter's sorted list of matching entity indices in step with the component sets in the
 * world's slots. UpdateFilter takes a run of changed indices through three steps that must stay in
 * order: Prepare sizes the membership bits, Test flips those that changed and collects the
 * newcomers, and Apply edits the list from the bits. The lookup methods then turn listed indices
 * into entities through the world's slot array, without testing whether they are alive.
 */
#include "core/ecs/EntitiesFilter.h"

#include <algorithm>

#include "core/ecs/Ecs.h"
#include "core/ecs/FilterRuns.h"

namespace ZEMTFramework::Core {

EntitiesFilter::EntitiesFilter(World* world, const Filter& includeFilter, const Filter& excludeFilter) : world(world) {
    entities.reserve(32);
    include.reserve(4);
    exclude.reserve(4);
    includeFilter.AddToHashSet(include);
    excludeFilter.AddToHashSet(exclude);
    sortedInclude = includeFilter.SortedMasks();
    sortedExclude = excludeFilter.SortedMasks();
    includeHash = includeFilter.GetHashCode();
    excludeHash = excludeFilter.GetHashCode();
    // Registration comes last because it tests the slots, which needs the include and exclude
    // lists already filled.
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

bool EntitiesFilter::TestsAnyOf(const std::vector<int>& typeHashes) const {
    for (const int h : typeHashes)
        if (Holds(include, h) || Holds(exclude, h)) return true;
    return false;
}

void EntitiesFilter::ForceUpdateFilter() { world->ForceUpdateFilter(this); }

EntitiesFilter::Enumerator EntitiesFilter::GetEnumerator() const {
    // The slot vector and the death counter go in by address, so a walk notices slots that move
    // and entities that die under it. The index list goes in as a bare pointer and count, so it
    // must not be changed during the walk.
    return Enumerator(entities.data(), Count(), &world->GetEntities(), &world->deathsSinceFilterPass);
}

void EntitiesFilter::UpdateFilter(const int* updatedEntities, int lenght) {
    const auto& slots = world->GetEntities();
    FilterRuns::Prepare(slots.size(), member, added);
    const std::size_t removed = FilterRuns::Test(slots, include, exclude, member, added, updatedEntities, lenght);
    world->NoteListedBeforeInit(added);
    FilterRuns::Apply(entities, member, added, removed);
}

namespace FilterRuns {

void Prepare(std::size_t slots, std::vector<bool>& member, std::vector<int>& added) {
    // The bits only ever grow, and new slots start as non-members. Test indexes this vector
    // unchecked, so it must cover every slot first.
    if (member.size() < slots) member.resize(slots, false);
    added.clear();
}

std::size_t Test(const EntitySlots& slots, const std::vector<int>& include, const std::vector<int>& exclude,
                 std::vector<bool>& member, std::vector<int>& added, const int* run, int length) {
    std::size_t removed = 0;
    for (int k = 0; k < length; ++k) {
        const int i = run[k];
        const Entity* e = slots[i];
        // An empty slot or a dead entity counts as no match, which is how a listed entity leaves
        // after its death.
        bool match = e && e->IsAlive();
        if (match) {
            const auto& set = e->GetComponents();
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
        }
        // An index repeated in the run is counted once: the second time its bit already agrees.
        if (match == static_cast<bool>(member[i])) continue;
        member[i] = match;
        if (match) added.push_back(i);
        else ++removed;
    }
    return removed;
}

void Apply(std::vector<int>& entities, const std::vector<bool>& member, std::vector<int>& added, std::size_t removed) {
    // With entities 2, 5, 9, where 5 leaves and 3 and 1 join, this pass leaves 2, 9. The newcomers
    // are sorted to 1, 3 and appended, and the merge at middle = 2 gives 1, 2, 3, 9. Both halves
    // must be sorted for the merge; remove_if keeps the order of the first.
    if (removed)
        entities.erase(std::remove_if(entities.begin(), entities.end(), [&](int i) { return !member[i]; }),
                       entities.end());
    if (!added.empty()) {
        std::sort(added.begin(), added.end());
        const auto middle = static_cast<std::ptrdiff_t>(entities.size());
        entities.insert(entities.end(), added.begin(), added.end());
        std::inplace_merge(entities.begin(), entities.begin() + middle, entities.end());
        added.clear();
    }
}

}  // namespace FilterRuns

}  // namespace ZEMTFramework::Core
