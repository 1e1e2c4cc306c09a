/*
 * Resumes waiting code on the thread that made its awaiter. A new awaiter joins the list of its
 * thread's processor, Complete only sets a flag, and the Update that finds it complete takes it
 * off the list and runs its continuations. A thread must therefore call RegisterThreadHandler
 * before it makes awaiters. One mutex guards the table of processors; a processor's own list has
 * no lock and relies on staying on one thread.
 */
#include "core/update/Awaiter.h"

#include <algorithm>

#include "core/base/Exceptions.h"
#include "core/types/StaticRegistries.h"

namespace ZEMTFramework::Core {

// --- processor ---

void AwaiterProcessor::Update() {
    // Counts nested walks, since a continuation may call Update again. The guard lets only the
    // outermost one compact, also when an exception leaves the loop.
    ++walking;
    struct Guard {
        AwaiterProcessor* self;
        ~Guard() {
            if (--self->walking == 0 && self->hasHoles) self->Compact();
        }
    } guard{this};
    // By index, because a continuation may add awaiters and reallocate the vector.
    for (std::size_t i = 0; i < awaiters.size(); ++i) {
        IAwaiter* awaiter = awaiters[i];
        if (awaiter == nullptr || !awaiter->IsCompleted()) continue;
        // Out of the list before it resumes anyone: the waiting code may
        // destroy the awaiter, or throw.
        awaiters[i] = nullptr;
        hasHoles = true;
        awaiter->TryFinalize();
    }
}

void AwaiterProcessor::RemoveAwaiter(IAwaiter* awaiter) {
    auto it = std::find(awaiters.begin(), awaiters.end(), awaiter);
    if (it == awaiters.end()) return;
    // Erasing during a walk would shift later entries: at index 1 of a, b, c, d, erasing a moves c
    // into slot 1 and the walk goes on to d, skipping c. A null keeps the positions.
    if (walking > 0) {
        *it = nullptr;
        hasHoles = true;
    } else {
        awaiters.erase(it);
    }
}

void AwaiterProcessor::Compact() {
    std::erase(awaiters, nullptr);
    hasHoles = false;
}

int AwaiterProcessor::PendingCount() const {
    return static_cast<int>(std::count_if(awaiters.begin(), awaiters.end(), [](IAwaiter* a) { return a != nullptr; }));
}

void AwaiterProcessor::CancelAll() {
    std::vector<IAwaiter*> pending;
    // Emptied first, so an awaiter added to this processor by resumed code is not cancelled by the
    // loop.
    pending.swap(awaiters);
    hasHoles = false;
    for (IAwaiter* a : pending) {
        if (a != nullptr) static_cast<detail::AwaiterCore*>(a)->CancelWait();
    }
}

// --- service ---

std::mutex& AwaitersService::Lock() {
    static std::mutex lock;
    return lock;
}

std::unordered_map<int, std::unique_ptr<AwaiterProcessor>>& AwaitersService::Jobs() {
    static std::unordered_map<int, std::unique_ptr<AwaiterProcessor>> jobs = [] {
        StaticRegistries::RegisterResetHook([](int world) {
            // Purging a single world keeps the processors, which belong to threads and not to
            // worlds.
            if (world == StaticRegistries::AllWorlds) Reset();
        });
        return std::unordered_map<int, std::unique_ptr<AwaiterProcessor>>{};
    }();
    return jobs;
}

int AwaitersService::CurrentThreadId() {
    static std::atomic<int> next{1};
    thread_local const int id = next.fetch_add(1, std::memory_order_relaxed);
    return id;
}

AwaiterProcessor& AwaitersService::RegisterThreadHandler() {
    const int id = CurrentThreadId();
    std::lock_guard guard(Lock());
    auto& slot = Jobs()[id];
    if (!slot) slot = std::make_unique<AwaiterProcessor>(id);
    return *slot;
}

AwaiterProcessor* AwaitersService::CurrentProcessor() {
    const int id = CurrentThreadId();
    std::lock_guard guard(Lock());
    auto& jobs = Jobs();
    auto it = jobs.find(id);
    return it == jobs.end() ? nullptr : it->second.get();
}

void AwaitersService::RegisterAwaiter(IAwaiter* awaiter) {
    AwaiterProcessor* processor = CurrentProcessor();
    if (processor == nullptr)
        throw InvalidOperationException("we dont have awaiter processor for this thread" +
                                        std::to_string(CurrentThreadId()));
    processor->AddAwaiter(awaiter);
}

void AwaitersService::Reset() {
    std::unordered_map<int, std::unique_ptr<AwaiterProcessor>> dropped;
    {
        std::lock_guard guard(Lock());
        dropped.swap(Jobs());
    }
    // Done without the lock, because resumed code may make an awaiter and so take the same
    // non-recursive mutex.
    for (auto& [id, processor] : dropped) processor->CancelAll();
}

std::shared_ptr<Awaiter<>> AwaitersService::Execute(engine::NextFrame yield) {
    auto awaiter = std::make_shared<Awaiter<>>();
    // Passed as parameters, which are copied into the coroutine frame; captures would live in the
    // temporary lambda and dangle after the first suspension.
    [](engine::NextFrame next, std::shared_ptr<Awaiter<>> done) -> engine::Task<void> {
        try {
            co_await next;
            done->Complete();
        } catch (...) {
            done->ThrowException(std::current_exception());
        }
    }(yield, awaiter)
                                                                       .Forget();
    return awaiter;
}

// --- awaiters ---

namespace detail {

AwaiterCore::AwaiterCore() {
    // Throws when the thread has no processor, so a constructed awaiter holds a non-null one until
    // it is finalised or cancelled.
    AwaitersService::RegisterAwaiter(this);
    processor = AwaitersService::CurrentProcessor();
}

AwaiterCore::~AwaiterCore() {
    if (processor != nullptr) processor->RemoveAwaiter(this);
}

bool AwaiterCore::TryFinalize() {
    if (!IsCompleted()) return false;
    // Taken out before any runs: a throwing continuation is not run again,
    // and one that destroys this awaiter leaves nothing to touch.
    // Off its processor's list from here on.
    if (processor != nullptr) processor->RemoveAwaiter(this);
    processor = nullptr;
    std::vector<std::function<void()>> run;
    run.swap(continuations);
    std::exception_ptr first;
    // One failure does not stop the rest, and only the first error is passed on: if the first and
    // third of three throw, the second still runs and the third's error is dropped.
    for (auto& continuation : run) {
        try {
            continuation();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    return true;
}

void AwaiterCore::CancelWait() {
    // Set before the continuations run, because await_resume reads it to throw
    // OperationCanceledException.
    cancelled = true;
    processor = nullptr;
    std::vector<std::function<void()>> run;
    run.swap(continuations);
    for (auto& continuation : run) {
        try {
            continuation();
        } catch (...) {
            // The processor is being torn down; nobody is left to tell.
        }
    }
}

// Separate from the template because a void co_await cannot be an argument to Complete.
engine::Task<void> PumpTask(engine::Task<void> task, std::shared_ptr<Awaiter<>> awaiter) {
    try {
        co_await task;
        awaiter->Complete();
    } catch (...) {
        awaiter->ThrowException(std::current_exception());
    }
}

}  // namespace detail

}  // namespace ZEMTFramework::Core
