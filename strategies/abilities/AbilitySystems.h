#pragma once
// The abilities system of a character, and the composite ability that runs
// its own sub-abilities together.
#include "commands/bus/CommandInterfaces.h"
#include "commands/records/AbilityCommands.h"
#include "commands/records/ComponentReactCommands.h"
#include "components/view/ViewReadyTagComponent.h"
#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"
#include "core/types/EntityInterfaces.h"
#include "strategies/abilities/AbilitiesHolderComponent.h"
#include "strategies/abilities/AbilityBase.h"

namespace Components {

ZEMT_DOC(Doc::Abilities, Doc::ZEMT, "executes the entity's abilities on command")
ZEMT_SYSTEM
class AbilitiesSystem : public ZEMTFramework::Core::BaseSystem,
                        public ZEMTFramework::Core::IAfterEntityInit,
                        public ZEMTFramework::Core::IReactCommand<
                            Commands::AddComponentReactLocalCommand<::Components::ViewReadyTagComponent>>,
                        public ZEMTFramework::Core::IReactCommand<Commands::ExecuteAbilityByIDCommand>,
                        public ZEMTFramework::Core::IReactCommand<Commands::AddAbilityCommand>,
                        public ZEMTFramework::Core::IReactCommand<Commands::ExecuteAbilityByGuidCommand> {
public:
    ZEMT_REQUIRED AbilitiesHolderComponent* abilitiesHolderComponent = nullptr;

    void InitSystem() override;
    void AfterEntityInit() override;
    void CommandReact(
        const Commands::AddComponentReactLocalCommand<::Components::ViewReadyTagComponent>& command) override;
    // An unknown index or GUID is a warning: "{0} doesnt have ability with index {1}".
    void CommandReact(const Commands::ExecuteAbilityByIDCommand& command) override;
    void CommandReact(const Commands::AddAbilityCommand& command) override;
    void CommandReact(const Commands::ExecuteAbilityByGuidCommand& command) override;
};

// Runs every sub-ability of its own holder with the same target, owner and
// enable value; each sub-ability's owner is the character that owns the
// composite (or the composite itself when it has none).
ZEMT_DOC(Doc::Abilities, Doc::ZEMT, "runs every sub-ability of a composite ability")
ZEMT_SYSTEM
class CompositeAbilitiesSystem : public ZEMTFramework::Core::BaseAbilityNoPredicatesSystem,
                                 public ZEMTFramework::Core::IReactCommand<Commands::ExecutePassiveAbilityCommand> {
public:
    void InitSystem() override;
    void Execute(ZEMTFramework::Core::Entity* owner, ZEMTFramework::Core::Entity* target, bool enable) override;
    using BaseAbilityNoPredicatesSystem::CommandReact;
    // The composite added as a passive ability runs its passive sub-abilities.
    void CommandReact(const Commands::ExecutePassiveAbilityCommand& command) override { ExecutePassive(command); }
    // The passive sub-abilities.
    void ExecutePassive(const Commands::ExecutePassiveAbilityCommand& command);

private:
    AbilitiesHolderComponent& Holder() const;
    AbilitiesHolderComponent* abilitiesHolder = nullptr;
};

}  // namespace Components
