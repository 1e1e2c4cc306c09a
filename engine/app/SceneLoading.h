#pragma once
// Scenes loaded by key through the addressable loader. A scene asset builds
// its root objects into the open scene; loading it additively puts them
// beside what is already there, a single load first destroys the open
// scene's roots. Unloading destroys the roots and gives the scene asset back,
// so its load is released with it.
#include <functional>
#include <string>
#include <vector>

#include "engine/Fwd.h"
#include "engine/app/Addressables.h"
#include "engine/base/Object.h"
#include "engine/base/Task.h"
#include "engine/scene/GameObject.h"

namespace engine {

// What the catalogue's scene entries load: a builder of the scene's roots.
class SceneAsset : public Object {
public:
    std::function<std::vector<GameObject*>(Scene&)> build;
};

enum class LoadSceneMode { Single, Additive };

// One loaded scene: its roots (a destroyed root reads as missing) and the
// reference to its asset.
class SceneInstance {
public:
    const std::string& key() const { return key_; }
    bool IsValid() const { return asset_.IsValid(); }
    // The roots that still exist, in load order.
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class SceneLoader;
    std::string key_;
    std::vector<Handle<GameObject>> roots_;
    AssetHandle<SceneAsset> asset_;
};

class SceneLoader {
public:
    // Loads the scene asset under `key` (or a guid), builds it into the
    // active scene and completes with it on a later frame. A missing key or
    // a failing build fails the task.
    static Task<SceneInstance> LoadSceneAsync(std::string key, LoadSceneMode mode = LoadSceneMode::Additive);
    static Task<SceneInstance> LoadSceneAsync(const AssetReference& reference,
                                              LoadSceneMode mode = LoadSceneMode::Additive) {
        return LoadSceneAsync(reference.assetGUID, mode);
    }
    // Destroys the instance's roots (at the end of the frame) and releases
    // its asset. An instance already unloaded is left alone.
    static void UnloadScene(SceneInstance& instance);
};

}  // namespace engine
