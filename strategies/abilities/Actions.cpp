/*
 * Carries configured actions from content to their effects on entities. An ExecuteActionCommand
 * reaches the helper system, which passes its id to the helper component, and that calls each
 * holder it gathered in AfterInit. The plain holder runs actions it built in Init, while the
 * predicate holder asks its blueprints for predicates and actions on each call. The concrete
 * actions touch no window or animator themselves: they send a further command to the target's
 * world or to the animated entity.
 */
#include "strategies/abilities/Actions.h"

#include "commands/CommandBus.h"
#include "commands/records/AnimationCommands.h"
#include "commands/records/UICommands.h"
#include "core/base/Exceptions.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/ecs/World.h"
#include "strategies/abilities/AbilitiesHolderComponent.h"
#include "strategies/abilities/AbilityBaseComponents.h"
#include "strategies/predicates/ObjectForms.h"

namespace Components {

namespace {

// The content forms of the actions, under their class names.
[[maybe_unused]] const bool actionFormsRegistered = [] {
    using namespace Strategies;
    // These registrations run during static initialisation; the bool exists only to trigger the
    // lambda, hence maybe_unused.
    ActionForms::Register<ShowHideUIAction>(
        "ShowHideUIAction", {MakeIdField("UIIdentifier", &ShowHideUIAction::UIIdentifier),
                             ZEMTFramework::Engine::MakeField("IsMultyple", &ShowHideUIAction::IsMultyple),
                             ZEMTFramework::Engine::MakeField("Show", &ShowHideUIAction::Show)});
    ActionForms::Register<SetAnimationBoolean>(
        "SetAnimationBoolean", {MakeAnimatorParameterField("TriggerParameter", &SetAnimationBoolean::TriggerParameter),
                                ZEMTFramework::Engine::MakeField("Value", &SetAnimationBoolean::Value)});
    ActionForms::Register<SetAnimationTrigger>(
        "SetAnimationTrigger",
        {MakeAnimatorParameterField("TriggerParameter", &SetAnimationTrigger::TriggerParameter)});
    return true;
}();

}  // namespace

// Builds one entry per configured entry, in the same order, even when none of its blueprints
// yields an action. Null blueprints and null actions are dropped here, which is what lets
// ExecuteAction and Dispose use the pointers unchecked.
void BaseActionsHolderComponent::Init() {
    for (const ActionBPToIdentifier& entry : ActionBPToIdentifiers) {
        ActionsToIdentifier built{entry.ActionIdentifier, {}};
        built.Actions.reserve(4);
        for (auto* blueprint : entry.ActionBluePrints)
            if (blueprint)
                if (auto* action = blueprint->GetAction()) built.Actions.push_back(action);
        Actions.push_back(std::move(built));
    }
}

// Disposing is optional for an action: the cast gives null for one that does not implement
// IDisposable, and it is passed over.
void BaseActionsHolderComponent::Dispose() {
    for (const ActionsToIdentifier& entry : Actions)
        for (auto* action : entry.Actions)
            if (auto* disposable = dynamic_cast<ZEMTFramework::Core::IDisposable*>(action)) disposable->Dispose();
}

// The search does not stop at the first match, so with entries 3, 5, 3 and Index 3 the first and
// third both run. An unknown Index does nothing.
void BaseActionsHolderComponent::ExecuteAction(int Index, Entity* entity) {
    Entity* on = entity ? entity : GetOwner();
    for (const ActionsToIdentifier& entry : Actions)
        if (entry.ID == Index)
            for (auto* action : entry.Actions) action->Execute(on, nullptr);
}

// Predicates are tested just before their own action, not all up front, so an action can change
// what the predicates of a later container see.
void BaseActionsWithPredicateHolderComponent::ExecuteAction(int Index, Entity* entity) {
    Entity* on = entity ? entity : GetOwner();
    for (const ActionAndPredicateBPToIdentifier& entry : ActionAndPredicateBPToIdentifiers) {
        if (entry.ActionIdentifier != Index) continue;
        for (const ActionWithPredicateContainer& container : entry.ActionBluePrints) {
            bool ready = true;
            for (auto* blueprint : container.Predicates) {
                // A missing blueprint or predicate does not block the action, and neither does an
                // empty predicate list.
                auto* predicate = blueprint ? blueprint->GetPredicate() : nullptr;
                if (predicate && !predicate->IsReady(on, nullptr)) {
                    ready = false;
                    // One failed predicate rejects this container only; the next container starts
                    // again with ready set to true.
                    break;
                }
            }
            if (!ready || !container.ActionBluePrint) continue;
            if (auto* action = container.ActionBluePrint->GetAction()) action->Execute(on, nullptr);
        }
    }
}

// Clearing first keeps a repeated call from listing a holder twice. The pointers are borrowed from
// the entity's components, and a holder added later is not seen until this runs again.
void ActionsExecuteHelperComponent::AfterInit() {
    actionsHolders.clear();
    Entity* owner = GetOwner();
    for (auto* component : owner->DebugGetListOfComponents())
        if (auto* holder = dynamic_cast<IActionsHolderComponent*>(component)) actionsHolders.push_back(holder);
}

void ActionsExecuteHelperComponent::ExecuteAction(int id, Entity* entity) {
    for (IActionsHolderComponent* holder : actionsHolders) holder->ExecuteAction(id, entity);
}

// A null Target is passed on as it is; each holder then falls back to its own owner.
void ExecuteActionsHelperSystem::CommandReact(const Commands::ExecuteActionCommand& command) {
    if (actionsExecuteHelperComponent) actionsExecuteHelperComponent->ExecuteAction(command.ActionID, command.Target);
}

// The target must be non-null and belong to a world, since the command goes through that world.
// IsMultyple matters only when showing.
void ShowHideUIAction::Execute(Entity* target, Entity*) {
    if (Show) {
        Commands::ShowUICommand show;
        show.UIViewType = UIIdentifier;
        show.MultyView = IsMultyple;
        target->GetWorld()->Command(show);
    } else {
        target->GetWorld()->Command(Commands::HideUICommand{.UIViewType = UIIdentifier});
    }
}

namespace {

// The entity itself, or the character that owns it when it is an ability.
Entity* Animated(Entity* entity) {
    if (!entity->HasComponent<AbilityTagComponent>()) return entity;
    AbilityOwnerComponent* owner = nullptr;
    if (!entity->TryGetComponent(owner))
        throw ZEMTFramework::Core::InvalidOperationException("ability " + entity->GetID() +
                                                             " has no AbilityOwnerComponent");
    // The owner may be null here, and both callers then skip the command; only a missing component
    // throws.
    return owner->AbilityOwner;
}

}  // namespace

void SetAnimationBoolean::Execute(Entity* target, Entity*) {
    if (Entity* animated = Animated(target))
        animated->Command(Commands::BoolAnimationCommand{.Index = TriggerParameter, .Value = Value, .ForceSet = false});
}

void SetAnimationTrigger::Execute(Entity* target, Entity*) {
    if (Entity* animated = Animated(target))
        animated->Command(Commands::TriggerAnimationCommand{.Index = TriggerParameter});
}

}  // namespace Components
