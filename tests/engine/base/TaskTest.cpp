/*
 * Drives coroutine tasks frame by frame and checks when they resume, what they return and how they
 * end. A task runs at once up to its first wait, then the engine's scheduler resumes it during
 * RunFrame, so the tests alternate between starting tasks, running frames and looking at the
 * state. Results, errors and cancellation pass from an awaited task to the one that awaits it.
 * Expected values often are frame numbers, and these build on the frames already run earlier in
 * the same test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/driver/Engine.h"

namespace {

using namespace engine;

class TaskTest : public ::testing::Test {
protected:
    // Runs after the engine member has been constructed, so the setting applies to an engine that
    // already exists.
    void SetUp() override { Time::SetFixedDeltaTime(0.02f); }
    Engine engine;
};

// Returns the number of the frame in which the last wait ended: started at frame 1 with 2 frames
// to wait, it gives 3. With 0 it completes at once.
Task<int> FramesUntil(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    co_return Time::frameCount();
}

TEST_F(TaskTest, WaitsResumeOnTheFramesTheyAskFor) {
    struct Case {
        const char* name;
        // A function that starts the task, not the task itself: tasks run eagerly, so the wait
        // must not begin before the case's engine and time scale are in place.
        std::function<Task<void>()> start;
        int expectedFrame;
    };
    // Frames of 0.1 s at time scale 0.5: game time 0.05 s a frame.
    std::vector<Case> cases;
    cases.push_back({"next frame", [] { return [](void) -> Task<void> { co_await NextFrame(); }(); }, 1});
    cases.push_back({"three frames", [] { return [](void) -> Task<void> { co_await DelayFrames(3); }(); }, 3});
    // Game time advances 0.1 x 0.5 = 0.05 s a frame, so 0.2 s takes four frames.
    cases.push_back({"scaled 0.2 s", [] { return [](void) -> Task<void> { co_await Delay(0.2); }(); }, 4});
    // Real time ignores the scale: 0.2 s at 0.1 s a frame is two frames.
    cases.push_back({"real 0.2 s", [] { return [](void) -> Task<void> { co_await DelayRealtime(0.2); }(); }, 2});
    cases.push_back(
        {"condition",
         [] { return [](void) -> Task<void> { co_await WaitUntil([] { return Time::frameCount() >= 5; }); }(); }, 5});
    for (auto& c : cases) {
        // A new engine for each case starts the frame count again, which lets expectedFrame be
        // counted from the start of the wait.
        Engine fresh;
        Time::SetTimeScale(0.5f);
        Task<void> t = c.start();
        // Stays -1 if ten frames pass without completion, so a wait that never ends fails the
        // check and does not hang.
        int doneAt = -1;
        for (int f = 1; f <= 10 && doneAt < 0; ++f) {
            fresh.RunFrame(0.1f);
            if (t.IsCompleted()) doneAt = Time::frameCount();
        }
        EXPECT_EQ(doneAt, c.expectedFrame) << c.name;
    }
}

TEST_F(TaskTest, TaskRunsEagerlyAndReturnsItsValueThroughAwait) {
    int step = 0;
    // These coroutines reach step and inner through captures, which live in the closure object.
    // Both closures are named locals, so they are still there when the tasks resume.
    auto inner = [&]() -> Task<std::string> {
        step = 1;
        co_await NextFrame();
        step = 2;
        co_return "done";
    };
    auto outer = [&]() -> Task<size_t> {
        std::string s = co_await inner();
        co_return s.size();
    };
    Task<size_t> t = outer();
    EXPECT_EQ(step, 1) << "runs until its first wait";
    EXPECT_FALSE(t.IsCompleted());
    // One frame is enough for both: inner finishes, and outer goes on with its result in that same
    // frame.
    engine.RunFrame(0.02f);
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), 4u);

    Task<int> frames = FramesUntil(2);
    engine.RunFrames(2, 0.02f);
    ASSERT_TRUE(frames.IsCompleted());
    // Frame 1 has already run, so two more end at 3.
    EXPECT_EQ(frames.Result(), 3);
}

TEST_F(TaskTest, ErrorsTravelToTheAwaiterAndWhenAllWaitsForEveryTask) {
    auto failing = []() -> Task<int> {
        co_await NextFrame();
        throw std::runtime_error("load failed");
    };
    auto catcher = [&]() -> Task<std::string> {
        try {
            co_await failing();
        } catch (const std::runtime_error& e) {
            co_return std::string("caught: ") + e.what();
        }
        co_return "not thrown";
    };
    Task<std::string> t = catcher();
    engine.RunFrame(0.02f);
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), "caught: load failed");

    // A condition that throws ends its wait with that error.
    Task<void> badCondition = []() -> Task<void> {
        co_await WaitUntil([] {
            if (Time::frameCount() >= 2) throw std::runtime_error("condition broke");
            return false;
        });
    }();
    // The condition is false at frame 1 and throws at frame 2, so the task has failed by the time
    // frame 3 is over.
    engine.RunFrames(2, 0.02f);
    ASSERT_TRUE(badCondition.IsFaulted());
    EXPECT_THROW(badCondition.Result(), std::runtime_error);

    std::vector<Task<int>> tasks;
    // The count stands at 3 here, so these two end at frames 6 and 4. The results keep the order
    // of the input, {6, 4, 42}, and not the order of finishing.
    tasks.push_back(FramesUntil(3));
    tasks.push_back(FramesUntil(1));
    tasks.push_back(FromResult(42));
    Task<std::vector<int>> all = WhenAll(std::move(tasks));
    engine.RunFrames(2, 0.02f);
    EXPECT_FALSE(all.IsCompleted()) << "the slowest one is still running";
    engine.RunFrame(0.02f);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.Result(), (std::vector<int>{6, 4, 42}));

    // A failure comes out only after the others finished.
    std::vector<Task<int>> mixed;
    // Fails at frame 7 while its companion runs until 9; the combined task is still open at 8 and
    // fails at 9.
    mixed.push_back(failing());
    mixed.push_back(FramesUntil(3));
    Task<std::vector<int>> failed = WhenAll(std::move(mixed));
    engine.RunFrames(2, 0.02f);
    EXPECT_FALSE(failed.IsCompleted());
    engine.RunFrame(0.02f);
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::runtime_error);
}

TEST_F(TaskTest, WorkerCompletionResumesOnTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    CompletionSource<int> source;
    std::thread::id resumedOn;
    auto waiter = [&]() -> Task<int> {
        int v = co_await source;
        resumedOn = std::this_thread::get_id();
        co_return v * 2;
    };
    Task<int> t = waiter();
    std::thread worker([&] { source.TrySetResult(21); });
    // Joining first makes the outcome certain: the result is set before the checks below, so an
    // incomplete task can only mean that it was not resumed on the worker.
    worker.join();
    EXPECT_FALSE(t.IsCompleted()) << "completion only marks the source; the scheduler resumes";
    EXPECT_FALSE(source.TrySetResult(5)) << "the first result wins";
    engine.RunFrame(0.02f);
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), 42);
    EXPECT_EQ(resumedOn, mainThread);

    CompletionSource<void> failing;
    auto failingWaiter = [&]() -> Task<void> { co_await failing; };
    Task<void> f = failingWaiter();
    // The exception pointer carries the error over to the main thread, where it is thrown again
    // from Result.
    std::thread([&] { failing.TrySetException(std::make_exception_ptr(std::runtime_error("worker failed"))); }).join();
    engine.RunFrame(0.02f);
    ASSERT_TRUE(f.IsFaulted());
    EXPECT_THROW(f.Result(), std::runtime_error);
}

struct Spawner : Behaviour {
    // Both pointers lead to locals of the test, which must still be readable after the behaviour
    // is gone.
    int* progress = nullptr;
    bool* unwound = nullptr;
    // A member coroutine: bound to this behaviour by itself.
    Task<void> Run() {
        // The loop below has no exit of its own, so this destructor runs only when the coroutine
        // is unwound from outside. It holds its own copy of the pointer and need not read the
        // behaviour at that moment.
        struct Guard {
            bool* flag;
            ~Guard() { *flag = true; }
        } guard{unwound};
        for (;;) {
            co_await NextFrame();
            ++*progress;  // would touch freed memory if resumed after destruction
        }
    }
};

TEST_F(TaskTest, OwnerDestructionCancelsAndUnwindsWithoutResumingIntoIt) {
    int progress = 0;
    bool unwound = false;
    auto* spawner = GameObject::Create("spawner")->AddComponent<Spawner>();
    spawner->progress = &progress;
    spawner->unwound = &unwound;
    Task<void> run = spawner->Run();
    engine.RunFrames(2, 0.02f);
    // The start only reaches the first wait; each of the two frames then adds one.
    EXPECT_EQ(progress, 2);

    // Destroyed during a frame: the object is still in memory at that frame's
    // scheduler tick, but the coroutine must not run on.
    Object::Destroy(spawner->gameObject());
    engine.RunFrame(0.02f);
    EXPECT_EQ(progress, 2);
    EXPECT_TRUE(unwound);
    EXPECT_TRUE(run.IsCanceled());
}

TEST_F(TaskTest, TokensCancelWaitsAndNestedTasks) {
    CancellationTokenSource cts;
    bool reachedEnd = false;
    // Far longer than the few frames run here, so only cancellation can end it.
    auto inner = []() -> Task<void> { co_await Delay(100); };
    // The token has no name and is never used in the body: taking it as a parameter is enough to
    // bind the task to it.
    auto outer = [&](CancellationToken) -> Task<void> {
        co_await inner();  // inner has no token of its own: its parent's counts
        reachedEnd = true;
    };
    Task<void> t = outer(cts.Token());
    engine.RunFrame(0.02f);
    EXPECT_FALSE(t.IsCompleted());
    cts.Cancel();
    engine.RunFrame(0.02f);
    EXPECT_TRUE(t.IsCanceled());
    EXPECT_FALSE(reachedEnd);

    // A wait on an already-cancelled token does not suspend at all.
    Task<void> late = [](CancellationToken token) -> Task<void> { co_await NextFrame(token); }(cts.Token());
    // Checked without running a frame in between.
    EXPECT_TRUE(late.IsCanceled());

    // WithCancellation binds a task after it started.
    CancellationTokenSource other;
    Task<int> bound = FramesUntil(10);
    bound.WithCancellation(other.Token());
    other.Cancel();
    engine.RunFrame(0.02f);
    EXPECT_TRUE(bound.IsCanceled());
}

TEST(TaskLifetimeTest, DetachedTasksFreeThemselvesAndShutdownCancelsTheRest) {
    bool detachedFinished = false;
    bool pendingUnwound = false;
    std::vector<std::string> log;
    // The sink, the log and both flags are declared outside the engine's block because they are
    // still needed while the engine shuts down.
    Log::SetSink([&](LogLevel, std::string_view text) { log.emplace_back(text); });
    {
        Engine engine;
        // Coroutine lambdas take what they use as parameters: the closure
        // object is gone once the call returns.
        [](bool* flag) -> Task<void> {
            co_await NextFrame();
            *flag = true;
        }(&detachedFinished)
                              .Forget();
        [](bool* flag) -> Task<void> {
            // Reports that the frame's locals were destroyed, which the test could not otherwise
            // see for a task it has let go of.
            struct Guard {
                bool* flag;
                ~Guard() { *flag = true; }
            } guard{flag};
            co_await Delay(1000);
        }(&pendingUnwound)
                              .Forget();
        []() -> Task<void> {
            co_await NextFrame();
            throw std::runtime_error("nobody listens");
        }()
                    .Forget();
        engine.RunFrame(0.02f);
        EXPECT_TRUE(detachedFinished);
        // The first task has finished and the third has failed, so only the 1000 s delay is left.
        EXPECT_EQ(engine.scheduler().PendingCount(), 1u);
    }  // the engine goes: the pending wait is cancelled, its frame freed (ASan checks)
    // Put back before log goes out of scope, since the sink refers to it.
    Log::SetSink(nullptr);
    EXPECT_TRUE(pendingUnwound);
    ASSERT_EQ(log.size(), 1u) << "an error nobody awaited is logged, a cancellation is not";
    EXPECT_NE(log[0].find("nobody listens"), std::string::npos);
}

// Uses plain TEST and not the fixture, so no engine exists here. The error ends up in the task and
// does not escape from the call that starts it.
TEST(TaskLifetimeTest, AwaitingWithoutASchedulerFails) {
    Task<void> t = []() -> Task<void> { co_await NextFrame(); }();
    ASSERT_TRUE(t.IsFaulted());
    EXPECT_THROW(t.Result(), std::logic_error);
}

TEST_F(TaskTest, InstantiateAsyncClonesOnTheNextFrame) {
    auto prefab = GameObject::CreateTemplate("Enemy");
    // Receives a bare pointer while prefab keeps ownership, so prefab has to live until the frame
    // that makes the copies.
    Task<std::vector<GameObject*>> t = InstantiateAsync(prefab.get(), 3);
    EXPECT_FALSE(t.IsCompleted());
    engine.RunFrame(0.02f);
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result().size(), 3u);

    // The original goes before the copies are made: the task is cancelled.
    auto doomed = GameObject::CreateTemplate("Doomed");
    Task<std::vector<GameObject*>> late = InstantiateAsync(doomed.get(), 1);
    // Destroys the template between the request and the frame that would have cloned it.
    doomed.reset();
    engine.RunFrame(0.02f);
    EXPECT_TRUE(late.IsCanceled());
}

}  // namespace
