#pragma once
// What the bridge and the entity systems ask of a world's view pool: a view
// from a template's pool, and views and actors given back. The pooling
// system (ui/pooling/PoolingSystem.h) implements it; find it with
// world->GetSingleSystem<IViewPool>().
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/Fwd.h"
#include "engine/Fwd.h"
#include "engine/base/Cancellation.h"
#include "engine/base/Task.h"

namespace Components {
class IPoolableView;
}

namespace ZEMTFramework::Core {

class IViewPool {
public:
    virtual ~IViewPool() = default;

    virtual engine::Task<engine::GameObject*> GetViewFromPool(engine::AssetReference reference, glm::vec3 position,
                                                              glm::quat rotation, engine::Transform* parent,
                                                              engine::CancellationToken cancellationToken = {}) = 0;
    virtual void ReleaseView(engine::GameObject* view) = 0;
    virtual void ReleaseView(Components::IPoolableView* view) = 0;
    virtual void Release(Actor* actor) = 0;
    // False once the pool is disposed: what is given back then is not kept.
    virtual bool IsPoolOpen() const = 0;
};

}  // namespace ZEMTFramework::Core
