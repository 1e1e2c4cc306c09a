/*
 * Runs actions and jobs through the world's update hub and checks when, where and how often their
 * waiters resume. Actions are queued and run on the ticking thread; jobs get a Run per tick until
 * they report completion, and the tick after that resumes their waiters and returns the runner to
 * a pool kept by job type. Aborting a job or removing the world ends the wait early. Nothing
 * queued moves unless a test ticks the hub, so the number of ticks in each test is part of what it
 * checks.
 */
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/ecs/ComponentProvider-inl.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/types/BaseComponent.h"
#include "core/update/JobAlive.h"
#include "engine/base/Task.h"
#include "support/UpdateTestKit.h"

namespace UpdateTests {
namespace {

using engine::Task;

struct Marker : BaseComponent {};

// Counts down by a fixed step per Run.
struct Countdown : IZemtJob {
    // Also the number of Runs needed: a job started with 2 is complete after its second Run, and
    // one started with 0 is complete before any.
    int left = 0;
    void Run() { --left; }
    bool IsComplete() const { return left <= 0; }
};

class JobsTest : public UpdateTest {
protected:
    // Set while the world's Update runs, to tell where code resumed.
    bool InUpdate() const { return inUpdate; }
    // Resuming code that reads InUpdate gets true only if it runs inside hub->Update(), which is
    // how tests tell a resume within the tick from one outside it.
    void TickUpdate() {
        inUpdate = true;
        hub->Update();
        inUpdate = false;
    }
    bool inUpdate = false;
};

TEST_F(JobsTest, ActionFromWorkerRunsOnTheMainThreadAndReleasesTheWorker) {
    const auto mainId = std::this_thread::get_id();
    std::atomic<bool> ran{false}, workerDone{false};
    std::thread::id ranOn;
    std::thread worker([&] {
        ActionAwaitable done = hub->ExecuteInUpdate([&] {
            ranOn = std::this_thread::get_id();
            ran = true;
        });
        // Blocks the worker until a tick on the main thread has run the action.
        done.Wait();
        done.GetResult();
        workerDone = true;
    });
    // The worker may not have queued its action yet, so one tick is not enough. Joining before the
    // action has run would deadlock, since only a tick releases Wait.
    while (!ran) {
        TickUpdate();
        std::this_thread::yield();
    }
    worker.join();
    EXPECT_EQ(ranOn, mainId);
    EXPECT_TRUE(workerDone);
}

TEST_F(JobsTest, AwaitedActionResumesInsideUpdateAndCarriesItsError) {
    std::vector<std::string> log;
    auto awaitAction = [&](bool fail) -> Task<void> {
        try {
            co_await hub->ExecuteInUpdate([&, fail] {
                // A nested action runs in the same tick.
                (void)hub->ExecuteInUpdate([&] { log.push_back("nested"); });
                if (fail) throw std::runtime_error("action failed");
            });
            log.push_back(InUpdate() ? "resumed in update" : "resumed outside");
        } catch (const std::runtime_error& e) {
            log.push_back(e.what());
        }
    };
    // Each call runs up to its first suspension, so both outer actions are queued before the tick.
    // They run as ok, then failing, and the nested actions they queue come after them.
    Task<void> ok = awaitAction(false);
    Task<void> failing = awaitAction(true);
    TickUpdate();
    EXPECT_TRUE(ok.IsCompleted());
    EXPECT_TRUE(failing.IsCompleted());
    // Each waiter resumes right after its action; the nested actions were
    // queued behind both.
    EXPECT_EQ(log, (std::vector<std::string>{"resumed in update", "action failed", "nested", "nested"}));
}

TEST_F(JobsTest, ThrowingActionNobodyAwaitsIsLoggedAndTheTickGoesOn) {
    int after = 0;
    (void)hub->ExecuteInUpdate([] { throw std::runtime_error("lost"); });
    (void)hub->ExecuteInUpdate([&] { ++after; });
    EXPECT_NO_THROW(TickUpdate());
    EXPECT_EQ(after, 1);
    // With no waiter to receive the exception, the log entry is its only trace, and the action
    // queued behind it still runs.
    EXPECT_TRUE(debug->Has("E:[ExecuteInUpdate] action failed: lost"));
}

TEST_F(JobsTest, WaitForResumesInTheFirstTickAfterTheComponentArrives) {
    Entity* e = NewEntity();
    bool resumedInUpdate = false;
    auto waiter = [&]() -> Task<void> {
        co_await hub->RunJob(WaitFor<Marker>(e));
        resumedInUpdate = InUpdate();
    };
    Task<void> t = waiter();
    // Two ticks without the component show that the job keeps polling and does not give up or
    // finish early.
    TickUpdate();
    TickUpdate();
    EXPECT_FALSE(t.IsCompleted());
    e->GetOrAddComponent<Marker>();
    TickUpdate();
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_TRUE(resumedInUpdate);
}

TEST_F(JobsTest, CompletedJobContinuesAtOnceAndIsReleasedAtTheNextTick) {
    Entity* e = NewEntity();
    auto waiter = [&]() -> Task<int> {
        // The entity never had a Marker, so the job is complete from the start and the coroutine
        // goes on without a tick.
        co_await hub->RunJob(WaitRemove<Marker>(e));
        co_return 1;
    };
    Task<int> t = waiter();
    EXPECT_TRUE(t.IsCompleted());
    const std::type_index key(typeid(WaitRemove<Marker>));
    // Continuing at once does not free the runner: it stays in use until the next tick, so the
    // pool for this job type is still empty here.
    EXPECT_EQ(hub->GetExecuteInUpdate().PooledCount(key), 0);
    TickUpdate();
    EXPECT_EQ(hub->GetExecuteInUpdate().PooledCount(key), 1);
    TickUpdate();
    EXPECT_EQ(hub->GetExecuteInUpdate().JobsCount(), 0);
}

TEST_F(JobsTest, AbortResumesWithTheUnfinishedJobAndReportsAborted) {
    auto& run = hub->RunJob(Countdown{.left = 100});
    bool reportedAborted = false;
    run.OnComplete.Subscribe([&](const JobResult<Countdown>& r) { reportedAborted = r.IsAborted; });
    int leftSeen = -1;
    auto waiter = [&]() -> Task<void> { leftSeen = (co_await run).left; };
    Task<void> t = waiter();
    TickUpdate();  // one Run
    // One Run has taken the counter from 100 to 99. The tick after the abort must not Run again,
    // or the waiter would see 98.
    run.AbortOperation();
    TickUpdate();
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(leftSeen, 99);
    EXPECT_TRUE(reportedAborted);
}

TEST_F(JobsTest, RunnersArePooledByTypeAndJobAliveTracksOneUse) {
    auto& a = hub->RunJob(Countdown{.left = 1});
    auto& b = hub->RunJob(Countdown{.left = 2});
    EXPECT_NE(&a, &b);
    // Taken while a is in its first use. The handle follows that use and not the runner object,
    // which the pool hands out again below.
    JobAlive<Countdown> aliveA(&a);
    // Counters per tick: after the first a is at 0 and b at 1; the second releases a and brings b
    // to 0; the third releases b. A finished job therefore stays alive for one more tick.
    TickUpdate();  // both Run once; a is now complete
    EXPECT_TRUE(aliveA.IsAlive());
    TickUpdate();  // a completes and is released; b completes its count
    EXPECT_FALSE(aliveA.IsAlive());
    TickUpdate();  // b released
    auto& c = hub->RunJob(Countdown{.left = 1});
    // The pool is last in, first out. It was filled with a and then b, so c gets b and d gets a.
    EXPECT_EQ(&c, &b);  // the one released last
    EXPECT_FALSE(aliveA.IsAlive());
    auto& d = hub->RunJob(Countdown{.left = 1});
    EXPECT_EQ(&d, &a);
    EXPECT_FALSE(aliveA.IsAlive());  // handed out again: still the old use
    EXPECT_FALSE(JobAlive<Countdown>().IsAlive());
}

TEST_F(JobsTest, ThrowingContinuationDoesNotResumeAnyWaiterTwice) {
    auto& run = hub->RunJob(Countdown{.left = 1});
    int first = 0, second = 0, results = 0;
    run.OnCompleted([&] {
        ++first;
        throw std::runtime_error("continuation failed");
    });
    run.OnCompleted([&] { ++second; });
    run.OnComplete.Subscribe([&](const JobResult<Countdown>&) { ++results; });
    TickUpdate();  // Run
    // The job finished its Run in the tick before; this tick resumes the waiters, and the
    // continuation's exception comes out of it. The two further ticks would raise the counters
    // above 1 if any waiter were still registered.
    EXPECT_THROW(TickUpdate(), std::runtime_error);
    TickUpdate();
    TickUpdate();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(hub->GetExecuteInUpdate().JobsCount(), 0);
}

TEST_F(JobsTest, DisposedWorldUnwindsItsWaitersInsteadOfResumingThem) {
    Entity* e = NewEntity();
    std::vector<std::string> log;
    auto waitJob = [&]() -> Task<void> {
        try {
            co_await hub->RunJob(WaitFor<Marker>(e));
            log.push_back("job resumed");
        } catch (const engine::OperationCanceledException&) {
            log.push_back("job cancelled");
        }
    };
    auto waitAction = [&]() -> Task<void> {
        try {
            co_await hub->ExecuteInUpdate([&] { log.push_back("action ran"); });
            log.push_back("action resumed");
        } catch (const engine::OperationCanceledException&) {
            log.push_back("action cancelled");
        }
    };
    Task<void> job = waitJob();
    Task<void> action = waitAction();
    TickUpdate();  // the action runs; the job keeps waiting
    // Queued after the tick, so its action never gets to run. That is why the log holds "action
    // ran" once, from the first call.
    Task<void> late = waitAction();
    // Fetched before the world is removed, so that the check afterwards does not go through hub.
    ExecuteInUpdate& executor = hub->GetExecuteInUpdate();
    EntityManager::RemoveWorld(world);
    EXPECT_TRUE(executor.IsCancelled());
    EXPECT_TRUE(job.IsCompleted());
    EXPECT_TRUE(late.IsCompleted());
    // Removing the world throws the cancellation into both suspended coroutines before RemoveWorld
    // returns, the queued action's waiter ahead of the job's.
    EXPECT_EQ(log, (std::vector<std::string>{"action ran", "action resumed", "action cancelled", "job cancelled"}));
}

}  // namespace
}  // namespace UpdateTests
