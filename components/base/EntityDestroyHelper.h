#pragma once
// The way game code asks for an entity's destruction at the end of the
// frame: the entity stays alive and usable until its world's pre-finish
// step, where DestroyEntityWorldSystem destroys it.
#include "commands/CommandBus.h"
#include "commands/records/WorldCommands.h"
#include "core/ecs/Entity.h"

namespace ZEMTFramework::Core {

class EntityDestroyHelper {
public:
    static void ZEMTDestroyEndOfFrame(Entity* entity) {
        if (!entity || !entity->GetWorld()) return;
        entity->GetWorld()->Command(Commands::DestroyEntityWorldCommand{.Entity = entity});
    }
};

}  // namespace ZEMTFramework::Core
