#pragma once
// Task<T>: the engine's coroutine type. A task starts at once (it runs until
// its first wait) and every wait is resumed by the per-frame TaskScheduler on
// the main loop, never on another thread. Errors travel in an exception_ptr
// and are rethrown at co_await. A task whose result nobody awaits any more
// (its Task object dropped) finishes on its own and frees itself.
//
// Cancellation: a task is cancelled when its token fires, when the engine
// object it belongs to is destroyed, or when the task that awaits it is
// cancelled. A cancelled task is not resumed normally: its pending wait
// throws OperationCanceledException, so it unwinds without touching a dead
// owner. A member coroutine of an engine object binds to that object by
// itself; any coroutine with a CancellationToken parameter binds to it.
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Cancellation.h"
#include "engine/base/Object.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

struct PromiseBase {
    CancellationToken owner;              // the engine object the coroutine belongs to
    CancellationToken token;              // an explicit token
    const PromiseBase* parent = nullptr;  // the task that awaits this one
    std::exception_ptr error;
    std::coroutine_handle<> continuation;
    bool detached = false;
    bool done = false;

    bool IsCancelled() const {
        for (const PromiseBase* p = this; p != nullptr; p = p->parent)
            if (p->owner.IsCancellationRequested() || p->token.IsCancellationRequested()) return true;
        return false;
    }

    template <class A>
    void Capture(A& arg) {
        using D = std::remove_cvref_t<A>;
        if constexpr (std::is_base_of_v<Object, D>) {
            if (!owner.CanBeCanceled()) owner = arg.DestroyCancellationToken();
        } else if constexpr (std::is_same_v<D, CancellationToken>) {
            if (!token.CanBeCanceled()) token = arg;
        }
    }

    // Called when a detached task ends with an error nobody will see.
    static void ReportUnobserved(const std::exception_ptr& error);
};

template <class P>
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
        P& p = h.promise();
        p.done = true;
        if (p.detached) {
            if (p.error) PromiseBase::ReportUnobserved(p.error);
            h.destroy();
            return std::noop_coroutine();
        }
        if (p.continuation) return p.continuation;
        return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

template <class T>
struct ValueHolder {
    std::optional<T> value;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};
template <>
struct ValueHolder<void> {
    void return_void() {}
};

}  // namespace detail

// Resumes waiting coroutines once per frame on the main loop. One is current
// at a time (the frame driver's); awaiting without one is an error.
class TaskScheduler {
public:
    TaskScheduler();
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    static TaskScheduler* Current();

    // Resumes every wait that is due or cancelled, in the order the waits
    // began. Waits that begin during the tick are looked at in the next one.
    void Tick();
    // Cancels every pending wait now (their coroutines unwind with
    // OperationCanceledException). Used at shutdown.
    void CancelAll();
    std::size_t PendingCount() const { return waits_.size() + added_.size(); }

    struct Wait {
        std::coroutine_handle<> handle;
        const detail::PromiseBase* promise = nullptr;
        CancellationToken token;
        std::function<bool()> ready;
        bool* cancelled = nullptr;
        std::exception_ptr* error = nullptr;  // where a throwing `ready` puts its error
    };
    // False when the wait cannot begin (the scheduler is shutting down); the
    // caller then reports it cancelled.
    bool Register(Wait wait);

private:
    std::vector<Wait> waits_;
    std::vector<Wait> added_;
    bool shuttingDown_ = false;
    TaskScheduler* previous_ = nullptr;
};

namespace detail {

// Base of the awaitables that the scheduler resumes.
template <class Derived>
struct SchedulerAwaiter {
    CancellationToken token;
    bool cancelled = false;
    std::exception_ptr error;

    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        const PromiseBase* promise = nullptr;
        if constexpr (std::is_base_of_v<PromiseBase, P>) promise = &h.promise();
        if (token.IsCancellationRequested() || (promise && promise->IsCancelled())) {
            cancelled = true;
            return false;
        }
        TaskScheduler* scheduler = TaskScheduler::Current();
        if (!scheduler) throw std::logic_error("No task scheduler is running");
        Derived* self = static_cast<Derived*>(this);
        if (!scheduler->Register({h, promise, token, [self] { return self->IsReady(); }, &cancelled, &error})) {
            cancelled = true;
            return false;
        }
        return true;
    }
    void await_resume() const {
        if (cancelled) throw OperationCanceledException();
        if (error) std::rethrow_exception(error);
    }
};

}  // namespace detail

