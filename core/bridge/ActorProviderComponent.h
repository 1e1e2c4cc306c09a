#pragma once
// The components through which an entity reaches its engine-side body.
#include <cstddef>
#include <vector>

#include "components/pooling/PoolingInterfaces.h"
#include "core/Fwd.h"
#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"
#include "core/types/EntityInterfaces.h"
#include "engine/Fwd.h"
#include "engine/base/Object.h"

namespace ZEMTFramework::Core {

// The actor that carries the entity. The actor adds it before filling the
// entity; its presence lets actor-bound blueprints apply, and the entity's
// initialisation hands `Actor` to actor-bound components and systems.
ZEMT_DOC(Doc::ZEMT, "links the entity to the actor that carries it")
ZEMT_DOC(Doc::ZEMT, "links the entity to the actor that carries it")
ZEMT_COMPONENT
class ActorProviderComponent : public BaseComponent {
public:
    ZEMTFramework::Core::Actor* Actor = nullptr;

    void BeforeDispose() override { Actor = nullptr; }
};

// Gives systems the transform of the entity's actor.
ZEMT_DOC(Doc::ZEMT, Doc::Provider, "the transform of the entity's actor")
ZEMT_COMPONENT
class EngineTransformComponent : public BaseComponent, public IHaveActor {
public:
    ZEMTFramework::Core::Actor* GetActor() const override { return actor; }
    void SetActor(ZEMTFramework::Core::Actor* value) override;
    // The actor's transform, or null while there is no live actor.
    engine::Transform* GetTransform() const;
    // Sets the world position's y, keeping x and z; without a live actor
    // nothing moves.
    void SetYAxisValue(float y);

private:
    ZEMTFramework::Core::Actor* actor = nullptr;
};

// A world-single tag on the "OnQuit" entity made when the application quits.
ZEMT_DOC(Doc::GameLogic, Doc::Tag, Doc::ZEMT, "Application", "we add this tag when application quit")
ZEMT_COMPONENT
class OnApplicationQuitTagComponent : public BaseComponent, public IWorldSingleComponent {};

// Marks an entity whose view goes back to a view pool instead of being
// destroyed. It also gathers the pooling hooks of the actor's scene object
// and its children (inactive ones too): when the entity is initialised, or,
// on an entity tagged SetupAfterViewTagComponent, once the view is ready.
ZEMT_DOC(Doc::Poolable, Doc::Tag, "marks an entity whose view goes back to the pool")
ZEMT_COMPONENT
class PoolableTagComponent : public BaseComponent, public IInitAfterView, public Components::IAfterLife {
public:
    void AfterInit() override;
    void InitAfterView() override { Gather(); }
    void Reset() override;
    void BeforeDispose() override { Reset(); }

    // Runs the gathered hooks that still exist, in the order gathered.
    void StartOnPooling();
    void StopOnPooling();
    std::size_t StartHookCount() const { return startOnPoolings.size(); }
    std::size_t StopHookCount() const { return stopOnPoolings.size(); }

private:
    template <class Hook>
    struct Gathered {
        Hook* hook = nullptr;
        engine::Handle<engine::Object> alive;  // the hook's engine component
    };
    // Without an actor nothing changes.
    void Gather();

    std::vector<Gathered<Components::IStartOnPooling>> startOnPoolings;
    std::vector<Gathered<Components::IStopOnPooling>> stopOnPoolings;
};

}  // namespace ZEMTFramework::Core
