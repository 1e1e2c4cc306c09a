/*
 * Counts timers down and drops the expired ones, either one by id or all in a single pass.
 */
#include "components/timers/TimersHolderComponent.h"

#include <string>

#include "core/base/Exceptions.h"

namespace Components {

void TimersHolderComponent::UpdateTimer(int id, float step) {
    auto it = timers.find(id);
    if (it == timers.end()) throw ZEMTFramework::Core::KeyNotFoundException("no timer with id " + std::to_string(id));
    const float left = it->second - step;
    if (left < 0.0f) timers.erase(it);
    else it->second = left;
}

void TimersHolderComponent::UpdateAllTimers(float step) {
    for (auto& [id, left] : timers) {
        // Erasing inside the range-for would invalidate its iterator, so expired ids wait in the
        // queue. With a step of 0.5, 0.25 left is queued, while 0.5 left becomes 0 and stays.
        if (left - step < 0.0f) removeQueue.push(id);
        else left -= step;
    }
    while (!removeQueue.empty()) {
        timers.erase(removeQueue.front());
        removeQueue.pop();
    }
}

bool TimersHolderComponent::TryGetTimer(int id, float& seconds) const {
    auto it = timers.find(id);
    if (it == timers.end()) return false;
    seconds = it->second;
    return true;
}

}  // namespace Components
