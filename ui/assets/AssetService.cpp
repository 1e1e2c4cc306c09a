/*
 * Makes instances of loaded templates, ties each to the container of its template, and gives
 * instances and containers back. The awaited forms request the template, describe the copies in a
 * Placement and pass both to Instantiate, with First picking the single copy; the blocking forms
 * go through InstantiateSync. Both ways end in Register, which enters the instance in
 * objectToContainer, and Release later finds the container through that same entry.
 * UnloadUnusedResources instead walks assetsContainers, so a container has to leave that set once
 * it is released.
 */
#include "ui/assets/AssetService.h"
#include "ui/assets/AssetService-inl.h"

#include <deque>

namespace ZEMTFramework::Engine {

// Both collections are held by shared pointer because loads and instantiations still under way
// take them along. The 64 is a starting bucket count for the set, not a limit.
AssetService::AssetService()
    : objectToContainer(std::make_shared<ObjectToContainer>(32)),
      assetsContainers(std::make_shared<std::unordered_set<std::shared_ptr<AssetContainer<>>>>(64)) {}

void AssetService::Dispose() { Core::BaseSystem::Dispose(); }

engine::Task<engine::GameObject*> AssetService::GetAssetInstance(std::string resourceName) {
    // The identity rotation has w first in this constructor. This form places the copy at the
    // origin, so the template's own position is not kept.
    return GetAssetInstance(std::move(resourceName), glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f), nullptr);
}

engine::Task<engine::GameObject*> AssetService::GetAssetInstance(std::string resourceName, engine::Transform* parent,
                                                                 engine::CancellationToken cancellationToken) {
    // The name is copied here because it is moved into Instantiate below, where it is the key for
    // Register. The token goes to the load and also into the placement, so it is looked at again
    // once the template is there.
    auto load = GetAsset<engine::GameObject>(resourceName, nullptr, false, cancellationToken);
    Placement placement;
    placement.placed = false;
    // Kept as a handle, not a raw pointer, because the parent may be destroyed while the load is
    // awaited.
    placement.parent = engine::Handle<engine::Transform>(parent);
    placement.token = std::move(cancellationToken);
    return First(Instantiate(objectToContainer, std::move(load), std::move(resourceName), placement, nullptr, false));
}

engine::Task<engine::GameObject*> AssetService::GetAssetInstance(std::string resourceName, glm::vec3 pos,
                                                                 glm::quat rotation, engine::Transform* parent,
                                                                 ProgressUpdate progress, bool newAsyncInstatiate,
                                                                 engine::CancellationToken cancellationToken) {
    // The load gets an empty token: other requests for the same key may be waiting on it, and the
    // caller's token is only meant to stop the copy. The progress callback is copied, as
    // Instantiate reports to it too.
    auto load = GetAsset<engine::GameObject>(resourceName, progress, false, {});
    const Placement placement =
        Placement::At(pos, rotation, parent, newAsyncInstatiate, 1, std::move(cancellationToken));
    return First(Instantiate(objectToContainer, std::move(load), std::move(resourceName), placement,
                             std::move(progress), false));
}

engine::Task<engine::GameObject*> AssetService::GetAssetInstance(engine::AssetReference assetReference, glm::vec3 pos,
                                                                 glm::quat rotation, engine::Transform* parent,
                                                                 ProgressUpdate progress, bool newAsyncInstatiate,
                                                                 engine::CancellationToken cancellationToken) {
    auto load = GetAsset<engine::GameObject>(assetReference, progress, false, {});
    const Placement placement =
        Placement::At(pos, rotation, parent, newAsyncInstatiate, 1, std::move(cancellationToken));
    // The closing true makes Register search the by-reference map, where GetAsset filed the
    // container under this same GUID. With false the lookup would go to the names and the copy
    // would stay untracked.
    return First(Instantiate(objectToContainer, std::move(load), assetReference.assetGUID, placement,
                             std::move(progress), true));
}

engine::Task<engine::GameObject*> AssetService::GetAssetInstance(engine::AssetReference assetReference,
                                                                 bool newAsyncInstatiate,
                                                                 engine::CancellationToken cancellationToken) {
    return GetAssetInstance(std::move(assetReference), glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f), nullptr, nullptr,
                            newAsyncInstatiate, std::move(cancellationToken));
}

