/*
 * Makes the first readiness check, once the entity is initialised; InitAfterView covers the case
 * left open here.
 */
#include "components/view/BaseViewSystem.h"

#include "components/pooling/ViewReferenceComponent.h"
#include "components/view/ViewReadyTagComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"

namespace Components {

void BaseViewSystem::AfterEntityInit() {
    ZEMTFramework::Core::Entity* owner = GetOwner();
    if (!owner) return;
    if (owner->HasComponent<ViewReadyTagComponent>() || !owner->HasComponent<ViewReferenceGameObjectComponent>()) {
        // Set before the hook, so InitAfterViewLocal already sees IsReady() true.
        isReady = true;
        InitAfterViewLocal();
    }
}

}  // namespace Components
