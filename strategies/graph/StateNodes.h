#pragma once
// States: strategies that stay active across frames. A SetStateNode enters
// a state and runs its start chain at once; the world's StateUpdateSystem
// then runs the state's update chain every frame until an ExitStateNode
// leaves it, it is paused or stopped, or the runner starts a new decision.
#include <memory>
#include <string>
#include <utility>

#include "strategies/graph/GraphModel.h"

namespace Strategies {

class UpdateStateNode;
class SetStateNode;

class IState {
public:
    virtual ~IState() = default;
    virtual void Execute(Entity* entity) = 0;
    virtual void Pause(Entity* entity) = 0;
    virtual void UnPause(Entity* entity) = 0;
    virtual void Stop(Entity* entity) = 0;
};

ZEMT_DOC(Doc::Strategy, Doc::AI, "Это подвид стратегии - FSM")
class State : public BaseStrategy, public IState {
public:
    // Its own initialisation: finds the start and update nodes, hands itself
    // to the nodes that belong to it, then initialises the initable nodes
    // (nested states with them).
    void Init() override;
    // Runs the start chain when there is one.
    void Execute(Entity* entity) override;
    // Makes this the entity's current, running state, then runs the start chain.
    void Execute(Entity* entity, IDecisionNode* exitNode);
    // The entity must carry a StateContextComponent.
    void Pause(Entity* entity) override;
    void UnPause(Entity* entity) override;
    void Stop(Entity* entity) override;

    UpdateStateNode* Update() const { return update; }
    ::Strategies::StartDecision* StartDecision() const { return startDecision; }

private:
    UpdateStateNode* update = nullptr;
    ::Strategies::StartDecision* startDecision = nullptr;
};

// Nodes that need the state they belong to.
class IAddStateNode {
public:
    virtual ~IAddStateNode() = default;
    virtual void AddState(State* state) = 0;
};

class SetStateNode : public LogNode, public IInitable {
public:
    std::shared_ptr<::Strategies::State> State;
    // Editor data: the state that lists this node.
    std::pair<bool, ::Strategies::State*> ExternalState{false, nullptr};
    NodeLink Input = nullptr;
    NodeLink OnStartStateNodes = nullptr;
    NodeLink EarlyUpdateNodes = nullptr;
    NodeLink Exit = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "Set State"; }
    void Init() override;
    // The start nodes and the state's start chain; Exit runs when the state exits.
    void SameCallSteps(std::vector<BaseDecisionNode*>& steps) const override;

protected:
    void Run(Entity* entity) override;
};

class UpdateStateNode : public LogNode {
public:
    NodeLink Update = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "Update"; }
    void SameCallSteps(std::vector<BaseDecisionNode*>& steps) const override { steps.push_back(Update); }

protected:
    void Run(Entity* entity) override { ExecuteOptional(Update, entity); }
};

// The last node of a state's chain: keeps (or makes) its state current and
// running, unless the context was stopped.
ZEMT_DOC(Doc::AI, Doc::Strategy, "эта нода для стейтов, для стратегий должна использоваться нода Strategy Complete")
ZEMT_DOC(
    Doc::AI, Doc::Strategy,
    "Это нода пустышка которую мы ставим в конце цепочки для того чтобы не проверять на налл каждую следующую ноду, отличает от Complete ноды тем, что также содержит дебаг функционал для стака выполнения стейта")
class ChainEnd : public LogNode, public IAddStateNode {
public:
    NodeLink inputNode = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "Chain End"; }
    void AddState(::Strategies::State* owner) override { state = owner; }

protected:
    void Run(Entity* entity) override;

private:
    ::Strategies::State* state = nullptr;
};

class ExitStateNode : public LogNode, public IAddStateNode {
public:
    NodeLink Input = nullptr;
    NodeLink CallNodesWhenExit = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "Exit State"; }
    void SameCallSteps(std::vector<BaseDecisionNode*>& steps) const override { steps.push_back(CallNodesWhenExit); }
    void AddState(State* owner) override { currentState = owner; }

protected:
    void Run(Entity* entity) override;

private:
    State* currentState = nullptr;
};

// The two exits of a dilemma strategy.
ZEMT_DOC(Doc::Strategy, Doc::AI, "the positive exit of a dilemma strategy")
class PositiveExitNode : public FinalDecision {
public:
    std::string TitleOfNode() const override { return "PositiveExitNode"; }

protected:
    void Run(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::AI, "the negative exit of a dilemma strategy")
class NegativeExitNode : public FinalDecision {
public:
    std::string TitleOfNode() const override { return "NegativeExitNode"; }

protected:
    void Run(Entity* entity) override;
};

// Pauses the entity's state for a random time between WaitTime and
// MaxWaitTime, then runs Next. The continuation holds handles: it drops
// itself when the entity died, the graph is gone, or a new decision started
// meanwhile.
class WaitNode : public InterDecision {
public:
    float WaitTime = 1.0f;
    float MaxWaitTime = 1.0f;
    std::string TitleOfNode() const override { return "Wait"; }
    // Next runs after the wait, on a later frame.
    void SameCallSteps(std::vector<BaseDecisionNode*>&) const override {}

protected:
    void Run(Entity* entity) override;
};

}  // namespace Strategies
