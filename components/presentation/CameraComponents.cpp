/*
 * Looks the camera up once, at Init, so the actor must be set before that; a later SetActor keeps
 * the old camera until Init runs again.
 */
#include "components/presentation/CameraComponents.h"

#include "core/bridge/Actor.h"

namespace Components {
namespace {
engine::Camera* FindCamera(const ZEMTFramework::Core::Actor* actor) {
    if (!engine::Object::IsAlive(actor) || !actor->gameObject()) return nullptr;
    return actor->gameObject()->GetComponentInChildren<engine::Camera>(true);
}
}  // namespace

void ActorCameraComponent::SetActor(ZEMTFramework::Core::Actor* value) { actor = value; }
void ActorCameraComponent::Init() { camera = FindCamera(actor.Get()); }

}  // namespace Components
