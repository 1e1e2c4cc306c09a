/*
 * Lets locks announce themselves to a world queue and lets coroutines wait for their place in it.
 * A new lock is appended with its index; when a lock leaves, the rest are renumbered, and that
 * renumbering is what ends the wait of the next one. The wait methods only fill in a job and hand
 * it to an executor, while the condition itself lives in the job.
 */
#include "ui/flights/VisualQueue.h"

#include "commands/CommandBus.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/World.h"
#include "core/types/AliveEntity.h"
#include "core/update/GlobalUpdateSystem.h"

namespace Components {

void VisualQueueLockComponent::AfterInit() {
    if (GetOwner() && GetOwner()->GetWorld())
        GetOwner()->GetWorld()->Command(Commands::AddComponentReactGlobalCommand<VisualQueueLockComponent>(this));
}

// The queue holds raw pointers, so the lock has to announce its removal here or the queue would
// keep pointing at a disposed component.
void VisualQueueLockComponent::Dispose() {
    if (GetOwner() && GetOwner()->GetWorld())
        GetOwner()->GetWorld()->Command(Commands::RemoveComponentReactGlobalCommand<VisualQueueLockComponent>(this));
    LockCount = 0;
}

namespace {

// Awaits the run on the coroutine's own frame; the run goes back to its pool
// right after it resumes the waiter, so it is not touched afterwards.
template <typename Job>
engine::Task<> AwaitVisualQueueJob(ZEMTFramework::Core::ZEMTJobRun<Job>& run) {
    co_await run;
}

}  // namespace

engine::Task<> VisualQueueLockComponent::GetWaitForQueue() {
    // This is not a coroutine, so the piece is counted at the call, even before the returned task
    // is awaited. Each call therefore owes one Remove().
    ++LockCount;
    auto* world = ZEMTFramework::Core::EntityManager::Default();
    WaitForVisualQueue job;
    job.visualQueueLockComponent = this;
    job.owner = GetOwner() ? GetOwner()->GetAliveEntity() : ZEMTFramework::Core::AliveEntity{};
    return AwaitVisualQueueJob(ZEMTFramework::Core::GlobalUpdateExtentions::RunJob(job, world));
}

// From 2 the count drops to 1 and the lock stays; from 1 it drops to 0 and the lock leaves its
// entity. Nothing may touch the component after that removal.
void VisualQueueLockComponent::Remove() {
    if (--LockCount <= 0 && GetOwner() && GetOwner()->IsAlive())
        GetOwner()->RemoveComponent<VisualQueueLockComponent>();
}

void VisualLocalLockComponent::Remove() {
    if (--LockCount <= 0 && GetOwner() && GetOwner()->IsAlive())
        GetOwner()->RemoveComponent<VisualLocalLockComponent>();
}

engine::Task<> VisualQueueGlobalHolderComponent::WaitQueueComplete() {
    WaitForVisualQueueComplete job;
    job.VisualQueueGlobalHolderComponent = this;
    job.owner = GetOwner() ? GetOwner()->GetAliveEntity() : ZEMTFramework::Core::AliveEntity{};
    // The holder's own world is preferred, and the default world serves only when the holder has
    // none.
    auto* world =
        GetOwner() && GetOwner()->GetWorld() ? GetOwner()->GetWorld() : ZEMTFramework::Core::EntityManager::Default();
    return AwaitVisualQueueJob(ZEMTFramework::Core::GlobalUpdateExtentions::RunJob(job, world));
}

void VisualQueueGlobalSystem::CommandGlobalReact(
    const Commands::AddComponentReactGlobalCommand<VisualQueueLockComponent>& command) {
    if (!VisualQueueGlobalHolderComponent || !command.Value) return;
    auto& queue = VisualQueueGlobalHolderComponent->CurrentLockQueue;
    // A lock announces itself once per stay on its entity; a repeat keeps its place.
    if (queue.Contains(command.Value)) return;
    // The count before the append is the index the lock is about to take: the first lock gets 0
    // and has its turn at once, the third gets 2.
    command.Value->QueueIndex = queue.Count();
    queue.Add(command.Value);
}

void VisualQueueGlobalSystem::CommandGlobalReact(
    const Commands::RemoveComponentReactGlobalCommand<VisualQueueLockComponent>& command) {
    if (!VisualQueueGlobalHolderComponent) return;
    auto& queue = VisualQueueGlobalHolderComponent->CurrentLockQueue;
    const int at = queue.IndexOf(command.Value);
    if (at < 0) return;
    queue.RemoveAt(at);
    // If the head of three locks leaves, the other two move from 1 and 2 to 0 and 1, and the new
    // head's wait can complete.
    for (int k = 0; k < queue.Count(); ++k) queue[k]->QueueIndex = k;
}

}  // namespace Components
