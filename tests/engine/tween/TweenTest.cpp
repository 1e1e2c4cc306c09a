/*
 * Steps an engine by fixed frames and checks what tweens leave behind: the animated values, the
 * callbacks run and whether a handle is still active. The fixture holds the engine and one float,
 * and its helper makes a tween that reads and writes that float through a getter and a setter. A
 * test builds tweens or sequences, runs a length of time and compares, so nothing moves until
 * frames are run. The engine has to exist before a tween is made. Tests of the ease functions and
 * animation curves evaluate them directly, without an engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/driver/Engine.h"
#include "engine/tween/Tweens.h"

#include <nlohmann/json.hpp>

namespace {

using namespace engine;

// Not exact in binary, so sums of such frames drift a little. The step of 0.125 used by other
// tests is exact: two frames make precisely 0.25.
constexpr float kFrame = 1.f / 60.f;

struct TweenFixture : ::testing::Test {
    Engine engine;
    float value = 0.f;
    Tween FloatTo(float end, float duration) {
        // No start value is passed: the tween asks the getter for it when it starts, so a test can
        // still set the float after making the tween.
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

TEST_F(TweenFixture, SequenceOfMoveThenFadeEndsOnTheEndValuesAtItsLength) {
    Transform* t = GameObject::Create("mover")->transform();
    Color color{1, 1, 1, 1};
    Sequence seq = Tweens::NewSequence();
    // The move fills 0 to 1 s and the fade 1 to 1.5 s. The eases are set explicitly so that the
    // halfway figures are known.
    seq.Append(Tweens::Move(t, {10, 0, 0}, 1.f).SetEase(Ease::OutQuad))
        .Append(Tweens::To<Color>([&] { return color; }, [&](Color c) { color = c; }, Color{1, 1, 1, 0}, 0.5f)
                    .SetEase(Ease::Linear));
    bool completed = false;
    seq.OnComplete([&] { completed = true; });
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);

    engine.RunFor(0.5, kFrame);
    EXPECT_NEAR(t->position().x, 7.5f, 1e-3f);  // OutQuad at half time: 3/4 of the way
    EXPECT_FLOAT_EQ(color.a, 1.f);              // the fade waits for the move

    // Brings the total to 1.5 s, the sequence's whole length. The end values are compared far more
    // tightly than the halfway one, as completion must land on them.
    engine.RunFor(1.0, kFrame);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(t->position().x, 10.f);
    EXPECT_FLOAT_EQ(color.a, 0.f);
    EXPECT_FALSE(seq.IsActive());  // killed once complete
}

TEST_F(TweenFixture, UnscaledTweenRunsAtTimeScaleZeroAndScaledOneWaits) {
    float scaled = 0.f, unscaled = 0.f;
    Tweens::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.f, 0.5f).SetEase(Ease::Linear);
    // SetUpdate(true) is the only difference from the tween above: this one follows unscaled time.
    Tweens::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.f, 0.5f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    Time::SetTimeScale(0.f);
    // Frames still run at time scale 0, and one second is twice the unscaled tween's length, while
    // the scaled one advances by nothing.
    engine.RunFor(1.0, kFrame);
    EXPECT_FLOAT_EQ(unscaled, 1.f);
    EXPECT_FLOAT_EQ(scaled, 0.f);
    // The scaled tween needs this to go on: 0.25 s of its 0.5 s gives 0.5. One frame is about
    // 0.033 of it, so the tolerance of 0.02 forgives rounding but not a missing frame.
    Time::SetTimeScale(1.f);
    engine.RunFor(0.25, kFrame);
    EXPECT_NEAR(scaled, 0.5f, 0.02f);
}

struct KillCase {
    const char* name;
    // Passed to Kill as it is: true asks for the jump to the end value and the completion
    // callback.
    bool complete;
    bool expectCallback;
    float expectValue;
};
// Found by GoogleTest through the argument's type, so a failing case prints its name instead of
// raw bytes.
void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from Test, so the parameter comes in through the interface class;
// TestWithParam would bring a second Test base.
class KillSequenceTest : public TweenFixture, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillSequenceTest, KilledSequenceRunsItsCompletionOnlyWhenAsked) {
    const KillCase c = GetParam();
    bool completed = false, killed = false;
    Sequence seq = Tweens::NewSequence();
    seq.Append(FloatTo(4.f, 1.f)).OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    engine.RunFor(0.25, kFrame);
    seq.Kill(c.complete);
    // Runs past the full second, so a tween that survived the kill would carry the value on to 4
    // and fail the first case.
    engine.RunFor(1.0, kFrame);
    EXPECT_EQ(completed, c.expectCallback);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(seq.IsActive());
    // After a quarter of the time a linear ease would stand at 1, outside 2 plus or minus 0.3. The
    // expected 2 belongs to the default ease, which is faster early on.
    EXPECT_NEAR(value, c.expectValue, 0.3f);
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Kill, KillSequenceTest,
                         ::testing::Values(KillCase{"WithoutCompletion", false, false, 2.f},
                                           KillCase{"WithCompletion", true, true, 4.f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    float expectEnd;
};
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class LoopTest : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

// Every loop is one pass: yoyo passes alternate direction, so an even count
// comes back to the start and an odd count ends on the end value.
TEST_P(LoopTest, EndsWhereItsLoopTypeAndCountPutIt) {
    const LoopCase c = GetParam();
    // Starting at 1 instead of 0 tells the loop types apart. Incremental adds the distance of 2 on
    // each pass: 1 to 3, 3 to 5, 5 to 7.
    value = 1.f;
    int steps = 0;
    bool completed = false;
    FloatTo(3.f, 0.5f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { completed = true; });
    // The extra 0.1 s absorbs the drift of the 1/60 frames, so the last pass is surely over.
    engine.RunFor(0.5 * c.loops + 0.1, kFrame);
    EXPECT_TRUE(completed);
    // The step callback runs for the last pass too, next to the completion callback.
    EXPECT_EQ(steps, c.loops);
    EXPECT_FLOAT_EQ(value, c.expectEnd);
}

INSTANTIATE_TEST_SUITE_P(Loops, LoopTest,
                         ::testing::Values(LoopCase{"Restart3", LoopType::Restart, 3, 3.f},
                                           LoopCase{"Yoyo2", LoopType::Yoyo, 2, 1.f},
                                           LoopCase{"Yoyo3", LoopType::Yoyo, 3, 3.f},
                                           LoopCase{"Yoyo4", LoopType::Yoyo, 4, 1.f},
                                           LoopCase{"Incremental3", LoopType::Incremental, 3, 7.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenFixture, YoyoPassesRunBackwardsWithTheEase) {
    // With -1 it loops without end, so the test looks at it while it is still running.
    FloatTo(1.f, 1.f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // 1.25 s is a quarter into the second pass, which runs backwards: 1 - 0.25 = 0.75.
    engine.RunFor(1.25, 0.125f);
    EXPECT_NEAR(value, 0.75f, 1e-4f);
    engine.RunFor(1.0, 0.125f);
    EXPECT_NEAR(value, 0.25f, 1e-4f);  // third pass, forward again
}

TEST_F(TweenFixture, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    FloatTo(10.f, 1.f).SetDelay(0.5f).SetEase(Ease::Linear);
    engine.RunFor(0.25, 0.125f);
    EXPECT_FLOAT_EQ(value, 0.f);
    value = 6.f;  // moved during the delay: the tween starts from here
    // One second in all: 0.5 s of delay and half of the tween, so 6 + (10 - 6) * 0.5 = 8. A start
    // value read at creation would give 5.
    engine.RunFor(0.75, 0.125f);
    EXPECT_NEAR(value, 8.f, 1e-4f);
}

TEST_F(TweenFixture, TweenOfADestroyedTargetStopsWithoutTouchingIt) {
    GameObject* go = GameObject::Create("target");
    Transform* t = go->transform();
    bool completed = false;
    // Losing its target ends the tween without completing it, so the callback must stay silent.
    // The handle can still be asked afterwards, unlike the transform.
    Tween move = Tweens::Move(t, {5, 0, 0}, 1.f).OnComplete([&] { completed = true; });
    Sequence seq = Tweens::NewSequence();
    // The scaling loses its target partway through, and the float tween after it must still get
    // its turn. Both take 1.5 s, well within the 2.25 s that are run.
    seq.Append(Tweens::Scale(t, 2.f, 1.f)).Append(FloatTo(1.f, 0.5f));
    engine.RunFor(0.25, kFrame);
    Object::Destroy(go);
    engine.RunFor(2.0, kFrame);  // the object is freed at the end of the first frame
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(value, 1.f);  // the sequence skipped the gone tween and went on
}

TEST_F(TweenFixture, KillByTargetAndQueries) {
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b")->transform();
    Tweens::Move(a, {1, 0, 0}, 1.f);
    Tweens::Scale(a, 2.f, 1.f);
    Tween other = Tweens::Move(b, {1, 0, 0}, 1.f);
    EXPECT_EQ(Tweens::TweensOf(a).size(), 2u);
    EXPECT_TRUE(Tweens::IsTweening(a));
    // Returns how many tweens it ended: the move and the scaling of a, not the move of b.
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(other.IsActive());
    engine.RunFor(1.0, kFrame);
    // The kill came before any frame and did not ask for completion, so a is still where it was
    // created.
    EXPECT_EQ(a->position(), glm::vec3(0.f));
    EXPECT_FLOAT_EQ(b->position().x, 1.f);
}

TEST_F(TweenFixture, SequenceCallbacksIntervalsJoinAndInsertKeepTheirTimes) {
    std::vector<std::string> log;
    float other = 0.f;
    auto note = [&](std::string what) {
        // The text is captured by value because the returned callback outlives this call; the log
        // is a local of the test and is taken by reference.
        return [&log, what] { log.push_back(what + "@" + std::to_string(Time::frameCount())); };
    };
    Sequence seq = Tweens::NewSequence();
    // PrependInterval comes last but shifts everything by 0.125: begin moves from 0 to 0.125,
    // inserted from 0.125 to 0.25, afterInterval from 0.5 to 0.625. In frames of 0.125 those are
    // frames 1, 2 and 5.
    seq.AppendCallback(note("begin"))
        .Append(FloatTo(1.f, 0.25f))
        .Join(Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.f, 0.25f))
        .AppendInterval(0.25f)
        .AppendCallback(note("afterInterval"))
        .InsertCallback(0.125f, note("inserted"))
        .PrependInterval(0.125f);
    // 0.125 in front, 0.25 for the two joined tweens together and 0.25 of interval; the joined
    // tween adds no length.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.625f);
    engine.RunFrames(6, 0.125f);
    EXPECT_EQ(log, (std::vector<std::string>{"begin@1", "inserted@2", "afterInterval@5"}));
    EXPECT_FLOAT_EQ(value, 1.f);
    EXPECT_FLOAT_EQ(other, 1.f);
}

TEST_F(TweenFixture, PausedTweenHoldsAndResumesWhereItWas) {
    Tween t = FloatTo(1.f, 1.f).SetEase(Ease::Linear);
    engine.RunFor(0.25, 0.125f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // A whole second passes, enough to finish the tween if the pause did not hold.
    engine.RunFor(1.0, 0.125f);
    EXPECT_NEAR(value, 0.25f, 1e-5f);
    t.Play();
    // Only playing time counts: 0.25 before the pause and 0.5 after it give 0.75.
    engine.RunFor(0.5, 0.125f);
    EXPECT_NEAR(value, 0.75f, 1e-5f);
}

TEST_F(TweenFixture, TweenStartedFromACompletionCallbackPlaysNext) {
    Transform* t = GameObject::Create("case")->transform();
    // The second tween is made while the first is being completed, so the engine has to accept new
    // tweens in the middle of its update.
    Tweens::Scale(t, 2.f, 0.25f).OnComplete([t] { Tweens::Scale(t, 1.f, 0.25f); });
    engine.RunFor(0.25, 0.125f);
    EXPECT_FLOAT_EQ(t->localScale().x, 2.f);
    // The second tween needs 0.25 s; the rest is spare, so the exact frame it starts on does not
    // matter.
    engine.RunFor(0.5, 0.125f);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.f);
}

TEST_F(TweenFixture, RotationBeyond360RunsTheWholeWayAndFastTakesTheShortWay) {
    Transform* spin = GameObject::Create("spin")->transform();
    Transform* fast = GameObject::Create("fast")->transform();
    float maxYaw = 0.f;
    // This mode keeps the full angle. Reduced to the nearest equal rotation, 720 degrees would be
    // no turn at all.
    Tweens::Rotate(spin, {0, 720, 0}, 1.f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    // Samples the angle on every update, since the end pose alone is the same whichever way the
    // turn went.
    Tweens::Rotate(fast, {0, 270, 0}, 1.f).SetEase(Ease::Linear).OnUpdate([&] {
        maxYaw = std::max(maxYaw, glm::degrees(glm::angle(fast->rotation())));
    });
    engine.RunFor(0.25, 0.125f);
    EXPECT_NEAR(glm::dot(spin->forward(), glm::vec3(0, 0, -1)), 1.f, 1e-4f);  // a quarter of 720: 180
    engine.RunFor(1.0, 0.125f);
    EXPECT_NEAR(glm::dot(spin->forward(), glm::vec3(0, 0, 1)), 1.f, 1e-4f);
    // A yaw of 270 equals -90, which takes forward from +Z to -X.
    EXPECT_NEAR(glm::dot(fast->forward(), glm::vec3(-1, 0, 0)), 1.f, 1e-4f);
    EXPECT_LE(maxYaw, 90.5f);  // -90 the short way, never through 180
}

TEST_F(TweenFixture, AwaitingATweenFinishesWhenItCompletes) {
    Task<> wait = FloatTo(1.f, 0.25f).AwaitCompletion();
    // No frame has run yet, so the wait must still be open.
    EXPECT_FALSE(wait.IsCompleted());
    engine.RunFor(0.5, 0.125f);
    EXPECT_TRUE(wait.IsCompleted());
}

TEST_F(TweenFixture, FromAndRelativeTweensComputeTheirEndsWhenTheyStart) {
    value = 2.f;
    // The 3 is added to the value found at the start: 2 + 3 = 5.
    FloatTo(3.f, 0.5f).SetRelative();
    engine.RunFor(0.5, 0.125f);
    EXPECT_FLOAT_EQ(value, 5.f);
    float other = 4.f;
    Tween from =
        Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 0.f, 0.5f).From().SetEase(Ease::Linear);
    // One frame is a quarter of the 0.5 s. From() makes 0 the start and the current 4 the end, so
    // the value is at 1.
    engine.RunFrames(1, 0.125f);
    EXPECT_FLOAT_EQ(other, 1.f);  // from 0 towards 4
    engine.RunFor(0.5, 0.125f);
    EXPECT_FLOAT_EQ(other, 4.f);
}

TEST_F(TweenFixture, LoopingSequenceRewindsItsTweensAndRunsCallbacksEveryPass) {
    int calls = 0;
    Sequence seq = Tweens::NewSequence();
    seq.Append(FloatTo(1.f, 0.25f).SetEase(Ease::Linear)).AppendCallback([&] { ++calls; }).SetLoops(3);
    // Each pass takes two frames, so three frames reach the middle of the second pass, after one
    // callback.
    engine.RunFor(0.375, 0.125f);
    EXPECT_NEAR(value, 0.5f, 1e-5f);  // second pass, halfway, started again from 0
    EXPECT_EQ(calls, 1);
    // 0.875 s in all, past the three passes of 0.25 s; the callback ran once in each.
    engine.RunFor(0.5, 0.125f);
    EXPECT_FLOAT_EQ(value, 1.f);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenFixture, RewindAndRestartGoBackToTheStartValue) {
    Tween t = FloatTo(1.f, 1.f).SetEase(Ease::Linear).SetAutoKill(false);
    engine.RunFor(1.25, 0.125f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());  // kept: auto-kill off
    // Writes the start value back at once, with no frame needed, and leaves the tween paused.
    t.Rewind();
    EXPECT_FLOAT_EQ(value, 0.f);
    engine.RunFor(0.5, 0.125f);
    EXPECT_FLOAT_EQ(value, 0.f);  // rewound tweens wait
    // Unlike the rewind this also plays, so half a second later the value is 0.5.
    t.Restart();
    engine.RunFor(0.5, 0.125f);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
}

TEST_F(TweenFixture, ThrowingCallbackKillsItsTweenAndTheOthersGoOn) {
    std::vector<std::string> errors;
    // The text comes as a view, so it is copied into the vector instead of being kept as a view.
    Log::SetSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    // The exception must not get out of the frame loop, or the run below would end the test.
    Tween bad = Tweens::DelayedCall(0.125f, [] { throw std::runtime_error("boom"); });
    FloatTo(1.f, 0.5f);
    engine.RunFor(0.75, 0.125f);
    // The sink refers to the local vector, so it is taken off before that vector goes.
    Log::SetSink(nullptr);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_FLOAT_EQ(value, 1.f);
    // Exactly one error: a tween that was not killed could throw and log again. ASSERT, because
    // the next line reads the first entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST(TweenWithoutEngine, MakingOneIsAClearError) {
    float v = 0.f;
    // No engine exists in this test. The null target below is reported with its own type, so it is
    // checked before the engine is missed.
    EXPECT_THROW(Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f), std::logic_error);
    EXPECT_THROW(Tweens::Move(nullptr, glm::vec3(1.f), 1.f), std::invalid_argument);
}

TEST(TweenEase, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Counts through the enum's numbers, so it covers the eases whose values lie between these
    // two; one placed outside that range would go untested.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const Ease ease = static_cast<Ease>(e);
        Ease parsed;
        // The name has to survive the round trip through the parser, or text could not select that
        // ease.
        ASSERT_TRUE(ParseEase(EaseName(ease), parsed)) << EaseName(ease);
        EXPECT_EQ(parsed, ease);
        EXPECT_FLOAT_EQ(EaseValue(ease, 0.f), 0.f) << EaseName(ease);
        EXPECT_FLOAT_EQ(EaseValue(ease, 1.f), 1.f) << EaseName(ease);
    }
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.f);  // overshoots in between
}

TEST(AnimationCurveTest, InterpolatesStepsAndWraps) {
    // Arguments are start time, start value, end time, end value: a slope of 2, so 0.5 gives 1.
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.f);
    EXPECT_FLOAT_EQ(line.Evaluate(5.f), 4.f);  // clamped
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);  // slow in

    // An infinite out tangent holds the key's value until the next key. It is written as a string
    // because JSON has no number for infinity.
    AnimationCurve stepped = AnimationCurve::FromJson(nlohmann::json::parse(R"({
        "keys": [{"time": 0, "value": 1, "outTangent": "inf"}, {"time": 1, "value": 3}],
        "postWrapMode": "PingPong"})"));
    EXPECT_FLOAT_EQ(stepped.Evaluate(0.9f), 1.f);
    EXPECT_FLOAT_EQ(stepped.Evaluate(1.f), 3.f);
    // 1.5 is half a second past the end and folds back to 0.5, inside the held part.
    EXPECT_FLOAT_EQ(stepped.Evaluate(1.5f), 1.f);  // ping-pong back into the step

    AnimationCurve loop = AnimationCurve::Linear(0, 0, 1, 1);
    loop.postWrapMode = CurveWrapMode::Loop;
    // Two whole rounds are dropped from 2.25, which leaves 0.25.
    EXPECT_NEAR(loop.Evaluate(2.25f), 0.25f, 1e-5f);
    // A curve without keys evaluates to 0 instead of failing, but a key that lacks its value is
    // refused when parsed.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3.f), 0.f);
    EXPECT_THROW(AnimationCurve::FromJson(nlohmann::json::parse(R"({"keys": [{"time": 0}]})")), std::invalid_argument);
}

TEST_F(TweenFixture, CurveEaseShapesTheTween) {
    // A curve takes the place of a named ease: halfway it gives 0.5, so the value is 2 * 0.5 = 1.
    FloatTo(2.f, 1.f).SetEase(AnimationCurve::EaseInOut(0, 0, 1, 1));
    engine.RunFor(0.5, 0.125f);
    EXPECT_NEAR(value, 1.f, 1e-4f);
    engine.RunFor(0.5, 0.125f);
    EXPECT_FLOAT_EQ(value, 2.f);
}

}  // namespace
