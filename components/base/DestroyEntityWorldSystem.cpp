#include "components/base/DestroyEntityWorldSystem.h"

#include "commands/CommandBus.h"
#include "core/bridge/Actor.h"
#include "core/bridge/IViewPool.h"
#include "core/ecs/Entity.h"

namespace ZEMTFramework::Core {

// The world joins React to its update hub's pre-finish step and
// ReactEnginePart to its finish step when it builds "WorldService"
// (ui/pooling/WorldServiceAssembly.cpp), in the order the steps need.
// The pooling system stands on the same entity, added after this one; both
// are there when the entity is initialised.
void DestroyEntityWorldSystem::InitSystem() {
    if (World* world = GetOwner() ? GetOwner()->GetWorld() : nullptr)
        poolingSystem = world->GetSingleSystemShared<ZEMTFramework::Core::IViewPool>();
}

void DestroyEntityWorldSystem::Dispose() { BaseSystem::Dispose(); }

void DestroyEntityWorldSystem::CommandGlobalReact(const Commands::DestroyEntityWorldCommand& command) {
    entitiesForDelete.emplace_back(command.Entity);
}

void DestroyEntityWorldSystem::CommandGlobalReact(const Commands::DeleteActorCommand& command) {
    QueuedActor queued{command.Actor, {}};
    if (!ReleaseActor && command.Actor) queued.handle = engine::Handle<engine::Object>(command.Actor);
    actorsForDelete.push_back(std::move(queued));
}

void DestroyEntityWorldSystem::React() {
    while (!entitiesForDelete.empty()) {
        const AliveEntity handle = entitiesForDelete.front();
        entitiesForDelete.pop_front();
        // A second request for one entity, or an entity disposed directly,
        // finds it gone.
        if (!handle.IsAlive() || handle.Entity->IsDisposed()) continue;
        handle.Entity->ZemtDestroy();
    }
}

void DestroyEntityWorldSystem::ReactEnginePart() {
    while (!actorsForDelete.empty()) {
        QueuedActor queued = std::move(actorsForDelete.front());
        actorsForDelete.pop_front();
        if (!queued.actor) continue;
        if (ReleaseActor) {
            ReleaseActor(queued.actor);
            continue;
        }
        auto* actor = static_cast<Actor*>(queued.handle.Get());
        if (!actor || !engine::Object::IsAlive(actor->gameObject())) continue;
        if (auto pooling = poolingSystem.lock(); pooling && pooling->IsPoolOpen()) pooling->Release(actor);
    }
}

}  // namespace ZEMTFramework::Core
