#pragma once
// The idle scene objects made from one template. Every object the pool makes
// is counted by the template's asset container and recorded in the pooling
// system's map from instance id to pool, so a release finds its way back.
#include <deque>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/base/Cancellation.h"
#include "engine/base/Task.h"
#include "engine/scene/GameObject.h"
#include "ui/assets/AssetContainer.h"

namespace ZEMTFramework::Engine {

class ZEMTPool;
using ObjectIDToPool = std::unordered_map<int, std::shared_ptr<ZEMTPool>>;

class ZEMTPool : public std::enable_shared_from_this<ZEMTPool> {
public:
    ZEMTPool(std::shared_ptr<AssetContainer<engine::GameObject>> getObject,
             std::shared_ptr<ObjectIDToPool> objectIDToPool, int maxCount);

    // An idle object moved to the pose (its parent is left alone: objects
    // come back detached), or a new instance under `transform`. Only a new
    // instantiation looks at the token. Completes without waiting.
    engine::Task<engine::GameObject*> Get(glm::vec3 position, glm::quat rotation, engine::Transform* transform,
                                          engine::CancellationToken cancellationToken = {});
    // Queues an object (the caller has detached and deactivated it). Beyond
    // maxCount + 1 idle objects, or once the pool is disposed, the object
    // goes back to its container and is destroyed.
    void Release(engine::GameObject* pooledObj);
    void SetMaxCount(int value) { maxCount = value; }
    // Destroys the idle objects and forgets them; objects handed out before
    // stay mapped and are destroyed when released.
    void Dispose();

    int IdleCount() const { return static_cast<int>(queue.size()); }
    int MaxCount() const { return maxCount; }
    bool IsDisposed() const { return disposed; }

private:
    engine::GameObject* Make(glm::vec3 position, glm::quat rotation, engine::Transform* transform,
                             const engine::CancellationToken& cancellationToken);

    struct Idle {
        engine::Handle<engine::GameObject> object;
        int id = 0;
    };
    std::deque<Idle> queue;
    std::unordered_set<int> alrdyInpool;
    std::shared_ptr<AssetContainer<engine::GameObject>> container;
    std::weak_ptr<ObjectIDToPool> objectIDToPool;
    int maxCount;
    bool disposed = false;
};

}  // namespace ZEMTFramework::Engine
