/*
 * Runs an Engine for frames of chosen length and checks the clock that comes out: fixed steps,
 * scaled and unscaled time, the frame counter and how a run ends. The tests read results through
 * static Time functions and through small behaviours that count their own callbacks. An Engine is
 * built before a Time setter is called or an object created, and the checks follow the run, since
 * the counts only move while frames are run.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/driver/Engine.h"

namespace {

using namespace engine;

struct StepCounter : Behaviour {
    int fixed = 0;
    int updates = 0;
    float fixedDelta = 0;
    void FixedUpdate() override {
        ++fixed;
        // Kept from the last fixed step, so the test can tell the step length from the frame
        // length that Update would see.
        fixedDelta = Time::deltaTime();
    }
    void Update() override { ++updates; }
};

struct StepCase {
    const char* name;
    float frameDelta;
    float fixedStep;
    int frames;
    int expectedSteps;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class FixedStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedStepTest, AccumulatesFrameTimeIntoWholeSteps) {
    const StepCase c = GetParam();
    Engine engine;
    Time::SetFixedDeltaTime(c.fixedStep);
    auto* counter = GameObject::Create("counter")->AddComponent<StepCounter>();
    engine.RunFrames(c.frames, c.frameDelta);
    EXPECT_EQ(counter->fixed, c.expectedSteps);
    EXPECT_EQ(counter->updates, c.frames);
    // With no step run, fixedDelta is still its initial 0 and could not match the step.
    if (c.expectedSteps > 0) {
        EXPECT_FLOAT_EQ(counter->fixedDelta, c.fixedStep) << "deltaTime reads the step inside it";
    }
    // Fixed time moves in whole steps only: the capped hitch gives 16 * 0.02 = 0.32 s, and the
    // rest of the 1/3 s is not counted.
    EXPECT_NEAR(Time::fixedTimeAsDouble(), c.expectedSteps * static_cast<double>(c.fixedStep), 1e-6);
}

// Time left over from a frame carries into the next. Four frames of 0.05 s hold 2.5 steps each,
// which makes 10 in total and not 4 * 2 = 8.
INSTANTIATE_TEST_SUITE_P(Cases, FixedStepTest,
                         ::testing::Values(StepCase{"OneStepAFrame", 0.02f, 0.02f, 50, 50},  // no rounding loss
                                           StepCase{"SixtyFpsOverFiftyHz", 1.f / 60, 0.02f, 60, 50},
                                           StepCase{"TwoAndAHalfStepsAFrame", 0.05f, 0.02f, 4, 10},
                                           StepCase{"NotYetOneStep", 0.005f, 0.02f, 3, 0},
                                           StepCase{"FourQuartersMakeAStep", 0.005f, 0.02f, 4, 1},
                                           // A 2 s hitch only catches up maximumDeltaTime (1/3 s).
                                           StepCase{"HitchIsCapped", 2.f, 0.02f, 1, 16}),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST(TimeTest, ScaleSlowsGameTimeButNotRealTime) {
    Engine engine;
    auto* counter = GameObject::Create("counter")->AddComponent<StepCounter>();
    Time::SetTimeScale(0.5f);
    engine.RunFrames(10, 0.1f);
    EXPECT_NEAR(Time::timeAsDouble(), 0.5, 1e-6);
    EXPECT_NEAR(Time::unscaledTimeAsDouble(), 1.0, 1e-6);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    // Ten frames of 0.1 s at half speed are 0.5 s of game time, which holds 25 of the default 0.02
    // s steps.
    EXPECT_EQ(counter->fixed, 25);
    EXPECT_EQ(Time::frameCount(), 10);

    Time::SetTimeScale(0.f);  // paused: frames go on, game time and fixed steps stop
    engine.RunFrames(5, 0.1f);
    EXPECT_NEAR(Time::timeAsDouble(), 0.5, 1e-6);
    EXPECT_EQ(counter->fixed, 25);
    EXPECT_EQ(counter->updates, 15);

    engine.RunFrame(-1.f);  // a clock that jumped back, or garbage, counts as no time
    engine.RunFrame(std::numeric_limits<float>::quiet_NaN());
    // The 15 frames of 0.1 s make 1.5 s, paused ones included; the negative and NaN frames add
    // nothing.
    EXPECT_NEAR(Time::unscaledTimeAsDouble(), 1.5, 1e-6);

    Time::SetTimeScale(-3.f);
    EXPECT_EQ(Time::timeScale(), 0.f);
    Time::SetFixedDeltaTime(0.f);  // refused: it would never end the step loop
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST(TimeTest, FrameCountStopsAtItsLargestValueInsteadOfWrapping) {
    Engine engine;
    // One below the limit, so the first frame reaches it and the next two must leave it there.
    Time::SetFrameCount(std::numeric_limits<int>::max() - 1);
    engine.RunFrames(3, 0.02f);
    EXPECT_EQ(Time::frameCount(), std::numeric_limits<int>::max());
}

TEST(TimeTest, HeadlessRunsForSecondsAndStopsOnQuit) {
    Engine engine;
    engine.RunFor(1.0, 0.02f);
    EXPECT_EQ(Time::frameCount(), 50);

    struct Quitter : Behaviour {
        int quits = 0;
        void Update() override {
            // The count goes on from the 50 frames above, so this is the third frame of the next
            // run and the other 97 are not run.
            if (Time::frameCount() == 53) Application::Quit();
        }
        void OnApplicationQuit() override { ++quits; }
    };
    auto* q = GameObject::Create("q")->AddComponent<Quitter>();
    int quitting = 0;
    Application::quitting().Add([&] { ++quitting; });
    engine.RunFrames(100, 0.02f);
    EXPECT_EQ(Time::frameCount(), 53);
    EXPECT_EQ(q->quits, 1);
    EXPECT_EQ(quitting, 1);
    EXPECT_TRUE(engine.isQuitting());
}

TEST(TimeTest, RealtimeRunReadsTheInjectedClock) {
    // Declared before the engine so that it outlives the engine and the Worker holding a pointer
    // to it.
    ManualClock clock;
    Engine engine;
    struct Worker : Behaviour {
        // Not owned, and used in Update without a null check, so it must be set before the first
        // frame.
        ManualClock* clock = nullptr;
        void Update() override { clock->Advance(0.5); }  // each frame "takes" half a second
    };
    GameObject::Create("w")->AddComponent<Worker>()->clock = &clock;
    engine.RunRealtime(clock, 2.0);
    // Frames of 0 (the first), 0.5, 0.5, 0.5 s; the clock then reads 2 s.
    EXPECT_EQ(Time::frameCount(), 4);
    // Four frames span three intervals of 0.5 s; the time the last Update takes is not part of any
    // frame.
    EXPECT_NEAR(Time::unscaledTimeAsDouble(), 1.5, 1e-9);
}

}  // namespace
