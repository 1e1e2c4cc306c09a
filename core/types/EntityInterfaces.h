#pragma once
// Interfaces through which components and systems take part in their
// entity's life cycle. Which of them an object implements is tested once,
// when it is registered, never per frame.
#include "core/Fwd.h"
#include "core/types/IHaveOwner.h"
#include "core/types/INotCore.h"

namespace ZEMTFramework::Core {

// Called on every system, then on every component, before the owner is
// cleaned up. Only what has an owner is told, so the owner interface is its
// (shared) base: that lets the two share one vtable pointer in every
// component and system.
class IBeforeEntityDispose : public virtual IHaveOwner {
public:
    ~IBeforeEntityDispose() override = default;
    virtual void BeforeDispose() = 0;
};

// Told of every entity initialised or removed in its world, at the end of
// the frame.
class IReactEntity {
public:
    virtual ~IReactEntity() = default;
    virtual void EntityReact(Entity* entity, bool isAdded) = 0;
};

// Called once the owner entity is initialised.
class IAfterEntityInit {
public:
    virtual ~IAfterEntityInit() = default;
    virtual void AfterEntityInit() = 0;
};

// Called when the owner entity is paused or resumed.
class IHavePause {
public:
    virtual ~IHavePause() = default;
    virtual void Pause() = 0;
    virtual void UnPause() = 0;
};

// Receives the owner's engine-side body (from its ActorProviderComponent)
// when registered and loses it when unregistered. Engine-side state, so never
// part of a snapshot.
class IHaveActor : public INotCore {
public:
    ~IHaveActor() override = default;
    virtual Actor* GetActor() const = 0;
    virtual void SetActor(Actor* actor) = 0;
};

// Components and systems that need the entity's view: told when it is ready
// and when it is taken away again (a respawn).
class IInitAfterView {
public:
    virtual ~IInitAfterView() = default;
    virtual void InitAfterView() = 0;
    virtual void Reset() = 0;
};

// Called for every system of every entity when the application exits.
class IOnApplicationQuit {
public:
    virtual ~IOnApplicationQuit() = default;
    virtual void OnApplicationExit() = 0;
};

}  // namespace ZEMTFramework::Core
