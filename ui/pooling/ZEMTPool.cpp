/*
 * Serves objects of one template from a first-in, first-out queue and instantiates a new one when
 * no live idle object is left. The id set mirrors the queue, so every push or pop must change
 * both. A new instance is registered with the asset container and mapped by instance id to this
 * pool, an entry that stays while the object is handed out. After disposal, a request throws and a
 * released object is destroyed.
 */
#include "ui/pooling/ZEMTPool.h"

#include "core/base/Exceptions.h"
#include "engine/driver/Engine.h"

namespace ZEMTFramework::Engine {

// The map's entries own their pools, so the pool keeps only a weak pointer to the map; a shared
// one would form a cycle.
ZEMTPool::ZEMTPool(std::shared_ptr<AssetContainer<engine::GameObject>> getObject,
                   std::shared_ptr<ObjectIDToPool> objectIDToPool, int maxCount)
    : container(std::move(getObject)), objectIDToPool(objectIDToPool), maxCount(maxCount) {
    alrdyInpool.reserve(32);
}

engine::GameObject* ZEMTPool::Make(glm::vec3 position, glm::quat rotation, engine::Transform* transform,
                                   const engine::CancellationToken& cancellationToken) {
    engine::GameObject* source = container ? container->CurrentObject() : nullptr;
    // A pool outlives its template only by mistake (a forced unload): say so
    // rather than instantiate from nothing.
    if (disposed || !engine::Object::IsAlive(source))
        throw Core::InvalidOperationException("[ZEMTPool] the template of this pool is gone");
    engine::GameObject* made = engine::Instantiate(*source, position, rotation, transform);
    // Checked before the instance is counted or mapped, so a cancelled one is destroyed with no
    // bookkeeping to undo.
    if (cancellationToken.IsCancellationRequested()) {
        engine::Object::Destroy(made);
        throw engine::OperationCanceledException("[ZEMTPool] we cancel Get");
    }
    container->RegisterObject(made);
    if (auto map = objectIDToPool.lock()) (*map)[made->GetInstanceID()] = shared_from_this();
    return made;
}

engine::Task<engine::GameObject*> ZEMTPool::Get(glm::vec3 position, glm::quat rotation, engine::Transform* transform,
                                                engine::CancellationToken cancellationToken) {
    while (!queue.empty()) {
        Idle idle = queue.front();
        queue.pop_front();
        alrdyInpool.erase(idle.id);
        engine::GameObject* pooled = idle.object.Get();
        if (!pooled) {
            // Destroyed by other code while idle: forget it and try the next.
            if (auto map = objectIDToPool.lock()) map->erase(idle.id);
            continue;
        }
        pooled->transform()->SetPositionAndRotation(position, rotation);
        co_return pooled;
    }
    co_return Make(position, rotation, transform, cancellationToken);
}

void ZEMTPool::Release(engine::GameObject* pooledObj) {
    if (!engine::Object::IsAlive(pooledObj)) return;
    const int id = pooledObj->GetInstanceID();
    // Checked before the limit, so an object given back twice is never
    // destroyed while it sits in the queue.
    if (alrdyInpool.count(id)) return;
    // With maxCount 512, a release that finds 512 idle objects still queues its own, making 513;
    // the next is refused.
    if (disposed || static_cast<int>(queue.size()) > maxCount) {
        if (auto map = objectIDToPool.lock()) map->erase(id);
        if (!container || !container->ReleaseObject(pooledObj, false)) engine::Object::Destroy(pooledObj);
        return;
    }
    alrdyInpool.insert(id);
    queue.push_back({engine::Handle<engine::GameObject>(pooledObj), id});
}

void ZEMTPool::Dispose() {
    if (disposed) return;
    disposed = true;
    container.reset();
    // Each erased entry drops a shared pointer to this pool, so the caller must hold its own until
    // this returns.
    auto map = objectIDToPool.lock();
    for (const Idle& idle : queue) {
        if (map) map->erase(idle.id);
        if (engine::GameObject* obj = idle.object.Get()) engine::Object::Destroy(obj);
    }
    queue.clear();
    alrdyInpool.clear();
}

}  // namespace ZEMTFramework::Engine
