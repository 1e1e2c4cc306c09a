/*
 * Resolves assets by key or by reference to one container per key and asset type, and loads
 * through the addressable loader where no container can serve. The awaited calls meet in
 * GetAssetIn, which works on whichever map AssetContainerHolder gives for T; the blocking
 * GetAssetSync does its own lookup in the by-key map. Tags and warm-ups are first turned into
 * location keys, which then go through GetAsset like single requests. A container made by the
 * blocking path is entered in objectToContainer and assetsContainers as well as under its key.
 */
#pragma once
// The template bodies of the asset service.
#include <algorithm>
#include <stdexcept>

#include "core/base/ZEMTDebug.h"
#include "ui/assets/AssetContainer-inl.h"
#include "ui/assets/AssetService.h"

namespace ZEMTFramework::Engine {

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
    // The GUID is looked up in the by-reference map, not in the one for names, so a request by
    // name does not find a container made here.
    co_return co_await GetAssetIn<T>(AssetContainerHolder<T>::AssetReferenceToAssetContainer(),
                                     assetReference.assetGUID, std::move(progress), isForceRelease,
                                     std::move(cancellationToken));
}

template <class T>
engine::Task<T*> AssetService::GetAssetIn(
    std::unordered_map<std::string, std::shared_ptr<AssetContainer<T>>>& containers, std::string key,
    ProgressUpdate progress, bool isForceRelease, engine::CancellationToken cancellationToken) {
    // A container that is no longer usable counts as absent: it is passed over here and its entry
    // is overwritten below. On a hit isForceRelease has no effect, as only a new container
    // receives it.
    auto it = containers.find(key);
    if (it != containers.end() && it->second->IsUsable())
        co_return co_await AssetContainer<T>::GetAsset(it->second, std::move(progress), cancellationToken);
    auto container = std::make_shared<AssetContainer<T>>(key, objectToContainer, isForceRelease);
    // Entered before the load is awaited, so that a second request for this key made meanwhile
    // finds the container and joins it. Entering it after the await would let both requests start
    // a load.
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
    // False stands for no running loader or no location of type T. A failure in the load below is
    // not turned into false; it leaves as an exception.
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
    // The requests are all made before the first one is awaited. Awaiting them in the same order
    // keeps the catalogue order whichever load ends first.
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
    // With "ui" giving a, b and "hud" giving b, c the keys become a, b, c. Counting b twice would
    // give it two slots and distort the mean progress.
    for (const std::string& keyOrLabel : keysOrLabels)
        for (const auto& location : loader->template Locations<T>(keyOrLabel))
            if (std::find(keys.begin(), keys.end(), location.key) == keys.end()) keys.push_back(location.key);
    if (keys.empty()) co_return;
    // Shared with the progress callbacks, which may be called from inside the loads and so must
    // not depend on a local of this coroutine. Its size stays fixed, so an index captured below
    // remains valid.
    auto slots = std::make_shared<std::vector<float>>(keys.size(), 0.f);
    std::vector<engine::Task<T*>> loads;
    loads.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        ProgressUpdate slotProgress;
        if (progress)
            slotProgress = [slots, i, progress](float value) {
                (*slots)[i] = value;
                // The mean is over all slots, including loads that have not reported yet. With
                // four keys, one at 1.0 and one at 0.5, the caller gets 1.5 / 4 = 0.375.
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
    // The load is always for a GameObject; T only selects the component afterwards. No instance is
    // made, so the component returned belongs to the loaded template that other requests for this
    // key share.
    engine::GameObject* asset = co_await GetAsset<engine::GameObject>(std::move(resourceName), std::move(progress),
                                                                      isForceRelease, cancellationToken);
    co_return asset ? asset->GetComponent<T>() : nullptr;
}

template <class T>
engine::Task<T*> AssetService::GetComponentFromGameObjectInstance(std::string resourceName, engine::Transform* parent,
                                                                  glm::vec3 pos, glm::quat rotation,
                                                                  ProgressUpdate progress, bool newAsyncInstatiate,
                                                                  engine::CancellationToken cancellationToken) {
    // The parent comes before the position in this method but after the rotation in
    // GetAssetInstance. The instance is already registered when its component is looked up, so
    // null can also mean that it has no T.
    engine::GameObject* instance =
        co_await GetAssetInstance(std::move(resourceName), pos, rotation, parent, std::move(progress),
                                  newAsyncInstatiate, std::move(cancellationToken));
    co_return instance ? instance->GetComponent<T>() : nullptr;
}

template <class T>
T* AssetService::GetAssetSync(const std::string& resourceName, bool isForceRelease) {
    auto& byKey = AssetContainerHolder<T>::KeyToAssetContainer();
    auto it = byKey.find(resourceName);
    // Usable alone is not enough here: a container still loading has no object to hand out yet, so
    // that case goes on to the blocking load.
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
            // The error text is copied out before the handle is given back, as it is needed for
            // the exception.
            std::string error = handle.Error();
            loader->Release(handle);
            throw AssetServiceException(error.empty() ? "the load gave nothing" : error);
        }
        // Looked up again because the ticks above can run other requests that add to this map, and
        // an insertion that rehashes it invalidates the earlier iterator.
        it = byKey.find(resourceName);
        if (it != byKey.end() && it->second->IsUsable()) {
            // Still loading: that load holds the asset and finds it done on
            // its next look; this reference is not needed.
            loader->Release(handle);
            return asset;
        }
        // The map has one entry per instance ID. Writing over it would cut the asset off from the
        // container already entered for it.
        if (objectToContainer->count(asset->GetInstanceID())) {
            loader->Release(handle);
            throw AssetServiceException("the asset of " + resourceName + " is held by another container");
        }
        // The handle moves into the container, which from here on holds the load's reference; this
        // path must not release it any more.
        auto container = std::make_shared<AssetContainer<T>>(asset, resourceName, std::move(handle), objectToContainer,
                                                             isForceRelease, 1);
        // The three entries serve different calls: the key for later requests, the instance ID for
        // Release, and the set for UnloadUnusedResources, which visits only the containers found
        // there.
        byKey[resourceName] = container;
        (*objectToContainer)[container->ObjectID] = container;
        assetsContainers->insert(container);
        return asset;
    } catch (const std::exception& e) {
        // The detailed reason goes only to the log. The caller gets one fixed message with the
        // key, whichever step failed.
        Core::ZEMTDebug::LogError(std::string("[AssetService] addressable load failed ") + e.what());
        throw AssetServiceException("[AssetService] GetAssetSync > we dont have addressable for " + resourceName);
    }
}

}  // namespace ZEMTFramework::Engine
