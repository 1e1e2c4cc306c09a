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
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/base/Markers.h"
#include "core/base/ZEMTDebug.h"
#include "core/bridge/IAssetInstances.h"
#include "core/ecs/BaseSystem.h"
#include "engine/app/Addressables.h"
#include "engine/base/Task.h"
#include "engine/scene/GameObject.h"

namespace ZEMTFramework::Engine {

using ProgressUpdate = std::function<void(float progress)>;
using DownloadSizeUpdate = std::function<void(std::int64_t downLoadedSize, std::int64_t overallSize)>;
class RemoteDownload;

class AssetServiceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T = void>
class AssetContainer;

using ObjectToContainer = std::unordered_map<int, std::shared_ptr<AssetContainer<>>>;

// What every container of any asset type offers.
template <>
class AssetContainer<void> : public std::enable_shared_from_this<AssetContainer<void>> {
public:
    virtual ~AssetContainer() = default;

    int ObjectID = 0;
    std::string ObjectKey;
    bool IsReleased = false;

    int Counter() const { return counter; }
    // The loader the asset came from; a container of an earlier loader (a
    // previous engine run) is never handed out.
    engine::Addressables* Loader() const { return loader; }
    bool IsUsable() const { return !IsReleased && FromCurrentLoader(); }
    // The running loader is the one the asset came from (not a later one
    // made at the same address).
    bool FromCurrentLoader() const {
        return loader && loader == engine::Addressables::Current() && loader->Generation() == loaderGeneration;
    }
    bool Equals(const AssetContainer<>& other) const {
        return ObjectID == other.ObjectID && ObjectKey == other.ObjectKey;
    }

    virtual bool IsReady() const = 0;
    virtual bool ReleaseObject(engine::Object* obj, bool forceRelease) = 0;
    void LockContainer() { needforceRelease = true; }
    void UnlockForceRelease() { needforceRelease = false; }
    bool IsLocked() const { return needforceRelease; }
    // Drops destroyed instances (one count each), then the release rule.
    virtual void UpdateResourceStatus(ObjectToContainer& objectToContainers, bool forceRelease) = 0;
    virtual void Dispose() = 0;
    virtual bool RegisterObject(engine::Object* obj) = 0;

protected:
    // Disposed when nothing counts on it, unless locked and not forced.
    bool TryToRelease(bool forceRelease) {
        if (counter > 0) return false;
        if (needforceRelease && !forceRelease) return false;
        Dispose();
        return true;
    }

    std::weak_ptr<ObjectToContainer> objectToContainer;
    engine::Addressables* loader = engine::Addressables::Current();
    std::uint64_t loaderGeneration = loader ? loader->Generation() : 0;
    int counter = 0;
    bool needforceRelease = false;
};

// The process-wide containers of one asset type, by key; shared by worlds.
template <class T>
struct AssetContainerHolder {
    static std::unordered_map<std::string, std::shared_ptr<AssetContainer<T>>>& KeyToAssetContainer() {
        static std::unordered_map<std::string, std::shared_ptr<AssetContainer<T>>> map(32);
        return map;
    }
    // By asset reference (its GUID). A released container stays until a
    // later request replaces it.
    static std::unordered_map<std::string, std::shared_ptr<AssetContainer<T>>>& AssetReferenceToAssetContainer() {
        static std::unordered_map<std::string, std::shared_ptr<AssetContainer<T>>> map(32);
        return map;
    }
};

template <class T>
class AssetContainer : public AssetContainer<void> {
public:
    // Not ready: to be loaded.
    AssetContainer(std::string key, const std::shared_ptr<ObjectToContainer>& map, bool lock,
                   std::size_t capacity = 1) {
        ObjectKey = std::move(key);
        objectToContainer = map;
        needforceRelease = lock;
        activeObjects.reserve(capacity);
    }
    // Ready: from an asset the blocking load has already brought in.
    AssetContainer(T* asset, std::string key, engine::AssetHandle<T> loaded,
                   const std::shared_ptr<ObjectToContainer>& map, bool lock, std::size_t capacity = 1)
        : AssetContainer(std::move(key), map, lock, capacity) {
        handle = std::move(loaded);
        currentObject = asset;
        ObjectID = asset ? asset->GetInstanceID() : 0;
        isReady = true;
    }

    bool IsReady() const override { return isReady; }
    T* CurrentObject() const { return currentObject; }
    float FillProgress() const { return fillProgress; }
    bool IsDisposed() const { return isDisposed; }

