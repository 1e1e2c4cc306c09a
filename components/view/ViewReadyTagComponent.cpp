/*
 * Sends the tag's arrival and removal to the entity's local component reactions.
 */
#include "components/view/ViewReadyTagComponent.h"

#include "core/bridge/ComponentExtentions.h"

namespace Components {

void ViewReadyTagComponent::AfterInit() { ZEMTFramework::Core::ComponentExtentions::AddComponentReactLocal(this); }

void ViewReadyTagComponent::Dispose() {
    // Without an owner there is no entity to tell.
    if (GetOwner()) ZEMTFramework::Core::ComponentExtentions::RemoveComponentReactLocal(this);
    View = nullptr;
}

}  // namespace Components
