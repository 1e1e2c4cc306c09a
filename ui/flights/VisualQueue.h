#pragma once
// Effect sources that must not overlap on screen take turns: each holds a
// lock on its own entity, the world keeps the locks in arrival order, and the
// lock at the head (QueueIndex 0) has its turn. A lock counts its source's
// pieces of visual work; at 0 it removes itself and the locks behind it
// move up.
#include <vector>

#include "commands/records/ComponentReactCommands.h"
#include "core/base/IDisposable.h"
#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"
#include "core/types/BaseComponent.h"
#include "engine/base/Task.h"

namespace Components {

ZEMT_COMPONENT
class VisualQueueLockComponent : public ZEMTFramework::Core::BaseComponent, public ZEMTFramework::Core::IDisposable {
public:
    int QueueIndex = 0;
    int LockCount = 0;

    void AfterInit() override;
    void Dispose() override;
    void AddToWaitQueue() { ++LockCount; }
    // Counts one piece, then completes once the lock has its turn.
    engine::Task<> GetWaitForQueue();
    // One piece done; the last one removes the lock from its entity.
    void Remove();
};

// A plain per-entity lock counter, without a queue: the entity is locked
// while it holds the component.
ZEMT_COMPONENT
class VisualLocalLockComponent : public ZEMTFramework::Core::BaseComponent, public ZEMTFramework::Core::IDisposable {
public:
    int LockCount = 0;

    void AddLock() { ++LockCount; }
    // One lock released; the last one removes the component from its entity.
    void Remove();
    void Dispose() override { LockCount = 0; }
};

ZEMT_SYSTEM
class VisualQueueGlobalSystem : public ZEMTFramework::Core::BaseSystem,
                                public ZEMTFramework::Core::IReactGlobalCommand<
                                    Commands::AddComponentReactGlobalCommand<VisualQueueLockComponent>>,
                                public ZEMTFramework::Core::IReactGlobalCommand<
                                    Commands::RemoveComponentReactGlobalCommand<VisualQueueLockComponent>> {
public:
    // The world's locks in queue order, head first. Kept by the system
    // itself (not a holder component) to stay within one mask word.
    std::vector<VisualQueueLockComponent*> CurrentLockQueue;
    void InitSystem() override { CurrentLockQueue.clear(); }
    // Completes once no source holds a lock.
    engine::Task<> WaitQueueComplete();
    void CommandGlobalReact(const Commands::AddComponentReactGlobalCommand<VisualQueueLockComponent>& command) override;
    void CommandGlobalReact(
        const Commands::RemoveComponentReactGlobalCommand<VisualQueueLockComponent>& command) override;
};

}  // namespace Components
