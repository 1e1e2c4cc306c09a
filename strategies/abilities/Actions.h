#pragma once
// Actions: small configured effects listed under action identifiers. A
// holder runs every action of every entry whose identifier matches, in order.
#include <vector>

#include "commands/bus/CommandInterfaces.h"
#include "commands/records/AbilityCommands.h"
#include "core/base/IDisposable.h"
#include "core/base/Markers.h"
#include "core/blueprints/BluePrint.h"
#include "core/ecs/BaseSystem.h"
#include "core/types/BaseComponent.h"
#include "core/types/EntityInterfaces.h"

namespace Components {

using ZEMTFramework::Core::Entity;

class IActionsHolderComponent {
public:
    virtual ~IActionsHolderComponent() = default;
    // Runs on `entity`, or on the holder's owner when none is given.
    virtual void ExecuteAction(int Index, Entity* entity) = 0;
};

struct ActionBPToIdentifier {
    // The action identifier's id.
    int ActionIdentifier = 0;
    std::vector<ZEMTFramework::Engine::ActionBluePrintBase*> ActionBluePrints;
};

struct ActionsToIdentifier {
    int ID = 0;
    std::vector<ZEMTFramework::Core::IAction*> Actions;
};

class BaseActionsHolderComponent : public ZEMTFramework::Core::BaseComponent,
                                   public ZEMTFramework::Core::IDisposable,
                                   public IActionsHolderComponent {
public:
    std::vector<ActionsToIdentifier> Actions;
    std::vector<ActionBPToIdentifier> ActionBPToIdentifiers;
    void Init() override;
    void Dispose() override;
    void ExecuteAction(int Index, Entity* entity) override;
};

ZEMT_DOC(Doc::Action, Doc::Holder, "actions held under identifiers")
ZEMT_COMPONENT
class ActionsHolderComponent : public BaseActionsHolderComponent {};

struct ActionWithPredicateContainer {
    std::vector<ZEMTFramework::Engine::PredicateBluePrint*> Predicates;
    ZEMTFramework::Engine::ActionBluePrintBase* ActionBluePrint = nullptr;
};

struct ActionAndPredicateBPToIdentifier {
    int ActionIdentifier = 0;
    std::vector<ActionWithPredicateContainer> ActionBluePrints;
};

// Each action runs only when its own predicates hold for the entity.
ZEMT_DOC(Doc::Action, Doc::Predicates, "base of the holders of actions with predicates")
class BaseActionsWithPredicateHolderComponent : public ZEMTFramework::Core::BaseComponent,
                                                public IActionsHolderComponent {
public:
    std::vector<ActionAndPredicateBPToIdentifier> ActionAndPredicateBPToIdentifiers;
    void ExecuteAction(int Index, Entity* entity) override;
};

ZEMT_DOC(Doc::Action, Doc::Predicates, "actions that run when their predicates hold")
ZEMT_COMPONENT
class ActionsWithPredicateHolderComponent : public BaseActionsWithPredicateHolderComponent {};

// Every action holder of the entity, collected once it is initialised.
ZEMT_DOC(Doc::Action, Doc::Helpers, "the entity's action holders")
ZEMT_COMPONENT
class ActionsExecuteHelperComponent : public ZEMTFramework::Core::BaseComponent {
public:
    std::vector<IActionsHolderComponent*> actionsHolders;
    void AfterInit() override;
    void ExecuteAction(int id, Entity* entity);
};

ZEMT_DOC(Doc::Action, Doc::Helpers, "runs the actions of the entity's action holders")
ZEMT_SYSTEM
class ExecuteActionsHelperSystem : public ZEMTFramework::Core::BaseSystem,
                                   public ZEMTFramework::Core::IReactCommand<Commands::ExecuteActionCommand> {
public:
    ZEMT_REQUIRED ActionsExecuteHelperComponent* actionsExecuteHelperComponent = nullptr;
    void InitSystem() override {}
    void CommandReact(const Commands::ExecuteActionCommand& command) override;
};

// Shows or hides a window of the entity's world.
ZEMT_DOC(Doc::UI, Doc::Action, "shows or hides a window")
class ShowHideUIAction : public ZEMTFramework::Core::IAction {
public:
    int UIIdentifier = 0;
    bool IsMultyple = false;
    bool Show = true;
    void Execute(Entity* target, Entity* owner) override;
};

// Set an animator parameter on the entity, or on the owner of an ability entity.
class SetAnimationBoolean : public ZEMTFramework::Core::IAction {
public:
    // The parameter's id (AnimatorParameterIdentifier::Id).
    int TriggerParameter = 0;
    bool Value = false;
    void Execute(Entity* target, Entity* owner) override;
};

class SetAnimationTrigger : public ZEMTFramework::Core::IAction {
public:
    int TriggerParameter = 0;
    void Execute(Entity* target, Entity* owner) override;
};

}  // namespace Components
