#pragma once
// Loads engine assets through the addressable loader and decides when they
// may go back. One reference-counted container per loaded asset and type:
// concurrent requests for one key share one load, instances are traced back
// to the asset they came from, and an asset is given back once nothing
// counts on it (unless its container is locked).
//
// One AssetService per world, on "WorldService"; reached as the world's
// single system. Asset keys come from content and saves: they are only ever
// looked up in the loader's catalogue, never turned into file paths.
//
// Template bodies in AssetService-inl.h; include it where they are used.
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/base/Markers.h"
#include "core/bridge/IAssetInstances.h"
#include "core/ecs/BaseSystem.h"
#include "engine/app/Addressables.h"
#include "engine/base/Task.h"
#include "engine/scene/GameObject.h"
#include "ui/assets/AssetContainer.h"

namespace ZEMTFramework::Engine {

class RemoteDownload;

ZEMT_SYSTEM
class AssetService : public Core::BaseSystem, public Core::IAssetInstances {
public:
    AssetService();
    void InitSystem() override {}
    void Dispose() override;

    // The asset of type T under `resourceName`; one load however many
    // requests are in flight.
    template <class T>
    engine::Task<T*> GetAsset(std::string resourceName, ProgressUpdate progress = nullptr, bool isForceRelease = false,
                              engine::CancellationToken cancellationToken = {});
    // The same by asset reference; its container is keyed by the GUID.
    template <class T>
    engine::Task<T*> GetAsset(engine::AssetReference assetReference, ProgressUpdate progress = nullptr,
                              bool isForceRelease = false, engine::CancellationToken cancellationToken = {});
    // As GetAsset, but (false, null) when the key has no asset of type T.
    template <class T>
    engine::Task<std::pair<bool, T*>> TryGetAsset(std::string resourceName, ProgressUpdate progress = nullptr,
                                                  bool isForceRelease = false,
                                                  engine::CancellationToken cancellationToken = {});
    // Every asset of type T under a label, in catalogue order.
    template <class T>
    engine::Task<std::vector<T*>> GetAssetsByTag(std::string label);
    // Loads, all at once, every asset of type T under a key or label (or
    // under any key of a list) ahead of use; `progress` gets the mean of the
    // loads' progress. The lock flag and the token are taken and not applied:
    // warmed assets stay unlocked and a warm-up runs to its end.
    template <class T>
    engine::Task<> WarmUpAssets(std::string bundleNameOrTag, ProgressUpdate progress = nullptr,
                                bool isForceRelease = false, engine::CancellationToken cancellationToken = {});
    template <class T>
    engine::Task<> WarmUpAssets(std::vector<std::string> resources, ProgressUpdate progress = nullptr,
                                bool isForceRelease = false, engine::CancellationToken cancellationToken = {});
    template <class T>
    engine::Task<> WarmUpAssetsProgress(std::string bundleNameOrTag, ProgressUpdate progress = nullptr,
                                        bool isForceRelease = false, engine::CancellationToken cancellationToken = {}) {
        return WarmUpAssets<T>(std::move(bundleNameOrTag), std::move(progress), isForceRelease, cancellationToken);
    }
    // The component T on the root of the loaded template.
    template <class T>
    engine::Task<T*> GetComponentFromAsset(std::string resourceName, ProgressUpdate progress = nullptr,
                                           bool isForceRelease = false,
                                           engine::CancellationToken cancellationToken = {});
    // The blocking load by key: a ready container serves at once, else the
    // loader is run until the load is done before this returns. Fails with
    // "[AssetService] GetAssetSync > we dont have addressable for " and the key.
    template <class T>
    T* GetAssetSync(const std::string& resourceName, bool isForceRelease = false);
    template <class T>
    T* GetComponentFromAssetSync(const std::string& resourceName, bool isForceRelease = false) {
        engine::GameObject* asset = GetAssetSync<engine::GameObject>(resourceName, isForceRelease);
        return asset ? asset->GetComponent<T>() : nullptr;
    }

