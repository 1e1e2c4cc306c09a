/*
 * Passes the view-ready and reset steps of an entity on to the parts of its abilities. Both steps
 * share one walk over the abilities and differ only in the call handed to it. AfterEntityInit
 * starts the first step itself when the entity has no view reference component.
 */
#include "strategies/abilities/InitAbilitiesAfterSpawnViewSystem.h"

#include <vector>

#include "components/pooling/ViewReferenceComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"

namespace Components {

namespace {

using ZEMTFramework::Core::Entity;
using ZEMTFramework::Core::IInitAfterView;

template <typename Step>
void ForEachAbilityPart(AbilitiesHolderComponent* holder, Step step) {
    if (!holder) return;
    // A copy, so a step may change the holder's list without breaking this loop.
    const std::vector<Entity*> abilities = holder->Abilities;
    for (Entity* ability : abilities) {
        // Parts are gathered before any step runs, so components or systems that a step adds do
        // not disturb the iteration and are not visited in this pass.
        std::vector<IInitAfterView*> parts;
        for (auto* component : ability->DebugGetListOfComponents())
            if (auto* part = dynamic_cast<IInitAfterView*>(component)) parts.push_back(part);
        for (const auto& system : ability->GetSystems())
            if (auto* part = dynamic_cast<IInitAfterView*>(system.get())) parts.push_back(part);
        for (IInitAfterView* part : parts) step(*part);
    }
}

}  // namespace

void InitAbilitiesAfterSpawnViewSystem::AfterEntityInit() {
    if (!GetOwner()->HasComponent<ViewReferenceGameObjectComponent>()) InitAfterView();
}

void InitAbilitiesAfterSpawnViewSystem::InitAfterView() {
    ForEachAbilityPart(abilitiesHolderComponent, [](IInitAfterView& part) { part.InitAfterView(); });
}

void InitAbilitiesAfterSpawnViewSystem::Reset() {
    ForEachAbilityPart(abilitiesHolderComponent, [](IInitAfterView& part) { part.Reset(); });
}

}  // namespace Components
