#pragma once
// Removes and adds components at the end of the frame, so that nothing
// changes under the systems walking entities during the frame. One per
// world, on "WorldService". At the world's pre-finish step every queued
// removal is applied, then every queued addition.
#include <deque>
#include <memory>

#include "commands/records/WorldCommands.h"
#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"
#include "core/types/AliveEntity.h"
#include "core/types/IComponent.h"

namespace ZEMTFramework::Core {

ZEMT_DOC(Doc::ZEMT, "removes the components asked for removal at the end of the frame")
ZEMT_SYSTEM
class RemoveComponentWorldSystem : public BaseSystem,
                                   public IReactGlobalCommand<Commands::RemoveZemtComponentWorldCommand>,
                                   public IReactGlobalCommand<Commands::AddZemtComponentWorldCommand> {
public:
    void InitSystem() override;
    void Dispose() override;

    // Queues the removal of a component attached to its owner now. The
    // component is held, with the owner's current use, so that a component
    // that is removed, pooled and handed to another entity (or to a later
    // use of the same slot) before the end of the frame is left alone.
    void CommandGlobalReact(const Commands::RemoveZemtComponentWorldCommand& command) override;
    // Queues the addition, with the target entity's current use.
    void CommandGlobalReact(const Commands::AddZemtComponentWorldCommand& command) override;

    // Pre-finish step: removals, then additions, each in arrival order.
    void React();

    int PendingRemovals() const { return static_cast<int>(componentsForRemove.size()); }
    int PendingAdditions() const { return static_cast<int>(componentsToAdd.size()); }

private:
    struct Removal {
        std::shared_ptr<IComponent> Component;
        AliveEntity Owner;
        int TypeHash = 0;
    };
    struct Addition {
        Commands::AddZemtComponentWorldCommand Command;
        AliveEntity Target;
    };

    std::deque<Removal> componentsForRemove;
    std::deque<Addition> componentsToAdd;
};

}  // namespace ZEMTFramework::Core
