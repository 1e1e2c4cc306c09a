/*
 * Runs callbacks and job runners inside a world's update and hands the outcome back to whoever
 * waits. Each callback travels as a shared record: ExecuteAction queues it, UpdateLocal dequeues
 * and runs it, and Complete publishes the result and wakes the waiter. Cancel sets its flag first
 * and drains the queue second, an order ExecuteAction relies on.
 */
#include "core/update/ExecuteInUpdate.h"

#include "core/base/ZEMTDebug.h"

namespace ZEMTFramework::Core {

void ActionInUpdate::UpdateLocal() {
    std::exception_ptr failure;
    try {
        if (action) action();
    } catch (...) {
        failure = std::current_exception();
    }
    // Outside the try, so an exception from the resumed waiter is not recorded as the action's
    // own.
    Complete(failure, false);
}

void ActionInUpdate::Cancel() { Complete(nullptr, true); }

void ActionInUpdate::Complete(std::exception_ptr failure, bool cancel) {
    std::coroutine_handle<> resume;
    {
        std::lock_guard guard(lock);
        // Both results are written before the release store, so a thread that sees IsComplete
        // return true can read them without the lock.
        error = std::move(failure);
        cancelled = cancel;
        isComplete.store(true, std::memory_order_release);
        // Taken under the lock TryAttach uses: a handle stored earlier is resumed below and a
        // later one is turned away, so none is lost or resumed twice.
        resume = std::exchange(continuation, {});
    }
    done.notify_all();
    action = nullptr;
    if (resume) resume.resume();
}

bool ActionInUpdate::TryAttach(std::coroutine_handle<> handle) {
    std::lock_guard guard(lock);
    if (isComplete.load(std::memory_order_relaxed)) return false;
    continuation = handle;
    return true;
}

void ActionInUpdate::Wait() {
    std::unique_lock guard(lock);
    done.wait(guard, [this] { return isComplete.load(std::memory_order_relaxed); });
}

ExecuteInUpdate::ExecuteInUpdate() : jobProcessors(16), addAndRemoveHelper(jobProcessors) {}

ExecuteInUpdate::~ExecuteInUpdate() {
    // Nobody will run what is still queued: let its waiters go.
    std::shared_ptr<ActionInUpdate> record;
    while (actions.try_dequeue(record)) record->Cancel();
}

ActionAwaitable ExecuteInUpdate::ExecuteAction(std::function<void()> action) {
    auto record = std::make_shared<ActionInUpdate>(std::move(action));
    if (IsCancelled()) {
        record->Cancel();
        return ActionAwaitable(std::move(record));
    }
    actions.enqueue(record);
    // Cancel may have drained the queue between the test and the enqueue.
    if (IsCancelled()) {
        std::shared_ptr<ActionInUpdate> late;
        while (actions.try_dequeue(late)) late->Cancel();
    }
    return ActionAwaitable(std::move(record));
}

void ExecuteInUpdate::UpdateLocal() {
    std::shared_ptr<ActionInUpdate> record;
    while (actions.try_dequeue(record)) {
        record->UpdateLocal();
        // Nobody holds the awaitable: its error would go unseen.
        if (record.use_count() == 1) {
            try {
                record->RethrowIfFaulted();
            } catch (const std::exception& e) {
                ZEMTDebug::LogError(std::string("[ExecuteInUpdate] action failed: ") + e.what());
            } catch (...) {
                ZEMTDebug::LogError("[ExecuteInUpdate] action failed");
            }
        }
        record.reset();
    }
    addAndRemoveHelper.Process();
    const int count = jobProcessors.Count();
    // Release only files a removal with the helper, so the indexes hold while runners update.
    for (int i = 0; i < count; ++i) jobProcessors[i]->Update();
    addAndRemoveHelper.Process();
}

void ExecuteInUpdate::Release(IJobProcessor* jobProcessor) {
    pooling[jobProcessor->Key()].push_back(jobProcessor);
    addAndRemoveHelper.Remove(jobProcessor);
}

void ExecuteInUpdate::Cancel() {
    if (cancelled.exchange(true, std::memory_order_acq_rel)) return;
    std::shared_ptr<ActionInUpdate> record;
    while (actions.try_dequeue(record)) record->Cancel();
    addAndRemoveHelper.Process();
    // Only the runners in use: pooled ones wait for nobody.
    std::vector<IJobProcessor*> inUse;
    inUse.reserve(static_cast<std::size_t>(jobProcessors.Count()));
    for (int i = 0; i < jobProcessors.Count(); ++i) inUse.push_back(jobProcessors[i]);
    // Emptied before the runners are cancelled, since their awaiters may resume and call back into
    // the executor.
    jobProcessors.Clear();
    std::exception_ptr first;
    for (IJobProcessor* run : inUse) {
        try {
            run->Cancel();
        } catch (...) {
            // One failing runner does not keep the rest from being cancelled; the first error is
            // rethrown at the end.
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace ZEMTFramework::Core
