#pragma once
// Engine time: frame count, scaled and unscaled time, fixed step. The frame
// driver advances it; tests set it directly.
#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime() { return state().deltaTime; }
    static float unscaledDeltaTime() { return state().unscaledDeltaTime; }
    static float time() { return state().time; }
    static float unscaledTime() { return state().unscaledTime; }
    static float fixedDeltaTime() { return state().fixedDeltaTime; }
    static float timeScale() { return state().timeScale; }
    static int frameCount() { return state().frameCount; }

    static void SetTimeScale(float scale) { state().timeScale = scale < 0.f ? 0.f : scale; }
    static void SetFixedDeltaTime(float step) { state().fixedDeltaTime = step; }

    // Starts a new frame that lasts `unscaledDelta` seconds of real time.
    static void BeginFrame(float unscaledDelta);
    // Back to frame 0, time 0, scale 1, fixed step 0.02.
    static void Reset();

private:
    struct State {
        float deltaTime = 0.f;
        float unscaledDeltaTime = 0.f;
        float time = 0.f;
        float unscaledTime = 0.f;
        float fixedDeltaTime = 0.02f;
        float timeScale = 1.f;
        int frameCount = 0;
    };
    static State& state();
};

}  // namespace engine
