#include "components/presentation/CameraComponents.h"

#include "core/bridge/Actor.h"

namespace Components {
namespace {
engine::Camera* FindCamera(const ZEMTFramework::Core::Actor* actor) {
    if (!engine::Object::IsAlive(actor) || !actor->gameObject()) return nullptr;
    return actor->gameObject()->GetComponentInChildren<engine::Camera>(true);
}
}  // namespace

void CameraTagComponent::SetActor(ZEMTFramework::Core::Actor* value) { actor = value; }
void CameraTagComponent::Init() { camera = FindCamera(actor.Get()); }

void MainCameraComponent::SetActor(ZEMTFramework::Core::Actor* value) { actor = value; }
void MainCameraComponent::Init() { camera = FindCamera(actor.Get()); }

}  // namespace Components
