/*
 * Checks how awaiters hand their continuations to a per-thread processor, which runs them when a
 * world's awaiters system updates. Completing an awaiter, even on another thread, only makes its
 * continuations due; they run in the next processor update. Waits that already hold skip that step
 * and continue at once. The fixture resets the service around each test, because processors
 * outlive a single test's world.
 */
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "components/base/AwaitersUpdateSystem.h"
#include "components/base/WaitForSeconds.h"
#include "core/base/Exceptions.h"
#include "engine/driver/Engine.h"
#include "support/UpdateTestKit.h"

namespace UpdateTests {
namespace {

using engine::Task;

// The main thread's processor, driven by the world's awaiters system as on
// the controller's first frame.
class AwaitersTest : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        AwaitersService::Reset();
        AwaitersUpdateSystem* system = nullptr;
        // Stops at the first live entity that has the system. If there is none, the pointer stays
        // null and the assertion below ends the setup.
        for (Entity* e : world->GetEntities())
            if (e && e->IsAlive() && e->TryGetSystem(system)) break;
        ASSERT_NE(system, nullptr);
        // An Awaiter cannot be constructed on a thread without a processor, so this has to run
        // before the test body.
        system->OnThreadStartInit();
    }
    void TearDown() override {
        AwaitersService::Reset();
        UpdateTest::TearDown();
    }
    AwaiterProcessor& Processor() { return AwaitersService::RegisterThreadHandler(); }
};

// Uses no fixture on purpose: its setup would give this thread a processor and the constructor
// would no longer throw.
TEST(AwaitersNoProcessorTest, AwaiterOnAThreadWithoutProcessorNamesTheThread) {
    AwaitersService::Reset();
    try {
        Awaiter<int> awaiter;
        FAIL() << "constructed without a processor";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()), "we dont have awaiter processor for this thread" +
                                             std::to_string(AwaitersService::CurrentThreadId()));
    }
}

TEST_F(AwaitersTest, ResultCompletedOnAWorkerResumesOnTheMainThreadInTheWorldUpdate) {
    auto done = std::make_shared<Awaiter<int>>();
    const auto mainId = std::this_thread::get_id();
    std::thread::id resumedOn;
    int value = 0;
    // The lambda stays a named local because a coroutine lambda reads its captures through the
    // closure object. A temporary closure would be gone by the time the coroutine resumes.
    auto waiter = [&]() -> Task<void> {
        value = co_await done;
        resumedOn = std::this_thread::get_id();
    };
    Task<void> t = waiter();
    std::thread worker([done] { done->Complete(42); });
    // Joining first makes it certain that the result is already set. The check below then shows
    // that resuming was deferred, not merely late.
    worker.join();
    EXPECT_FALSE(t.IsCompleted());  // not on the worker
    Frame();
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(value, 42);
    EXPECT_EQ(resumedOn, mainId);
}

TEST_F(AwaitersTest, ConditionsResumeAtTheFirstUpdateAfterTheyHoldOrAtOnce) {
    bool open = false;
    std::vector<std::string> log;
    auto waiter = [&]() -> Task<void> {
        co_await WaitUntil([] { return true; });
        log.push_back("already true");
        co_await WaitUntil([&] { return open; });
        log.push_back("until");
        co_await WaitWhile([&] { return open; });
        log.push_back("while");
    };
    Task<void> t = waiter();
    // No update has run yet, so the first wait finished inside the call to waiter(), and the
    // coroutine is now held by the second wait.
    EXPECT_EQ(log, std::vector<std::string>{"already true"});
    Processor().Update();
    open = true;
    Processor().Update();
    // The update that released WaitUntil also started WaitWhile. That wait still holds because
    // open is true, so the log has two entries and not three.
    EXPECT_EQ(log.size(), 2u);
    open = false;
    Processor().Update();
    EXPECT_TRUE(t.IsCompleted());
}

TEST_F(AwaitersTest, ContinuationsRunInOrderAndNewAwaitersAreSeenInTheSameUpdate) {
    std::vector<std::string> log;
    auto first = std::make_shared<Awaiter<>>();
    std::shared_ptr<Awaiter<>> second;
    first->OnCompleted([&] {
        log.push_back("a");
        second = std::make_shared<Awaiter<>>();
        // Completed before it has a continuation. The one attached on the next line is still not
        // run on the spot: it goes behind "b", yet within the same update.
        second->Complete();
        second->OnCompleted([&] { log.push_back("c"); });
    });
    first->OnCompleted([&] { log.push_back("b"); });
    first->Complete();
    Processor().Update();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Processor().PendingCount(), 0);
}

