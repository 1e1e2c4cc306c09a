/*
 * Ticks two independent sets of callbacks. One counts down delayed entries, drains a one-shot
 * queue and then polls predicates, whose removal is itself posted to that queue. The other polls
 * its predicates first and then runs the actions taken from a concurrent queue.
 */
#include "core/update/UpdateModuleReacts.h"

#include <algorithm>

namespace ZEMTFramework::Core {

void UpdateModuleReacts::UpdateLocal(float deltaTime) {
    currentDeltaTime = deltaTime;

    for (std::size_t i = 0; i < delayedActions.size();) {
        // With TimeToRun 0.05 and ticks of 0.02, the first two store 0.03 and 0.01, and the third
        // fires the action.
        const float left = delayedActions[i].TimeToRun - currentDeltaTime;
        if (left <= 0.f) {
            // Copied: the action may add entries and move the list.
            const auto action = delayedActions[i].Action;
            if (action) action();
            // The action may have removed entries before this one.
            auto it = std::find(delayedActions.begin(), delayedActions.end(),
                                DelayedAction(delayedActions[i].TimeToRun, action));
            if (it != delayedActions.end()) delayedActions.erase(it);
            // The index stays put because the erase shifts the next entry into this slot.
            continue;
        }
        delayedActions[i].TimeToRun = left;
        ++i;
    }

    while (!queueFromAsync.empty()) {
        // Taken off the queue before the call, so the action can queue more; those run in this
        // same loop.
        auto action = std::move(queueFromAsync.front());
        queueFromAsync.pop_front();
        if (action) action();
    }

    succeeded.clear();
    for (const auto& func : updateFuncs) {
        funcResult = func();
        if (funcResult) succeeded.push_back(func);
    }
    // Posted rather than erased in the loop above, where erasing the current element would
    // invalidate the iterator.
    for (const auto& func : succeeded) queueFromAsync.emplace_back([this, func] { updateFuncs.erase(func); });
}

void UpdateModuleReacts::Register(DelayedAction* updatable, bool add) {
    if (!updatable) return;
    auto it = std::find(delayedActions.begin(), delayedActions.end(), *updatable);
    if (add) {
        if (it == delayedActions.end()) delayedActions.push_back(*updatable);
    } else if (it != delayedActions.end()) {
        delayedActions.erase(it);
    }
}

void UpdateModuleReacts::Register(AddUpdateWithPredicate* updatable, bool) {
    if (updatable && updatable->Func) updateFuncs.insert(updatable->Func);
}

void UpdateModuleReacts::Register(DispatchGlobalCommand* updatable, bool) {
    if (updatable) queueFromAsync.push_back(updatable->Action);
}

void DispatchModule::UpdateLocal() {
    // Fixed up front, so predicates added by a running one wait for the next tick.
    const std::size_t count = dispatchItems.size();
    for (std::size_t i = 0; i < count; ++i) {
        // This copy of the shared pointer keeps the running predicate alive if an add reallocates
        // the vector.
        auto item = dispatchItems[i];
        if ((*item)()) remove.push_back(std::move(item));
    }
    for (const auto& item : remove) {
        auto it = std::find(dispatchItems.begin(), dispatchItems.end(), item);
        if (it != dispatchItems.end()) dispatchItems.erase(it);
    }
    remove.clear();
    std::function<void()> action;
    while (actions.try_dequeue(action)) {
        if (action) action();
    }
}

}  // namespace ZEMTFramework::Core