engine::Task<std::vector<engine::GameObject*>> AssetService::GetAssetsInstance(
    engine::AssetReference assetReference, glm::vec3 pos, glm::quat rotation, engine::Transform* parent,
    ProgressUpdate progress, engine::CancellationToken cancellationToken, int neededCount) {
    // Not a coroutine itself: one taking the token would bind the load to it.
    if (neededCount <= 0) return NoCopies();
    auto load = GetAsset<engine::GameObject>(assetReference, progress, false, {});
    // The count does not multiply the load: five copies come from one request for the template.
    // The async flag is fixed to true here, so the copies are made a frame after the load.
    const Placement placement = Placement::At(pos, rotation, parent, true, neededCount, std::move(cancellationToken));
    return Instantiate(objectToContainer, std::move(load), assetReference.assetGUID, placement, std::move(progress),
                       true);
}

engine::Task<engine::GameObject*> AssetService::First(engine::Task<std::vector<engine::GameObject*>> copies) {
    std::vector<engine::GameObject*> made = co_await copies;
    co_return made.empty() ? nullptr : made.front();
}

// Static and with all its arguments taken by value, because it goes on after its caller has
// returned. It therefore depends neither on the service object nor on the caller's locals.
engine::Task<std::vector<engine::GameObject*>> AssetService::Instantiate(std::shared_ptr<ObjectToContainer> map,
                                                                         engine::Task<engine::GameObject*> load,
                                                                         std::string key, Placement placement,
                                                                         ProgressUpdate progress, bool byReference) {
    engine::GameObject* asset = co_await load;
    // Captures by reference, which holds only because it is called while this coroutine's frame
    // exists. The parent handle is read anew for each copy.
    auto make = [&] {
        return placement.placed ? engine::Instantiate(*asset, placement.pos, placement.rotation, placement.parent.Get())
                                : engine::Instantiate(*asset, placement.parent.Get());
    };
    std::vector<engine::GameObject*> copies;
    copies.reserve(static_cast<std::size_t>(placement.count));
    if (placement.async) {
        // The engine's asynchronous instantiation: the copies come on the next frame.
        const bool hadParent = static_cast<bool>(placement.parent);
        if (progress) progress(0.f);
        // Other code runs during this wait and may destroy the template or the parent, hence the
        // check after it. A request without a parent has hadParent false and goes on; one whose
        // parent dies in this frame has hadParent true and an empty handle, and fails.
        co_await engine::NextFrame();
        if (!engine::Object::IsAlive(asset) || (hadParent && !placement.parent))
            throw AssetServiceException("[AssetService] GetAssetInstance canceled: " + key);
        for (int i = 0; i < placement.count; ++i) copies.push_back(make());
        // The copies are not registered yet, so destroying them leaves no count to undo. With a
        // count of 3, three are made and destroyed and no container hears of them.
        if (placement.token.IsCancellationRequested()) {
            for (engine::GameObject* copy : copies) engine::Object::Destroy(copy);
            throw AssetServiceException("[AssetService] GetAssetInstance canceled: " + key);
        }
    } else {
        // Asked after the load and before the first copy, so a cancel that came during the load
        // leaves nothing to destroy.
        if (placement.token.IsCancellationRequested())
            throw AssetServiceException("[AssetService] GetAssetInstance canceled: " + key);
        for (int i = 0; i < placement.count; ++i) copies.push_back(make());
    }
    // Comes after the last point that can cancel, so only copies that are handed to the caller are
    // counted.
    for (engine::GameObject* copy : copies) Register(*map, copy, key, byReference);
    co_return copies;
}

void AssetService::Register(ObjectToContainer& map, engine::GameObject* instance, const std::string& key,
                            bool byReference) {
    auto& byKey = byReference ? AssetContainerHolder<engine::GameObject>::AssetReferenceToAssetContainer()
                              : AssetContainerHolder<engine::GameObject>::KeyToAssetContainer();
    auto it = byKey.find(key);
    // The order matters: RegisterObject runs only for a live entry, and the map is written only
    // when the container accepted the instance. An instance that fails one of these tests stays
    // untracked, and Release then simply destroys it.
    if (instance && it != byKey.end() && it->second->IsUsable() && it->second->RegisterObject(instance))
        map[instance->GetInstanceID()] = it->second;
}

