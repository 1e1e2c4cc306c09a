#include "components/view/BaseViewSystem.h"

#include "components/ViewReadyTagComponent.h"
#include "components/pooling/ViewReferenceComponent.h"
#include "core/Entity.h"
#include "core/StandartEntitiesExtentions.h"

namespace Components {

void BaseViewSystem::AfterEntityInit() {
    ZEMTFramework::Core::Entity* owner = GetOwner();
    if (!owner) return;
    if (owner->HasComponent<ViewReadyTagComponent>() || !owner->HasComponent<ViewReferenceGameObjectComponent>()) {
        isReady = true;
        InitAfterViewLocal();
    }
}

}  // namespace Components
