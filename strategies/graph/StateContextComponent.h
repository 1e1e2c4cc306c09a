#pragma once
// The per-entity run context of strategies: which state runs, the chain run
// before it every frame, the decision generation, and the pending exits of
// entered states and dilemma strategies.
#include <vector>

#include "core/base/IDisposable.h"
#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"
#include "strategies/graph/StateNodes.h"

namespace Strategies {

enum class StrategyState : int { Run = 0, Pause = 1, Stop = 2 };

struct StateExit {
    State* PreviousState = nullptr;
    ::Strategies::SetStateNode* SetStateNode = nullptr;
    IDecisionNode* ExitNode = nullptr;
    friend bool operator==(const StateExit&, const StateExit&) = default;
};

struct DilemmaStrategyExit {
    BaseDecisionNode* DillemaDecisionByStrategy = nullptr;
    ::Strategies::DilemmaStrategy* DilemmaStrategy = nullptr;
    BaseDecisionNode* Positive = nullptr;
    BaseDecisionNode* Negative = nullptr;
    friend bool operator==(const DilemmaStrategyExit&, const DilemmaStrategyExit&) = default;
};

ZEMT_DOC(Doc::Strategy, Doc::State, "the context of the running state")
ZEMT_COMPONENT
class StateContextComponent : public ZEMTFramework::Core::BaseComponent, public ZEMTFramework::Core::IDisposable {
public:
    StateContextComponent() {
        ExitStateNodes.reserve(3);
        DilemmaDecisionNodes.reserve(3);
    }

    ::Strategies::StrategyState StrategyState = StrategyState::Stop;
    State* CurrentState = nullptr;
    IDecisionNode* EarlyUpdateNode = nullptr;
    int CurrentStrategyIndex = 0;
    // The decision generation: raised whenever a decision starts or is abandoned.
    int CurrentIteration = 0;
    // Stacks; the back is the top.
    std::vector<StateExit> ExitStateNodes;
    std::vector<DilemmaStrategyExit> DilemmaDecisionNodes;

    // Remembers the state that was current; does not change it.
    void EnterState(::Strategies::SetStateNode* node);
    // Leaves the innermost entered state, resuming the one it was entered from.
    void ExitState(Entity* entity);
    // Stops and forgets every pending exit.
    void ExitFromStates();
    void EnterDilemmaStrategy(BaseDecisionNode* node, DilemmaStrategy* strategy, BaseDecisionNode* positive,
                              BaseDecisionNode* negative);
    // Answer the innermost pending dilemma ("we dont have exit" without one).
    void PositiveDilemmaExit();
    void NegativeDilemmaExit();
    void Dispose() override;
};

// The countdown of the wait-state nodes.
ZEMT_DOC(Doc::Strategy, Doc::State, "the countdown of the wait states")
ZEMT_COMPONENT
class WaitStateComponent : public ZEMTFramework::Core::BaseComponent {
public:
    float CurrentWaitTimer = 1.0f;
};

// The context an entity runs graphs with: its own, added when missing.
StateContextComponent* GetOrAddContext(Entity* entity);
// The context the entity must already carry; a graph error without one.
StateContextComponent& RequireContext(Entity* entity, const BaseDecisionNode& node);

}  // namespace Strategies
