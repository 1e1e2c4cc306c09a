/*
 * Implements the steps that steer a strategy chain: link tables, handing an actor to a pool,
 * running nested strategies, forcing a game state, and two kinds of wait. A Run pulls its inputs
 * through value links, acts on the entity, and calls RunNext where the chain goes on in the same
 * call. The polled wait is split over two nodes that share WaitStateComponent: one sets the timer
 * and the other counts it down, so the setter has to come first. The suspended waits note the
 * state of StateContextComponent, return, and let a callback compare it again before the chain
 * resumes.
 */
#include "strategies/nodes/FlowNodes.h"

#include "commands/CommandBus.h"
#include "commands/records/GameFlowCommands.h"
#include "core/base/Exceptions.h"
#include "core/base/ZEMTDebug.h"
#include "core/bridge/ActorProviderComponent.h"
#include "core/bridge/IViewPool.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/ecs/World.h"
#include "core/types/AliveEntity.h"
#include "core/update/GlobalUpdateSystem.h"
#include "engine/base/Time.h"
#include "strategies/graph/GraphChecks.h"
#include "strategies/graph/NodeLinks.h"
#include "strategies/graph/StateContextComponent.h"
#include "strategies/graph/WaitJob.h"
#include "strategies/nodes/UINodeAccess.h"

namespace Strategies {

using ZEMTFramework::Core::InvalidOperationException;

// The table is built on the first call and shared by all nodes of this type, so an entry must not
// depend on one particular node. Both branches are listed, but Execute follows only Exit, so the
// chain leaves the same way whichever branch led here.
const std::vector<ConnectionField>& CombineTwoBranchNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_NODE_LINK(CombineTwoBranchNode, BranchA),
                                                        ZEMT_NODE_LINK(CombineTwoBranchNode, BranchB),
                                                        ZEMT_NODE_LINK(CombineTwoBranchNode, Exit)};
    return fields;
}

const std::vector<ConnectionField>& EmptyFinalNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_NODE_LINK(EmptyFinalNode, Input)};
    return fields;
}

// Provider and pool are both checked before the release, so a missing one is reported with the
// node's name instead of being read through a null pointer. There is no RunNext: the chain ends
// here.
void ReturnToPoolNode::Run(Entity* entity) {
    auto* provider = entity->GetComponent<ZEMTFramework::Core::ActorProviderComponent>();
    if (!provider)
        throw InvalidOperationException("node " + NodeName(*this) + ": the entity has no ActorProviderComponent");
    auto* pool = entity->GetWorld()->GetSingleSystem<ZEMTFramework::Core::IViewPool>();
    if (!pool) throw InvalidOperationException("node " + NodeName(*this) + ": the world has no PoolingSystem");
    pool->Release(provider->Actor);
}

// An unset strategy is accepted here and reported only by Run, so a graph with an unfilled node
// can be initialised as long as that node is not reached.
void ExecuteStrategyNode::Init() {
    if (BaseStrategy) BaseStrategy->Init();
}

void ExecuteStrategyNode::Run(Entity* entity) {
    if (!BaseStrategy) throw InvalidOperationException("node " + NodeName(*this) + " has no BaseStrategy set");
    // Execute comes back as soon as the inner strategy stops, even if it only suspended itself.
    // With an inner chain of A, WaitFloatGenericNode, B, the order is A, then this node's Next,
    // and B on a later frame at the earliest.
    BaseStrategy->Execute(entity);
    RunNext(entity);
}

// Lists what Run may execute before it returns, in the same order: the inner start node, then the
// base class's steps. Keep it in step with Run.
void ExecuteStrategyNode::SameCallSteps(std::vector<BaseDecisionNode*>& steps) const {
    if (BaseStrategy) steps.push_back(BaseStrategy->FirstStartNode());
    InterDecision::SameCallSteps(steps);
}

