#include "components/DestroyEntityWorldSystem.h"

#include "core/Entity.h"
#include "core/World.h"

namespace ZEMTFramework::Core {

// The world joins React to its update hub's pre-finish step and
// ReactEnginePart to its finish step when it builds "WorldService"
// (core/WorldUpdateHooks.cpp), in the order the steps need.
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
