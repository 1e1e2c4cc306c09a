#pragma once
// The base systems of abilities. An ability is an entity of its own that
// carries one ability system; the entity using the ability (its owner) and
// the entity it is aimed at (the target) come with the command that runs it.
//
// A concrete ability derives from one of the three bases and implements
// Execute. Its generated binder registers it for its command on its own
// entity, so the command reaches it through Entity::Command on the ability
// entity (dropped while that entity is paused or dead).
//
// The ISystem side of the ability interfaces (disposal, owner, the
// before-dispose hook) comes from BaseSystem; the interfaces here add only
// what is their own, so that a system has one ISystem.
#include "commands/CommandBus.h"
#include "commands/records/AbilityCommands.h"
#include "core/base/Attributes.h"
#include "core/ecs/BaseSystem.h"
#include "strategies/abilities/AbilityBaseComponents.h"

namespace ZEMTFramework::Core {

class IAbility {
public:
    virtual ~IAbility() = default;
    virtual void Execute(Entity* owner, Entity* target, bool enable) = 0;
};

class IActiveAbilitySystem : public IAbility, public IReactCommand<Commands::ExecuteAbilityCommand> {};

class IPassiveAbilitySystem : public IAbility, public IReactCommand<Commands::ExecutePassiveAbilityCommand> {};

// The predicate gate of the ability entity `ability`: true when it has no
// AbilityPredicateComponent, or when its target, ability and owner lists
// are ready, asked in that order and stopping at the first that is not.
bool AbilityGateIsReady(Entity* ability, Entity* target, Entity* owner);

// An active ability behind the predicate gate. A command that switches the
// ability off (Enabled false) or that ignores predicates always runs.
ZEMT_DOC(Doc::Abilities,
         "Basic system for active abilities, which are launched every time on demand, through receiving a command")
ZEMT_REQUIRED_AT_CONTAINER(AbilityOwnerComponent)
class BaseAbilitySystem : public BaseSystem, public IActiveAbilitySystem {
public:
    void CommandReact(const Commands::ExecuteAbilityCommand& command) override;
    void Execute(Entity* owner, Entity* target, bool enable) override = 0;

protected:
    // The holder of the ability (AbilityOwnerComponent of the ability
    // entity); InvalidOperationException when the entity has none.
    Entity* AbilityOwner() const;
};

// An active ability without a gate.
class BaseAbilityNoPredicatesSystem : public BaseSystem, public IActiveAbilitySystem {
public:
    void CommandReact(const Commands::ExecuteAbilityCommand& command) override;
    void Execute(Entity* owner, Entity* target, bool enable) override = 0;
};

// A passive ability, run when it is added to its holder; behind the gate
// unless switched off. It announces nothing.
ZEMT_DOC(
    Doc::Abilities,
    "Basic system for passive abilities, they are launched through the command only at the stage of adding, 1 time")
class BasePassiveAbilitySystem : public BaseSystem, public IPassiveAbilitySystem {
public:
    void CommandReact(const Commands::ExecutePassiveAbilityCommand& command) override;
    void Execute(Entity* owner, Entity* target, bool enable) override = 0;
};

}  // namespace ZEMTFramework::Core