    bool RegisterObject(engine::Object* obj) override {
        if (!obj || activeObjects.count(obj->GetInstanceID())) return false;
        activeObjects.emplace(obj->GetInstanceID(), engine::Handle<engine::Object>(obj));
        ++counter;
        return true;
    }

    bool ReleaseObject(engine::Object* obj, bool forceRelease) override {
        if (!obj || !activeObjects.erase(obj->GetInstanceID())) return false;
        --counter;
        engine::Object::Destroy(obj);
        TryToRelease(forceRelease);
        return true;
    }

    void UpdateResourceStatus(ObjectToContainer& objectToContainers, bool forceRelease) override {
        if (!isReady) return;
        // The ids of destroyed instances; a small table needs no allocation.
        std::array<int, 256> onStack;
        std::vector<int> onHeap;
        int* gone = onStack.data();
        if (activeObjects.size() >= onStack.size()) {
            onHeap.resize(activeObjects.size());
            gone = onHeap.data();
        }
        std::size_t count = 0;
        for (const auto& [id, instance] : activeObjects)
            if (!instance) gone[count++] = id;
        for (std::size_t i = 0; i < count; ++i) {
            objectToContainers.erase(gone[i]);
            --counter;
            activeObjects.erase(gone[i]);
        }
        TryToRelease(forceRelease);
    }

    void Dispose() override {
        if (isDisposed) return;
        if (auto map = objectToContainer.lock()) map->erase(ObjectID);
        isDisposed = true;
        isReady = true;  // ends the waits of requests still on this container
        IsReleased = true;
        for (auto* containers : {&AssetContainerHolder<T>::KeyToAssetContainer(),
                                 &AssetContainerHolder<T>::AssetReferenceToAssetContainer()}) {
            auto it = containers->find(ObjectKey);
            if (it != containers->end() && it->second.get() == this) containers->erase(it);
        }
        if (handle.IsValid() && FromCurrentLoader()) loader->Release(handle);
        currentObject = nullptr;
    }

