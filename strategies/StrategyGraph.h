#pragma once
// Behaviour graphs: the graph assets (strategies and states) and the node
// types whose data the graph resolvers carry. Nodes link to each other
// through connection fields, each listed in the node type's field table.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "serialization/CustomResolvers.h"

namespace Strategies {

// An editor-authored asset: named, and made by plain construction too.
class StrategyAsset : public ZEMTFramework::Serialize::ICustomSerializable {
public:
    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

private:
    std::string name;
};

class BaseDecisionNode;
// Graphs own their nodes (BaseStrategy::nodes); links between nodes do not
// own, so back-links and loops cannot keep nodes alive.
using NodeRef = std::shared_ptr<BaseDecisionNode>;
using NodeLink = BaseDecisionNode*;

// A node field that links to another node, by its field name.
struct ConnectionField {
    const char* Name;
    NodeLink& (*Access)(BaseDecisionNode& node);
};

class BaseDecisionNode : public StrategyAsset {
public:
    // Editor data; never serialized.
    glm::vec2 coords{0.0f};
    // The connection fields of the node's type, inherited ones included.
    virtual const std::vector<ConnectionField>& ConnectionFields() const;
};

class InterDecision : public BaseDecisionNode {
public:
    NodeLink parent = nullptr;
    NodeLink Next = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
};

class DilemmaDecision : public BaseDecisionNode {
public:
    NodeLink Input = nullptr;
    NodeLink Positive = nullptr;
    NodeLink Negative = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
};

class FinalDecision : public BaseDecisionNode {
public:
    NodeLink node = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
};

class LogNode : public BaseDecisionNode {};

class BaseStrategy : public StrategyAsset {
public:
    BaseStrategy() {
        nodes.reserve(16);
        Metanodes.reserve(16);
    }
    std::vector<NodeRef> nodes;
    std::vector<NodeRef> Metanodes;
    // The name hash of the asset name, cached on first read.
    int StrategyIndex();

private:
    int indexCash = -1;
};

class Strategy : public BaseStrategy {};
class DilemmaStrategy : public Strategy {};
class State : public BaseStrategy {};

class StartDecision : public BaseDecisionNode {
public:
    NodeLink startDecision = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
};

class UpdateStateNode : public BaseDecisionNode {
public:
    NodeLink Update = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
};

class ChainEnd : public BaseDecisionNode {
public:
    NodeLink inputNode = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
};

class ExitStateNode : public BaseDecisionNode {
public:
    NodeLink Input = nullptr;
    NodeLink CallNodesWhenExit = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
};

class CompleteFinalNode : public FinalDecision {};
class SetDefaultStrategyNode : public FinalDecision {};

class ChangeStrategyDecision : public FinalDecision {
public:
    std::shared_ptr<::Strategies::Strategy> Strategy;
};

class SetStateNode : public LogNode {
public:
    std::shared_ptr<::Strategies::State> State;
    std::shared_ptr<::Strategies::State> ExternalState;
    NodeLink Input = nullptr;
    NodeLink OnStartStateNodes = nullptr;
    NodeLink EarlyUpdateNodes = nullptr;
    NodeLink Exit = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
};

class DebugDecision : public InterDecision {
public:
    std::string DebugMessage = "Debug";
    bool PrintEntityGUID = false;
    bool IsOnline = true;
    bool PauseApplication = false;
    bool ContainerID = false;
};

class WaitNode : public InterDecision {
public:
    float WaitTime = 1.0f;
    float MaxWaitTime = 1.0f;
};

class IsHaveComponentNode : public DilemmaDecision {
public:
    int ComponentMask = 0;
    // A value node giving the entity to test.
    NodeLink OptionalTarget = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
};

class IsHaveWorldSingleComponentNode : public DilemmaDecision {
public:
    int ComponentMask = 0;
};

}  // namespace Strategies
