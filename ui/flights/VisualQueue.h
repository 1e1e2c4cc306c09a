#pragma once
// Effect sources that must not overlap on screen take turns: each holds a
// lock on its own entity, the world keeps the locks in arrival order, and the
// lock at the head (QueueIndex 0) has its turn. A lock counts its source's
// pieces of visual work; at 0 it removes itself and the locks behind it
// move up.
#include <memory>

#include "commands/records/ComponentReactCommands.h"
#include "core/base/IDisposable.h"
#include "core/base/Markers.h"
#include "core/collections/ZEMTList.h"
#include "core/ecs/BaseSystem.h"
#include "core/types/AliveEntity.h"
#include "core/types/BaseComponent.h"
#include "core/update/ZEMTJob.h"
#include "engine/base/Task.h"

namespace Components {

ZEMT_DOC(Doc::VisualQueue, Doc::Visual, "a place in the visual queue")
ZEMT_COMPONENT
class VisualQueueLockComponent : public ZEMTFramework::Core::BaseComponent, public ZEMTFramework::Core::IDisposable {
public:
    int QueueIndex = 0;
    int LockCount = 0;

    void AfterInit() override;
    void Dispose() override;
    void AddToWaitQueue() { ++LockCount; }
    // Counts one piece, then completes once the lock has its turn (a
    // WaitForVisualQueue job in world 0's executor).
    engine::Task<> GetWaitForQueue();
    // One piece done; the last one removes the lock from its entity.
    void Remove();
};

// A plain per-entity lock counter, without a queue: the entity is locked
// while it holds the component.
ZEMT_DOC(Doc::VisualQueue, Doc::Visual, "a lock on the entity's visuals")
ZEMT_COMPONENT
class VisualLocalLockComponent : public ZEMTFramework::Core::BaseComponent, public ZEMTFramework::Core::IDisposable {
public:
    int LockCount = 0;

    void AddLock() { ++LockCount; }
    // One lock released; the last one removes the component from its entity.
    void Remove();
    void Dispose() override { LockCount = 0; }
};

// The world's locks in queue order, head first: each lock's QueueIndex is its
// place in CurrentLockQueue.
ZEMT_DOC(Doc::VisualQueue, Doc::Visual, "the world's visual queue")
ZEMT_COMPONENT
class VisualQueueGlobalHolderComponent : public ZEMTFramework::Core::BaseComponent {
public:
    ZEMTFramework::Core::ZEMTList<VisualQueueLockComponent*> CurrentLockQueue;

    void Init() override { CurrentLockQueue.Clear(); }
    // Completes once no source holds a lock (a WaitForVisualQueueComplete
    // job in the executor of the holder's world).
    engine::Task<> WaitQueueComplete();
};

// Done when the lock has its turn. The owner's handle ends the wait of a
// source that dies meanwhile, whose pooled lock may already serve another.
struct WaitForVisualQueue : ZEMTFramework::Core::IZemtJob {
    VisualQueueLockComponent* visualQueueLockComponent = nullptr;
    ZEMTFramework::Core::AliveEntity owner;

    void Run() {}
    bool IsComplete() const {
        return !visualQueueLockComponent || !owner.IsAlive() || visualQueueLockComponent->QueueIndex == 0;
    }
};

// Done when the queue has run empty (or its holder's entity is gone).
struct WaitForVisualQueueComplete : ZEMTFramework::Core::IZemtJob {
    Components::VisualQueueGlobalHolderComponent* VisualQueueGlobalHolderComponent = nullptr;
    ZEMTFramework::Core::AliveEntity owner;

    void Run() {}
    bool IsComplete() const {
        return !VisualQueueGlobalHolderComponent || !owner.IsAlive() ||
               VisualQueueGlobalHolderComponent->CurrentLockQueue.Count() == 0;
    }
};

// Keeps its world's queue from the locks' add and remove announcements.
ZEMT_DOC(Doc::VisualQueue, Doc::Global, "lets visual effects run one after another")
ZEMT_SYSTEM
class VisualQueueGlobalSystem : public ZEMTFramework::Core::BaseSystem,
                                public ZEMTFramework::Core::IReactGlobalCommand<
                                    Commands::AddComponentReactGlobalCommand<VisualQueueLockComponent>>,
                                public ZEMTFramework::Core::IReactGlobalCommand<
                                    Commands::RemoveComponentReactGlobalCommand<VisualQueueLockComponent>> {
public:
    ZEMT_REQUIRED std::shared_ptr<Components::VisualQueueGlobalHolderComponent> VisualQueueGlobalHolderComponent;

    void InitSystem() override {}
    void CommandGlobalReact(const Commands::AddComponentReactGlobalCommand<VisualQueueLockComponent>& command) override;
    void CommandGlobalReact(
        const Commands::RemoveComponentReactGlobalCommand<VisualQueueLockComponent>& command) override;
};

}  // namespace Components