    // Waits for a load another request started.
    static engine::Task<T*> GetAsset(std::shared_ptr<AssetContainer<T>> self, ProgressUpdate progress,
                                     engine::CancellationToken cancellationToken);
    // Loads into this new container.
    static engine::Task<T*> LoadAsset(std::shared_ptr<AssetContainer<T>> self, std::shared_ptr<ObjectToContainer> map,
                                      std::shared_ptr<std::unordered_set<std::shared_ptr<AssetContainer<>>>> set,
                                      ProgressUpdate progress, engine::CancellationToken cancellationToken);

private:
    std::unordered_map<int, engine::Handle<engine::Object>> activeObjects;
    engine::AssetHandle<T> handle;
    bool isDisposed = false;
    bool isReady = false;
    T* currentObject = nullptr;
    float fillProgress = 0.f;
};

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

// ---- templates -------------------------------------------------------------

template <class T>
engine::Task<T*> AssetContainer<T>::GetAsset(std::shared_ptr<AssetContainer<T>> self, ProgressUpdate progress,
                                             engine::CancellationToken cancellationToken) {
    ++self->counter;
    while (!self->isReady) {
        if (cancellationToken.IsCancellationRequested()) {
            --self->counter;
            throw AssetServiceException("[AssetService] GetAssetInstance canceled: " + self->ObjectKey);
        }
        if (progress) progress(self->fillProgress);
        co_await engine::NextFrame();
    }
    if (self->IsReleased) throw AssetServiceException("[AssetService] GetAssetInstance canceled: " + self->ObjectKey);
    --self->counter;
    if (progress) progress(1.f);
    co_return self->currentObject;
}

template <class T>
engine::Task<T*> AssetContainer<T>::LoadAsset(
    std::shared_ptr<AssetContainer<T>> self, std::shared_ptr<ObjectToContainer> map,
    std::shared_ptr<std::unordered_set<std::shared_ptr<AssetContainer<>>>> set, ProgressUpdate progress,
    engine::CancellationToken cancellationToken) {
    std::string failure;
    try {
        engine::Addressables* loader = engine::Addressables::Current();
        if (!loader) throw AssetServiceException("no asset loader is running");
        self->handle = loader->template LoadAsync<T>(self->ObjectKey);
        while (!self->handle.IsDone()) {
            self->fillProgress = self->handle.PercentComplete();
            if (progress) progress(self->fillProgress);
            if (cancellationToken.IsCancellationRequested()) break;
            co_await engine::NextFrame();
        }
        if (cancellationToken.IsCancellationRequested()) {
            throw AssetServiceException("[AssetService] loading resource canceled: " + self->ObjectKey);
        }
        if (self->handle.Status() != engine::AsyncStatus::Succeeded || !self->handle.Result())
            throw AssetServiceException("[AssetService] cant load asset with ID " + self->ObjectKey + " (" +
                                        self->handle.Error() + ")");
        self->isReady = true;
        self->currentObject = self->handle.Result();
        self->ObjectID = self->currentObject->GetInstanceID();
        (*map)[self->ObjectID] = self;
        set->insert(self);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty()) {
        Core::ZEMTDebug::LogError("[AssetService] addressable load failed " + failure + " " + typeid(T).name());
        self->Dispose();
        throw AssetServiceException("[AssetService] we dont have addressable for " + self->ObjectKey);
    }
    co_return self->currentObject;
}

template <class T>
engine::Task<T*> AssetService::GetAsset(std::string resourceName, ProgressUpdate progress, bool isForceRelease,
                                        engine::CancellationToken cancellationToken) {
    if (resourceName.empty()) throw AssetServiceException("[AssetService] GetAsset invalid name provided ");
    co_return co_await GetAssetIn<T>(AssetContainerHolder<T>::KeyToAssetContainer(), std::move(resourceName),
                                     std::move(progress), isForceRelease, std::move(cancellationToken));
}

template <class T>
engine::Task<T*> AssetService::GetAsset(engine::AssetReference assetReference, ProgressUpdate progress,
                                        bool isForceRelease, engine::CancellationToken cancellationToken) {
    if (!assetReference.RuntimeKeyIsValid())
        throw AssetServiceException("[AssetService] GetAsset invalid name provided ");
    co_return co_await GetAssetIn<T>(AssetContainerHolder<T>::AssetReferenceToAssetContainer(),
                                     assetReference.assetGUID, std::move(progress), isForceRelease,
                                     std::move(cancellationToken));
}

template <class T>
engine::Task<T*> AssetService::GetAssetIn(
    std::unordered_map<std::string, std::shared_ptr<AssetContainer<T>>>& containers, std::string key,
    ProgressUpdate progress, bool isForceRelease, engine::CancellationToken cancellationToken) {
    auto it = containers.find(key);
    if (it != containers.end() && it->second->IsUsable())
        co_return co_await AssetContainer<T>::GetAsset(it->second, std::move(progress), cancellationToken);
    auto container = std::make_shared<AssetContainer<T>>(key, objectToContainer, isForceRelease);
    containers[key] = container;
    co_return co_await AssetContainer<T>::LoadAsset(container, objectToContainer, assetsContainers, std::move(progress),
                                                    cancellationToken);
}

template <class T>
engine::Task<std::pair<bool, T*>> AssetService::TryGetAsset(std::string resourceName, ProgressUpdate progress,
                                                            bool isForceRelease,
                                                            engine::CancellationToken cancellationToken) {
    if (resourceName.empty()) throw AssetServiceException("[AssetService] GetAsset invalid name provided ");
    engine::Addressables* loader = engine::Addressables::Current();
    if (!loader || loader->template Locations<T>(resourceName).empty()) co_return std::pair<bool, T*>{false, nullptr};
    T* asset = co_await GetAsset<T>(resourceName, std::move(progress), isForceRelease, cancellationToken);
    co_return std::pair<bool, T*>{true, asset};
}

template <class T>
engine::Task<std::vector<T*>> AssetService::GetAssetsByTag(std::string label) {
    std::vector<T*> result;
    engine::Addressables* loader = engine::Addressables::Current();
    if (!loader) co_return result;
    std::vector<engine::Task<T*>> loads;
    for (const auto& location : loader->template Locations<T>(label)) loads.push_back(GetAsset<T>(location.key));
    for (auto& load : loads) result.push_back(co_await load);
    co_return result;
}

template <class T>
engine::Task<> AssetService::WarmUpAssets(std::string bundleNameOrTag, ProgressUpdate progress, bool,
                                          engine::CancellationToken) {
    return ProcessWarmUpAssets<T>({std::move(bundleNameOrTag)}, std::move(progress));
}

template <class T>
engine::Task<> AssetService::WarmUpAssets(std::vector<std::string> resources, ProgressUpdate progress, bool,
                                          engine::CancellationToken) {
    return ProcessWarmUpAssets<T>(std::move(resources), std::move(progress));
}

template <class T>
engine::Task<> AssetService::ProcessWarmUpAssets(std::vector<std::string> keysOrLabels, ProgressUpdate progress) {
    engine::Addressables* loader = engine::Addressables::Current();
    if (!loader) co_return;
    // The union of the locations, each once, in the order first met.
    std::vector<std::string> keys;
    for (const std::string& keyOrLabel : keysOrLabels)
        for (const auto& location : loader->template Locations<T>(keyOrLabel))
            if (std::find(keys.begin(), keys.end(), location.key) == keys.end()) keys.push_back(location.key);
    if (keys.empty()) co_return;
    auto slots = std::make_shared<std::vector<float>>(keys.size(), 0.f);
    std::vector<engine::Task<T*>> loads;
    loads.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        ProgressUpdate slotProgress;
        if (progress)
            slotProgress = [slots, i, progress](float value) {
                (*slots)[i] = value;
                float sum = 0.f;
                for (const float slot : *slots) sum += slot;
                progress(sum / static_cast<float>(slots->size()));
            };
        loads.push_back(GetAsset<T>(keys[i], std::move(slotProgress)));
    }
    for (auto& load : loads) co_await load;
}

