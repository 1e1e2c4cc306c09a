#pragma once
// The framework's own awaitables. Each awaiter belongs to the thread that
// made it: it registers with that thread's AwaiterProcessor when it is
// constructed, and its waiting code resumes inside that processor's Update,
// on that thread, whatever thread completed it. Only the main thread has a
// processor; every world's AwaitersUpdateSystem updates it once per frame.
//
//   co_await WaitForSeconds(0.5f);                    // in a Task on the main thread
//   auto done = std::make_shared<Awaiter<int>>();     // complete from a worker:
//   std::thread([done] { done->Complete(42); }).detach();
//   int value = co_await *done;
//
// Awaiters are neither copied nor moved (their processor holds them by
// address); one that is destroyed leaves its processor at once. Destroy an
// awaiter on its own thread.
#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/update/AwaiterResume.h"
#include "engine/base/Task.h"

namespace ZEMTFramework::Core {

// Awaiter<> is the awaiter without a result, Awaiter<T> the one with a
// result of T.
template <typename T = void>
class Awaiter;

class IAwaiter {
public:
    virtual ~IAwaiter() = default;
    virtual bool IsCompleted() const = 0;
    // When complete: resumes the waiting code (once) and returns true.
    virtual bool TryFinalize() = 0;
};

class AwaiterProcessor {
public:
    explicit AwaiterProcessor(int thId) : threadID(thId) { awaiters.reserve(16); }
    AwaiterProcessor(const AwaiterProcessor&) = delete;
    AwaiterProcessor& operator=(const AwaiterProcessor&) = delete;

    // Finalises every complete awaiter in registration order, also those
    // registered by continuations during this walk, then drops the
    // finalised ones. A continuation that throws ends the walk; its awaiter
    // was already resumed and is dropped at the next Update.
    void Update();
    void AddAwaiter(IAwaiter* awaiter) { awaiters.push_back(awaiter); }
    void RemoveAwaiter(IAwaiter* awaiter);
    // Resumes every pending awaiter as cancelled and forgets them all.
    void CancelAll();

    int ThreadId() const { return threadID; }
    int PendingCount() const;

private:
    void Compact();

    int threadID;
    std::vector<IAwaiter*> awaiters;
    int walking = 0;
    bool hasHoles = false;
};

// One processor per thread, keyed by the framework's thread id.
class AwaitersService {
public:
    // The calling thread's processor, made on first request.
    static AwaiterProcessor& RegisterThreadHandler();
    // The calling thread's processor, or null.
    static AwaiterProcessor* CurrentProcessor();
    // Adds the awaiter to the calling thread's processor; InvalidOperation
    // "we dont have awaiter processor for this thread<id>" when it has none.
    static void RegisterAwaiter(IAwaiter* awaiter);
    // A small number per thread, given in order of first use.
    static int CurrentThreadId();
    // Cancels the pending awaiters of every processor and drops the
    // processors (between tests; also run by StaticRegistries::ResetAll).
    static void Reset();

    // An awaiter of the calling thread completed with the task's result
    // (or its error) once the task ends.
    template <typename T>
    static std::shared_ptr<Awaiter<T>> Execute(engine::Task<T> task);
    // Completed one engine frame later.
    static std::shared_ptr<Awaiter<>> Execute(engine::NextFrame yield);

private:
    static std::mutex& Lock();
    static std::unordered_map<int, std::unique_ptr<AwaiterProcessor>>& Jobs();
};

namespace detail {

// What both awaiter kinds share: the continuations, the completion flag
// (set from any thread, after the value is stored) and the error.
class AwaiterCore : public IAwaiter {
public:
    AwaiterCore(const AwaiterCore&) = delete;
    AwaiterCore& operator=(const AwaiterCore&) = delete;
    ~AwaiterCore() override;

