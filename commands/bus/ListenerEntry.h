#pragma once
// What the two listener registries keep per registration, and the rules
// they share for removals made while a delivery pass is running.
//
// A removal asked for during a pass must take effect at once (the removed
// reactor is not called again), but must not move other entries under the
// walking pass: moving the last entry into a freed position that the pass
// has already left would make that live reactor miss the command. So during
// a pass a removal only flags its entries; the flagged entries are taken out
// by swap removal, in the order they were removed, when the outermost pass
// over the listener ends. The resulting order is the one that immediate
// swap removals would have left.
#include <cstddef>
#include <vector>

#include "core/ecs/Entity.h"

namespace ZEMTFramework::Core::ListenerDetail {

template <typename R>
struct Entry {
    R* react = nullptr;
    // Taken when the reactor is registered (systems are bound after their
    // owner is set and unbound before it changes), which spares a virtual
    // call per delivery. Null marks an entry removed during a pass.
    Entity* owner = nullptr;

    bool Removed() const { return owner == nullptr; }
};

// Swap-removes the first entry of `list` holding `react` that is flagged
// removed (or, with `flagged` false, that is not); false when there is none.
template <typename R>
bool RemoveSwapFirst(std::vector<Entry<R>>& list, const R* react, bool flagged) {
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (list[i].react != react || list[i].Removed() != flagged) continue;
        if (i + 1 != n) list[i] = list[n - 1];
        list.pop_back();
        return true;
    }
    return false;
}

// Removes every entry holding `react`. While a pass runs (`deferred`), the
// entries are only flagged and queued once each in `queue`; otherwise they
// go at once. Returns whether anything was queued.
template <typename R, typename Queue, typename QueueItem>
bool RemoveAll(std::vector<Entry<R>>& list, const R* react, bool deferred, Queue& queue, const QueueItem& item) {
    if (!deferred) {
        while (RemoveSwapFirst(list, react, false)) {
        }
        return false;
    }
    bool queued = false;
    for (auto& e : list) {
        if (e.react != react || e.Removed()) continue;
        e.owner = nullptr;
        queue.push_back(item);
        queued = true;
    }
    return queued;
}

// Counts the entries that are registered and not removed.
template <typename R>
int LiveCount(const std::vector<Entry<R>>& list) {
    int n = 0;
    for (const auto& e : list)
        if (!e.Removed()) ++n;
    return n;
}

template <typename R>
std::vector<R*> LiveReactors(const std::vector<Entry<R>>& list) {
    std::vector<R*> result;
    for (const auto& e : list)
        if (!e.Removed()) result.push_back(e.react);
    return result;
}

// One test, one branch: the flags are read together and the common case
// (heard) falls through.
inline bool OwnerHeard(const Entity* owner) {
    return static_cast<bool>(static_cast<int>(owner->IsAlive()) & static_cast<int>(!owner->IsDisposed()));
}

}  // namespace ZEMTFramework::Core::ListenerDetail
