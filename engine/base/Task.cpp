/*
 * Keeps the suspended coroutines and resumes them from Tick once their condition holds or they are
 * cancelled. A registered Wait points back at the cancelled flag and error slot of its awaiter;
 * these are filled before the coroutine is resumed, and await_resume turns them into exceptions
 * inside it. The frame and delay awaiters fix their target from Time when they are built and
 * compare against it in IsReady.
 */
#include "engine/base/Task.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {
namespace {
TaskScheduler*& CurrentScheduler() {
    static TaskScheduler* current = nullptr;
    return current;
}
}  // namespace

void detail::PromiseBase::ReportUnobserved(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        // Cancellation is an expected end, not an error.
    } catch (const std::exception& e) {
        Log::Error(std::string("Unobserved task exception: ") + e.what());
    } catch (...) {
        Log::Error("Unobserved task exception of unknown type");
    }
}

// The newest scheduler becomes current; the destructor brings back the one before it if this one
// is still current.
TaskScheduler::TaskScheduler() : previous_(CurrentScheduler()) { CurrentScheduler() = this; }

TaskScheduler::~TaskScheduler() {
    CancelAll();
    if (CurrentScheduler() == this) CurrentScheduler() = previous_;
}

TaskScheduler* TaskScheduler::Current() { return CurrentScheduler(); }

bool TaskScheduler::Register(Wait wait) {
    if (shuttingDown_) return false;
    added_.push_back(std::move(wait));
    return true;
}

void TaskScheduler::Tick() {
    if (!added_.empty()) {
        waits_.insert(waits_.end(), std::make_move_iterator(added_.begin()), std::make_move_iterator(added_.end()));
        added_.clear();
    }
    // Emptied first so that waits not yet due go back in their old order. With A, B and C waiting
    // and only B due, A and C return to waits_, a new wait of B lands in added_, and the next tick
    // looks at A, C, B.
    std::vector<Wait> current;
    current.swap(waits_);
    // Resuming a coroutine never frees another suspended one (frames are
    // freed only once finished), so the entries stay valid through the loop.
    for (Wait& w : current) {
        const bool cancel =
            shuttingDown_ || w.token.IsCancellationRequested() || (w.promise && w.promise->IsCancelled());
        if (cancel) {
            *w.cancelled = true;
            w.handle.resume();
            continue;
        }
        bool ready = false;
        // A condition that throws counts as ready: the error is rethrown in the waiting coroutine,
        // and the tick goes on to the other waits.
        try {
            ready = w.ready();
        } catch (...) {
            *w.error = std::current_exception();
            ready = true;
        }
        if (ready) w.handle.resume();
        else waits_.push_back(std::move(w));
    }
}

void TaskScheduler::CancelAll() {
    // Restored at the end, so a nested call leaves the flag set for the outer one and the
    // scheduler takes waits again afterwards.
    const bool was = shuttingDown_;
    shuttingDown_ = true;
    // Unwinding may start new waits; those fail at once while shutting down.
    while (!waits_.empty() || !added_.empty()) {
        std::vector<Wait> all;
        // Both lists are emptied before anything is resumed, so a nested CancelAll finds no entry
        // to resume a second time.
        all.swap(waits_);
        all.insert(all.end(), std::make_move_iterator(added_.begin()), std::make_move_iterator(added_.end()));
        added_.clear();
        for (Wait& w : all) {
            *w.cancelled = true;
            w.handle.resume();
        }
    }
    shuttingDown_ = was;
}

NextFrame::NextFrame(CancellationToken t) : frame(Time::frameCount()) { token = std::move(t); }
bool NextFrame::IsReady() const { return Time::frameCount() > frame; }

// Begun in frame 10, a delay of 3 is due in frame 13, and one of 0 in frame 11.
DelayFrames::DelayFrames(int frames, CancellationToken t)
    : targetFrame(Time::frameCount() + (frames < 1 ? 1 : frames)) {
    token = std::move(t);
}
bool DelayFrames::IsReady() const { return Time::frameCount() >= targetFrame; }

// A small tolerance keeps a delay of n fixed frames from waiting one more
// frame for rounding.
constexpr double kTimeEpsilon = 1e-9;

Delay::Delay(double seconds, CancellationToken t) : target(Time::timeAsDouble() + seconds) { token = std::move(t); }
bool Delay::IsReady() const { return Time::timeAsDouble() + kTimeEpsilon >= target; }

// Counts unscaled time, so it still ends while the time scale is 0.
DelayRealtime::DelayRealtime(double seconds, CancellationToken t) : target(Time::unscaledTimeAsDouble() + seconds) {
    token = std::move(t);
}
bool DelayRealtime::IsReady() const { return Time::unscaledTimeAsDouble() + kTimeEpsilon >= target; }

WaitUntil::WaitUntil(std::function<bool()> c, CancellationToken t) : condition(std::move(c)) {
    if (!condition) throw std::invalid_argument("WaitUntil needs a condition");
    token = std::move(t);
}

// Awaits the tasks in list order; they are already running, so this does not make them run one by
// one. An error is held until the loop ends, so that the later tasks are awaited too.
Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

Task<void> CompletedTask() { co_return; }

}  // namespace engine
