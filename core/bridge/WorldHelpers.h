#pragma once
// Loading a scene or a view template into a world: every actor found under
// the loaded roots is inited into the world, then the systems of their
// entities hear that the scene started.
#include <string>
#include <vector>

#include "core/Fwd.h"
#include "core/base/Attributes.h"
#include "engine/app/Addressables.h"
#include "engine/app/SceneLoading.h"
#include "engine/base/Task.h"
#include "engine/scene/GameObject.h"

namespace ZEMTFramework::Core {

// Systems that react once their actor was loaded with a scene or template.
class IStartOnScene {
public:
    virtual ~IStartOnScene() = default;
    virtual void StartOnScene() = 0;
};

ZEMT_DOC(Doc::ZEMT, Doc::Helpers, "helpers for worlds")
struct WorldHelpers {
    // Loads the scene under `location` beside the open one, then inits its
    // actors into the world. A failed load fails the task and inits nothing.
    static engine::Task<engine::SceneInstance> LoadLocationToWorld(World* world, std::string location);
    static engine::Task<engine::SceneInstance> LoadLocationToWorld(World* world, engine::AssetReference location);
    // Instantiates the template under `location` and inits every actor under
    // it into the world.
    static engine::Task<engine::GameObject*> LoadPrefabToWorld(World* world, std::string location);
    static engine::Task<engine::GameObject*> LoadPrefabToWorld(World* world, engine::AssetReference location);
    // Inits the actors under the roots (active objects only, in order); actors
    // that already inited themselves are reported and left alone. Then every
    // system of the inited entities that implements IStartOnScene starts.
    static void InitActors(World* world, const std::vector<engine::GameObject*>& roots);
};

}  // namespace ZEMTFramework::Core