TEST_F(AwaitersTest, ThrowingContinuationRunsOnceAndTheOthersStillRun) {
    auto awaiter = std::make_shared<Awaiter<>>();
    int throwing = 0, other = 0;
    awaiter->OnCompleted([&] {
        ++throwing;
        throw std::runtime_error("continuation failed");
    });
    awaiter->OnCompleted([&] { ++other; });
    awaiter->Complete();
    // The exception leaves Update, so the caller sees it. The second update then shows that the
    // throwing continuation is not retried; the counts are checked only after both, so either
    // update may run the other one.
    EXPECT_THROW(Processor().Update(), std::runtime_error);
    Processor().Update();
    EXPECT_EQ(throwing, 1);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(Processor().PendingCount(), 0);
}

TEST_F(AwaitersTest, ResultsAndFailuresOfAwaitersAndWrappedTasks) {
    Awaiter<int> pending;
    // Asking for a result before completion throws and does not block.
    EXPECT_THROW(pending.GetResult(), std::runtime_error);

    auto failing = []() -> Task<int> {
        throw std::logic_error("task failed");
        // Never reached, but it makes the lambda a coroutine. Without it the exception would leave
        // failing() itself and never be stored in a task.
        co_return 0;
    };
    auto wrapped = AwaitersService::Execute(failing());
    // No update runs in between: a task that has already failed passes its exception through the
    // wrapper at once, with its type kept.
    EXPECT_THROW(wrapped->GetResult(), std::logic_error);
    auto failingVoid = []() -> Task<void> {
        throw std::logic_error("void task failed");
        co_return;
    };
    EXPECT_THROW(AwaitersService::Execute(failingVoid())->GetResult(), std::logic_error);
    EXPECT_EQ(AwaitersService::Execute(engine::FromResult(7))->GetResult(), 7);
}

TEST_F(AwaitersTest, WrappedGameTimeDelayResumesInTheWorldUpdateAfterIt) {
    engine::Engine driver;
    auto delayed = []() -> Task<int> {
        co_await engine::Delay(0.25);
        co_return 5;
    };
    auto awaiter = AwaitersService::Execute(delayed());
    int frames = 0, value = 0;
    auto waiter = [&]() -> Task<void> { value = co_await awaiter; };
    Task<void> t = waiter();
    while (!t.IsCompleted() && frames < 20) {
        // Game time advances first, then the world update resumes the waiter. The delay of 0.25 s
        // has not passed at 0.1 or 0.2 and has at 0.3, so the third pass finishes it. The limit of
        // 20 only ends the loop if it never resumes.
        driver.RunFrame(0.1f);
        Frame();
        ++frames;
    }
    EXPECT_EQ(value, 5);
    EXPECT_EQ(frames, 3);
}

TEST_F(AwaitersTest, WaitForSecondsAtOrBelowZeroCompletesOnceAcrossTwoWorlds) {
    World* second = EntityManager::AddWorld();
    if (!second->IsInited()) second->Init();
    AwaitersUpdateSystem* system = nullptr;
    for (Entity* e : second->GetEntities())
        if (e && e->IsAlive() && e->TryGetSystem(system)) break;
    ASSERT_NE(system, nullptr);
    // Runs on the thread that SetUp already prepared, so this second world's system shares the
    // existing processor and does not bring its own.
    system->OnThreadStartInit();
    int resumed = 0;
    auto waiter = [&](float seconds) -> Task<void> {
        co_await Components::WaitForSeconds(seconds);
        ++resumed;
    };
    // Already elapsed: no wait at all.
    Task<void> zero = waiter(0.f);
    Task<void> negative = waiter(-1.f);
    EXPECT_EQ(resumed, 2);
    // An hour cannot pass during the test, so this waiter is certain to be pending when the
    // processors are dropped.
    Task<void> long_ = waiter(3600.f);
    // Both worlds drive the one processor; a continuation still runs once.
    auto done = std::make_shared<Awaiter<>>();
    int continued = 0;
    done->OnCompleted([&] { ++continued; });
    done->Complete();
    Frame(world);
    Frame(second);
    // The first frame ran the continuation and took it off the processor, so the second world's
    // frame found nothing left to run.
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(long_.IsCompleted());
    // Dropping the processors lets the remaining waiter unwind.
    AwaitersService::Reset();
    EXPECT_TRUE(long_.IsCompleted());
    EXPECT_TRUE(long_.IsCanceled());
}

}  // namespace
}  // namespace UpdateTests
