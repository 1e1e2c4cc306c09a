#include "core/bridge/WorldHelpers.h"

#include <memory>

#include "core/base/Exceptions.h"
#include "core/base/ZEMTDebug.h"
#include "core/bridge/Actor.h"
#include "core/bridge/ActorExtentions.h"
#include "core/bridge/IAssetInstances.h"
#include "core/ecs/Ecs.h"

namespace ZEMTFramework::Core {

void WorldHelpers::InitActors(World* world, const std::vector<engine::GameObject*>& roots) {
    std::vector<Actor*> found;
    for (engine::GameObject* root : roots)
        if (root) root->GetComponentsInChildren<Actor>(found, false);
    std::vector<Actor*> inited;
    for (Actor* actor : found) {
        if (ActorExtentions::IsAlive(actor)) {
            ZEMTDebug::LogError(
                "Actors on scene when we load it to World, should not be inited, remove init on start from them");
            continue;
        }
        actor->Init(world, true, true);
        inited.push_back(actor);
    }
    for (Actor* actor : inited) {
        if (!actor->EntityAlive()) continue;
        const std::vector<std::shared_ptr<ISystem>> systems = actor->Entity->GetSystems();
        for (const auto& s : systems)
            if (auto* start = dynamic_cast<IStartOnScene*>(s.get())) start->StartOnScene();
    }
}

engine::Task<engine::GameObject*> WorldHelpers::LoadPrefabToWorld(World* world, std::string location) {
    auto* service = EntityManager::Default()->GetSingleSystem<IAssetInstances>();
    if (!service) throw InvalidOperationException("the default world has no AssetService");
    engine::GameObject* root = co_await service->InstantiateAsset(std::move(location));
    InitActors(world, {root});
    co_return root;
}

engine::Task<engine::GameObject*> WorldHelpers::LoadPrefabToWorld(World* world, engine::AssetReference location) {
    return LoadPrefabToWorld(world, location.assetGUID);
}

engine::Task<engine::SceneInstance> WorldHelpers::LoadLocationToWorld(World* world, std::string location) {
    engine::SceneInstance scene = co_await engine::SceneLoader::LoadSceneAsync(std::move(location));
    InitActors(world, scene.GetRootGameObjects());
    co_return scene;
}

engine::Task<engine::SceneInstance> WorldHelpers::LoadLocationToWorld(World* world, engine::AssetReference location) {
    return LoadLocationToWorld(world, location.assetGUID);
}

}  // namespace ZEMTFramework::Core
