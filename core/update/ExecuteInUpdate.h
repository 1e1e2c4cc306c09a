#pragma once
// The world's main-thread executor. Any thread may hand it an action and
// await the moment it has run inside the world's update (ExecuteAction);
// the main thread may start jobs (ExecuteJob), each advanced once per tick
// by its pooled runner until it completes. Ticked at the end of
// GlobalUpdateSystem::Update, after the priority and default modules.
#include <atomic>
#include <condition_variable>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "concurrentqueue/concurrentqueue.h"
#include "core/collections/AddAndRemoveHelper.h"
#include "core/collections/ZEMTList.h"
#include "core/update/AwaiterResume.h"
#include "core/update/IUpdatable.h"
#include "core/update/ZEMTJob.h"

namespace ZEMTFramework::Core {

// One queued action and its completion, shared by the executor and the
// waiting side.
class ActionInUpdate {
public:
    explicit ActionInUpdate(std::function<void()> callback) : action(std::move(callback)) {}

    bool IsComplete() const { return isComplete.load(std::memory_order_acquire); }
    // Runs the action on the main thread; an error is kept for the waiter.
    void UpdateLocal();
    // The action will never run (its world is gone).
    void Cancel();

    // Waiting side. Attaching fails (returns false) once the action is
    // complete, so a waiter never misses its resumption.
    bool TryAttach(std::coroutine_handle<> continuation);
    void Wait();
    void RethrowIfFaulted() const {
        if (error) std::rethrow_exception(error);
    }
    bool IsCancelled() const { return cancelled; }

private:
    void Complete(std::exception_ptr failure, bool cancel);

    std::function<void()> action;
    std::atomic<bool> isComplete{false};
    std::exception_ptr error;
    bool cancelled = false;
    std::mutex lock;
    std::condition_variable done;
    std::coroutine_handle<> continuation;
};

// What ExecuteAction returns: await it from a Task on the main thread (the
// coroutine resumes inside the world's update, right after the action ran),
// or Wait() on it from a worker thread. An action that throws faults it:
// awaiting or GetResult rethrows the action's error.
class ActionAwaitable {
public:
    explicit ActionAwaitable(std::shared_ptr<ActionInUpdate> state) : state(std::move(state)) {}

    bool IsCompleted() const { return state->IsComplete(); }
    // Blocks the calling (worker) thread until the action has run; never
    // call it on the main thread, which is the one that runs the action.
    void Wait() const { state->Wait(); }
    // Rethrows the action's error; call once complete.
    void GetResult() const {
        if (state->IsCancelled()) throw engine::OperationCanceledException();
        state->RethrowIfFaulted();
    }

    bool await_ready() const { return state->IsComplete(); }
    template <typename P>
    bool await_suspend(std::coroutine_handle<P> handle) {
        awaiting.Capture(handle);
        return state->TryAttach(handle);
    }
    void await_resume() const {
        awaiting.ThrowIfCancelled(state->IsCancelled());
        state->RethrowIfFaulted();
    }

private:
    std::shared_ptr<ActionInUpdate> state;
    detail::AwaitingCoroutine awaiting;
};

class ExecuteInUpdate final : public IUpdatable, public IZEMTJobRunPooler {
public:
    ExecuteInUpdate();
    ~ExecuteInUpdate() override;
    ExecuteInUpdate(const ExecuteInUpdate&) = delete;
    ExecuteInUpdate& operator=(const ExecuteInUpdate&) = delete;

    // Any thread. Once the executor is cancelled the awaitable completes at
    // once as cancelled and the action never runs.
    ActionAwaitable ExecuteAction(std::function<void()> action);

    // Main thread only. A pooled runner of T (the one released last) or a
    // new one; it gets its first Update in the next tick's run of jobs (in
    // this tick's when queued before the jobs run).
    template <ZemtJobType T>
    ZEMTJobRun<T>& ExecuteJob(const T& job) {
        ZEMTJobRun<T>* run = nullptr;
        auto it = pooling.find(std::type_index(typeid(T)));
        if (it != pooling.end() && !it->second.empty()) {
            run = static_cast<ZEMTJobRun<T>*>(it->second.back());
            it->second.pop_back();
            run->Reset();
        } else {
            auto owned = std::make_unique<ZEMTJobRun<T>>(this);
            run = owned.get();
            runners.push_back(std::move(owned));
        }
        run->Job = job;
        // Nothing will advance it: whoever awaits it unwinds at once.
        if (IsCancelled()) run->Cancel();
        else addAndRemoveHelper.Add(run);
        return *run;
    }

    // The tick: queued actions (also those queued meanwhile), then runner
    // changes, every listed runner once, runner changes again.
    void UpdateLocal() override;
    // Back to the pool; leaves the job list at the next apply point.
    void Release(IJobProcessor* jobProcessor) override;

    // The world is gone: queued actions complete as cancelled without
    // running, every waiting job's awaiters resume with
    // OperationCanceledException, and later actions are refused the same
    // way. Runners stay allocated until the executor goes.
    void Cancel();
    bool IsCancelled() const { return cancelled.load(std::memory_order_acquire); }

    int JobsCount() const { return jobProcessors.Count(); }
    int PooledCount(std::type_index key) const {
        auto it = pooling.find(key);
        return it == pooling.end() ? 0 : static_cast<int>(it->second.size());
    }

private:
    moodycamel::ConcurrentQueue<std::shared_ptr<ActionInUpdate>> actions;
    std::unordered_map<std::type_index, std::vector<IJobProcessor*>> pooling;
    std::vector<std::unique_ptr<IJobProcessor>> runners;
    ZEMTList<IJobProcessor*> jobProcessors;
    AddAndRemoveHelper<IJobProcessor*> addAndRemoveHelper;
    std::atomic<bool> cancelled{false};
};

}  // namespace ZEMTFramework::Core