engine::GameObject* AssetService::InstantiateSync(const std::string& resourceName, engine::Transform* parent,
                                                  const Placement* placement) {
    engine::GameObject* asset = GetAssetSync<engine::GameObject>(resourceName, false);
    if (!asset) return nullptr;
    // A null placement keeps the template's own position and rotation. The parent is taken from
    // the argument; the one inside the placement is not read.
    engine::GameObject* instance = placement ? engine::Instantiate(*asset, placement->pos, placement->rotation, parent)
                                             : engine::Instantiate(*asset, parent);
    // False matches GetAssetSync, which files its container in the by-key map.
    Register(*objectToContainer, instance, resourceName, false);
    return instance;
}

engine::GameObject* AssetService::GetAssetInstanceSync(const std::string& resourceName) {
    return InstantiateSync(resourceName, nullptr, nullptr);
}

engine::GameObject* AssetService::GetAssetInstanceSync(const std::string& resourceName, engine::Transform* parent,
                                                       glm::vec3 pos, glm::quat rotation, ProgressUpdate,
                                                       engine::CancellationToken) {
    Placement placement;
    placement.pos = pos;
    placement.rotation = rotation;
    return InstantiateSync(resourceName, parent, &placement);
}

bool AssetService::Release(engine::Object* obj, bool force) {
    if (!engine::Object::IsAlive(obj)) return false;
    auto it = objectToContainer->find(obj->GetInstanceID());
    if (it == objectToContainer->end()) {
        // An untracked object is destroyed although the result is false, so a caller must not use
        // the pointer after either result.
        engine::Object::Destroy(obj);
        return false;
    }
    // Copied out before the erase, which invalidates the iterator and drops the map's own
    // reference to the container.
    std::shared_ptr<AssetContainer<>> container = it->second;
    objectToContainer->erase(it);
    const bool released = container->ReleaseObject(obj, force);
    if (container->IsReleased) ReleaseContainer(container);
    return released;
}

void AssetService::ReleaseContainer(const std::shared_ptr<AssetContainer<>>& container) {
    auto it = objectToContainer->find(container->ObjectID);
    // The ID may by now be entered for a different container, whose entry has to stay. The maps by
    // key are left alone; lookups there ask IsUsable before they use an entry.
    if (it != objectToContainer->end() && it->second == container) objectToContainer->erase(it);
    assetsContainers->erase(container);
}

void AssetService::UnloadUnusedResources(bool forceRelease) {
    // Released containers are collected first, because erasing from the set inside the loop would
    // invalidate the iterator the loop stands on.
    std::deque<std::shared_ptr<AssetContainer<>>> releasedContainers;
    for (const auto& container : *assetsContainers) {
        container->UpdateResourceStatus(*objectToContainer, forceRelease);
        if (container->IsReleased) releasedContainers.push_back(container);
    }
    while (!releasedContainers.empty()) {
        // The queue's own pointer keeps the container alive through the erase, until the pop that
        // follows.
        assetsContainers->erase(releasedContainers.front());
        releasedContainers.pop_front();
    }
}

void AssetService::ReleaseByTag(const std::string& tag) {
    engine::Addressables* loader = engine::Addressables::Current();
    if (!loader) return;
    // Only templates loaded by name are reached. Containers of other asset types, or made by
    // reference, are not looked up here.
    auto& byKey = AssetContainerHolder<engine::GameObject>::KeyToAssetContainer();
    for (const auto& location : loader->Locations(tag)) {
        auto it = byKey.find(location.key);
        if (it == byKey.end() || !it->second->IsUsable()) continue;
        std::shared_ptr<AssetContainer<engine::GameObject>> container = it->second;
        // Unlocking has to come before the update, which is called without force and would
        // otherwise still meet the lock.
        container->UnlockForceRelease();
        // The container is not taken out of assetsContainers here; if this update releases it, the
        // next UnloadUnusedResources removes it.
        container->UpdateResourceStatus(*objectToContainer, false);
    }
}

}  // namespace ZEMTFramework::Engine
