/*
 * Keeps the lists and lookup maps of an entity's abilities in step. An ability enters either as
 * parked, in a list alone, or as active, where it also gets a key by GUID or by index so that
 * commands can find it. Each way in first records the holder's owner on the ability. Taking an
 * active ability out removes its list entry and its keys together, since a key left behind would
 * lead to an entity that is paused or disposed.
 */
#include "strategies/abilities/AbilitiesHolderComponent.h"

#include <algorithm>

#include "commands/CommandBus.h"
#include "commands/records/AbilityCommands.h"
#include "core/base/Exceptions.h"
#include "core/bridge/EntityContainer.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/types/ActorContainerID.h"
#include "strategies/abilities/AbilityBaseComponents.h"

namespace Components {

using ZEMTFramework::Core::Entity;

namespace {

void Erase(std::vector<Entity*>& list, Entity* e) {
    auto it = std::find(list.begin(), list.end(), e);
    if (it != list.end()) list.erase(it);
}

// An ability without an ActorContainerID counts as index 0, so a second such ability in one holder
// makes AddAbility throw, unless it is reached by GUID.
int IndexOf(Entity* ability) {
    ZEMTFramework::Core::ActorContainerID* id = nullptr;
    return ability->TryGetComponent(id) ? id->GetContainerIndex() : 0;
}

}  // namespace

void AbilitiesHolderComponent::SetOwnerOf(Entity* ability) {
    ability->GetOrAddComponent<AbilityOwnerComponent>()->AbilityOwner = GetOwner();
}

void AbilitiesHolderComponent::LoadDefaultAbilities() {
    for (ZEMTFramework::Engine::EntityContainer* container : AbilitiesContainers) {
        if (!container) continue;
        Entity* ability = Entity::Get(ZEMTFramework::Core::EntityManager::Default(), container->CachedName());
        // The container sets up the new entity before it is filed, and its tag decides whether the
        // ability starts active or parked.
        container->Init(ability, false);
        if (container->IsHaveComponent<InitOnAddAbilityTagComponent>()) AddAbility(ability, true);
        else AddAvailableAbility(ability);
    }
}

void AbilitiesHolderComponent::AddAbility(Entity* ability, bool needInit) {
    // The owner is set before Init, so the ability's own initialisation can already read it.
    SetOwnerOf(ability);
    if (needInit && !ability->IsInited()) ability->Init();
    Abilities.push_back(ability);
    if (ability->HasComponent<AbilityByGuidTagComponent>()) {
        if (!GuidToAbility.emplace(ability->GetGUID(), ability).second)
            throw ZEMTFramework::Core::InvalidOperationException("an ability with GUID " +
                                                                 ability->GetGUID().ToString() + " is already added");
        return;
    }
    const int index = IndexOf(ability);
    if (!IndexToAbility.emplace(index, ability).second)
        throw ZEMTFramework::Core::InvalidOperationException("an ability with index " + std::to_string(index) +
                                                             " is already added");
    // Read after Init because the component's Init fills AdditionalIndeces. An extra index takes
    // over an entry that is already there, whereas a clash on the main index throws.
    AdditionalAbilityIndexComponent* additional = nullptr;
    if (ability->TryGetComponent(additional))
        for (int extra : additional->AdditionalIndeces) IndexToAbility[extra] = ability;
}

void AbilitiesHolderComponent::AddAvailableAbility(Entity* ability) {
    SetOwnerOf(ability);
    AvailableAbilities.push_back(ability);
}

// The ability is listed without a key, so it cannot be run by index or GUID. It is initialised
// before the command, and from, which may differ from the holder's owner, travels as the command's
// Owner.
void AbilitiesHolderComponent::AddPassiveAbility(Entity* ability, Entity* from, Entity* to) {
    SetOwnerOf(ability);
    Abilities.push_back(ability);
    if (!ability->IsInited()) ability->Init();
    ability->Command(Commands::ExecutePassiveAbilityCommand{.Target = to, .Owner = from, .Enabled = true});
}

void AbilitiesHolderComponent::ActivateAvailableAbility(Entity* ability) {
    if (ability->IsPaused()) ability->UnPause();
    AddAbility(ability, true);
}

// Scans by value because one ability may hold several keys: with index 3 and extras 7 and 9, three
// entries go. erase returns the next iterator, which keeps the loop valid.
void AbilitiesHolderComponent::RemoveKeys(Entity* ability) {
    for (auto it = IndexToAbility.begin(); it != IndexToAbility.end();)
        it = it->second == ability ? IndexToAbility.erase(it) : std::next(it);
    for (auto it = GuidToAbility.begin(); it != GuidToAbility.end();)
        it = it->second == ability ? GuidToAbility.erase(it) : std::next(it);
}

void AbilitiesHolderComponent::RemoveToAvailableAbility(Entity* ability) {
    AvailableAbilities.push_back(ability);
    Erase(Abilities, ability);
    RemoveKeys(ability);
    ability->Pause();
}

void AbilitiesHolderComponent::RemoveAbility(Entity* ability) {
    Erase(Abilities, ability);
    RemoveKeys(ability);
    ability->Dispose();
}

std::vector<Entity*> AbilitiesHolderComponent::GetAllAbilities() const {
    std::vector<Entity*> all(AvailableAbilities);
    all.insert(all.end(), Abilities.begin(), Abilities.end());
    return all;
}

void AbilitiesHolderComponent::Dispose() {
    // Taken out first: disposing an ability may come back to this holder.
    std::vector<Entity*> active;
    std::vector<Entity*> parked;
    active.swap(Abilities);
    parked.swap(AvailableAbilities);
    IndexToAbility.clear();
    GuidToAbility.clear();
    // An ability disposed along the way, perhaps by an earlier one in the list, is skipped and not
    // disposed twice.
    for (Entity* e : active)
        if (e->IsAlive() && !e->IsDisposed()) e->Dispose();
    for (Entity* e : parked)
        if (e->IsAlive() && !e->IsDisposed()) e->Dispose();
}

}  // namespace Components
