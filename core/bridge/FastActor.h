#pragma once
// Ties a scene object to a fast entity. The FastActor behaviour gathers, at
// its creation, the FastComponentMonoProvider behaviours on the same scene
// object; AddEntity then gives the fast entity a FastActorProvider pointing
// back at the actor and the fast component each provider carries.
#include <cstdint>
#include <vector>

#include "core/Fwd.h"
#include "core/fast/FastEntities.h"
#include "engine/scene/GameObject.h"

namespace ZEMTFramework::Core {

// The fast component that leads from a fast entity to its actor. Cleared
// when the actor's scene object is destroyed, so it never names a gone
// actor.
struct FastActorProvider : IFastComponent {
    ZEMTFramework::Core::FastActor* FastActor = nullptr;
};

// A behaviour that adds one fast component to a fast entity.
class FastComponentMonoProviderBase : public engine::Behaviour {
public:
    virtual void AddComponent(const FastEntity& fastEntity) = 0;

protected:
    FastComponentMonoProviderBase() = default;
    FastComponentMonoProviderBase(const FastComponentMonoProviderBase&) = default;
};

// Adds its editor-set Component of type T.
template <typename T>
class FastComponentMonoProvider : public FastComponentMonoProviderBase {
public:
    T Component{};
    void AddComponent(const FastEntity& fastEntity) override {
        FastEntityExtentions::AddComponent<T>(fastEntity, Component);
    }
};

class FastActorProviderFastProvider : public FastComponentMonoProvider<FastActorProvider> {};

class FastActor : public engine::Behaviour {
public:
    FastActor() = default;
    // A clone carries no fast entity; it gathers its own providers.
    FastActor(const FastActor& other) : engine::Behaviour(other) {}

    // Caches the transform and gathers the providers, in the engine's order.
    void Awake() override;
    void OnDestroy() override;

    // Binds the fast entity: its FastActorProvider names this actor, then
    // every gathered provider adds its component, then OnEntityAdded.
    void AddEntity(const FastEntity& fastEntity);
    // The bound slot itself (not a copy).
    FastEntity& GetFastEntity() const;
    World* GetWorld() const { return world; }
    const std::vector<FastComponentMonoProviderBase*>& Providers() const { return fastComponentMonoProviders; }

    engine::Transform* TransformCache = nullptr;

protected:
    virtual void OnEntityAdded() {}

private:
    std::uint16_t fastEntityIndex = 0;
    World* world = nullptr;
    std::vector<FastComponentMonoProviderBase*> fastComponentMonoProviders;
};

}  // namespace ZEMTFramework::Core
