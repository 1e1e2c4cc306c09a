/*
 * Prepares states and runs the nodes that enter, hold, delay and leave them. At run time
 * SetStateNode saves the current state in the entity's StateContextComponent and starts the new
 * one; ExitStateNode stops it and returns to the saved one. The nodes coordinate through that
 * context's status: Stop keeps ChainEnd from claiming the state again, and WaitNode sets Pause
 * until its job completes.
 */
#include "strategies/graph/StateNodes.h"

#include <algorithm>

#include "core/base/Exceptions.h"
#include "core/base/Random.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/ecs/World.h"
#include "core/types/AliveEntity.h"
#include "core/update/GlobalUpdateSystem.h"
#include "core/update/ZEMTJob.h"
#include "engine/base/Time.h"
#include "strategies/graph/GraphChecks.h"
#include "strategies/graph/NodeLinks.h"
#include "strategies/graph/StateContextComponent.h"
#include "strategies/graph/WaitJob.h"

namespace Strategies {

const std::vector<ConnectionField>& SetStateNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ZEMT_NODE_LINK(SetStateNode, Input), ZEMT_NODE_LINK(SetStateNode, OnStartStateNodes),
        ZEMT_NODE_LINK(SetStateNode, EarlyUpdateNodes), ZEMT_NODE_LINK(SetStateNode, Exit)};
    return fields;
}

const std::vector<ConnectionField>& UpdateStateNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_NODE_LINK(UpdateStateNode, Update)};
    return fields;
}

const std::vector<ConnectionField>& ChainEnd::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_NODE_LINK(ChainEnd, inputNode)};
    return fields;
}

const std::vector<ConnectionField>& ExitStateNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_NODE_LINK(ExitStateNode, Input),
                                                        ZEMT_NODE_LINK(ExitStateNode, CallNodesWhenExit)};
    return fields;
}

void State::Init() {
    if (isInited) return;
    ThrowOnBadValueLinks(*this);
    // Set after the link check, so a state that fails it is checked again on the next Init, and
    // before the nested Init calls below, so states that contain each other do not recurse
    // forever.
    isInited = true;
    startDecision = nullptr;
    update = nullptr;
    for (const NodeRef& node : nodes) {
        // The first matching node in list order wins; later ones are ignored.
        if (!startDecision) startDecision = dynamic_cast<::Strategies::StartDecision*>(node.get());
        if (!update) update = dynamic_cast<UpdateStateNode*>(node.get());
    }
    start = startDecision;
    for (const NodeRef& node : nodes)
        if (auto* adds = dynamic_cast<IAddStateNode*>(node.get())) adds->AddState(this);
    for (const NodeRef& node : nodes)
        if (auto* set = dynamic_cast<SetStateNode*>(node.get())) set->ExternalState = {true, this};
    for (const NodeRef& node : nodes)
        if (auto* initable = dynamic_cast<IInitable*>(node.get())) initable->Init();
}

void State::Execute(Entity* entity) {
    if (startDecision) startDecision->Execute(entity);
}

// The exit node argument is not used here: SetStateNode has already stored it on the context's
// exit stack. The context is filled in before the start chain runs, so a nested SetStateNode saves
// this state as the one to return to.
void State::Execute(Entity* entity, IDecisionNode*) {
    StateContextComponent* context = GetOrAddContext(entity);
    context->CurrentState = this;
    context->StrategyState = StrategyState::Run;
    Execute(entity);
}

namespace {
StateContextComponent& ContextOf(Entity* entity, const State& state) {
    StateContextComponent* context = nullptr;
    if (!entity || !entity->TryGetComponent(context))
        throw ZEMTFramework::Core::InvalidOperationException("state " + state.GetName() +
                                                             ": the entity has no StateContextComponent");
    return *context;
}
}  // namespace

void State::Pause(Entity* entity) { ContextOf(entity, *this).StrategyState = StrategyState::Pause; }
void State::UnPause(Entity* entity) { ContextOf(entity, *this).StrategyState = StrategyState::Run; }
void State::Stop(Entity* entity) { ContextOf(entity, *this).StrategyState = StrategyState::Stop; }

void SetStateNode::Init() {
    if (State) State->Init();
}