template <class T>
engine::Task<T*> AssetService::GetComponentFromAsset(std::string resourceName, ProgressUpdate progress,
                                                     bool isForceRelease, engine::CancellationToken cancellationToken) {
    engine::GameObject* asset = co_await GetAsset<engine::GameObject>(std::move(resourceName), std::move(progress),
                                                                      isForceRelease, cancellationToken);
    co_return asset ? asset->GetComponent<T>() : nullptr;
}

template <class T>
engine::Task<T*> AssetService::GetComponentFromGameObjectInstance(std::string resourceName, engine::Transform* parent,
                                                                  glm::vec3 pos, glm::quat rotation,
                                                                  ProgressUpdate progress, bool newAsyncInstatiate,
                                                                  engine::CancellationToken cancellationToken) {
    engine::GameObject* instance =
        co_await GetAssetInstance(std::move(resourceName), pos, rotation, parent, std::move(progress),
                                  newAsyncInstatiate, std::move(cancellationToken));
    co_return instance ? instance->GetComponent<T>() : nullptr;
}

template <class T>
T* AssetService::GetAssetSync(const std::string& resourceName, bool isForceRelease) {
    auto& byKey = AssetContainerHolder<T>::KeyToAssetContainer();
    auto it = byKey.find(resourceName);
    if (it != byKey.end() && it->second->IsUsable() && it->second->IsReady()) return it->second->CurrentObject();
    try {
        engine::Addressables* loader = engine::Addressables::Current();
        if (!loader) throw AssetServiceException("no asset loader is running");
        engine::AssetHandle<T> handle = loader->template LoadAsync<T>(resourceName);
        // Blocking: the loader is run until this load is done (loads still
        // running for other keys move on with it).
        while (!handle.IsDone()) loader->Tick();
        T* asset = handle.Result();
        if (handle.Status() != engine::AsyncStatus::Succeeded || !asset) {
            std::string error = handle.Error();
            loader->Release(handle);
            throw AssetServiceException(error.empty() ? "the load gave nothing" : error);
        }
        it = byKey.find(resourceName);
        if (it != byKey.end() && it->second->IsUsable()) {
            // Still loading: that load holds the asset and finds it done on
            // its next look; this reference is not needed.
            loader->Release(handle);
            return asset;
        }
        if (objectToContainer->count(asset->GetInstanceID())) {
            loader->Release(handle);
            throw AssetServiceException("the asset of " + resourceName + " is held by another container");
        }
        auto container = std::make_shared<AssetContainer<T>>(asset, resourceName, std::move(handle), objectToContainer,
                                                             isForceRelease, 1);
        byKey[resourceName] = container;
        (*objectToContainer)[container->ObjectID] = container;
        assetsContainers->insert(container);
        return asset;
    } catch (const std::exception& e) {
        Core::ZEMTDebug::LogError(std::string("[AssetService] addressable load failed ") + e.what());
        throw AssetServiceException("[AssetService] GetAssetSync > we dont have addressable for " + resourceName);
    }
}

}  // namespace ZEMTFramework::Engine
