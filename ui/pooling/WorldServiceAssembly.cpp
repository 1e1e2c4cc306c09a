// The built-in systems of every world's "WorldService", assembled here where
// the last of them (pooling, assets) live.
#include "ui/pooling/WorldServiceAssembly.h"

#include <memory>

#include "commands/queue/WaitingCommandsSystems.h"
#include "components/base/AwaitersUpdateSystem.h"
#include "components/base/CachedEntitiesGlobalHolderComponent.h"
#include "components/base/DestroyEntityWorldSystem.h"
#include "components/base/RemoveComponentWorldSystem.h"
#include "core/ecs/Ecs.h"
#include "core/update/GlobalUpdateSystem.h"
#include "ui/assets/AssetService.h"
#include "ui/pooling/PoolingSystem.h"

namespace ZEMTFramework::Engine {

// In this order: WaitingCommandsSystems (kept in the world's
// waitingCommandsSystems), AwaitersUpdateSystem, DestroyEntityWorldSystem,
// RemoveComponentWorldSystem, PoolingSystem; then the engine part
// (AssetService). The entity also gets CachedEntitiesGlobalHolderComponent
// first.
void WorldServiceAssembly::AddWorldServiceParts(Core::World& world, Core::Entity& worldService) {
    using namespace ZEMTFramework::Core;
    ComponentProvider<CachedEntitiesGlobalHolderComponent>::Of(&world).AddComponent(worldService.GetIndex());
    world.waitingCommandsSystems = std::make_shared<WaitingCommandsSystems>();
    worldService.AddZemtSystem(world.waitingCommandsSystems);
    worldService.AddZemtSystem(std::make_shared<AwaitersUpdateSystem>());
    auto destroyEntities = std::make_shared<DestroyEntityWorldSystem>();
    worldService.AddZemtSystem(destroyEntities);
    auto changeComponents = std::make_shared<RemoveComponentWorldSystem>();
    worldService.AddZemtSystem(changeComponents);
    worldService.AddZemtSystem(std::make_shared<PoolingSystem>());
    // The end-of-frame steps: deferred destruction, then deferred component
    // changes, at the pre-finish step; actor release at the finish step,
    // after the world's dirty-entity processing.
    GlobalUpdateSystem* update = world.GetGlobalUpdateSystem();
    update->PreFinishUpdate.Subscribe([destroyEntities] {
        if (!destroyEntities->IsDisposed()) destroyEntities->React();
    });
    update->PreFinishUpdate.Subscribe([changeComponents] {
        if (!changeComponents->IsDisposed()) changeComponents->React();
    });
    update->FinishUpdate.Subscribe([destroyEntities] {
        if (!destroyEntities->IsDisposed()) destroyEntities->ReactEnginePart();
    });
    worldService.AddZemtSystem(std::make_shared<AssetService>());
}

WorldServiceAssembly& WorldServiceAssembly::Instance() {
    static WorldServiceAssembly assembly;
    return assembly;
}

}  // namespace ZEMTFramework::Engine
