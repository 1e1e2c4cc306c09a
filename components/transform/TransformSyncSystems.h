#pragma once
// Carries position and rotation between an entity's actor and its
// TransformComponent. UpdateTranformFromActorSystem copies the actor's world
// transform into the component every frame, in the priority module before
// the other updates. UpdateActorByTranformSystem writes a component that the
// framework changed (SetPosition, SetRotation) back to the actor in the late
// module. An entity uses one of the two: with both, the write-back would put
// the frame's start values over moves the engine made during the frame.
#include "components/transform/TransformComponent.h"
#include "components/view/ActorViewSystems.h"
#include "core/base/Markers.h"
#include "core/update/IUpdatable.h"
#include "engine/Fwd.h"
#include "engine/base/Object.h"

namespace ZEMTFramework::Core {
class UpdateActorByTranformSystemBindContainerForSys;
}

namespace Systems {

ZEMT_DOC(Doc::Actor, Doc::ZEMT, "copies the actor's position into the entity's transform")
ZEMT_SYSTEM
class UpdateTranformFromActorSystem : public Components::ActorSideSystem,
                                      public ZEMTFramework::Core::IPriorityUpdatable {
public:
    ZEMT_REQUIRED Components::TransformComponent* transformComponent = nullptr;
    int Priority = -100;

    void InitSystem() override;
    int GetPriority() const override { return Priority; }
    void PriorityUpdateLocal() override;

private:
    void Copy();
    engine::Handle<engine::Transform> transform;
};

ZEMT_DOC(Doc::Actor, Doc::ZEMT, "moves the actor to the entity's transform")
ZEMT_SYSTEM
class UpdateActorByTranformSystem : public Components::ActorSideSystem, public ZEMTFramework::Core::ILateUpdatable {
public:
    int Priority = -100;

    void InitSystem() override;
    // When the component is dirty: the actor's world position and rotation
    // from it, then the flag cleared.
    void UpdateLateLocal() override;

private:
    // The entity's transform, filled by the binder when the system is bound.
    friend class ZEMTFramework::Core::UpdateActorByTranformSystemBindContainerForSys;
    ZEMT_REQUIRED Components::TransformComponent* transformComponent = nullptr;
    engine::Handle<engine::Transform> transform;
};

}  // namespace Systems
