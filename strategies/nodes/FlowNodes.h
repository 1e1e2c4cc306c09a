#pragma once
// Nodes that shape a chain: joins and ends, handing the view back to the
// pool, running another strategy inline or as a yes/no question, forcing a
// game-state change, and waits (a per-frame polled timer, or a suspended
// chain that continues on a later frame).
#include <memory>
#include <string>

#include "strategies/graph/StateNodes.h"
#include "strategies/graph/ValueNodes.h"

namespace Strategies {

class CombineTwoBranchNode : public BaseDecisionNode {
public:
    NodeLink BranchA = nullptr;
    NodeLink BranchB = nullptr;
    NodeLink Exit = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "CombineTwoBranchNode"; }
    void Execute(Entity* entity) override { ExecuteRequired(Exit, *this, "Exit", entity); }
    void SameCallSteps(std::vector<BaseDecisionNode*>& steps) const override { steps.push_back(Exit); }
};

ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "final node that does nothing")
class EmptyFinalNode : public BaseDecisionNode {
public:
    NodeLink Input = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "EmptyFinalNode"; }
    void Execute(Entity*) override {}
};

// Gives the graph entity's actor back to the world's view pool.
ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "ReturnToPoolNode")
class ReturnToPoolNode : public FinalDecision {
public:
    std::string TitleOfNode() const override { return "ReturnToPoolNode"; }

protected:
    void Run(Entity* entity) override;
};

// Runs BaseStrategy inline (as far as it gets), then Next.
ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "runs another strategy and goes on")
class ExecuteStrategyNode : public InterDecision, public IInitable {
public:
    std::shared_ptr<::Strategies::BaseStrategy> BaseStrategy;
    std::string TitleOfNode() const override { return "ExecuteStrategyNode"; }
    void Init() override;
    void SameCallSteps(std::vector<BaseDecisionNode*>& steps) const override;

protected:
    void Run(Entity* entity) override;
};

// Runs Strategy as a sub-decision; its exit nodes later take this node's
// Positive or Negative.
class DilemmaStrategyNode : public DilemmaDecision, public IInitable {
public:
    std::shared_ptr<DilemmaStrategy> Strategy;
    std::string TitleOfNode() const override { return "Dilemma Strategy Node"; }
    void Init() override;
    // Only the sub-decision's start: Positive and Negative run from its exits.
    void SameCallSteps(std::vector<BaseDecisionNode*>& steps) const override;

protected:
    void Run(Entity* entity) override;
};

// Forces the graph entity's world into the game state ToState yields.
ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "ChangeGameStateNode")
class ChangeGameStateNode : public InterDecision {
public:
    NodeLink ToState = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "ChangeGameStateNode"; }

protected:
    void Run(Entity* entity) override;
};

// Sets the wait timer; the chain ends here (Next is never run).
class SetWaitNode : public InterDecision {
public:
    NodeLink Time = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "SetWaitNode by float"; }
    void SameCallSteps(std::vector<BaseDecisionNode*>&) const override {}

protected:
    void Run(Entity* entity) override;
};

// Suspends the chain for TimeForWait seconds, then runs Next unless the
// entity died, its slot was reused, the graph was released, or the runner
// started another decision or strategy meanwhile. Pauses only a running
// strategy and resumes only what it paused.
class WaitFloatGenericNode : public InterDecision {
public:
    NodeLink TimeForWait = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "WaitFloatGenericNode"; }
    // Next runs after the wait, on a later frame.
    void SameCallSteps(std::vector<BaseDecisionNode*>&) const override {}

protected:
    void Run(Entity* entity) override;
};

// Pauses the strategy, plays the tween scenario ActionIdentifier on the
// pulled sequencer and, once it ends, resumes and goes on with Next: with a
// context only while the strategy's iteration is the one it paused, without
// one whenever the entity still lives.
ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "AwaitTweenSequencerScenarioNode")
class AwaitTweenSequencerScenarioNode : public InterDecision {
public:
    NodeLink TweenSequencer = nullptr;
    int ActionIdentifier = 0;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "AwaitTweenSequencerScenarioNode"; }
    // Next runs when the scenario ends, on a later frame.
    void SameCallSteps(std::vector<BaseDecisionNode*>&) const override {}

protected:
    void Run(Entity* entity) override;
};

}  // namespace Strategies

// Positive once the wait timer is at or below zero; otherwise counts it
// down by the frame delta and takes Negative.
ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "decides positive when the wait state's timer has run out")
class IsWaitStateComplete : public Strategies::DilemmaDecision {
public:
    std::string TitleOfNode() const override { return "Is wait state complete?"; }

protected:
    void Run(Strategies::Entity* entity) override;
};