// An unset Strategy adds no step, which agrees with Run: it throws before executing anything.
void DilemmaStrategyNode::SameCallSteps(std::vector<BaseDecisionNode*>& steps) const {
    if (Strategy) steps.push_back(Strategy->FirstStartNode());
}

void DilemmaStrategyNode::Init() {
    if (Strategy) Strategy->Init();
}

void DilemmaStrategyNode::Run(Entity* entity) {
    if (!Strategy) throw InvalidOperationException("node " + NodeName(*this) + " has no Strategy set");
    // The context must know this node and its two exits before Execute, because the sub-decision
    // can reach one of its exit nodes within that very call.
    GetOrAddContext(entity)->EnterDilemmaStrategy(this, Strategy.get(), Positive, Negative);
    Strategy->Execute(entity);
}

const std::vector<ConnectionField>& ChangeGameStateNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        JoinFields(InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(ChangeGameStateNode, ToState, int)});
    return fields;
}

void ChangeGameStateNode::Run(Entity* entity) {
    Commands::ForceGameStateTransitionGlobalCommand command;
    command.GameState = PullValue<int>(ToState, *this, "ToState", entity);
    // Sent before RunNext, so the nodes that follow run with the command already issued.
    entity->GetWorld()->Command(command);
    RunNext(entity);
}

const std::vector<ConnectionField>& SetWaitNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        JoinFields(InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(SetWaitNode, Time, float)});
    return fields;
}

void SetWaitNode::Run(Entity* entity) {
    // Pulled before the component is touched, so a pull that throws leaves an earlier timer as it
    // was.
    const float time = PullValue<float>(Time, *this, "Time", entity);
    // Overwrites what is left instead of adding to it: setting 2 while 0.5 remains gives 2. The
    // component is created on first use.
    entity->GetOrAddComponent<WaitStateComponent>()->CurrentWaitTimer = time;
}

const std::vector<ConnectionField>& WaitFloatGenericNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        JoinFields(InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(WaitFloatGenericNode, TimeForWait, float)});
    return fields;
}

// Notes the context's state, starts a Wait job and returns; the rest of the chain hangs on the
// job's completion callback. An entity without a StateContextComponent ends the chain here, with
// no wait and no log entry.
void WaitFloatGenericNode::Run(Entity* entity) {
    // The routine's errors end it here; the caller's chain is not affected.
    try {
        StateContextComponent* context = nullptr;
        if (!entity->TryGetComponent(context)) return;
        // The iteration and the strategy index below are copied as the mark of this run. A wait
        // started at iteration 4 that ends when the context is at 5 no longer matches and goes no
        // further.
        const int iteration = context->CurrentIteration;
        const bool paused = context->StrategyState == StrategyState::Run;
        if (paused) context->StrategyState = StrategyState::Pause;
        const int strategyIndex = context->CurrentStrategyIndex;
        const float time = PullValue<float>(TimeForWait, *this, "TimeForWait", entity);
        auto& run = entity->GetWorld()->GetGlobalUpdateSystem()->RunJob(Wait(time));
        run.OnComplete.Subscribe([alive = ZEMTFramework::Core::AliveEntity(entity), node = Handle(), context, iteration,
                                  paused, strategyIndex](const ZEMTFramework::Core::JobResult<Wait>& r) {
            // The checks run in the order in which each one protects the next read. The captured
            // context pointer may be stale, so it is only compared until the lookup has returned
            // the same address.
            if (r.IsAborted || !alive.IsAlive()) return;
            NodeRef self = node.lock();
            if (!self) return;
            // The same component object: one removed and added again is a new context.
            StateContextComponent* now = nullptr;
            if (!alive.Entity->TryGetComponent(now) || now != context) return;
            if (context->CurrentStrategyIndex != strategyIndex || context->CurrentIteration != iteration) return;
            // Resumed before RunNext, so a second wait further down the chain finds the strategy
            // running and can pause it in turn.
            if (paused) context->StrategyState = StrategyState::Run;
            // The outer try has long been left when this callback runs, so without its own handler
            // an error in the chain would escape into the code that completes the job.
            try {
                static_cast<WaitFloatGenericNode&>(*self).RunNext(alive.Entity);
            } catch (const std::exception& e) {
                ZEMTFramework::Core::ZEMTDebug::LogError(std::string("WaitFloatGenericNode: ") + e.what());
            }
        });
    } catch (const std::exception& e) {
        ZEMTFramework::Core::ZEMTDebug::LogError(std::string("WaitFloatGenericNode: ") + e.what());
    }
}

