#pragma once
// The reference-counted containers of the asset service: one per loaded
// asset and type, shared by the requests for its key, counting the
// instances made from it. Template bodies in AssetContainer-inl.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/app/Addressables.h"
#include "engine/base/Task.h"
#include "engine/scene/GameObject.h"

namespace ZEMTFramework::Engine {

using ProgressUpdate = std::function<void(float progress)>;
using DownloadSizeUpdate = std::function<void(std::int64_t downLoadedSize, std::int64_t overallSize)>;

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
    AssetContainer(std::string key, const std::shared_ptr<ObjectToContainer>& map, bool lock, std::size_t capacity = 1);
    // Ready: from an asset the blocking load has already brought in.
    AssetContainer(T* asset, std::string key, engine::AssetHandle<T> loaded,
                   const std::shared_ptr<ObjectToContainer>& map, bool lock, std::size_t capacity = 1);

    bool IsReady() const override { return isReady; }
    T* CurrentObject() const { return currentObject; }
    float FillProgress() const { return fillProgress; }
    bool IsDisposed() const { return isDisposed; }

    bool RegisterObject(engine::Object* obj) override;
    bool ReleaseObject(engine::Object* obj, bool forceRelease) override;
    void UpdateResourceStatus(ObjectToContainer& objectToContainers, bool forceRelease) override;
    void Dispose() override;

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

}  // namespace ZEMTFramework::Engine
