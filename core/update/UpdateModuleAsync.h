#pragma once
// Background updates: IAsyncUpdatable registrants run on a background
// thread every IntervalInMilliseconds while their owner lives. One
// TaskContainer (one thread) serves every registrant of the same interval.
// UpdateAsyncLocal therefore runs off the main thread: it must touch only
// what is safe to share.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/base/IDisposable.h"
#include "core/ecs/Entity.h"
#include "core/update/IUpdatable.h"

namespace ZEMTFramework::Core {

class TaskContainer {
public:
    explicit TaskContainer(int ms = 20) : TimeDelay(ms) {
        updatableAsyncs.reserve(16);
        worker = std::thread([this] { UpdateAsync(); });
    }
    TaskContainer(const TaskContainer&) = delete;
    TaskContainer& operator=(const TaskContainer&) = delete;
    ~TaskContainer() {
        Cancel();
        if (worker.joinable()) worker.join();
    }

    // Queued unless already listed; joins at the loop's next pass.
    void AddToUpdate(IAsyncUpdatable* u) {
        std::lock_guard guard(lock);
        if (!Listed(u)) addQueue.push_back(u);
    }
    // Queued only when listed.
    void RemoveFromUpdate(IAsyncUpdatable* u) {
        std::lock_guard guard(lock);
        if (Listed(u)) removeQueue.push_back(u);
    }
    // Ends the loop at its next check (a wait in progress is cut short).
    void Cancel() {
        {
            std::lock_guard guard(lock);
            cancelled = true;
        }
        wake.notify_all();
    }

    int GetTimeDelay() const { return TimeDelay; }
    bool IsRunning() const { return running.load(std::memory_order_acquire); }
    // The registrant's error that ended the loop, if any.
    std::exception_ptr Failure() const {
        std::lock_guard guard(lock);
        return failure;
    }
    int Count() const {
        std::lock_guard guard(lock);
        return static_cast<int>(updatableAsyncs.size());
    }

private:
    bool Listed(IAsyncUpdatable* u) const {
        return std::find(updatableAsyncs.begin(), updatableAsyncs.end(), u) != updatableAsyncs.end();
    }
    static bool OwnerAlive(const IAsyncUpdatable* u) {
        const Entity* owner = u->GetOwner();
        return owner != nullptr && owner->IsAlive();
    }

    void UpdateAsync() {
        running.store(true, std::memory_order_release);
        std::vector<IAsyncUpdatable*> pass;
        std::unique_lock guard(lock);
        while (!cancelled) {
            for (IAsyncUpdatable* u : addQueue)
                if (u != nullptr && !Listed(u) && OwnerAlive(u)) updatableAsyncs.push_back(u);
            addQueue.clear();
            for (IAsyncUpdatable* u : removeQueue) {
                auto it = std::find(updatableAsyncs.begin(), updatableAsyncs.end(), u);
                if (it != updatableAsyncs.end()) updatableAsyncs.erase(it);
            }
            removeQueue.clear();
            pass = updatableAsyncs;
            guard.unlock();
            try {
                for (IAsyncUpdatable* u : pass)
                    if (OwnerAlive(u)) u->UpdateAsyncLocal();
            } catch (...) {
                // A failing registrant ends the loop for good.
                guard.lock();
                failure = std::current_exception();
                break;
            }
            guard.lock();
            if (cancelled) break;
            wake.wait_for(guard, std::chrono::milliseconds(TimeDelay), [this] { return cancelled; });
        }
        running.store(false, std::memory_order_release);
    }

    const int TimeDelay;
    std::vector<IAsyncUpdatable*> updatableAsyncs;
    std::vector<IAsyncUpdatable*> addQueue;
    std::vector<IAsyncUpdatable*> removeQueue;
    mutable std::mutex lock;
    std::condition_variable wake;
    bool cancelled = false;
    std::exception_ptr failure;
    std::atomic<bool> running{false};
    std::thread worker;
};

class UpdateModuleAsync final : public IDisposable, public IRegisterUpdate<IAsyncUpdatable> {
public:
    UpdateModuleAsync() { taskContainers.reserve(8); }
    ~UpdateModuleAsync() override { Dispose(); }

    void Register(IAsyncUpdatable* updatable, bool add) override {
        if (!updatable) return;
        const int interval = updatable->IntervalInMilliseconds();
        TaskContainer* container = nullptr;
        for (auto& c : taskContainers)
            if (c->GetTimeDelay() == interval) {
                container = c.get();
                break;
            }
        if (add) {
            if (!container) {
                taskContainers.push_back(std::make_unique<TaskContainer>(interval));
                container = taskContainers.back().get();
            }
            container->AddToUpdate(updatable);
        } else if (container) {
            container->RemoveFromUpdate(updatable);
        }
    }

    // Stops every loop; the containers stay listed (and their threads are
    // joined when the module goes).
    void Dispose() override {
        for (auto& c : taskContainers) c->Cancel();
    }

    int ContainersCount() const { return static_cast<int>(taskContainers.size()); }
    TaskContainer* Container(int i) const { return taskContainers[static_cast<std::size_t>(i)].get(); }

private:
    std::vector<std::unique_ptr<TaskContainer>> taskContainers;
};

}  // namespace ZEMTFramework::Core
