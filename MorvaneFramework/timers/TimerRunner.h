#pragma once
// The one owner of a set of timers: loads them (starting those marked to
// start at once), ticks the started ones on each physics step and, when
// asked to, saves the dirty ones and writes the timer file once per pass.
// Both the scene's timer manager and the app's timer service run timers
// through it; a timer already owned by another runner is refused (logged),
// so no timer is ever ticked twice per step.
#include <vector>

#include "MorvaneFramework/Fwd.h"

namespace MorvaneFramework {

class TimerRunner {
public:
    TimerRunner() = default;
    ~TimerRunner();
    TimerRunner(const TimerRunner&) = delete;
    TimerRunner& operator=(const TimerRunner&) = delete;

    // Claims and loads the timers in order.
    void Load(const std::vector<Timer*>& timers);
    void Tick();
    // Saves every dirty timer and clears its flag, in order; writes the
    // timer file when one was saved. True when something was written. A
    // failed write is logged once in a row and leaves the timers dirty.
    bool SaveDirty();
    const std::vector<Timer*>& Timers() const { return owned; }

private:
    std::vector<Timer*> owned;
};

}  // namespace MorvaneFramework
