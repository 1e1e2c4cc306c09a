#include "engine/Time.h"

namespace engine {

Time::State& Time::state() {
    static State s;
    return s;
}

void Time::BeginFrame(float unscaledDelta) {
    State& s = state();
    s.unscaledDeltaTime = unscaledDelta;
    s.deltaTime = unscaledDelta * s.timeScale;
    s.unscaledTime += unscaledDelta;
    s.time += s.deltaTime;
    ++s.frameCount;
}

void Time::Reset() { state() = State{}; }

}  // namespace engine