    // A new instance of the template under `resourceName`, registered with
    // its container.
    engine::Task<engine::GameObject*> GetAssetInstance(std::string resourceName);
    // Under `parent`, placed as the template is; the token cancels the load.
    engine::Task<engine::GameObject*> GetAssetInstance(std::string resourceName, engine::Transform* parent,
                                                       engine::CancellationToken cancellationToken);
    engine::Task<engine::GameObject*> GetAssetInstance(std::string resourceName, glm::vec3 pos, glm::quat rotation,
                                                       engine::Transform* parent, ProgressUpdate progress = nullptr,
                                                       bool newAsyncInstatiate = false,
                                                       engine::CancellationToken cancellationToken = {});
    engine::Task<engine::GameObject*> GetAssetInstance(engine::AssetReference assetReference, glm::vec3 pos,
                                                       glm::quat rotation, engine::Transform* parent,
                                                       ProgressUpdate progress = nullptr,
                                                       bool newAsyncInstatiate = false,
                                                       engine::CancellationToken cancellationToken = {});
    // At the origin, unrotated, without parent.
    engine::Task<engine::GameObject*> GetAssetInstance(engine::AssetReference assetReference, bool newAsyncInstatiate,
                                                       engine::CancellationToken cancellationToken = {});
    // `neededCount` copies made together on the next frame. A count of 0
    // gives none and loads nothing; a cancelled token destroys every copy
    // made and fails with "[AssetService] GetAssetInstance canceled: ".
    engine::Task<std::vector<engine::GameObject*>> GetAssetsInstance(engine::AssetReference assetReference,
                                                                     glm::vec3 pos, glm::quat rotation,
                                                                     engine::Transform* parent, ProgressUpdate progress,
                                                                     engine::CancellationToken cancellationToken,
                                                                     int neededCount);
    // The blocking forms: the template through GetAssetSync, the instance
    // made at once. Progress and token of the last form are not used.
    engine::GameObject* GetAssetInstanceSync(const std::string& resourceName);
    template <class T>
    T* GetAssetInstanceSync(const std::string& resourceName, engine::Transform* parent) {
        return ComponentOf<T>(InstantiateSync(resourceName, parent, nullptr));
    }
    engine::GameObject* GetAssetInstanceSync(const std::string& resourceName, engine::Transform* parent, glm::vec3 pos,
                                             glm::quat rotation, ProgressUpdate progress = nullptr,
                                             engine::CancellationToken cancellationToken = {});
    template <class T>
    T* GetComponentFromGameObjectInstanceSync(const std::string& resourceName, engine::Transform* parent, glm::vec3 pos,
                                              glm::quat rotation, ProgressUpdate progress = nullptr,
                                              engine::CancellationToken cancellationToken = {}) {
        return ComponentOf<T>(GetAssetInstanceSync(resourceName, parent, pos, rotation, std::move(progress),
                                                   std::move(cancellationToken)));
    }

    engine::Task<engine::GameObject*> InstantiateAsset(std::string resourceName) override {
        return GetAssetInstance(std::move(resourceName));
    }
    engine::Task<engine::GameObject*> InstantiateAsset(std::string resourceName, glm::vec3 position, glm::quat rotation,
                                                       engine::Transform* parent,
                                                       engine::CancellationToken cancellationToken) override {
        return GetAssetInstance(std::move(resourceName), position, rotation, parent, nullptr, false, cancellationToken);
    }
    engine::Task<engine::GameObject*> InstantiateAsset(engine::AssetReference reference, glm::vec3 position,
                                                       glm::quat rotation, engine::Transform* parent,
                                                       engine::CancellationToken cancellationToken) override {
        return GetAssetInstance(std::move(reference), position, rotation, parent, nullptr, false, cancellationToken);
    }
    template <class T>
    engine::Task<T*> GetComponentFromGameObjectInstance(std::string resourceName, engine::Transform* parent,
                                                        glm::vec3 pos, glm::quat rotation,
                                                        ProgressUpdate progress = nullptr,
                                                        bool newAsyncInstatiate = false,
                                                        engine::CancellationToken cancellationToken = {});

