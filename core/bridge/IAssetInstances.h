#pragma once
// What the bridge asks of the asset service: a new instance of a template,
// by key or by reference. The asset service (ui/assets/AssetService.h) implements
// it; find it with world->GetSingleSystem<IAssetInstances>().
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Fwd.h"
#include "engine/base/Cancellation.h"
#include "engine/base/Task.h"

namespace ZEMTFramework::Core {

class IAssetInstances {
public:
    virtual ~IAssetInstances() = default;

    virtual engine::Task<engine::GameObject*> InstantiateAsset(std::string resourceName) = 0;
    virtual engine::Task<engine::GameObject*> InstantiateAsset(std::string resourceName, glm::vec3 position,
                                                               glm::quat rotation, engine::Transform* parent,
                                                               engine::CancellationToken cancellationToken) = 0;
    virtual engine::Task<engine::GameObject*> InstantiateAsset(engine::AssetReference reference, glm::vec3 position,
                                                               glm::quat rotation, engine::Transform* parent,
                                                               engine::CancellationToken cancellationToken) = 0;
};

}  // namespace ZEMTFramework::Core
