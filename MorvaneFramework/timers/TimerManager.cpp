/*
 * Forwards Init and physics steps to a TimerRunner; steps before Init do nothing, and the first
 * manager initialised holds the static instance until it is destroyed.
 */
#include "MorvaneFramework/timers/TimerManager.h"

#include "MorvaneFramework/timers/Timer.h"

namespace MorvaneFramework {

void TimerManager::Init() {
    if (!instance) instance = this;
    runner.Load(timerArray);
    initialized = true;
}

void TimerManager::FixedUpdate() {
    if (initialized) runner.Tick();
}

void TimerManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

std::int64_t TimerManager::Time() { return Timer::GetTimestamp(); }

}  // namespace MorvaneFramework
