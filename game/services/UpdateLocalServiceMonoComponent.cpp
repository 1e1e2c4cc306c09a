/*
 * Creates an update service, publishes it under the interface type that lookups name, and drives
 * it from the scene's frames; before Init the pointer is null and Update does nothing.
 */
#include "game/services/UpdateLocalServiceMonoComponent.h"

#include "core/base/ZEMTDebug.h"
#include "game/services/ServiceLocator.h"

namespace Game {

void UpdateLocalServiceMonoComponent::Init() {
    updateLocalService = std::make_shared<UpdateLocalService>();
    ServiceLocator::SetService<IUpdateService>(updateLocalService);
    isInitialized = true;
    ZEMTFramework::Core::ZEMTDebug::Log("UpdateLocalServiceMonoComponent init");
}

void UpdateLocalServiceMonoComponent::Update() {
    if (updateLocalService) updateLocalService->UpdateLocal();
}

}  // namespace Game
