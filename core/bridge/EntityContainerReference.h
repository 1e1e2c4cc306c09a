#pragma once
// A stored reference to an entity container in the addressable store, by the
// container's catalogue guid. Its validity check accepts only containers; its
// load gives the container.
#include <string>

#include "core/bridge/EntityContainer.h"
#include "engine/app/Addressables.h"
#include "engine/base/Task.h"

namespace ZEMTFramework::Engine::Helpers {

class EntityContainerReference : public engine::AssetReference {
public:
    EntityContainerReference() = default;
    explicit EntityContainerReference(std::string guid) { assetGUID = std::move(guid); }

    // True for a live entity container.
    bool ValidateAsset(const engine::Object* obj) const {
        return dynamic_cast<const EntityContainer*>(obj) != nullptr && engine::Object::IsAlive(obj);
    }
    // Asset paths are an editor matter.
    bool ValidateAsset(const std::string&) const { return false; }

    // The container once loaded; a failed load fails the task. The load's
    // reference is kept in `handle` until the caller releases it.
    engine::Task<EntityContainer*> LoadAssetAsync(engine::AssetHandle<EntityContainer>& handle) const {
        handle = engine::Addressables::Current()->LoadAsync<EntityContainer>(*this);
        co_return co_await handle;
    }
};

}  // namespace ZEMTFramework::Engine::Helpers