// Base for awaitables of other layers that the scheduler should resume:
// derive (CRTP), give a `bool IsReady() const` read once per tick on the
// main thread, and call SchedulerAwaiter::await_resume first in your own
// await_resume (it throws on cancellation). Set `token` to make the wait
// cancellable on its own.
template <class Derived>
using SchedulerAwaiter = detail::SchedulerAwaiter<Derived>;

template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseBase, detail::ValueHolder<T> {
        promise_type() = default;
        template <class... Args>
        explicit promise_type(Args&... args) {
            (this->Capture(args), ...);
        }
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        detail::FinalAwaiter<promise_type> final_suspend() noexcept { return {}; }
        void unhandled_exception() { this->error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : h_(std::exchange(other.h_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            h_ = std::exchange(other.h_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool IsValid() const { return static_cast<bool>(h_); }
    bool IsCompleted() const { return h_ && h_.promise().done; }
    bool IsFaulted() const { return IsCompleted() && h_.promise().error; }
    bool IsCanceled() const {
        if (!IsFaulted()) return false;
        try {
            std::rethrow_exception(h_.promise().error);
        } catch (const OperationCanceledException&) {
            return true;
        } catch (...) {
            return false;
        }
    }
    std::exception_ptr Exception() const { return IsCompleted() ? h_.promise().error : nullptr; }

    // Cancels the task when `token` fires (in addition to its owner).
    Task& WithCancellation(CancellationToken token) {
        if (h_ && !h_.promise().done) h_.promise().token = std::move(token);
        return *this;
    }

    // The result of a completed task (rethrows its error).
    decltype(auto) Result() {
        if (!IsCompleted()) throw std::logic_error("Task is not completed");
        if (h_.promise().error) std::rethrow_exception(h_.promise().error);
        if constexpr (!std::is_void_v<T>) return (*h_.promise().value);
    }

    // Lets the task run on without anyone awaiting it.
    void Forget() { Release(); }

    struct Awaiter {
        Handle h;
        bool await_ready() const noexcept { return !h || h.promise().done; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> awaiting) noexcept {
            h.promise().continuation = awaiting;
            if constexpr (std::is_base_of_v<detail::PromiseBase, P>) h.promise().parent = &awaiting.promise();
        }
        T await_resume() {
            if (!h) throw std::logic_error("Awaiting an empty task");
            h.promise().parent = nullptr;
            if (h.promise().error) std::rethrow_exception(h.promise().error);
            if constexpr (!std::is_void_v<T>) return std::move(*h.promise().value);
        }
    };
    Awaiter operator co_await() & noexcept { return Awaiter{h_}; }
    Awaiter operator co_await() && noexcept { return Awaiter{h_}; }

private:
    explicit Task(Handle h) : h_(h) {}
    void Release() {
        if (!h_) return;
        if (h_.promise().done) h_.destroy();
        else h_.promise().detached = true;
        h_ = {};
    }
    Handle h_;
};

// ---- awaitables ----------------------------------------------------------

// Resumes on the next frame's scheduler tick.
struct NextFrame : detail::SchedulerAwaiter<NextFrame> {
    explicit NextFrame(CancellationToken t = {});
    bool IsReady() const;
    int frame;
};

// Resumes after `frames` frames (at least one).
struct DelayFrames : detail::SchedulerAwaiter<DelayFrames> {
    explicit DelayFrames(int frames, CancellationToken t = {});
    bool IsReady() const;
    int targetFrame;
};

// Resumes once `seconds` of game (scaled) time have passed.
struct Delay : detail::SchedulerAwaiter<Delay> {
    explicit Delay(double seconds, CancellationToken t = {});
    bool IsReady() const;
    double target;
};

// Resumes once `seconds` of real (unscaled) time have passed.
struct DelayRealtime : detail::SchedulerAwaiter<DelayRealtime> {
    explicit DelayRealtime(double seconds, CancellationToken t = {});
    bool IsReady() const;
    double target;
};

// Resumes at the first tick where the condition holds; the condition is read
// on the main thread once per tick. A condition that throws ends the wait
// with its error.
struct WaitUntil : detail::SchedulerAwaiter<WaitUntil> {
    explicit WaitUntil(std::function<bool()> condition, CancellationToken t = {});
    bool await_ready() const { return condition(); }
    bool IsReady() const { return condition(); }
    std::function<bool()> condition;
};

// A result delivered from any thread; the awaiting coroutine is resumed by
// the scheduler on the main thread. The first Set wins.
template <class T = void>
class CompletionSource {
    struct Unit {};
    using Stored = std::conditional_t<std::is_void_v<T>, Unit, T>;
    struct State {
        std::mutex mutex;
        std::atomic<bool> done{false};
        std::optional<Stored> value;
        std::exception_ptr error;
    };

public:
    CompletionSource() : state_(std::make_shared<State>()) {}

    template <class... U>
    bool TrySetResult(U&&... value) {
        std::lock_guard lock(state_->mutex);
        if (state_->done.load(std::memory_order_relaxed)) return false;
        if constexpr (std::is_void_v<T>) state_->value.emplace();
        else state_->value.emplace(std::forward<U>(value)...);
        state_->done.store(true, std::memory_order_release);
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        std::lock_guard lock(state_->mutex);
        if (state_->done.load(std::memory_order_relaxed)) return false;
        state_->error = std::move(error);
        state_->done.store(true, std::memory_order_release);
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }
    bool IsCompleted() const { return state_->done.load(std::memory_order_acquire); }

    struct Awaiter : detail::SchedulerAwaiter<Awaiter> {
        std::shared_ptr<State> state;
        bool await_ready() const { return state->done.load(std::memory_order_acquire); }
        bool IsReady() const { return state->done.load(std::memory_order_acquire); }
        T await_resume() {
            detail::SchedulerAwaiter<Awaiter>::await_resume();
            std::lock_guard lock(state->mutex);
            if (state->error) std::rethrow_exception(state->error);
            if constexpr (!std::is_void_v<T>) {
                if constexpr (std::is_copy_constructible_v<T>) return *state->value;
                else return std::move(*state->value);
            }
        }
    };
    // Awaiting is waiting with no token.
    Awaiter operator co_await() const { return WaitAsync(CancellationToken::None()); }
    Awaiter WaitAsync(CancellationToken token) const {
        Awaiter a;
        a.state = state_;
        a.token = std::move(token);
        return a;
    }
    // The source as a task.
    Task<T> GetTask() const { return AsTask(state_); }

private:
    static Task<T> AsTask(std::shared_ptr<State> state) {
        Awaiter a;
        a.state = std::move(state);
        co_return co_await a;
    }
    std::shared_ptr<State> state_;
};

// Completes when every task has completed. The results keep the order of
// the tasks; when some fail, the first failure (in task order) is rethrown.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<std::optional<T>> results(tasks.size());
    std::exception_ptr first;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        try {
            results[i].emplace(co_await tasks[i]);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    std::vector<T> out;
    out.reserve(results.size());
    for (auto& r : results) out.push_back(std::move(*r));
    co_return out;
}

Task<void> WhenAll(std::vector<Task<void>> tasks);

template <class... Tasks>
    requires(sizeof...(Tasks) > 1 && (std::is_same_v<Tasks, Task<void>> && ...))
Task<void> WhenAll(Tasks... tasks) {
    std::vector<Task<void>> all;
    (all.push_back(std::move(tasks)), ...);
    return WhenAll(std::move(all));
}

template <class T>
Task<T> FromResult(T value) {
    co_return value;
}
Task<void> CompletedTask();

}  // namespace engine