    // Gives an instance back: false for a missing object or one the service
    // does not know (which is destroyed).
    bool Release(engine::Object* obj, bool force = false);
    // Drops destroyed instances and disposes the containers nothing counts on.
    void UnloadUnusedResources(bool forceRelease);
    // Unlocks and updates the template containers of a label's locations.
    void ReleaseByTag(const std::string& tag);

    // Downloads the remote content of a group or label ahead of use,
    // reporting progress and byte counts once a frame. A failed download is
    // logged ("Downloading error: " and the reason) and fails the task; only
    // a download that succeeded reports 1.0 at the end.
    static engine::Task<> LoadRemote(std::string groupNameOrTag, ProgressUpdate progress = nullptr,
                                     DownloadSizeUpdate downloadSizeUpdate = nullptr);
    // Several at once with combined reports; fails after all have ended when
    // any failed.
    static engine::Task<> LoadRemote(std::vector<std::string> resources, ProgressUpdate progress = nullptr,
                                     DownloadSizeUpdate downloadSizeUpdate = nullptr);
    // The reason of a failed download; empty when it did not fail.
    static std::string GetDownloadError(const RemoteDownload& handle);

    std::size_t LoadedContainers() const { return assetsContainers->size(); }
    bool IsTracked(const engine::Object* obj) const { return obj && objectToContainer->count(obj->GetInstanceID()); }

private:
    template <class T>
    engine::Task<> ProcessWarmUpAssets(std::vector<std::string> keysOrLabels, ProgressUpdate progress);
    // The container under `key` in `containers` (by key or by reference),
    // loaded into a new one when there is none that can still serve.
    template <class T>
    engine::Task<T*> GetAssetIn(std::unordered_map<std::string, std::shared_ptr<AssetContainer<T>>>& containers,
                                std::string key, ProgressUpdate progress, bool isForceRelease,
                                engine::CancellationToken cancellationToken);
    // How the copies of a template are made.
    struct Placement {
        bool placed = true;  // at pos and rotation; else as the template is
        glm::vec3 pos{0.f};
        glm::quat rotation{1.f, 0.f, 0.f, 0.f};
        engine::Handle<engine::Transform> parent;
        bool async = false;
        int count = 1;
        // Cancels the instantiation only: held here, not as a coroutine
        // argument, so the task library does not bind the load to it.
        engine::CancellationToken token;

        static Placement At(glm::vec3 pos, glm::quat rotation, engine::Transform* parent, bool async, int count,
                            engine::CancellationToken token) {
            return {true, pos, rotation, engine::Handle<engine::Transform>(parent), async, count, std::move(token)};
        }
    };
    static engine::Task<std::vector<engine::GameObject*>> Instantiate(std::shared_ptr<ObjectToContainer> map,
                                                                      engine::Task<engine::GameObject*> load,
                                                                      std::string key, Placement placement,
                                                                      ProgressUpdate progress, bool byReference);
    static engine::Task<std::vector<engine::GameObject*>> NoCopies() { co_return std::vector<engine::GameObject*>{}; }
    static engine::Task<engine::GameObject*> First(engine::Task<std::vector<engine::GameObject*>> copies);
    // Counts the instance on the container of its key (or reference).
    static void Register(ObjectToContainer& map, engine::GameObject* instance, const std::string& key,
                         bool byReference);
    engine::GameObject* InstantiateSync(const std::string& resourceName, engine::Transform* parent,
                                        const Placement* placement);
    template <class T>
    static T* ComponentOf(engine::GameObject* instance) {
        if constexpr (std::is_same_v<T, engine::GameObject>) return instance;
        else return instance ? instance->GetComponent<T>() : nullptr;
    }
    // A released container's asset no longer maps to it.
    void ReleaseContainer(const std::shared_ptr<AssetContainer<>>& container);

    std::shared_ptr<ObjectToContainer> objectToContainer;
    std::shared_ptr<std::unordered_set<std::shared_ptr<AssetContainer<>>>> assetsContainers;
};

}  // namespace ZEMTFramework::Engine
