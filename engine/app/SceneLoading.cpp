/*
 * Loads a scene asset by key, has it build its root objects into the active scene, and undoes both
 * on unload. The SceneInstance carries the roots and the asset handle between the two calls. The
 * asset stays held as long as the instance is loaded, so the failure paths after the load request
 * must release it themselves.
 */
#include "engine/app/SceneLoading.h"

#include "engine/app/EngineCore.h"
#include "engine/scene/Scene.h"

namespace engine {

std::vector<GameObject*> SceneInstance::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const Handle<GameObject>& root : roots_)
        if (GameObject* go = root.Get()) roots.push_back(go);
    return roots;
}

// A coroutine: `key` is taken by value so that it lives in the coroutine's frame across the wait.
Task<SceneInstance> SceneLoader::LoadSceneAsync(std::string key, LoadSceneMode mode) {
    Addressables* loader = Addressables::Current();
    if (!loader) throw AssetLoadException("No asset loader to load the scene \"" + key + "\"");
    SceneInstance instance;
    instance.key_ = key;
    instance.asset_ = loader->LoadAsync<SceneAsset>(key);
    SceneAsset* asset = nullptr;
    try {
        asset = co_await instance.asset_;
    } catch (...) {
        loader->Release(instance.asset_);
        throw;
    }
    // Read after the wait, since the active scene may have changed meanwhile.
    Scene* scene = Scene::Active();
    if (!scene || !asset->build) {
        loader->Release(instance.asset_);
        throw AssetLoadException("Scene \"" + key + "\" cannot be built" + (scene ? "" : ": no open scene"));
    }
    // Runs before the build, so the new roots are not among those destroyed. The list is copied so
    // the loop does not depend on the scene's own list staying unchanged.
    if (mode == LoadSceneMode::Single)
        for (Transform* root : std::vector<Transform*>(scene->roots())) Object::Destroy(root->gameObject());
    std::vector<GameObject*> roots;
    try {
        roots = asset->build(*scene);
    } catch (...) {
        loader->Release(instance.asset_);
        throw;
    }
    for (GameObject* root : roots) instance.roots_.emplace_back(root);
    // Listeners run before the awaiting caller receives the instance.
    if (EngineCore* engine = EngineCore::Current()) engine->sceneLoaded().Raise();
    co_return instance;
}

void SceneLoader::UnloadScene(SceneInstance& instance) {
    if (!instance.asset_.IsValid()) return;
    for (GameObject* root : instance.GetRootGameObjects()) Object::Destroy(root);
    instance.roots_.clear();
    if (Addressables* loader = Addressables::Current()) loader->Release(instance.asset_);
}

}  // namespace engine
