#pragma once
// Turns the engine's contact and trigger callbacks on its object into local
// commands for its actor's entity. The actor is the one on the object, else
// the nearest one above it, looked up on the first frame and at every take
// from a pool when none is set.
#include "components/pooling/PoolingInterfaces.h"
#include "components/pooling/ViewInterfaces.h"
#include "core/Fwd.h"
#include "core/helpers/ICollisionActorSource.h"
#include "core/types/EntityInterfaces.h"
#include "engine/base/NotCloned.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Collision.h"
#include "engine/scene/GameObject.h"

namespace Components {

class CollisionProvider : public engine::Behaviour,
                          public ZEMTFramework::Core::IHaveActor,
                          public ZEMTFramework::Core::ICollisionActorSource,
                          public IStartOnPooling {
public:
    CollisionProvider() = default;
    // A clone looks up its own actor.
    CollisionProvider(const CollisionProvider&) = default;

    ZEMTFramework::Core::Actor* GetActor() const override;
    ZEMTFramework::Core::Actor* CollisionActor() const override { return GetActor(); }
    void SetActor(ZEMTFramework::Core::Actor* value) override;
    void StartOnPooling() override { FindActor(); }

    // The 2D contacts of the engine's 2D step (public: code may forward its own).
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void Start() override { FindActor(); }
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Component& other) override;
    void OnTriggerExit(engine::Component& other) override;

private:
    void FindActor();
    // The actor while it and its entity live.
    ZEMTFramework::Core::Actor* LiveActor() const;

    engine::NotCloned<engine::Handle<engine::Object>> actor;
};

}  // namespace Components
