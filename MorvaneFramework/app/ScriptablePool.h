#pragma once
// A pool asset of scene objects made from one template: Get hands out the
// most recently released item (or makes one), Release takes it back, and
// at most `maxSize` released items are kept (the rest are destroyed). The
// pool is rebuilt, empty, each time the asset is enabled. Items a scene
// change destroyed are dropped when they come up, never handed out.
#include <stdexcept>
#include <vector>

#include "MorvaneFramework/assets/ScriptableObject.h"
#include "engine/scene/GameObject.h"

namespace MorvaneFramework {

template <typename T>
class ScriptablePool : public ScriptableObject {
public:
    static constexpr const char* GLOBAL_VARIABLES_DATA_PATH = "GlobalVariablesData";
    bool collectionCheck = false;
    int maxSize = 10;
    int defaultCapacity = 10;

    virtual T* Get() = 0;
    virtual void Release(T* item) = 0;

    void OnEnable() override {
        pool.clear();
        pool.reserve(static_cast<std::size_t>(defaultCapacity > 0 ? defaultCapacity : 0));
    }
    std::size_t CountInactive() const { return pool.size(); }

protected:
    virtual T* CreatePooledItem() = 0;
    virtual void OnReturnedToPool(T* item) = 0;
    virtual void OnTakeFromPool(T* item) = 0;
    virtual void OnDestroyPoolObject(T* item) = 0;

    T* PoolGet();
    // With collectionCheck, releasing an item that is already pooled throws.
    void PoolRelease(T* item);

private:
    std::vector<T*> pool;
};

class GameObjectPool : public ScriptablePool<engine::GameObject> {
public:
    // The template; owned by whoever made it (content or the test).
    const engine::GameObject* prefab = nullptr;

    engine::GameObject* Get() override { return PoolGet(); }
    void Release(engine::GameObject* item) override { PoolRelease(item); }

protected:
    engine::GameObject* CreatePooledItem() override;
    void OnReturnedToPool(engine::GameObject* item) override;
    void OnTakeFromPool(engine::GameObject* item) override { item->SetActive(true); }
    void OnDestroyPoolObject(engine::GameObject* item) override { engine::Object::Destroy(item); }
};

}  // namespace MorvaneFramework
