#pragma once
// Abilities and actions of an entity. An ability is an entity of its own;
// the entity that uses it holds it and serves requests for it. Local only.
#include "commands/records/RecordRefs.h"
#include "core/base/Attributes.h"

namespace Commands {

// The abilities of the receiving entity are set up.
ZEMT_DOC(Doc::Abilities, "the entity's abilities are ready")
struct AbilitiesReadyCommand : ZEMTFramework::Core::ICommand {};

// The ability system `Ability` (the sender) has just executed.
struct AbilityWasExecutedCommand : ZEMTFramework::Core::ICommand {
    ZEMTFramework::Core::IAbility* Ability = nullptr;
    bool Enabled = false;
};

// Adopt the ability entity `Entity` as an active ability (not initialised).
ZEMT_DOC(Doc::Abilities, "adds an ability to the entity")
struct AddAbilityCommand : ZEMTFramework::Core::ICommand {
    ZEMTFramework::Core::Entity* Entity = nullptr;
};

// Execute the active ability with id `AbilityIndex` (container id or an
// additional ability id).
struct ExecuteAbilityByIDCommand : ZEMTFramework::Core::ICommand {
    int AbilityIndex = 0;
    ZEMTFramework::Core::Entity* Target = nullptr;
    ZEMTFramework::Core::Entity* Owner = nullptr;
    bool Enable = false;
    bool IgnorePredicates = false;
};

// Execute the active ability whose entity GUID is `AbilityGuid`.
struct ExecuteAbilityByGuidCommand : ZEMTFramework::Core::ICommand {
    ZEMTFramework::Core::Guid AbilityGuid;
    ZEMTFramework::Core::Entity* Target = nullptr;
    ZEMTFramework::Core::Entity* Owner = nullptr;
    bool Enable = false;
    bool IgnorePredicates = false;
};

// Execute (Enabled) or switch off the active ability of the receiving
// ability entity.
ZEMT_DOC(Doc::Abilities, "executes an ability of the entity")
struct ExecuteAbilityCommand : ZEMTFramework::Core::ICommand {
    ZEMTFramework::Core::Entity* Target = nullptr;
    ZEMTFramework::Core::Entity* Owner = nullptr;
    bool Enabled = false;
    bool IgnorePredicates = false;
};

// Start the passive ability of the receiving ability entity.
ZEMT_DOC(Doc::Abilities, "executes a passive ability of the entity")
struct ExecutePassiveAbilityCommand : ZEMTFramework::Core::ICommand {
    ZEMTFramework::Core::Entity* Target = nullptr;
    ZEMTFramework::Core::Entity* Owner = nullptr;
    bool Enabled = false;
};

// Run the actions the receiving entity holds under the action identifier
// `ActionID`, handing them `Target` (none: each holder hands its own entity).
struct ExecuteActionCommand : ZEMTFramework::Core::ICommand {
    int ActionID = 0;
    ZEMTFramework::Core::Entity* Target = nullptr;
};

}  // namespace Commands
