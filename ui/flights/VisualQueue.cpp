#include "ui/flights/VisualQueue.h"

#include <algorithm>
#include <functional>

#include "commands/CommandBus.h"
#include "core/ecs/Entity.h"
#include "core/ecs/World.h"
#include "core/types/AliveEntity.h"

namespace Components {

void VisualQueueLockComponent::AfterInit() {
    if (GetOwner() && GetOwner()->GetWorld())
        GetOwner()->GetWorld()->Command(Commands::AddComponentReactGlobalCommand<VisualQueueLockComponent>(this));
}

void VisualQueueLockComponent::Dispose() {
    if (GetOwner() && GetOwner()->GetWorld())
        GetOwner()->GetWorld()->Command(Commands::RemoveComponentReactGlobalCommand<VisualQueueLockComponent>(this));
    LockCount = 0;
}

engine::Task<> VisualQueueLockComponent::GetWaitForQueue() {
    ++LockCount;
    ZEMTFramework::Core::AliveEntity owner = GetOwner()->GetAliveEntity();
    VisualQueueLockComponent* self = this;
    // A source that dies while it waits stops waiting.
    return [](ZEMTFramework::Core::AliveEntity owner, VisualQueueLockComponent* self) -> engine::Task<> {
        std::function<bool()> turn = [owner, self] { return !owner.IsAlive() || self->QueueIndex == 0; };
        if (turn()) co_return;  // the head goes on at once
        engine::WaitUntil wait(std::move(turn));
        co_await wait;
    }(owner, self);
}

void VisualQueueLockComponent::Remove() {
    if (--LockCount <= 0 && GetOwner() && GetOwner()->IsAlive())
        GetOwner()->RemoveComponent<VisualQueueLockComponent>();
}

void VisualLocalLockComponent::Remove() {
    if (--LockCount <= 0 && GetOwner() && GetOwner()->IsAlive())
        GetOwner()->RemoveComponent<VisualLocalLockComponent>();
}

engine::Task<> VisualQueueGlobalSystem::WaitQueueComplete() {
    ZEMTFramework::Core::AliveEntity owner = GetOwner()->GetAliveEntity();
    VisualQueueGlobalSystem* self = this;
    return [](ZEMTFramework::Core::AliveEntity owner, VisualQueueGlobalSystem* self) -> engine::Task<> {
        std::function<bool()> empty = [owner, self] { return !owner.IsAlive() || self->CurrentLockQueue.empty(); };
        if (empty()) co_return;
        engine::WaitUntil wait(std::move(empty));
        co_await wait;
    }(owner, self);
}

void VisualQueueGlobalSystem::CommandGlobalReact(
    const Commands::AddComponentReactGlobalCommand<VisualQueueLockComponent>& command) {
    auto& queue = CurrentLockQueue;
    if (!command.Value || std::find(queue.begin(), queue.end(), command.Value) != queue.end()) return;
    command.Value->QueueIndex = static_cast<int>(queue.size());
    queue.push_back(command.Value);
}

void VisualQueueGlobalSystem::CommandGlobalReact(
    const Commands::RemoveComponentReactGlobalCommand<VisualQueueLockComponent>& command) {
    auto& queue = CurrentLockQueue;
    auto it = std::find(queue.begin(), queue.end(), command.Value);
    if (it == queue.end()) return;
    queue.erase(it);
    for (std::size_t k = 0; k < queue.size(); ++k) queue[k]->QueueIndex = static_cast<int>(k);
}

}  // namespace Components
