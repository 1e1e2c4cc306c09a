/*
 * Routes ability commands from a character to its ability entities, and from a composite ability
 * to its sub-abilities. The character's system loads the default abilities at initialisation, then
 * finds the one asked for in the holder's maps and sends it an ExecuteAbilityCommand, so the
 * ability's own system decides whether it runs. A composite ability has a holder of its own and
 * passes each run on to the entities listed there.
 */
#include "strategies/abilities/AbilitySystems.h"

#include <string>

#include "commands/CommandBus.h"
#include "core/base/Exceptions.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "strategies/abilities/AbilityBaseComponents.h"

namespace Components {

using ZEMTFramework::Core::Entity;

namespace {

// Serves both lookups, so key is either an index or the text of a GUID.
std::string Format(const std::string& owner, const std::string& key) {
    return owner + " doesnt have ability with index " + key;
}

}  // namespace

void AbilitiesSystem::InitSystem() {
    if (abilitiesHolderComponent) abilitiesHolderComponent->LoadDefaultAbilities();
}

void AbilitiesSystem::AfterEntityInit() { GetOwner()->Command(Commands::AbilitiesReadyCommand{}); }

void AbilitiesSystem::CommandReact(const Commands::AddComponentReactLocalCommand<ViewReadyTagComponent>&) {
    for (Entity* ability : abilitiesHolderComponent->Abilities) ability->GetOrAddComponent<ViewReadyTagComponent>();
}

void AbilitiesSystem::CommandReact(const Commands::ExecuteAbilityByIDCommand& command) {
    // find is used because operator[] would insert a null entry for an unknown index. An unknown
    // index is logged and dropped, not thrown.
    auto it = abilitiesHolderComponent->IndexToAbility.find(command.AbilityIndex);
    if (it == abilitiesHolderComponent->IndexToAbility.end()) {
        ZEMTFramework::Core::ZEMTDebug::LogWarning(Format(GetOwner()->GetID(), std::to_string(command.AbilityIndex)));
        return;
    }
    it->second->Command(Commands::ExecuteAbilityCommand{.Target = command.Target,
                                                        .Owner = command.Owner,
                                                        .Enabled = command.Enable,
                                                        .IgnorePredicates = command.IgnorePredicates});
}

void AbilitiesSystem::CommandReact(const Commands::ExecuteAbilityByGuidCommand& command) {
    auto it = abilitiesHolderComponent->GuidToAbility.find(command.AbilityGuid);
    if (it == abilitiesHolderComponent->GuidToAbility.end()) {
        ZEMTFramework::Core::ZEMTDebug::LogWarning(Format(GetOwner()->GetID(), command.AbilityGuid.ToString()));
        return;
    }
    it->second->Command(Commands::ExecuteAbilityCommand{.Target = command.Target,
                                                        .Owner = command.Owner,
                                                        .Enabled = command.Enable,
                                                        .IgnorePredicates = command.IgnorePredicates});
}

void AbilitiesSystem::CommandReact(const Commands::AddAbilityCommand& command) {
    if (!command.Entity) throw ZEMTFramework::Core::ArgumentNullException("AddAbilityCommand.Entity");
    // The ability is not initialised here, so an uninitialised one stays so until the sender sees
    // to it.
    abilitiesHolderComponent->AddAbility(command.Entity, false);
    ViewReadyTagComponent* ready = nullptr;
    // An ability added after the owner's view became ready has missed the reaction that tags the
    // listed abilities, so it gets the tag and the view here.
    if (GetOwner()->TryGetComponent(ready))
        command.Entity->GetOrAddComponent<ViewReadyTagComponent>()->View = ready->View;
}

void CompositeAbilitiesSystem::InitSystem() { abilitiesHolder = GetOwner()->GetComponent<AbilitiesHolderComponent>(); }

// The holder is looked up once in InitSystem; a composite without one fails here with its ID, not
// on a null pointer.
AbilitiesHolderComponent& CompositeAbilitiesSystem::Holder() const {
    if (!abilitiesHolder)
        throw ZEMTFramework::Core::InvalidOperationException("composite ability " + GetOwner()->GetID() +
                                                             " has no AbilitiesHolderComponent");
    return *abilitiesHolder;
}

void CompositeAbilitiesSystem::Execute(Entity* owner, Entity* target, bool enable) {
    AbilityOwnerComponent* own = nullptr;
    // Without an owner component the composite entity itself stands in as the character.
    Entity* character = GetOwner()->TryGetComponent(own) ? own->AbilityOwner : GetOwner();
    // A copy: a sub-ability may change the holder while it runs.
    const std::vector<Entity*> subs = Holder().Abilities;
    for (Entity* sub : subs) {
        // Adding a sub-ability to the composite's holder recorded the composite as its owner. This
        // replaces it with the character: for a combo held by a hero, the sub-ability's
        // AbilityOwner changes from the combo to the hero before it runs.
        sub->GetOrAddComponent<AbilityOwnerComponent>()->AbilityOwner = character;
        // IgnorePredicates is false even if the composite was run with it set, so each sub-ability
        // behind a gate is asked for itself, and one that refuses does not stop the rest.
        sub->Command(Commands::ExecuteAbilityCommand{
            .Target = target, .Owner = owner, .Enabled = enable, .IgnorePredicates = false});
    }
}

void CompositeAbilitiesSystem::ExecutePassive(const Commands::ExecutePassiveAbilityCommand& command) {
    AbilityOwnerComponent* own = nullptr;
    // Unlike Execute, this path has no fallback and throws before any sub-ability has been
    // touched.
    if (!GetOwner()->TryGetComponent(own))
        throw ZEMTFramework::Core::InvalidOperationException("composite ability " + GetOwner()->GetID() +
                                                             " has no AbilityOwnerComponent");
    const std::vector<Entity*> subs = Holder().Abilities;
    for (Entity* sub : subs) {
        // Sub-abilities without the passive tag are left alone, and their recorded owner does not
        // change.
        if (!sub->HasComponent<PassiveAbilityTag>()) continue;
        sub->GetOrAddComponent<AbilityOwnerComponent>()->AbilityOwner = own->AbilityOwner;
        sub->Command(Commands::ExecuteAbilityCommand{
            .Target = nullptr, .Owner = command.Owner, .Enabled = command.Enabled, .IgnorePredicates = false});
    }
}

}  // namespace Components
