/*
 * Ticks members in the order they were added, each service through its own TickList. Queued
 * changes enter the member list at the start of a tick, so queries between ticks see the list as
 * the last tick left it.
 */
#include "game/services/UpdateService.h"

#include <algorithm>

namespace Game {

namespace detail {

template <typename T>
void TickList<T>::Apply() {
    // With A a member, removing and re-adding it before a tick gives A, A and then one A, so it
    // stays, moved to the end.
    while (!adds.empty()) {
        members.push_back(std::move(adds.front()));
        adds.pop_front();
    }
    while (!removes.empty()) {
        // Takes out the first match, so an item added twice needs two removals; a removal without
        // a match is dropped.
        auto it = std::find(members.begin(), members.end(), removes.front());
        if (it != members.end()) members.erase(it);
        removes.pop_front();
    }
}

template <typename T>
std::vector<std::shared_ptr<T>> TickList<T>::Matching(const std::function<bool(const T&)>& predicate) const {
    std::vector<std::shared_ptr<T>> result;
    for (const auto& member : members)
        if (member && predicate(*member)) result.push_back(member);
    return result;
}

// The member bodies above are visible in this file alone, so another element type needs its own
// line here to link.
template class TickList<IUpdatable>;
template class TickList<IFixUpdatable>;

}  // namespace detail

void UpdateLocalService::UpdateLocal() {
    updatables.Apply();
    // By index over a list that does not change during the walk: requests
    // made meanwhile wait in the queues.
    const auto& members = updatables.Members();
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i] && members[i]->IsAlive()) members[i]->UpdateLocal();
}

bool UpdateLocalService::TryGetObject(std::shared_ptr<IUpdatable>& item) const {
    const auto& members = updatables.Members();
    // The caller's pointer is overwritten even when there is no member; it then becomes null.
    item = members.empty() ? nullptr : members.front();
    return !members.empty();
}

void FixUpdateLocalService::FixedUpdateLocal() {
    fixUpdatables.Apply();
    const auto& members = fixUpdatables.Members();
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i] && members[i]->IsAlive()) members[i]->FixedUpdateLocal();
}

}  // namespace Game
