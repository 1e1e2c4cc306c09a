/*
 * Carries a container from loading through counting to disposal. LoadAsset fills a new container
 * while GetAsset lets further requests wait on its isReady flag. Registered instances and waiting
 * requests share one counter, and the release rule disposes the container once that counter is
 * zero and no lock holds it. Dispose also sets isReady, so waiters wake up and must check
 * IsReleased before they use the asset.
 */
#pragma once
// The template bodies of the asset containers.
#include <array>
#include <exception>
#include <vector>

#include "core/base/TypeName.h"
#include "core/base/ZEMTDebug.h"
#include "ui/assets/AssetContainer.h"

namespace ZEMTFramework::Engine {

template <class T>
AssetContainer<T>::AssetContainer(std::string key, const std::shared_ptr<ObjectToContainer>& map, bool lock,
                                  std::size_t capacity) {
    // These members belong to the base class, so they are assigned here and cannot stand in the
    // initializer list.
    ObjectKey = std::move(key);
    // Kept as a weak pointer: the table owns containers, and a strong pointer back would form a
    // cycle.
    objectToContainer = map;
    needforceRelease = lock;
    activeObjects.reserve(capacity);
}

template <class T>
AssetContainer<T>::AssetContainer(T* asset, std::string key, engine::AssetHandle<T> loaded,
                                  const std::shared_ptr<ObjectToContainer>& map, bool lock, std::size_t capacity)
    : AssetContainer(std::move(key), map, lock, capacity) {
    handle = std::move(loaded);
    currentObject = asset;
    ObjectID = asset ? asset->GetInstanceID() : 0;
    isReady = true;
}

template <class T>
bool AssetContainer<T>::RegisterObject(engine::Object* obj) {
    // Refusing an id already present keeps it at one count per instance.
    if (!obj || activeObjects.count(obj->GetInstanceID())) return false;
    activeObjects.emplace(obj->GetInstanceID(), engine::Handle<engine::Object>(obj));
    ++counter;
    return true;
}

template <class T>
bool AssetContainer<T>::ReleaseObject(engine::Object* obj, bool forceRelease) {
    // An object not registered here is neither counted down nor destroyed.
    if (!obj || !activeObjects.erase(obj->GetInstanceID())) return false;
    --counter;
    engine::Object::Destroy(obj);
    TryToRelease(forceRelease);
    return true;
}

template <class T>
void AssetContainer<T>::UpdateResourceStatus(ObjectToContainer& objectToContainers, bool forceRelease) {
    // A container still loading may have a count of zero and must not be disposed for it.
    if (!isReady) return;
    // The ids of destroyed instances; a small table needs no allocation.
    std::array<int, 256> onStack;
    std::vector<int> onHeap;
    int* gone = onStack.data();
    // Up to 255 instances use the stack array; from 256 on the heap takes over.
    if (activeObjects.size() >= onStack.size()) {
        onHeap.resize(activeObjects.size());
        gone = onHeap.data();
    }
    std::size_t count = 0;
    // Ids are gathered before erasing, which would invalidate the loop's iterator. If 3 instances
    // are registered and 1 was destroyed elsewhere, the count drops from 3 to 2.
    for (const auto& [id, instance] : activeObjects)
        if (!instance) gone[count++] = id;
    for (std::size_t i = 0; i < count; ++i) {
        objectToContainers.erase(gone[i]);
        --counter;
        activeObjects.erase(gone[i]);
    }
    TryToRelease(forceRelease);
}

// The caller must hold a shared pointer to this container: erasing the table entries may drop the
// others, and members are used afterwards. A second call does nothing, so the handle is released
// at most once.
template <class T>
void AssetContainer<T>::Dispose() {
    if (isDisposed) return;
    if (auto map = objectToContainer.lock()) map->erase(ObjectID);
    isDisposed = true;
    isReady = true;  // ends the waits of requests still on this container
    IsReleased = true;
    for (auto* containers : {&AssetContainerHolder<T>::KeyToAssetContainer(),
                             &AssetContainerHolder<T>::AssetReferenceToAssetContainer()}) {
        auto it = containers->find(ObjectKey);
        // A newer container may already stand under the same key, so only an entry that points to
        // this one is removed.
        if (it != containers->end() && it->second.get() == this) containers->erase(it);
    }
    // A handle from an earlier loader is not passed to the one running now.
    if (handle.IsValid() && FromCurrentLoader()) loader->Release(handle);
    currentObject = nullptr;
}

template <class T>
engine::Task<T*> AssetContainer<T>::GetAsset(std::shared_ptr<AssetContainer<T>> self, ProgressUpdate progress,
                                             engine::CancellationToken cancellationToken) {
    // The waiter counts as a user, so the container is not released between the end of the load
    // and this request's next turn.
    ++self->counter;
    while (!self->isReady) {
        if (cancellationToken.IsCancellationRequested()) {
            --self->counter;
            throw AssetServiceException("[AssetService] GetAssetInstance canceled: " + self->ObjectKey);
        }
        if (progress) progress(self->fillProgress);
        co_await engine::NextFrame();
    }
    // A failed load ends the loop too, through Dispose, and is told apart here.
    if (self->IsReleased) throw AssetServiceException("[AssetService] GetAssetInstance canceled: " + self->ObjectKey);
    // The release rule is not run at this point, which leaves the caller time to register an
    // instance even when the count is back at zero.
    --self->counter;
    if (progress) progress(1.f);
    co_return self->currentObject;
}

template <class T>
engine::Task<T*> AssetContainer<T>::LoadAsset(
    std::shared_ptr<AssetContainer<T>> self, std::shared_ptr<ObjectToContainer> map,
    std::shared_ptr<std::unordered_set<std::shared_ptr<AssetContainer<>>>> set, ProgressUpdate progress,
    engine::CancellationToken cancellationToken) {
    // The handlers only note the outcome; disposal and the final throw follow after the try block.
    std::string failure;
    bool canceled = false;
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
        // Checked again after the loop, as the token may be cancelled when the handle is already
        // done. This exception is caught below, so the caller gets the general load failure and
        // the log holds this text.
        if (cancellationToken.IsCancellationRequested()) {
            throw AssetServiceException("[AssetService] loading resource canceled: " + self->ObjectKey);
        }
        if (self->handle.Status() != engine::AsyncStatus::Succeeded || !self->handle.Result())
            throw AssetServiceException("[AssetService] cant load asset with ID " + self->ObjectKey + " (" +
                                        self->handle.Error() + ")");
        // No wait lies between these steps, so the object, its id and the table entries are filled
        // in before the coroutine gives up control.
        self->isReady = true;
        self->currentObject = self->handle.Result();
        self->ObjectID = self->currentObject->GetInstanceID();
        (*map)[self->ObjectID] = self;
        set->insert(self);
    } catch (const engine::OperationCanceledException&) {
        // The scheduler ends its waits when the game quits: not a failure.
        canceled = true;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (canceled) {
        // Disposing wakes the requests waiting in GetAsset, which would otherwise keep looping on
        // a container that never becomes ready.
        self->Dispose();
        throw engine::OperationCanceledException();
    }
    if (!failure.empty()) {
        Core::ZEMTDebug::LogError("[AssetService] addressable load failed " + failure + " " +
                                  std::string(Core::ShortTypeName<T>()));
        self->Dispose();
        throw AssetServiceException("[AssetService] we dont have addressable for " + self->ObjectKey);
    }
    co_return self->currentObject;
}

}  // namespace ZEMTFramework::Engine
