#pragma once
// Engine time: frame count, scaled and unscaled time, fixed step. The frame
// driver advances it; tests may set it directly. Times are kept in double and
// read as float, so long runs do not drift.
#include <cstdint>

namespace engine {

class Time {
public:
    // Inside a fixed step the frame delta reads as the fixed step.
    static float deltaTime() { return state().inFixedStep ? state().fixedDeltaTime : state().deltaTime; }
    static float unscaledDeltaTime() { return state().unscaledDeltaTime; }
    static float time() { return static_cast<float>(state().time); }
    static float unscaledTime() { return static_cast<float>(state().unscaledTime); }
    static double timeAsDouble() { return state().time; }
    static double unscaledTimeAsDouble() { return state().unscaledTime; }
    static float fixedTime() { return static_cast<float>(state().fixedTime); }
    static double fixedTimeAsDouble() { return state().fixedTime; }
    static float fixedDeltaTime() { return state().fixedDeltaTime; }
    static float timeScale() { return state().timeScale; }
    static int frameCount() { return state().frameCount; }
    static bool inFixedTimeStep() { return state().inFixedStep; }
    // Longest scaled frame that fixed steps catch up on; a longer frame (a
    // hitch) runs the steps of this much time only.
    static float maximumDeltaTime() { return state().maximumDeltaTime; }

    static void SetTimeScale(float scale) { state().timeScale = scale < 0.f ? 0.f : scale; }
    // A step of zero or less would never end the fixed-step loop; it is refused.
    static void SetFixedDeltaTime(float step) {
        if (step > 0.f) state().fixedDeltaTime = step;
    }
    static void SetMaximumDeltaTime(float value) {
        if (value > 0.f) state().maximumDeltaTime = value;
    }

    // Starts a new frame that lasts `unscaledDelta` seconds of real time.
    static void BeginFrame(float unscaledDelta);
    // Counting goes on from `count` (tests of very long runs start near the end).
    static void SetFrameCount(int count) { state().frameCount = count < 0 ? 0 : count; }
    // Back to frame 0, time 0, scale 1, fixed step 0.02.
    static void Reset();

private:
    friend class Engine;
    struct State {
        float deltaTime = 0.f;
        float unscaledDeltaTime = 0.f;
        double time = 0.0;
        double unscaledTime = 0.0;
        double fixedTime = 0.0;
        float fixedDeltaTime = 0.02f;
        float timeScale = 1.f;
        float maximumDeltaTime = 1.f / 3.f;
        int frameCount = 0;
        bool inFixedStep = false;
    };
    static State& state();
};

// The source of real time for a frame driver that runs in real time. Tests
// inject a manual clock.
class IClock {
public:
    virtual ~IClock() = default;
    // Seconds since an arbitrary origin; never decreases.
    virtual double Now() = 0;
};

class SteadyClock final : public IClock {
public:
    double Now() override;
};

class ManualClock final : public IClock {
public:
    double Now() override { return now_; }
    void Advance(double seconds) { now_ += seconds > 0 ? seconds : 0; }

private:
    double now_ = 0;
};

}  // namespace engine
