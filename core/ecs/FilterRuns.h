#pragma once
// The steps of a filter's re-test, shared by a filter's own update and the
// world's end-of-frame step. The world runs every filter over one short run
// of dirty entities at a time, so each entity is read from memory once
// rather than once per filter; the list changes are applied at the end.
#include <cstddef>
#include <vector>

#include "core/Fwd.h"
#include "core/ecs/Entity.h"

namespace ZEMTFramework::Core {

namespace FilterRuns {

// Sizes the membership bits to the world's slots and empties the
// newcomers before a round of runs.
void Prepare(std::size_t slots, std::vector<bool>& member, std::vector<int>& added);
// Re-tests the entities of one run against the include and exclude types,
// flips their membership bits and collects the newcomers; returns how many
// left.
std::size_t Test(const EntitySlots& slots, const std::vector<int>& include, const std::vector<int>& exclude,
                 std::vector<bool>& member, std::vector<int>& added, const int* run, int length);
// Drops the leavers (when any left) from the ascending list, merges the
// sorted newcomers in and empties their list, so that a quiet world can
// give the list's memory back.
void Apply(std::vector<int>& entities, const std::vector<bool>& member, std::vector<int>& added, std::size_t removed);

}  // namespace FilterRuns

}  // namespace ZEMTFramework::Core
