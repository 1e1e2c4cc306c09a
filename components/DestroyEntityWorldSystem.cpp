#include "components/DestroyEntityWorldSystem.h"

#include "core/Entity.h"
#if __has_include("core/GlobalUpdateSystem.h")
#include "core/GlobalUpdateSystem.h"
#define ZEMT_HAS_UPDATE_HUB 1
#endif
#include "core/World.h"

namespace ZEMTFramework::Core {

void DestroyEntityWorldSystem::InitSystem() {
#ifdef ZEMT_HAS_UPDATE_HUB
    if (hub) return;
    World* world = GetOwner() ? GetOwner()->GetWorld() : nullptr;
    hub = world ? world->GetGlobalUpdateSystem() : nullptr;
    if (!hub) return;
    preFinish = hub->PreFinishUpdate.Subscribe([this] { React(); });
    finish = hub->FinishUpdate.Subscribe([this] { ReactEnginePart(); });
#endif
}

// The queues are kept; the system leaves both steps.
void DestroyEntityWorldSystem::Dispose() {
    BaseSystem::Dispose();
#ifdef ZEMT_HAS_UPDATE_HUB
    if (!hub) return;
    hub->PreFinishUpdate.Unsubscribe(preFinish);
    hub->FinishUpdate.Unsubscribe(finish);
    hub = nullptr;
#endif
}

void DestroyEntityWorldSystem::CommandGlobalReact(const Commands::DestroyEntityWorldCommand& command) {
    entitiesForDelete.emplace_back(command.Entity);
}

void DestroyEntityWorldSystem::CommandGlobalReact(const Commands::DeleteActorCommand& command) {
    actorsForDelete.push_back(command.Actor);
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
        Actor* actor = actorsForDelete.front();
        actorsForDelete.pop_front();
        if (actor && ReleaseActor) ReleaseActor(actor);
    }
}

}  // namespace ZEMTFramework::Core
