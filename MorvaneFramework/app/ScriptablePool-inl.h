#pragma once
// The pool's template bodies, for the pools of item kinds made in higher
// folders (each instantiates its own).
#include <algorithm>

#include "MorvaneFramework/app/ScriptablePool.h"
#include "core/base/Exceptions.h"

namespace MorvaneFramework {

template <typename T>
T* ScriptablePool<T>::PoolGet() {
    while (!pool.empty()) {
        T* item = pool.back();
        pool.pop_back();
        if (!engine::Object::IsAlive(item)) continue;  // a scene change took it
        OnTakeFromPool(item);
        return item;
    }
    T* item = CreatePooledItem();
    OnTakeFromPool(item);
    return item;
}

template <typename T>
void ScriptablePool<T>::PoolRelease(T* item) {
    if (collectionCheck && std::find(pool.begin(), pool.end(), item) != pool.end())
        throw ZEMTFramework::Core::InvalidOperationException(
            "Trying to release an object that has already been released to the pool.");
    OnReturnedToPool(item);
    if (static_cast<int>(pool.size()) < maxSize) pool.push_back(item);
    else OnDestroyPoolObject(item);
}

}  // namespace MorvaneFramework
