#pragma once
// Two-way branches: value comparisons, a boolean, a predicate, the game
// state and entity liveness. Each runs exactly one branch with the graph
// entity (none for an operator value outside 0..4).
#include <memory>
#include <string>

#include "core/Fwd.h"
#include "core/types/AliveEntity.h"
#include "strategies/graph/ValueNodes.h"

namespace Strategies {

ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "decides by a bool value")
class BoolDecisionNode : public DilemmaDecision {
public:
    NodeLink OuterDecision = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "BoolDecision"; }

protected:
    void Run(Entity* entity) override;
};

// Compares the pulled IntValue (left) with the constant Value (right).
class CompareIntNode : public DilemmaDecision {
public:
    NodeLink IntValue = nullptr;
    int Value = 0;
    CompareOperations Operations = CompareOperations::InEqual;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "CompareIntNode"; }

protected:
    void Run(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "compares two int values")
class CompareIntGenericNode : public DilemmaDecision {
public:
    NodeLink A = nullptr;
    NodeLink B = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "CompareIntGenericNode"; }

protected:
    void Run(Entity* entity) override;
};

// The blueprint's predicate asked for (Target, Owner); both links required.
ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "PredicateNode continue with results of predicate ")
class PredicateNode : public DilemmaDecision {
public:
    NodeLink Owner = nullptr;
    NodeLink Target = nullptr;
    std::shared_ptr<ZEMTFramework::Engine::PredicateBluePrint> PredicateBluePrint;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "PredicateNode"; }

protected:
    void Run(Entity* entity) override;
};

// Whether the world's game state is StateID; the world must have a live
// GameStateComponent.
ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "IsStateNode")
class IsStateNode : public DilemmaDecision {
public:
    int StateID = 0;
    std::string TitleOfNode() const override { return "Is State?"; }

protected:
    void Run(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "decides positive when the entity is alive")
class IsEntityAlive : public DilemmaDecision {
public:
    NodeLink OptionalEntity = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "IsEntityAlive"; }

protected:
    void Run(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "decides positive when the entity is alive and not dead")
class IsEntityAliveAndNotDead : public DilemmaDecision {
public:
    NodeLink AdditionalNode = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "IsEntityAliveAndNotDead"; }

protected:
    void Run(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "AliveEntityCheckAlive")
class AliveEntityCheckAlive : public DilemmaDecision {
public:
    NodeLink AliveEntity = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "AliveEntityCheckAlive"; }

protected:
    void Run(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "AliveEntityCheckAlive")
class AliveEntityCheckAliveAndNotDead : public DilemmaDecision {
public:
    NodeLink AliveEntity = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "AliveEntityCheckAliveAndNotDead"; }

protected:
    void Run(Entity* entity) override;
};

// Pulled, it passes InEntity on unchanged (dead or not); executed, it
// branches on InEntity's liveness.
class CheckGenericEntityAlive : public GenericNode<Entity*> {
public:
    NodeLink InEntity = nullptr;
    NodeLink Positive = nullptr;
    NodeLink Negative = nullptr;
    NodeLink CheckedEntity = nullptr;
    NodeLink Input = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "CheckGenericEntityAlive"; }
    Entity* Value(Entity* entity) override;
    void Execute(Entity* entity) override;
    void SameCallSteps(std::vector<BaseDecisionNode*>& steps) const override {
        steps.push_back(Positive);
        steps.push_back(Negative);
    }
};

// The liveness tests of the decision nodes.
bool IsEntityLive(const Entity* entity);
bool IsNotDead(const Entity* entity);

}  // namespace Strategies
