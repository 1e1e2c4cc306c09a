#pragma once
// Nodes between decision graphs and abilities and actions: whether an
// entity's ability is ready, the ability entity or its owner, executing an
// ability through the ability commands, and running actions.
#include <memory>

#include "core/Fwd.h"
#include "strategies/graph/GraphModel.h"
#include "strategies/graph/ValueNodes.h"

namespace Strategies {

// The ability test shared by the two check nodes: (owner, graph entity).
// A missing holder or ability is not ready, an ability without predicates
// is ready (and Target is then not pulled).
bool IsAbilityReady(Entity* owner, int abilityIndex, BaseDecisionNode* target, const BaseDecisionNode& from,
                    Entity* graphEntity);

ZEMT_DOC(Doc::Strategy, Doc::Abilities, "gives an ability of the entity by its id")
class GetAbilityNode : public GenericNode<Entity*> {
public:
    NodeLink AdditionalEntity = nullptr;
    NodeLink Out = nullptr;
    int AbilityIndex = 0;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetAbilityNode"; }
    // Null when the holder or the entry is missing.
    Entity* Value(Entity* entity) override;
    void Execute(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::Abilities, "gives the ability found by its additional id")
class GetAbilityByAdditionalIDNode : public GetAbilityNode {
public:
    std::string TitleOfNode() const override { return "Get Ability by additional ID"; }
    void Execute(Entity*) override {}
};

// The holder of the ability the graph runs on.
ZEMT_DOC(Doc::Strategy, Doc::Abilities, "gives the owner of the ability")
class GetAbilityOwnerNode : public GenericNode<Entity*> {
public:
    NodeLink Out = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetAbilityOwner"; }
    Entity* Value(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::Abilities, "executes an ability by sending its command")
class ExecuteAbilityByCommandNode : public InterDecision {
public:
    NodeLink Target = nullptr;
    NodeLink Owner = nullptr;
    bool Enabled = true;
    bool IgnorePredicates = true;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "ExecuteAbilityByCommand"; }

protected:
    void Run(Entity* entity) override;
};

// Always sends Enable true, from the graph entity to itself.
ZEMT_DOC(Doc::Strategy, Doc::Abilities, "executes an ability by its id")
class ExecuteAbilityByIDNode : public InterDecision {
public:
    int AbilityId = 0;
    bool IgnorePredicates = false;
    NodeLink Target = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "Execute Ability By ID"; }

protected:
    void Run(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::Abilities, "executes an ability on a chosen entity")
class ExecuteAbilityOnEntity : public InterDecision {
public:
    NodeLink EntityWithAbility = nullptr;
    NodeLink Target = nullptr;
    int AbilityIndex = 0;
    bool Enable = false;
    bool IgnorePredicates = false;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "ExecuteAbilityOnEntity"; }

protected:
    void Run(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::Abilities, "executes the ability found by its additional id")
class ExecuteAbilityOnByAdditionalID : public ExecuteAbilityOnEntity {
public:
    std::string TitleOfNode() const override { return "ExecuteAbilityOnByAdditionalID"; }
};

// Runs the blueprint's action for the graph entity (nothing without one).
class ExecuteActionNode : public InterDecision {
public:
    std::shared_ptr<ZEMTFramework::Engine::ActionBluePrintBase> ActionBluePrint;
    std::string TitleOfNode() const override { return "ExecuteActionNode"; }

protected:
    void Run(Entity* entity) override;
};

// Runs the actions held under ActionIdentifier on the chosen entity, when it
// has an ActionsHolderComponent.
ZEMT_DOC(Doc::Strategy, Doc::Abilities, "runs the actions held under an identifier")
class ExecuteActionByIdentifierNode : public InterDecision {
public:
    int ActionIdentifier = 0;
    NodeLink GetEntityNode = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "Execute action by identifier"; }

protected:
    void Run(Entity* entity) override;
};

}  // namespace Strategies

ZEMT_DOC(Doc::Strategy, Doc::Abilities, "checks whether the entity's ability is ready to be executed")
class CheckAbilityIsReady : public Strategies::DilemmaDecision {
public:
    Strategies::NodeLink Target = nullptr;
    Strategies::NodeLink AbilityOwner = nullptr;
    int AbilityIndex = 0;
    const std::vector<Strategies::ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "Check Ability Is Ready"; }

protected:
    void Run(Strategies::Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::Abilities, "checks whether the ability found by its additional id is ready")
class CheckAbilityIsReadyByAdditionaID : public CheckAbilityIsReady {
public:
    std::string TitleOfNode() const override { return "Check Ability Is Ready By AdditionaID"; }
};
