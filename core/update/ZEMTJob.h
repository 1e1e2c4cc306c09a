#pragma once
// Jobs: small value types advanced once per frame by their world's
// ExecuteInUpdate until they report completion. A job is started with
// GlobalUpdateSystem::RunJob and awaited through its runner, ZEMTJobRun<T>:
//
//   co_await world->GetGlobalUpdateSystem()->RunJob(WaitFor<HealthComponent>(entity));
//
// Runners are pooled per job type and reused; Generation counts completed
// uses, so a JobAlive<T> handle tells whether it still denotes the same use.
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/base/Event.h"
#include "core/ecs/Entity.h"
#include "core/update/AwaiterResume.h"

namespace ZEMTFramework::Core {

// Marker of job types. A job is a copyable value type with `void Run()`
// (one step) and `bool IsComplete() const`.
struct IZemtJob {};

template <typename T>
concept ZemtJobType = std::is_base_of_v<IZemtJob, T> && std::copy_constructible<T> && requires(T& job, const T& c) {
    job.Run();
    { c.IsComplete() } -> std::convertible_to<bool>;
};

// A running job as the executor sees it.
class IJobProcessor {
public:
    virtual ~IJobProcessor() = default;
    virtual std::type_index Key() const = 0;
    virtual void Update() = 0;
    virtual void Release() = 0;
    // The executor's world is gone: resume the waiting code with
    // OperationCanceledException, call no completion callback.
    virtual void Cancel() = 0;
};

class IZEMTJobRunPooler {
public:
    virtual ~IZEMTJobRunPooler() = default;
    virtual void Release(IJobProcessor* jobProcessor) = 0;
};

template <typename T>
struct JobResult {
    bool IsAborted = false;
    T Result{};
    JobResult() = default;
    JobResult(bool isAborted, T result) : IsAborted(isAborted), Result(std::move(result)) {}
};

template <ZemtJobType T>
class ZEMTJobRun final : public IJobProcessor {
public:
    explicit ZEMTJobRun(IZEMTJobRunPooler* pooler) : jobRunPooler(pooler) { onComplete.reserve(2); }
    ZEMTJobRun(const ZEMTJobRun&) = delete;
    ZEMTJobRun& operator=(const ZEMTJobRun&) = delete;

    // The job, advanced in place.
    T Job{};
    // Completed uses; raised by Release.
    int Generation = 0;
    // Called after the waiting code has resumed, with the abort flag and the
    // job; subscribers are dropped when the runner is released.
    Event<const JobResult<T>&> OnComplete;

    std::type_index Key() const override { return std::type_index(typeid(T)); }
    // The job's own completion; an abort does not count.
    bool IsCompleted() const { return Job.IsComplete(); }
    bool IsAborted() const { return abortOperation; }
    bool IsCancelled() const { return cancelled; }
    // The next Update completes the runner whether or not the job is done.
    void AbortOperation() { abortOperation = true; }
    void Reset() {
        abortOperation = false;
        cancelled = false;
    }

    // Adds waiting code, resumed when the runner completes.
    void OnCompleted(std::function<void()> continuation) {
        if (continuation) onComplete.push_back(std::move(continuation));
    }
    T GetResult() const { return Job; }

    // One step: Run while the job is pending and not aborted; otherwise
    // complete: the waiting code resumes, then the result callbacks run,
    // then the runner goes back to its pool. The continuations are taken
    // out before they run, and all of them run even when one throws (the
    // first error is rethrown afterwards), so no waiter is resumed twice.
    void Update() override {
        if (!Job.IsComplete() && !abortOperation) {
            Job.Run();
            return;
        }
        std::exception_ptr first;
        RunContinuations(first);
        if (OnComplete.HasSubscribers()) {
            try {
                OnComplete.Invoke(JobResult<T>(abortOperation, Job));
            } catch (...) {
                if (!first) first = std::current_exception();
            }
        }
        Release();
        if (first) std::rethrow_exception(first);
    }

    void Release() override {
        onComplete.clear();
        OnComplete.Clear();
        jobRunPooler->Release(this);
        ++Generation;
    }

    void Cancel() override {
        cancelled = true;
        std::exception_ptr first;
        RunContinuations(first);
        OnComplete.Clear();
        if (first) std::rethrow_exception(first);
    }

    struct RunAwaiter {
        ZEMTJobRun* run;
        detail::AwaitingCoroutine awaiting;
        bool await_ready() const { return run->cancelled || run->IsCompleted(); }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> handle) {
            awaiting.Capture(handle);
            run->OnCompleted([handle] { handle.resume(); });
        }
        // The job as it is at completion (unfinished when aborted).
        T await_resume() const {
            awaiting.ThrowIfCancelled(run->cancelled);
            return run->Job;
        }
    };
    RunAwaiter operator co_await() { return RunAwaiter{this, {}}; }

private:
    void RunContinuations(std::exception_ptr& first) {
        running.swap(onComplete);
        onComplete.clear();
        for (auto& continuation : running) {
            try {
                continuation();
            } catch (...) {
                if (!first) first = std::current_exception();
            }
        }
        running.clear();
    }

    bool abortOperation = false;
    bool cancelled = false;
    IZEMTJobRunPooler* jobRunPooler;
    std::vector<std::function<void()>> onComplete;
    std::vector<std::function<void()>> running;
};

// The entity a component wait watches; running does nothing, the wait is in
// IsComplete.
struct EntityWaitJob : IZemtJob {
    Core::Entity* Entity = nullptr;
    EntityWaitJob() = default;
    explicit EntityWaitJob(Core::Entity* entity) : Entity(entity) {}
    void Run() {}
};

// Completes once the entity holds a component of type T.
ZEMT_DOC(Doc::ZEMT, Doc::Job, "job that completes once the entity holds a component of the given type")
template <typename T>
struct WaitFor : EntityWaitJob {
    using EntityWaitJob::EntityWaitJob;
    bool IsComplete() const { return Entity != nullptr && Entity->template ContainsMask<T>(); }
};

// Completes once the entity no longer holds a component of type T.
ZEMT_DOC(Doc::ZEMT, Doc::Job, "job that completes once the entity no longer holds a component of the given type")
template <typename T>
struct WaitRemove : EntityWaitJob {
    using EntityWaitJob::EntityWaitJob;
    bool IsComplete() const { return Entity == nullptr || !Entity->template ContainsMask<T>(); }
};

}  // namespace ZEMTFramework::Core
