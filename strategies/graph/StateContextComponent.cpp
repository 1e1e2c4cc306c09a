/*
 * Keeps a stack of entered states and a stack of pending dilemmas for one entity. SetStateNode
 * pushes a state exit before the current state is switched, and ExitStateNode pops it to resume
 * the outer state and run the stored exit node. A positive or negative exit node pops the top
 * dilemma and runs the matching stored branch.
 */
#include "strategies/graph/StateContextComponent.h"

#include "core/base/Exceptions.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "strategies/graph/GraphChecks.h"

namespace Strategies {

void StateContextComponent::EnterState(::Strategies::SetStateNode* node) {
    // CurrentState is still the outer state here, or null at the outermost level; the caller may
    // overwrite it only afterwards.
    ExitStateNodes.push_back(StateExit{CurrentState, node, node ? node->Exit : nullptr});
}

void StateContextComponent::ExitState(Entity* entity) {
    if (ExitStateNodes.empty()) return;
    // Copied and popped before ExitNode runs, since that chain may enter another state and push
    // onto this stack.
    const StateExit exit = ExitStateNodes.back();
    ExitStateNodes.pop_back();
    if (exit.PreviousState) {
        CurrentState = exit.PreviousState;
        EarlyUpdateNode = exit.SetStateNode ? exit.SetStateNode->EarlyUpdateNodes : nullptr;
        // ExitStateNode has set Stop by now, so a resumed outer state needs Run again; without an
        // outer state, Stop remains.
        StrategyState = StrategyState::Run;
    }
    if (exit.ExitNode) exit.ExitNode->Execute(entity);
}

void StateContextComponent::ExitFromStates() {
    StrategyState = StrategyState::Stop;
    ExitStateNodes.clear();
    DilemmaDecisionNodes.clear();
}

void StateContextComponent::EnterDilemmaStrategy(BaseDecisionNode* node, DilemmaStrategy* strategy,
                                                 BaseDecisionNode* positive, BaseDecisionNode* negative) {
    DilemmaDecisionNodes.push_back(DilemmaStrategyExit{node, strategy, positive, negative});
}

void StateContextComponent::PositiveDilemmaExit() {
    if (DilemmaDecisionNodes.empty()) throw ZEMTFramework::Core::InvalidOperationException("we dont have exit");
    // The entry is gone before its branch runs, so a dilemma entered by that branch becomes the
    // new top.
    const DilemmaStrategyExit exit = DilemmaDecisionNodes.back();
    DilemmaDecisionNodes.pop_back();
    ExecuteOptional(exit.Positive, GetOwner());
}

void StateContextComponent::NegativeDilemmaExit() {
    if (DilemmaDecisionNodes.empty()) throw ZEMTFramework::Core::InvalidOperationException("we dont have exit");
    const DilemmaStrategyExit exit = DilemmaDecisionNodes.back();
    DilemmaDecisionNodes.pop_back();
    ExecuteOptional(exit.Negative, GetOwner());
}

void StateContextComponent::Dispose() {
    ExitFromStates();
    CurrentState = nullptr;
    EarlyUpdateNode = nullptr;
}

StateContextComponent* GetOrAddContext(Entity* entity) { return entity->GetOrAddComponent<StateContextComponent>(); }

StateContextComponent& RequireContext(Entity* entity, const BaseDecisionNode& node) {
    StateContextComponent* context = nullptr;
    if (!entity || !entity->TryGetComponent(context))
        throw ZEMTFramework::Core::InvalidOperationException("node " + NodeName(node) +
                                                             ": the entity has no StateContextComponent");
    return *context;
}

}  // namespace Strategies
