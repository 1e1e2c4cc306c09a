/*
 * Keeps the matching slot indices packed in one list, with a reverse table from slot to list
 * position, so joining and leaving take constant time but the list keeps no order. With and
 * WithOut only record a type and ask for a full re-test. The list itself changes when
 * FastWorld::UpdateFilters calls UpdateFilter or UpdateAll, which both go through Test.
 */
#include "core/fast/FastEntitiesFilter.h"

#include <algorithm>

namespace ZEMTFramework::Core {

FastEntitiesFilter::FastEntitiesFilter(World* world, FastWorld* fast) : world(world), fast(fast) {
    entities.reserve(512);
    include.reserve(4);
    exclude.reserve(4);
}

FastEntitiesFilter& FastEntitiesFilter::With(int typeIndex) {
    if (std::find(include.begin(), include.end(), typeIndex) == include.end()) include.push_back(typeIndex);
    IsNeedFullUpdate = true;
    fast->FastEntitiesIsDirty = true;
    return *this;
}

FastEntitiesFilter& FastEntitiesFilter::WithOut(int typeIndex) {
    if (std::find(exclude.begin(), exclude.end(), typeIndex) == exclude.end()) exclude.push_back(typeIndex);
    IsNeedFullUpdate = true;
    fast->FastEntitiesIsDirty = true;
    return *this;
}

// Holds raw pointers, so it is good only until the filter's next update or the growth of the slot
// array.
FastEntitiesFilter::Enumerator FastEntitiesFilter::GetEnumerator() const {
    return Enumerator(entities.data(), Count(), fast->FastEntities.data());
}

FastEntitiesFilter::Iterator FastEntitiesFilter::begin() const {
    return Iterator(entities.data(), fast->FastEntities.data());
}

FastEntitiesFilter::Iterator FastEntitiesFilter::end() const {
    return Iterator(entities.data() + entities.size(), fast->FastEntities.data());
}

bool FastEntitiesFilter::Matches(const FastEntity& e) const {
    // A freed slot has an empty component set, so a filter without included types would list it
    // but for this test.
    if (!e.IsReady) return false;
    for (const int h : include)
        if (!e.ComponentIndeces->Contains(h)) return false;
    for (const int h : exclude)
        if (e.ComponentIndeces->Contains(h)) return false;
    return true;
}

void FastEntitiesFilter::Test(std::uint16_t index) {
    if (Matches(fast->FastEntities[index])) Insert(index);
    else Erase(index);
}

void FastEntitiesFilter::UpdateFilter(const std::uint16_t* indices, int lenght) {
    for (int k = 0; k < lenght; ++k) Test(indices[k]);
}

void FastEntitiesFilter::UpdateAll() {
    const std::size_t n = fast->FastEntities.size();
    for (std::size_t i = 1; i < n; ++i) Test(static_cast<std::uint16_t>(i));
}

void FastEntitiesFilter::Insert(std::uint16_t index) {
    // New cells start as not listed; index 40 on an empty table gives 41 cells, and index 41 then
    // gives 82.
    if (index >= positions.size()) positions.resize(std::max<std::size_t>(index + 1u, positions.size() * 2), -1);
    if (positions[index] >= 0) return;
    positions[index] = static_cast<int>(entities.size());
    entities.push_back(index);
}

void FastEntitiesFilter::Erase(std::uint16_t index) {
    if (index >= positions.size()) return;
    const int at = positions[index];
    if (at < 0) return;
    // The last entry fills the gap: erasing 5 from {5, 9, 7} leaves {7, 9}. If the slot is itself
    // the last entry, both writes hit the same cell, so the -1 must come last.
    const std::uint16_t last = entities.back();
    entities[at] = last;
    positions[last] = at;
    entities.pop_back();
    positions[index] = -1;
}

}  // namespace ZEMTFramework::Core
