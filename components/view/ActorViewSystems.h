#pragma once
// The actor-side systems of an entity's view: the actor's own scene object
// as the ready view, child actors brought to life with it, and engine
// components that push data into the entity.
#include "components/pooling/ViewInterfaces.h"
#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"
#include "core/types/EntityInterfaces.h"

namespace Components {

// A system that works on its entity's actor (handed over at initialisation).
class ActorSideSystem : public ZEMTFramework::Core::BaseSystem, public ZEMTFramework::Core::IHaveActor {
public:
    ZEMTFramework::Core::Actor* GetActor() const override { return actor; }
    void SetActor(ZEMTFramework::Core::Actor* value) override { actor = value; }

protected:
    ZEMTFramework::Core::Actor* actor = nullptr;
};

// Declares the actor's scene object the entity's view once the entity is
// initialised.
ZEMT_DOC(Doc::Visual, Doc::ZEMT, "finishes setting up the actor once its view is ready")
ZEMT_SYSTEM
class ActorAfterViewSystem : public ActorSideSystem, public ZEMTFramework::Core::IAfterEntityInit {
public:
    void InitSystem() override {}
    void AfterEntityInit() override;
};

// Initialises the actors on the actor's active children that are not
// initialised yet, each from its own container in the default world.
ZEMT_DOC(Doc::Visual, Doc::ZEMT, "initialises the child actors of the entity")
ZEMT_SYSTEM
class InitChildActorsSystem : public ActorSideSystem {
public:
    void InitSystem() override;
};

// Lets every IComponentsProvider on the actor's scene object and its children
// (inactive ones too) fill the entity.
ZEMT_DOC(Doc::Visual, Doc::ZEMT, "adds to the entity the components its actor provides")
ZEMT_SYSTEM
class InjectComponentsFromActorSystem : public ActorSideSystem {
public:
    void InitSystem() override;
};

}  // namespace Components
