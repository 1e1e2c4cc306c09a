#include "engine/base/Time.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace engine {

Time::State& Time::state() {
    static State s;
    return s;
}

void Time::BeginFrame(float unscaledDelta) {
    State& s = state();
    // A clock that jumps back, or a broken delta, must not poison time.
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.f) unscaledDelta = 0.f;
    s.unscaledDeltaTime = unscaledDelta;
    s.deltaTime = unscaledDelta * s.timeScale;
    s.unscaledTime += unscaledDelta;
    s.time += s.deltaTime;
    // A run long enough to reach the largest count stays on it rather than
    // wrapping to negative frame numbers.
    if (s.frameCount < std::numeric_limits<int>::max()) ++s.frameCount;
}

void Time::Reset() { state() = State{}; }

double SteadyClock::Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
