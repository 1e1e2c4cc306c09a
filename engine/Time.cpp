/*
 * Holds one process-wide clock state that BeginFrame advances once per frame, and reads the
 * monotonic system clock in seconds.
 */
#include "engine/Time.h"

#include <chrono>

namespace engine {

Time::State& Time::state() {
    static State s;
    return s;
}

void Time::BeginFrame(float unscaledDelta) {
    State& s = state();
    // A negative delta counts as zero, so neither time total runs backwards.
    if (unscaledDelta < 0.f) unscaledDelta = 0.f;
    s.unscaledDeltaTime = unscaledDelta;
    s.deltaTime = unscaledDelta * s.timeScale;
    s.unscaledTime += unscaledDelta;
    s.time += s.deltaTime;
    ++s.frameCount;
}

void Time::Reset() { state() = State{}; }

double SteadyClock::Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
