/*
 * Both systems look up the actor's engine transform once, at initialisation, and seed the
 * component from it. After that they work through the stored handle, in opposite directions.
 */
#include "components/transform/TransformSyncSystems.h"

#include "core/bridge/Actor.h"
#include "engine/scene/GameObject.h"

namespace Systems {

namespace {
engine::Transform* OwnTransform(ZEMTFramework::Core::Actor* actor) {
    engine::Transform* transform = nullptr;
    if (actor && engine::Object::IsAlive(actor)) actor->TryGetComponent(transform, false);
    return transform;
}
}  // namespace

void UpdateTranformFromActorSystem::InitSystem() {
    transform = OwnTransform(actor);
    Copy();
}

void UpdateTranformFromActorSystem::PriorityUpdateLocal() { Copy(); }

void UpdateTranformFromActorSystem::Copy() {
    // The handle is read on each call; when it yields null, the component keeps its last values.
    engine::Transform* t = transform.Get();
    if (!t || !transformComponent) return;
    transformComponent->SetPosition(t->position());
    transformComponent->SetRotation(t->rotation());
}

void UpdateActorByTranformSystem::InitSystem() {
    transform = OwnTransform(actor);
    engine::Transform* t = transform.Get();
    if (!t || !transformComponent) return;
    // The setters raise IsDirty, so the first late update writes to the actor even if nothing else
    // changed the component.
    transformComponent->SetPosition(t->position());
    transformComponent->SetRotation(t->rotation());
}

void UpdateActorByTranformSystem::UpdateLateLocal() {
    engine::Transform* t = transform.Get();
    if (!t || !transformComponent || !transformComponent->IsDirty) return;
    t->SetPositionAndRotation(transformComponent->Position, transformComponent->Rotation);
    // Until a setter raises the flag again, later frames leave the actor's own movement alone.
    transformComponent->IsDirty = false;
}

}  // namespace Systems
