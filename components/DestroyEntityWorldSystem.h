#pragma once
// Destroys entities at the end of the frame, so that nothing is taken away
// from under the systems and listeners walking them during the frame. One
// per world, on "WorldService". Requests arrive as global commands at any
// time; the world's pre-finish step destroys them all, its finish step
// releases the actors handed over for deletion.
#include <deque>
#include <functional>

#include "commands/records/WorldCommands.h"
#include "core/AliveEntity.h"
#include "core/BaseSystem.h"
#include "core/Markers.h"

namespace ZEMTFramework::Core {

ZEMT_SYSTEM
class DestroyEntityWorldSystem : public BaseSystem,
                                 public IReactGlobalCommand<Commands::DestroyEntityWorldCommand>,
                                 public IReactGlobalCommand<Commands::DeleteActorCommand> {
public:
    void InitSystem() override;
    void Dispose() override;

    // Queues the entity. The handle keeps the entity's current use, so a
    // request for an entity that dies and whose slot is handed out again
    // before the end of the frame does not destroy the new use.
    void CommandGlobalReact(const Commands::DestroyEntityWorldCommand& command) override;
    void CommandGlobalReact(const Commands::DeleteActorCommand& command) override;

    // Pre-finish step: destroys every queued entity still in its use,
    // including those queued while the queue drains.
    void React();
    // Finish step: hands every queued actor to ReleaseActor.
    void ReactEnginePart();

    // Returns an actor's scene object to the view pool (or destroys it);
    // set by the pooling side of the world. Without it queued actors are
    // dropped.
    std::function<void(Actor*)> ReleaseActor;

    int PendingEntities() const { return static_cast<int>(entitiesForDelete.size()); }
    int PendingActors() const { return static_cast<int>(actorsForDelete.size()); }

private:
    std::deque<AliveEntity> entitiesForDelete;
    std::deque<Actor*> actorsForDelete;
};

}  // namespace ZEMTFramework::Core
