#pragma once
// Hands the view-ready step (and its reset) on to the entity's abilities:
// each ability entity's components, then systems, that wait for a view.
#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"
#include "core/types/EntityInterfaces.h"
#include "strategies/abilities/AbilitiesHolderComponent.h"

namespace Components {

ZEMT_DOC(Doc::Abilities, Doc::ZEMT, "initialises the entity's abilities after its view is spawned")
ZEMT_SYSTEM
class InitAbilitiesAfterSpawnViewSystem : public ZEMTFramework::Core::BaseSystem,
                                          public ZEMTFramework::Core::IAfterEntityInit,
                                          public ZEMTFramework::Core::IInitAfterView {
public:
    ZEMT_REQUIRED AbilitiesHolderComponent* abilitiesHolderComponent = nullptr;

    void InitSystem() override {}
    // At once when the entity has no separately spawned view.
    void AfterEntityInit() override;
    void InitAfterView() override;
    void Reset() override;
};

}  // namespace Components
