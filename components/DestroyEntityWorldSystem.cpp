#include "components/DestroyEntityWorldSystem.h"

#include "core/Entity.h"
#include "core/World.h"

namespace ZEMTFramework::Core {

// The pre-finish and finish steps are joined by the world's update hub,
// which calls React and ReactEnginePart once per frame.
void DestroyEntityWorldSystem::InitSystem() {}

void DestroyEntityWorldSystem::Dispose() { BaseSystem::Dispose(); }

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
