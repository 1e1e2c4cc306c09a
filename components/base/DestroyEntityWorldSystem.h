#pragma once
// Destroys entities at the end of the frame, so that nothing is taken away
// from under the systems and listeners walking them during the frame. One
// per world, on "WorldService". Requests arrive as global commands at any
// time; the world's pre-finish step destroys them all, its finish step
// releases the actors handed over for deletion.
#include <deque>
#include <functional>
#include <memory>

#include "commands/records/WorldCommands.h"
#include "core/Fwd.h"
#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"
#include "core/types/AliveEntity.h"
#include "engine/base/Object.h"

namespace ZEMTFramework::Core {

ZEMT_DOC(Doc::GameLogic, "this system provides functionality for destroying entities in the end of frame")
ZEMT_DOC(
    Doc::GameLogic,
    "Эта система живет в самом мире, отвечает за то что после всех апдейтов вызовется эта система, и почистит ентити которые мы просим удалить")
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
    // Finish step: gives every queued actor whose scene object still exists
    // back to the world's PoolingSystem (which pools or destroys it).
    void ReactEnginePart();

    // Replaces the pooling system's release when set (tests, tools): it gets
    // the queued actors as they were sent, unchecked.
    std::function<void(Actor*)> ReleaseActor;

    int PendingEntities() const { return static_cast<int>(entitiesForDelete.size()); }
    int PendingActors() const { return static_cast<int>(actorsForDelete.size()); }

private:
    std::deque<AliveEntity> entitiesForDelete;
    // With a handle an actor destroyed before the finish step is skipped.
    struct QueuedActor {
        Actor* actor = nullptr;
        engine::Handle<engine::Object> handle;
    };
    std::deque<QueuedActor> actorsForDelete;
    std::weak_ptr<IViewPool> poolingSystem;
};

}  // namespace ZEMTFramework::Core
