/*
 * Finds the actor a touched component belongs to, asking its scene object first for an Actor of
 * its own and only then for a behaviour that names one.
 */
#include "core/helpers/EngineExtensions.h"

#include "core/bridge/Actor.h"
#include "core/helpers/ICollisionActorSource.h"

namespace Helpers {

bool EngineExtensions::TryGetActorFromCollision(const engine::Component* component,
                                                ZEMTFramework::Core::Actor*& actor) {
    // Cleared before the checks so that a false result does not leave the caller's earlier pointer
    // in place.
    actor = nullptr;
    if (!engine::Object::IsAlive(component) || !component->gameObject()) return false;
    engine::GameObject* owner = component->gameObject();
    if (auto* own = owner->GetComponent<ZEMTFramework::Core::Actor>()) {
        actor = own;
        return true;
    }
    if (auto* source = owner->GetComponent<ZEMTFramework::Core::ICollisionActorSource>()) {
        actor = source->CollisionActor();
        return true;
    }
    return false;
}

}  // namespace Helpers