    // Adds waiting code; it runs at the processor update that finds the
    // awaiter complete.
    void OnCompleted(std::function<void()> continuation) {
        if (continuation) continuations.push_back(std::move(continuation));
    }
    void ThrowException(std::exception_ptr e) {
        exception = std::move(e);
        isCompleted.store(true, std::memory_order_release);
    }
    bool TryFinalize() override;
    bool IsCancelled() const { return cancelled; }
    // The processor is going away: resume the waiting code with
    // OperationCanceledException.
    void CancelWait();

protected:
    AwaiterCore();
    bool CompletedFlag() const { return isCompleted.load(std::memory_order_acquire); }
    void SetCompleted() { isCompleted.store(true, std::memory_order_release); }
    void Rethrow() const {
        if (exception) std::rethrow_exception(exception);
    }

    template <typename Self, typename Result>
    struct Resume {
        Self* self;
        AwaitingCoroutine awaiting;
        bool await_ready() const { return self->IsCompleted(); }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> handle) {
            awaiting.Capture(handle);
            self->OnCompleted([handle] { handle.resume(); });
        }
        Result await_resume() const {
            awaiting.ThrowIfCancelled(self->IsCancelled());
            return self->GetResult();
        }
    };

private:
    std::vector<std::function<void()>> continuations;
    std::atomic<bool> isCompleted{false};
    std::exception_ptr exception;
    AwaiterProcessor* processor = nullptr;
    bool cancelled = false;
};

}  // namespace detail

template <>
class Awaiter<void> : public detail::AwaiterCore {
public:
    Awaiter() = default;

    bool IsCompleted() const final { return IsCompletedCore(); }
    void Complete() { SetCompleted(); }
    // Rethrows the stored error; otherwise the completion flag.
    bool GetResult() const {
        Rethrow();
        return CompletedFlag();
    }
    Awaiter& GetAwaiter() { return *this; }
    Resume<Awaiter, bool> operator co_await() { return {this, {}}; }

protected:
    // Kinds completed by a condition override this.
    virtual bool IsCompletedCore() const { return CompletedFlag(); }
};

// Completed by a value (or an error) from any thread.
template <typename T>
class Awaiter final : public detail::AwaiterCore {
public:
    Awaiter() = default;

    bool IsCompleted() const override { return CompletedFlag(); }
    void Complete(T result) {
        this->result.emplace(std::move(result));
        SetCompleted();
    }
    // Fails (no message) before completion; rethrows the stored error.
    T GetResult() const {
        if (!CompletedFlag()) throw std::runtime_error("");
        Rethrow();
        return *result;
    }
    Awaiter& GetAwaiter() { return *this; }
    Resume<Awaiter, T> operator co_await() { return {this, {}}; }

private:
    std::optional<T> result;
};

// Resumes once the predicate holds; asked whenever anyone looks and at
// least once per processor update. Already true when awaited: no wait.
class WaitUntil : public Awaiter<> {
public:
    explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}

protected:
    bool IsCompletedCore() const override { return predicate(); }

private:
    std::function<bool()> predicate;
};

// Resumes once the predicate no longer holds.
class WaitWhile : public Awaiter<> {
public:
    explicit WaitWhile(std::function<bool()> predicate) : predicate(std::move(predicate)) {}

protected:
    bool IsCompletedCore() const override { return !predicate(); }

private:
    std::function<bool()> predicate;
};

// `co_await awaiterPointer` for awaiters held by shared_ptr.
template <typename A>
    requires std::is_base_of_v<detail::AwaiterCore, A>
auto operator co_await(const std::shared_ptr<A>& awaiter) { return awaiter->operator co_await(); }

namespace detail {

template <typename T>
engine::Task<void> PumpTask(engine::Task<T> task, std::shared_ptr<Awaiter<T>> awaiter) {
    try {
        awaiter->Complete(co_await task);
    } catch (...) {
        awaiter->ThrowException(std::current_exception());
    }
}
engine::Task<void> PumpTask(engine::Task<void> task, std::shared_ptr<Awaiter<>> awaiter);

}  // namespace detail

template <typename T>
std::shared_ptr<Awaiter<T>> AwaitersService::Execute(engine::Task<T> task) {
    auto awaiter = std::make_shared<Awaiter<T>>();
    detail::PumpTask(std::move(task), awaiter).Forget();
    return awaiter;
}

}  // namespace ZEMTFramework::Core
