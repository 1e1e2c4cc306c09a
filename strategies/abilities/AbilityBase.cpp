/*
 * Turns execute commands into calls of an ability's Execute. Active abilities then announce the
 * run on their own entity, with or without a predicate gate in front, while passive ones pass the
 * gate and stay silent. The gate is asked just for switching on, so an ability can be switched off
 * whatever its predicates say.
 */
#include "strategies/abilities/AbilityBase.h"

#include "core/base/Exceptions.h"
#include "core/ecs/StandartEntitiesExtentions.h"

namespace ZEMTFramework::Core {

bool AbilityGateIsReady(Entity* ability, Entity* target, Entity* owner) {
    Components::AbilityPredicateComponent* gate = nullptr;
    // No predicate component means an open gate.
    if (!ability->TryGetComponent(gate) || !gate) return true;
    return gate->TargetPredicates.IsReady(target, ability) && gate->AbilityPredicates.IsReady(ability, nullptr) &&
           gate->AbilityOwnerPredicates.IsReady(owner, target);
}

namespace {

void RunAndAnnounce(IAbility* ability, Entity* abilityEntity, const Commands::ExecuteAbilityCommand& command) {
    // Execute runs first, so listeners see its effects, and an exception from it means no
    // announcement. Switching off is announced too, with Enabled false.
    ability->Execute(command.Owner, command.Target, command.Enabled);
    abilityEntity->Command(Commands::AbilityWasExecutedCommand{.Ability = ability, .Enabled = command.Enabled});
}

}  // namespace

void BaseAbilitySystem::CommandReact(const Commands::ExecuteAbilityCommand& command) {
    if (command.Enabled && !command.IgnorePredicates && !AbilityGateIsReady(GetOwner(), command.Target, command.Owner))
        return;
    RunAndAnnounce(this, GetOwner(), command);
}

Entity* BaseAbilitySystem::AbilityOwner() const {
    Components::AbilityOwnerComponent* holder = nullptr;
    if (!GetOwner()->TryGetComponent(holder) || !holder)
        throw InvalidOperationException("ability entity " + GetOwner()->GetID() + " has no AbilityOwnerComponent");
    return holder->AbilityOwner;
}

void BaseAbilityNoPredicatesSystem::CommandReact(const Commands::ExecuteAbilityCommand& command) {
    RunAndAnnounce(this, GetOwner(), command);
}

void BasePassiveAbilitySystem::CommandReact(const Commands::ExecutePassiveAbilityCommand& command) {
    if (command.Enabled && !AbilityGateIsReady(GetOwner(), command.Target, command.Owner)) return;
    Execute(command.Owner, command.Target, command.Enabled);
}

}  // namespace ZEMTFramework::Core
