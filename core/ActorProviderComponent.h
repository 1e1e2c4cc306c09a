#pragma once
// The components through which an entity reaches its engine-side body.
#include "core/BaseComponent.h"
#include "core/EntityInterfaces.h"
#include "core/Markers.h"

namespace engine {
class Transform;
}

namespace ZEMTFramework::Core {

class Actor;

// The actor that carries the entity. The actor adds it before filling the
// entity; its presence lets actor-bound blueprints apply, and the entity's
// initialisation hands `Actor` to actor-bound components and systems.
ZEMT_COMPONENT
class ActorProviderComponent : public BaseComponent {
public:
    ZEMTFramework::Core::Actor* Actor = nullptr;

    void BeforeDispose() override { Actor = nullptr; }
};

// Gives systems the transform of the entity's actor.
ZEMT_COMPONENT
class EngineTransformComponent : public BaseComponent, public IHaveActor {
public:
    ZEMTFramework::Core::Actor* GetActor() const override { return actor; }
    void SetActor(ZEMTFramework::Core::Actor* value) override;
    // The actor's transform, or null while there is no live actor.
    engine::Transform* GetTransform() const;

private:
    ZEMTFramework::Core::Actor* actor = nullptr;
};

// A world-single tag on the "OnQuit" entity made when the application quits.
ZEMT_COMPONENT
class OnApplicationQuitTagComponent : public BaseComponent, public IWorldSingleComponent {};

// Marks an entity whose view goes back to a view pool instead of being
// destroyed.
ZEMT_COMPONENT
class PoolableTagComponent : public BaseComponent {};

}  // namespace ZEMTFramework::Core
