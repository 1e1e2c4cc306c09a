#pragma once
// A stored reference to a view template in the addressable store, typed by
// the engine component its root must carry (an Actor, a UIActor). Its
// validity check accepts only templates that carry that component; its
// typed load and instantiate operations give the caller that component.
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/bridge/Actor.h"
#include "engine/app/Addressables.h"
#include "engine/app/Engine.h"
#include "engine/base/Task.h"

namespace ZEMTFramework::Engine::Helpers {

template <class TComponent>
class ComponentReference : public engine::AssetReference {
public:
    ComponentReference() = default;
    explicit ComponentReference(std::string guid) { assetGUID = std::move(guid); }

    // True for a live scene object (or template) whose root carries TComponent.
    bool ValidateAsset(const engine::Object* obj) const {
        auto* go = dynamic_cast<const engine::GameObject*>(obj);
        return engine::Object::IsAlive(go) && go->GetComponent<TComponent>() != nullptr;
    }
    // Asset paths are an editor matter.
    bool ValidateAsset(const std::string&) const { return false; }

    // The template's TComponent once loaded (null when it has none). The
    // load's reference is kept in `handle` until ReleaseAsset.
    engine::Task<TComponent*> LoadAssetAsync(engine::AssetHandle<engine::GameObject>& handle) const {
        handle = engine::Addressables::Current()->LoadAsync<engine::GameObject>(*this);
        engine::GameObject* go = co_await handle;
        co_return go ? go->GetComponent<TComponent>() : nullptr;
    }
    // A new instance at the pose under `parent`; its TComponent.
    engine::Task<TComponent*> InstantiateAsync(glm::vec3 position, glm::quat rotation,
                                               engine::Transform* parent) const {
        auto handle = engine::Addressables::Current()->LoadAsync<engine::GameObject>(*this);
        engine::GameObject* go = co_await handle;
        engine::GameObject* instance = engine::Instantiate(*go, position, rotation, parent);
        engine::Addressables::Current()->Release(handle);
        co_return instance ? instance->GetComponent<TComponent>() : nullptr;
    }
    // Destroys the instance that carries `result`, when there is one.
    static void ReleaseInstance(TComponent* result) {
        if (result && result->gameObject()) engine::Object::Destroy(result->gameObject());
    }
};

class ActorViewReference : public ComponentReference<Core::Actor> {
public:
    using ComponentReference<Core::Actor>::ComponentReference;
};
class UIActorReference : public ComponentReference<Core::UIActor> {
public:
    using ComponentReference<Core::UIActor>::ComponentReference;
};
class UIViewReference : public ComponentReference<Core::UIActor> {
public:
    using ComponentReference<Core::UIActor>::ComponentReference;
};

}  // namespace ZEMTFramework::Engine::Helpers
