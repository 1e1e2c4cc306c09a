/*
 * Makes game objects from loaded assets and gives them back, tying each registered instance to the
 * container that counts it. A request starts the load, waits for it in Instantiate, and records
 * the new instance's id in objectToContainer. Release follows that id back to the container, whose
 * count decides whether the asset is unloaded. UnloadUnusedResources and ReleaseByTag apply the
 * same release rule without being given an instance.
 */
#include "ui/AssetService.h"

#include <deque>

namespace ZEMTFramework::Engine {

// Both tables are held by shared pointer because the load and instantiate coroutines keep them
// across frames.
AssetService::AssetService()
    : objectToContainer(std::make_shared<ObjectToContainer>(32)),
      assetsContainers(std::make_shared<std::unordered_set<std::shared_ptr<AssetContainer<>>>>(64)) {}

void AssetService::Dispose() { Core::BaseSystem::Dispose(); }

engine::Task<engine::GameObject*> AssetService::GetAssetInstance(std::string resourceName) {
    // glm::quat takes w first, so 1, 0, 0, 0 is the identity rotation.
    return GetAssetInstance(std::move(resourceName), glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f), nullptr);
}

engine::Task<engine::GameObject*> AssetService::GetAssetInstance(std::string resourceName, glm::vec3 pos,
                                                                 glm::quat rotation, engine::Transform* parent,
                                                                 ProgressUpdate progress, bool newAsyncInstatiate,
                                                                 engine::CancellationToken cancellationToken) {
    // The load gets an empty token: cancelling this request does not stop it, and Instantiate
    // looks at the caller's token once the load is done.
    auto load = GetAsset<engine::GameObject>(resourceName, std::move(progress), false, {});
    return Instantiate(objectToContainer, std::move(load), std::move(resourceName), pos, rotation,
                       engine::Handle<engine::Transform>(parent), newAsyncInstatiate, std::move(cancellationToken));
}

engine::Task<engine::GameObject*> AssetService::GetAssetInstance(engine::AssetReference assetReference, glm::vec3 pos,
                                                                 glm::quat rotation, engine::Transform* parent,
                                                                 ProgressUpdate progress, bool newAsyncInstatiate,
                                                                 engine::CancellationToken cancellationToken) {
    auto load = GetAsset<engine::GameObject>(assetReference, std::move(progress), false, {});
    // The GUID serves as the key, and the final true sends Instantiate to the table of containers
    // kept by reference.
    return Instantiate(objectToContainer, std::move(load), assetReference.assetGUID, pos, rotation,
                       engine::Handle<engine::Transform>(parent), newAsyncInstatiate, std::move(cancellationToken),
                       true);
}

// The parameters live in the coroutine's frame, so the table outlasts the waits, and the parent is
// held as a handle that is resolved only when the instance is made.
engine::Task<engine::GameObject*> AssetService::Instantiate(std::shared_ptr<ObjectToContainer> map,
                                                            engine::Task<engine::GameObject*> load, std::string key,
                                                            glm::vec3 pos, glm::quat rotation,
                                                            engine::Handle<engine::Transform> parent, bool async,
                                                            engine::CancellationToken token, bool byReference) {
    engine::GameObject* asset = co_await load;
    engine::GameObject* instance = nullptr;
    if (async) {
        co_await engine::NextFrame();
        // The asset may have been destroyed during the extra frame, so it is checked again before
        // it is copied.
        if (token.IsCancellationRequested() || !engine::Object::IsAlive(asset))
            throw AssetServiceException("[AssetService] GetAssetInstance canceled: " + key);
    } else if (token.IsCancellationRequested()) {
        throw AssetServiceException("[AssetService] GetAssetInstance canceled: " + key);
    }
    instance = engine::Instantiate(*asset, pos, rotation, parent.Get());
    auto& byKey = byReference ? AssetContainerHolder<engine::GameObject>::AssetReferenceToAssetContainer()
                              : AssetContainerHolder<engine::GameObject>::KeyToAssetContainer();
    // The container is looked up after the waits, since it may have been released or replaced
    // meanwhile. Without a usable one the instance is still returned, but uncounted.
    auto it = byKey.find(key);
    if (instance && it != byKey.end() && it->second->IsUsable() && it->second->RegisterObject(instance))
        (*map)[instance->GetInstanceID()] = it->second;
    co_return instance;
}

// Returns true only when a container counted the object. False can also mean that an uncounted
// object was destroyed here.
bool AssetService::Release(engine::Object* obj, bool force) {
    if (!engine::Object::IsAlive(obj)) return false;
    auto it = objectToContainer->find(obj->GetInstanceID());
    if (it == objectToContainer->end()) {
        engine::Object::Destroy(obj);
        return false;
    }
    // This copy keeps the container alive while its table entries are erased, also by its own
    // Dispose. With two instances, the first release leaves the count at 1; the second brings it
    // to 0 and disposes the container unless it is locked and force is false.
    std::shared_ptr<AssetContainer<>> container = it->second;
    objectToContainer->erase(it);
    const bool released = container->ReleaseObject(obj, force);
    if (container->IsReleased) {
        objectToContainer->erase(container->ObjectID);
        assetsContainers->erase(container);
    }
    return released;
}

void AssetService::UnloadUnusedResources(bool forceRelease) {
    // Released containers are collected first, because erasing from the set inside the loop would
    // invalidate its iterator.
    std::deque<std::shared_ptr<AssetContainer<>>> releasedContainers;
    for (const auto& container : *assetsContainers) {
        container->UpdateResourceStatus(*objectToContainer, forceRelease);
        if (container->IsReleased) releasedContainers.push_back(container);
    }
    while (!releasedContainers.empty()) {
        assetsContainers->erase(releasedContainers.front());
        releasedContainers.pop_front();
    }
}

void AssetService::ReleaseByTag(const std::string& tag) {
    engine::Addressables* loader = engine::Addressables::Current();
    if (!loader) return;
    auto& byKey = AssetContainerHolder<engine::GameObject>::KeyToAssetContainer();
    for (const auto& location : loader->Locations(tag)) {
        auto it = byKey.find(location.key);
        if (it == byKey.end() || !it->second->IsUsable()) continue;
        std::shared_ptr<AssetContainer<engine::GameObject>> container = it->second;
        // Unlocking lifts only the lock, not the count: a container with live instances stays and
        // goes with its last one. One disposed here leaves assetsContainers at the next
        // UnloadUnusedResources.
        container->UnlockForceRelease();
        container->UpdateResourceStatus(*objectToContainer, false);
    }
}

}  // namespace ZEMTFramework::Engine