// EarlyUpdateNodes is left out because Run only stores it in the context. An unconnected start
// link is pushed as null.
void SetStateNode::SameCallSteps(std::vector<BaseDecisionNode*>& steps) const {
    steps.push_back(OnStartStateNodes);
    if (State) steps.push_back(State->FirstStartNode());
}

// Both checks come first, so a badly set up node fails before it changes the context. The start
// nodes then run with the outer state still current. Example: with A current and B entered,
// EnterState saves A, Execute makes B current, and B's ExitStateNode later restores A and then
// runs Exit.
void SetStateNode::Run(Entity* entity) {
    if (!State) throw ZEMTFramework::Core::InvalidOperationException("node " + NodeName(*this) + " has no State set");
    if (!Exit) ThrowUnconnected(*this, "Exit");
    ExecuteOptional(OnStartStateNodes, entity);
    StateContextComponent* context = GetOrAddContext(entity);
    context->EarlyUpdateNode = EarlyUpdateNodes;
    context->EnterState(this);
    State->Execute(entity, Exit);
}

void ChainEnd::Run(Entity* entity) {
    StateContextComponent& context = RequireContext(entity, *this);
    // Only Stop is respected; a paused context is set back to Run below.
    if (context.StrategyState == StrategyState::Stop) return;
    context.CurrentState = state;
    context.StrategyState = StrategyState::Run;
}

void ExitStateNode::Run(Entity* entity) {
    if (!currentState)
        throw ZEMTFramework::Core::InvalidOperationException("node " + NodeName(*this) + " belongs to no state");
    StateContextComponent& context = RequireContext(entity, *this);
    // Stopping comes before the exit chain so that a ChainEnd in it returns early instead of
    // making this state current again. ExitState comes last because it may set Run for the outer
    // state.
    currentState->Stop(entity);
    ExecuteOptional(CallNodesWhenExit, entity);
    context.ExitState(entity);
}

void PositiveExitNode::Run(Entity* entity) { RequireContext(entity, *this).PositiveDilemmaExit(); }
void NegativeExitNode::Run(Entity* entity) { RequireContext(entity, *this).NegativeDilemmaExit(); }

void WaitNode::Run(Entity* entity) {
    StateContextComponent* context = nullptr;
    int strategyIndex = 0;
    int iteration = 0;
    const bool hasContext = entity->TryGetComponent(context);
    if (hasContext) {
        context->StrategyState = StrategyState::Pause;
        // A snapshot of the decision that started the wait. If CurrentIteration is 4 now and 5
        // when the job completes, the callback returns without touching the newer decision's
        // status.
        strategyIndex = context->CurrentStrategyIndex;
        iteration = context->CurrentIteration;
    }
    // Range is inclusive at both ends; a reversed pair still waits between them.
    const float low = std::min(WaitTime, MaxWaitTime);
    const float high = std::max(WaitTime, MaxWaitTime);
    const float time = ZEMTFramework::Core::Random::Range(low, high);
    auto& run = entity->GetWorld()->GetGlobalUpdateSystem()->RunJob(Wait(time));
    // Handles only: the entity may die, the graph may be released, or the
    // runner may start another decision before the wait ends.
    run.OnComplete.Subscribe([alive = ZEMTFramework::Core::AliveEntity(entity), node = Handle(), hasContext,
                              strategyIndex, iteration](const ZEMTFramework::Core::JobResult<Wait>& result) {
        if (result.IsAborted || !alive.IsAlive()) return;
        // The locked reference keeps the node alive until RunNext returns.
        NodeRef self = node.lock();
        if (!self) return;
        Entity* e = alive.Entity;
        StateContextComponent* context = nullptr;
        if (e->TryGetComponent(context)) {
            // Without a context at the start, the captured zeros mean nothing, so the comparison
            // is skipped.
            if (hasContext &&
                (context->CurrentIteration != iteration || context->CurrentStrategyIndex != strategyIndex))
                return;
            // Set before RunNext, so a status set by the following chain, such as Pause from
            // another WaitNode, is not overwritten.
            context->StrategyState = StrategyState::Run;
        }
        static_cast<WaitNode&>(*self).RunNext(e);
    });
}

}  // namespace Strategies
