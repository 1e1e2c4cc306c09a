#pragma once
// The systems that run strategies: the AI runner of one entity, the world's
// state update, and the run once after initialisation.
#include "commands/bus/CommandInterfaces.h"
#include "commands/records/StrategyCommands.h"
#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"
#include "core/ecs/EntitiesFilter.h"
#include "core/types/EntityInterfaces.h"
#include "core/update/IUpdatable.h"
#include "strategies/graph/StateContextComponent.h"
#include "strategies/graph/StrategyComponents.h"

namespace Strategies {

// Keeps one current strategy and runs it from its start whenever a decision
// is needed; every run and every reaction raises the context's decision
// generation, so continuations of an abandoned decision drop themselves.
ZEMT_DOC(Doc::AI, Doc::NPC, Doc::Strategy, "runs the decision strategies of the NPCs")
ZEMT_SYSTEM
class AINPCSystem : public ZEMTFramework::Core::BaseSystem,
                    public ZEMTFramework::Core::IUpdatable,
                    public ZEMTFramework::Core::IReactCommand<Commands::NeedDecisionCommand>,
                    public ZEMTFramework::Core::IReactCommand<Commands::SetDefaultStrategyCommand>,
                    public ZEMTFramework::Core::IReactCommand<Commands::ChangeStrategyCommand>,
                    public ZEMTFramework::Core::IReactCommand<Commands::ForceStopAICommand>,
                    public ZEMTFramework::Core::IReactCommand<Commands::ForceStartAICommand> {
public:
    ZEMT_REQUIRED AIStrategyComponent* aIStrategyComponent = nullptr;
    StateContextComponent* stateContext = nullptr;

    void InitSystem() override;
    void UpdateLocal() override;
    void CommandReact(const Commands::NeedDecisionCommand& command) override;
    void CommandReact(const Commands::SetDefaultStrategyCommand& command) override;
    void CommandReact(const Commands::ChangeStrategyCommand& command) override;
    void CommandReact(const Commands::ForceStopAICommand& command) override;
    void CommandReact(const Commands::ForceStartAICommand& command) override;
    void Dispose() override;

    ::Strategies::Strategy* CurrentStrategy() const { return currentStrategy; }
    bool IsNeedDecision() const { return isNeedDecision; }
    bool IsStoped() const { return isStoped; }

private:
    StateContextComponent& Context();
    // Strategy assets live as long as the content that holds them.
    ::Strategies::Strategy* currentStrategy = nullptr;
    bool isNeedDecision = false;
    bool isStoped = false;
};

// The world's strategy services; it keeps the filter of StateInfoComponent
// carriers for debugging views.
ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "runs the world's strategies")
ZEMT_SYSTEM
class StrategiesMainServiceSystem : public ZEMTFramework::Core::BaseSystem {
public:
    void InitSystem() override;
    ZEMTFramework::Core::EntitiesFilter* StackInfos() const { return stackInfos; }

private:
    ZEMTFramework::Core::EntitiesFilter* stackInfos = nullptr;
};

// Every frame: for each entity whose context runs, the early-update chain,
// then (unless that chain started a new decision or stopped the state) the
// current state's update chain.
ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "updates the running state of the entity's state machine")
ZEMT_SYSTEM
class StateUpdateSystem : public ZEMTFramework::Core::BaseSystem, public ZEMTFramework::Core::IUpdatable {
public:
    void InitSystem() override;
    void UpdateLocal() override;

private:
    ZEMTFramework::Core::EntitiesFilter* contexts = nullptr;
};

ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "runs the entity's strategy once it is initialised")
ZEMT_SYSTEM
class StrategyOnInitSystem : public ZEMTFramework::Core::BaseSystem, public ZEMTFramework::Core::IAfterEntityInit {
public:
    ZEMT_REQUIRED StrategyOnInitComponent* strategyOnInitComponent = nullptr;
    void InitSystem() override {}
    void AfterEntityInit() override;
};

}  // namespace Strategies