const std::vector<ConnectionField>& AwaitTweenSequencerScenarioNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = JoinFields(
        InterDecision::ConnectionFields(),
        {ZEMT_VALUE_LINK(AwaitTweenSequencerScenarioNode, TweenSequencer, ZEMTFramework::Engine::TweenSequencer*)});
    return fields;
}

// An entity without a context is accepted too: iteration then stays 0 and is compared only if a
// context exists when the scenario ends.
void AwaitTweenSequencerScenarioNode::Run(Entity* entity) {
    // Like the wait above, errors end only this routine.
    try {
        int iteration = 0;
        StateContextComponent* context = nullptr;
        if (entity->TryGetComponent(context)) {
            iteration = context->CurrentIteration;
            context->StrategyState = StrategyState::Pause;
        }
        auto* sequencer =
            PullValue<ZEMTFramework::Engine::TweenSequencer*>(TweenSequencer, *this, "TweenSequencer", entity);
        if (!sequencer)
            throw ZEMTFramework::Core::InvalidOperationException("node " + NodeName(*this) + ": no tween sequencer");
        // The callback captures by value, since the locals of this call are gone when the scenario
        // ends.
        IUINodeAccess::Current().PlayTweenScenario(
            *sequencer, ActionIdentifier,
            [alive = ZEMTFramework::Core::AliveEntity(entity), node = Handle(), iteration] {
                if (!alive.IsAlive()) return;
                NodeRef self = node.lock();
                if (!self) return;
                StateContextComponent* now = nullptr;
                if (alive.Entity->TryGetComponent(now)) {
                    // A different iteration means the context has moved on, so neither its state
                    // nor the chain is touched: paused at 7 and found at 8, the callback just
                    // returns.
                    if (now->CurrentIteration != iteration) return;
                    now->StrategyState = StrategyState::Run;
                }
                try {
                    static_cast<AwaitTweenSequencerScenarioNode&>(*self).RunNext(alive.Entity);
                } catch (const std::exception& e) {
                    ZEMTFramework::Core::ZEMTDebug::LogError(std::string("AwaitTweenSequencerScenarioNode: ") +
                                                             e.what());
                }
            });
    } catch (const std::exception& e) {
        ZEMTFramework::Core::ZEMTDebug::LogError(std::string("AwaitTweenSequencerScenarioNode: ") + e.what());
    }
}

}  // namespace Strategies

// The test comes before the subtraction, so the call that uses up the timer still decides
// Negative. With 0.03 left and a delta of 0.02, two calls leave 0.01 and -0.01, both Negative, and
// the third is Positive.
void IsWaitStateComplete::Run(Strategies::Entity* entity) {
    auto* wait = entity->GetComponent<Strategies::WaitStateComponent>();
    if (!wait)
        throw ZEMTFramework::Core::InvalidOperationException("node " + Strategies::NodeName(*this) +
                                                             ": the entity has no WaitStateComponent");
    if (wait->CurrentWaitTimer <= 0.0f) {
        // The timer is not reset, so further calls stay Positive until it is set again.
        Decide(true, entity);
        return;
    }
    // Subtracted before Decide, because the branch that Decide runs may set the timer itself and
    // that value must stand.
    wait->CurrentWaitTimer -= engine::Time::deltaTime();
    Decide(false, entity);
}
