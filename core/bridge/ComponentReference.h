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
#include "engine/base/Task.h"
#include "engine/driver/Engine.h"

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
    // A new instance under `parent`: at the template's pose taken as a world
    // pose when `instantiateInWorldSpace` is set, else as a pose relative to
    // `parent`; its TComponent.
    engine::Task<TComponent*> InstantiateAsync(engine::Transform* parent, bool instantiateInWorldSpace) const {
        auto handle = engine::Addressables::Current()->LoadAsync<engine::GameObject>(*this);
        engine::GameObject* go = co_await handle;
        const engine::Transform* pose = go->transform();
        engine::GameObject* instance =
            instantiateInWorldSpace ? engine::Instantiate(*go, pose->localPosition(), pose->localRotation(), parent)
                                    : engine::Instantiate(*go, parent);
        engine::Addressables::Current()->Release(handle);
        co_return instance ? instance->GetComponent<TComponent>() : nullptr;
    }
    // Releases what an instantiate operation made: the instance that carries
    // its result, when the operation finished with one, then the operation
    // itself (left empty). An operation that failed, or whose template had
    // no TComponent, releases only itself; one still running is let go and
    // its instance, made later, is the caller's.
    static void ReleaseInstance(engine::Task<TComponent*>& op) {
        if (op.IsCompleted() && !op.IsFaulted())
            if (TComponent* result = op.Result(); engine::Object::IsAlive(result) && result->gameObject())
                engine::Object::Destroy(result->gameObject());
        op = engine::Task<TComponent*>();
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

namespace Components {

// The components' own reference to an actor's view: the same as the
// helpers' one, under the name the components' namespace gives it.
class ActorViewReference : public ZEMTFramework::Engine::Helpers::ComponentReference<ZEMTFramework::Core::Actor> {
public:
    using ComponentReference<ZEMTFramework::Core::Actor>::ComponentReference;
};

}  // namespace Components
