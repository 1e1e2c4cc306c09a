/*
 * Runs strategies on entities, both on demand and every frame. AINPCSystem turns commands into two
 * flags, one asking for a decision and one stopping the runner, and its next UpdateLocal executes
 * the current strategy from the start. That run leaves its state in the entity's
 * StateContextComponent, which StateUpdateSystem reads each frame to execute the nodes of the
 * running state. The two share CurrentIteration: a changed number tells that an earlier decision
 * has been replaced. The remaining code runs strategies once after initialisation or by number,
 * and registers the world systems and the action form during static initialisation.
 */
#include "strategies/runners/StrategyRunnerSystems.h"

#include <memory>

#include "core/base/Exceptions.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/Filter.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/ecs/World.h"
#include "core/types/IStrategiesPartAssembly.h"
#include "strategies/graph/StateDataComponents.h"
#include "strategies/predicates/ObjectForms.h"

namespace Strategies {

using ZEMTFramework::Core::Entity;

namespace {

// Fills every world's "Strategies Controller". Registered here: the
// generated factory names these systems, so every program with worlds links
// this file.
class StrategiesPartAssembly final : public ZEMTFramework::Core::IStrategiesPartAssembly {
public:
    // Each call makes its own pair of systems, so worlds share neither filters nor update state.
    void AddStrategiesPart(ZEMTFramework::Core::World&, Entity& strategies) override {
        strategies.AddZemtSystem(std::make_shared<StrategiesMainServiceSystem>());
        strategies.AddZemtSystem(std::make_shared<StateUpdateSystem>());
    }
};

StrategiesPartAssembly assembly;

// The content form of the action run here, under its class name.
[[maybe_unused]] const bool actionFormRegistered = [] {
    // The field name given here is the one content uses to set StrategyIdentifier, so renaming it
    // breaks content that names it.
    ActionForms::Register<ExecuteStrategyByIDAction>(
        "ExecuteStrategyByIDAction",
        {MakeIdField("StrategyIdentifier", &ExecuteStrategyByIDAction::StrategyIdentifier)});
    return true;
}();

// Register is called for its effect; the comma expression then yields true to initialise the
// constant. The assembly object is defined above it in the same file, so it is already constructed
// when its address is handed over.
[[maybe_unused]] const bool assemblyRegistered =
    (ZEMTFramework::Core::IStrategiesPartAssembly::Register(&assembly), true);

}  // namespace

// Fetches the context on first use, so a command that arrives before InitSystem, or after Dispose
// has cleared the pointer, still finds one.
StateContextComponent& AINPCSystem::Context() {
    if (!stateContext) stateContext = GetOrAddContext(GetOwner());
    return *stateContext;
}

void AINPCSystem::InitSystem() {
    stateContext = GetOrAddContext(GetOwner());
    currentStrategy = aIStrategyComponent ? aIStrategyComponent->Strategy() : nullptr;
    if (currentStrategy) {
        currentStrategy->Init();
        stateContext->CurrentStrategyIndex = currentStrategy->StrategyIndex();
    }
    // A manual start keeps the strategy initialised but idle: UpdateLocal returns until
    // ForceStartAICommand clears the stop flag. Without manual start the first update already
    // decides, unless there is no strategy to run.
    if (aIStrategyComponent && aIStrategyComponent->ManualStart()) {
        isStoped = true;
        isNeedDecision = false;
    } else {
        isNeedDecision = true;
        isStoped = currentStrategy == nullptr;
    }
}

void AINPCSystem::UpdateLocal() {
    if (!isNeedDecision || isStoped) return;
    // Cleared before Execute, so a command sent from inside the strategy can ask for another
    // decision and the request survives until the next update.
    isNeedDecision = false;
    ++Context().CurrentIteration;
    currentStrategy->Execute(GetOwner());
}

// Only leaves the states and asks for a decision; the strategy itself runs in the next
// UpdateLocal. With an iteration of 7, this makes it 8 and the run makes it 9, so work begun under
// 7 no longer matches. A stopped runner stays stopped, with the request pending.
void AINPCSystem::CommandReact(const Commands::NeedDecisionCommand&) {
    StateContextComponent& context = Context();
    context.ExitFromStates();
    ++context.CurrentIteration;
    isNeedDecision = true;
}

void AINPCSystem::CommandReact(const Commands::ChangeStrategyCommand& command) {
    if (!command.Strategy)
        throw ZEMTFramework::Core::InvalidOperationException("ChangeStrategyCommand without a strategy on " +
                                                             GetOwner()->GetID());
    // The old strategy has to be stopped while the pointer still names it. The null check comes
    // earlier, so a rejected command leaves the running strategy untouched.
    if (currentStrategy) currentStrategy->ForceStop(GetOwner());
    currentStrategy = command.Strategy;
    currentStrategy->Init();
    StateContextComponent& context = Context();
    context.ExitFromStates();
    context.CurrentStrategyIndex = currentStrategy->StrategyIndex();
    ++context.CurrentIteration;
    isNeedDecision = true;
}

void AINPCSystem::CommandReact(const Commands::SetDefaultStrategyCommand&) {
    ::Strategies::Strategy* fallback = aIStrategyComponent ? aIStrategyComponent->Strategy() : nullptr;
    // Checked before the current strategy is stopped, so an entity without a default keeps running
    // what it has when this throws.
    if (!fallback)
        throw ZEMTFramework::Core::InvalidOperationException("no default strategy on " + GetOwner()->GetID());
    if (currentStrategy) currentStrategy->ForceStop(GetOwner());
    currentStrategy = fallback;
    currentStrategy->Init();
    StateContextComponent& context = Context();
    ++context.CurrentIteration;
    context.ExitFromStates();
    context.CurrentStrategyIndex = currentStrategy->StrategyIndex();
    isNeedDecision = true;
}

// The current strategy is kept, which lets ForceStartAICommand run it again from the start.
// Raising the iteration also outdates anything still waiting from the stopped run.
void AINPCSystem::CommandReact(const Commands::ForceStopAICommand&) {
    if (currentStrategy) currentStrategy->ForceStop(GetOwner());
    StateContextComponent& context = Context();
    context.ExitFromStates();
    ++context.CurrentIteration;
    isNeedDecision = false;
    isStoped = true;
}

void AINPCSystem::CommandReact(const Commands::ForceStartAICommand&) {
    ++Context().CurrentIteration;
    isNeedDecision = true;
    // A runner without a strategy has nothing to start.
    isStoped = currentStrategy == nullptr;
}

void AINPCSystem::Dispose() {
    StateContextComponent* context = nullptr;
    // Looks the component up instead of calling Context(), which would add a new one to an entity
    // that is being taken down.
    if (Entity* owner = GetOwner(); owner && owner->TryGetComponent(context)) context->Dispose();
    stateContext = nullptr;
    isNeedDecision = false;
    isStoped = false;
    BaseSystem::Dispose();
}

void StrategiesMainServiceSystem::InitSystem() { stackInfos = GetOwner()->GetWorld()->GetFilter<StateInfoComponent>(); }

void StateUpdateSystem::InitSystem() { contexts = GetOwner()->GetWorld()->GetFilter<StateContextComponent>(); }

void StateUpdateSystem::UpdateLocal() {
    // No filter exists until InitSystem has run, so there is nothing to walk yet.
    if (!contexts) return;
    for (int i = 0; i < contexts->Count(); ++i) {
        Entity* entity = (*contexts)[i];
        StateContextComponent* context = nullptr;
        if (!entity || !entity->IsAlive() || !entity->TryGetComponent(context)) continue;
        if (context->StrategyState != StrategyState::Run) continue;
        if (IDecisionNode* early = context->EarlyUpdateNode) {
            // Remembers the iteration to detect a decision made by the early node. If it is 4 here
            // and the node causes a reaction that raises it to 5, the state's own update is
            // skipped this frame, because it belongs to the replaced decision. Stopping the
            // context skips it as well.
            const int iteration = context->CurrentIteration;
            early->Execute(entity);
            if (context->CurrentIteration != iteration || context->StrategyState != StrategyState::Run) continue;
        }
        // A running context outside any state (a plain strategy resumed after
        // a wait) has nothing to update.
        State* state = context->CurrentState;
        if (!state) continue;
        if (!state->Update()) {
            // A graph error: reported once, and the state stops instead of
            // failing every frame.
            ZEMTFramework::Core::ZEMTDebug::LogError("state " + state->GetName() + " of " + entity->GetID() +
                                                     " runs without an UpdateStateNode");
            context->StrategyState = StrategyState::Stop;
            continue;
        }
        state->Update()->Execute(entity);
    }
}

// The component's own strategy runs first, then the components that implement IStrategyOnInit.
// These are collected before any of them executes, so a runner added by one of them is not
// executed in this pass.
void StrategyOnInitSystem::AfterEntityInit() {
    Entity* owner = GetOwner();
    if (!strategyOnInitComponent || !strategyOnInitComponent->Strategy)
        throw ZEMTFramework::Core::InvalidOperationException("StrategyOnInitComponent without a strategy on " +
                                                             owner->GetID());
    strategyOnInitComponent->Strategy->Execute(owner);
    std::vector<IStrategyOnInit*> runners;
    for (auto* component : owner->DebugGetListOfComponents())
        if (auto* runner = dynamic_cast<IStrategyOnInit*>(component)) runners.push_back(runner);
    for (IStrategyOnInit* runner : runners) runner->Execute(owner);
}

void MultipleStrategiesOnInitComponent::Init() {
    for (const auto& strategy : Strategies)
        if (strategy) strategy->Init();
}

// Ignores the entity passed in and runs the strategies on the component's owner, in list order,
// skipping empty entries.
void MultipleStrategiesOnInitComponent::Execute(Entity*) {
    for (const auto& strategy : Strategies)
        if (strategy) strategy->Execute(GetOwner());
}

void StrategiesToIdentifierComponent::Init() {
    for (const auto& entry : StrategiesToIdentifiers)
        if (entry.Strategy) entry.Strategy->Init();
}

// Runs each entry with a matching number, not just the first: with entries 3, 5, 3 and id 3, the
// first and the third run in that order. An unknown id runs nothing and reports nothing. A null
// entity means the owner.
void StrategiesToIdentifierComponent::ExecuteStrategy(int id, Entity* entity) {
    Entity* runner = entity ? entity : GetOwner();
    for (const auto& entry : StrategiesToIdentifiers)
        if (entry.StrategyIdentifier == id && entry.Strategy) entry.Strategy->Execute(runner);
}

// A null target and a target without the component end the same way: an error is logged and the
// caller carries on. The second entity is not used.
void ExecuteStrategyByIDAction::Execute(Entity* target, Entity*) {
    StrategiesToIdentifierComponent* holder = nullptr;
    if (target && target->TryGetComponent(holder)) {
        holder->ExecuteStrategy(StrategyIdentifier);
        return;
    }
    ZEMTFramework::Core::ZEMTDebug::LogError("we dont have need component StrategiesToIdentifierComponent on " +
                                             (target ? target->GetID() : std::string()));
}

}  // namespace Strategies
