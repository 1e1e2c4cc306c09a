#pragma once
// Global commands queued from any thread and delivered on the main loop:
// per world and command type one manager with a lock-free queue, flushed at
// the world's pre-finish step of each frame. Delivery keeps each producer
// thread's order; commands queued while a flush runs wait for the next one.
//
//   CommandQueueManager<ScoreCommand>::AddToQueue(world, ScoreCommand{.Points = 3});   // any thread
#include <memory>
#include <mutex>

#include "commands/CommandBus.h"
#include "commands/bus/CommandInterfaces.h"
#include "concurrentqueue/concurrentqueue.h"
#include "core/base/Exceptions.h"
#include "core/base/Guid.h"
#include "core/base/ZEMTDebug.h"
#include "core/collections/ZEMTList.h"
#include "core/types/StaticRegistries.h"
#include "core/update/GlobalUpdateSystem.h"

namespace ZEMTFramework::Core {

template <GlobalCommandType T>
class CommandQueueManager final : public IDisposable, public std::enable_shared_from_this<CommandQueueManager<T>> {
public:
    // A dead (or missing) world gets an error and nothing else.
    static void AddToQueue(World* world, const T& command) {
        if (world == nullptr || !world->IsAlive()) {
            ZEMTDebug::LogError("[CommandQueueManager] we try send command to dead world");
            return;
        }
        GetCommandQueueManager(world)->AddToLocalQueue(command);
    }
    static void AddToQueue(const T& command) {
        AddToQueue(EntityManager::IsAlive() ? EntityManager::Default() : nullptr, command);
    }

    void AddToLocalQueue(const T& command) { queue.enqueue(command); }

    // Use GetCommandQueueManager: the manager must be joined to its world's
    // pre-finish step after it is owned.
    explicit CommandQueueManager(World* world) : world(world), worldGuid(world->GetWorldGuid()) {}

    // Managers stay for the life of their world.
    void Dispose() override { throw NotSupportedException("The method or operation is not implemented."); }

    World* GetWorld() const { return world; }

private:
    // Under one lock, so first uses from several threads make one manager.
    // A slot whose world is not this world (the index was reused after a
    // disposal) gets a new manager; the old one's queue is dropped with it.
    static std::shared_ptr<CommandQueueManager> GetCommandQueueManager(World* world) {
        std::lock_guard guard(Lock());
        auto& list = QueueToWorld();
        const int index = world->GetIndex();
        if (index < list.Count() && list[index] && list[index]->world == world &&
            list[index]->worldGuid == world->GetWorldGuid())
            return list[index];
        auto manager = std::make_shared<CommandQueueManager>(world);
        if (index >= list.Count()) list.AddToIndex(manager, index);
        else list[index] = manager;
        manager->Join();
        return manager;
    }

    // The world's events belong to its main thread: from another thread the
    // subscription is handed to it through the world's executor.
    void Join() {
        GlobalUpdateSystem* hub = world->GetGlobalUpdateSystem();
        if (!hub) return;
        std::weak_ptr<CommandQueueManager> self = this->shared_from_this();
        auto subscribe = [hub, self] {
            if (self.expired()) return;
            hub->PreFinishUpdate.Subscribe([self] {
                if (auto manager = self.lock()) manager->ProcessQueue();
            });
        };
        if (hub->IsMainThread()) subscribe();
        else hub->ExecuteInUpdate(subscribe);
    }

    // Delivers the commands present when it starts, oldest first.
    void ProcessQueue() {
        if (!world->IsAlive()) return;
        std::size_t k = queue.size_approx();
        T command;
        while (k > 0 && queue.try_dequeue(command)) {
            --k;
            world->Command(command);
        }
    }

    static std::mutex& Lock() {
        static std::mutex lock;
        return lock;
    }
    static ZEMTList<std::shared_ptr<CommandQueueManager>>& QueueToWorld() {
        static ZEMTList<std::shared_ptr<CommandQueueManager>> list = [] {
            StaticRegistries::RegisterResetHook([](int index) { Reset(index); });
            return ZEMTList<std::shared_ptr<CommandQueueManager>>(4);
        }();
        return list;
    }
    static void Reset(int index) {
        std::lock_guard guard(Lock());
        auto& list = QueueToWorld();
        if (index == StaticRegistries::AllWorlds) list.Clear();
        else if (index >= 0 && index < list.Count()) list[index] = nullptr;
    }

    World* world;
    Guid worldGuid;
    moodycamel::ConcurrentQueue<T> queue;
};

}  // namespace ZEMTFramework::Core
