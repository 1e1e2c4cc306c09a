#pragma once
// Spawns the entity's view apart from the entity: the template of its
// ViewReferenceGameObjectComponent, taken from the world's view pool, put
// under the actor's transform, handed the actor, and declared ready once the
// entity is initialised. A respawn takes the view back and spawns it anew;
// destruction and disposal give it back to the pool.
#include <memory>

#include "commands/bus/CommandInterfaces.h"
#include "commands/records/ViewCommands.h"
#include "commands/records/WorldCommands.h"
#include "components/pooling/ViewReferenceComponent.h"
#include "core/base/Markers.h"
#include "core/bridge/ActorProviderComponent.h"
#include "core/ecs/BaseSystem.h"
#include "core/types/AliveEntity.h"
#include "core/types/EntityInterfaces.h"
#include "engine/app/Addressables.h"
#include "engine/base/Task.h"
#include "engine/scene/GameObject.h"

namespace Components {

ZEMT_DOC(Doc::Visual, Doc::ZEMT, "spawns the entity's view from its view reference")
ZEMT_SYSTEM
class SpawnViewSystem : public ZEMTFramework::Core::BaseSystem,
                        public ZEMTFramework::Core::IAfterEntityInit,
                        public ZEMTFramework::Core::IReactCommand<Commands::RespawnViewCommand>,
                        public ZEMTFramework::Core::IReactCommand<Commands::DeleteActorCommand> {
public:
    SpawnViewSystem();

    ZEMT_REQUIRED ViewReferenceGameObjectComponent* viewReferenceGameObject = nullptr;
    ZEMT_REQUIRED ZEMTFramework::Core::EngineTransformComponent* engineTransform = nullptr;

    void InitSystem() override {}
    // Starts the spawn; it completes on later frames.
    void AfterEntityInit() override;
    void CommandReact(const Commands::RespawnViewCommand& command) override;
    void CommandReact(const Commands::DeleteActorCommand& command) override;
    // Gives the view back to the pool, unless the application is quitting.
    void Dispose() override;

    // The current view, or null while none has arrived.
    engine::GameObject* View() const;

private:
    struct State;
    static engine::Task<> Spawn(std::shared_ptr<State> state, ZEMTFramework::Core::AliveEntity entity,
                                engine::AssetReference reference, int generation);
    static engine::Task<> Respawn(std::shared_ptr<State> state, ZEMTFramework::Core::AliveEntity entity,
                                  engine::AssetReference reference);
    void ReleaseView();

    std::shared_ptr<State> state;
};

}  // namespace Components
