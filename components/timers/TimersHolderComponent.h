#pragma once
// Named countdowns of an entity, by timer id. A timer's presence is what
// counts: while it exists, something is still cooling down. Not saved.
#include <queue>
#include <unordered_map>

#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"

namespace Components {

ZEMT_DOC(Doc::Timers, Doc::ZEMT, "the entity's timers")
ZEMT_COMPONENT
class TimersHolderComponent : public ZEMTFramework::Core::BaseComponent {
public:
    TimersHolderComponent() { timers.reserve(8); }

    // Starts the timer, or restarts a running one with the new value.
    void AddTimer(int id, float seconds) { timers[id] = seconds; }
    void RemoveTimer(int id) { timers.erase(id); }
    bool IsContainsTimer(int id) const { return timers.count(id) != 0; }
    // Lowers one timer; one that would go below zero is removed instead.
    // Throws KeyNotFoundException for an unknown id.
    void UpdateTimer(int id, float step);
    // Lowers every timer; those that would go below zero are removed after
    // the pass. A timer at exactly zero lives one more update.
    void UpdateAllTimers(float step);
    // Remaining seconds, or false for an unknown id.
    bool TryGetTimer(int id, float& seconds) const;
    std::size_t Count() const { return timers.size(); }

private:
    std::unordered_map<int, float> timers;
    std::queue<int> removeQueue;
};

}  // namespace Components
