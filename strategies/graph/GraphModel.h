#pragma once
// Behaviour graphs: the graph assets (strategies and states) and the node
// types. Nodes link to each other through connection fields, each listed in
// the node type's field table. A graph runs depth first inside its caller:
// every node executes its successor with the same entity before it returns.
//
// Graph assets are shared by every entity that runs them, so nodes keep no
// per-entity data; that lives in the entity's components (StateContextComponent).
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/Fwd.h"
#include "core/base/Attributes.h"
#include "serialization/wire/CustomResolvers.h"

namespace Strategies {

using ZEMTFramework::Core::Entity;

// Something prepared once before first use; a second Init does nothing.
class IInitable {
public:
    virtual ~IInitable() = default;
    virtual void Init() = 0;
};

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
// own, so back-links and loops cannot keep nodes alive. Code that continues
// a chain on a later frame holds a NodeHandle, which notices the graph's end.
using NodeRef = std::shared_ptr<BaseDecisionNode>;
using NodeLink = BaseDecisionNode*;
using NodeHandle = std::weak_ptr<BaseDecisionNode>;

// A node field that links to another node, by its field name. Value links
// are pulled for a value while the chain runs; the others are followed as
// steps of the chain or are editor connectors.
struct ConnectionField {
    const char* Name;
    NodeLink& (*Access)(BaseDecisionNode& node);
    // Value links only: whether a node gives the value type the field reads.
    bool (*Accepts)(const BaseDecisionNode* node) = nullptr;
    bool IsValueLink() const { return Accepts != nullptr; }
};

class IDecisionNode {
public:
    virtual ~IDecisionNode() = default;
    virtual void Execute(Entity* entity) = 0;
};

class BaseDecisionNode : public StrategyAsset,
                         public IDecisionNode,
                         public std::enable_shared_from_this<BaseDecisionNode> {
public:
    // Editor data; never serialized.
    glm::vec2 coords{0.0f};
    // The connection fields of the node's type, inherited ones included.
    virtual const std::vector<ConnectionField>& ConnectionFields() const;
    virtual std::string TitleOfNode() const = 0;
    void Execute(Entity* entity) override = 0;
    // The nodes Execute may run before it returns (null ones included): not
    // what it leaves to a later frame, nor editor connectors, nor value
    // links, which are pulled. A flow that comes back to a node along these
    // never returns (FindRunawayFlow).
    virtual void SameCallSteps(std::vector<BaseDecisionNode*>&) const {}
    // A handle that stops resolving once the graph owning the node is gone
    // (empty for a node no graph owns).
    NodeHandle Handle() { return weak_from_this(); }
};

// Runs the linked node; an unconnected required link is a graph error
// naming the node and the field (InvalidOperationException).
void ExecuteRequired(BaseDecisionNode* link, const BaseDecisionNode& from, const char* field, Entity* entity);
[[noreturn]] void ThrowUnconnected(const BaseDecisionNode& from, const char* field);
// Runs the linked node when it is connected.
inline void ExecuteOptional(BaseDecisionNode* link, Entity* entity) {
    if (link) link->Execute(entity);
}

// The base of every flow node: Execute runs Run.
ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "writes a message to the log and goes on")
class LogNode : public BaseDecisionNode {
public:
    void Execute(Entity* entity) override { Run(entity); }

protected:
    virtual void Run(Entity* entity) = 0;
};

// Does its work, then runs Next.
class InterDecision : public LogNode {
public:
    NodeLink parent = nullptr;
    NodeLink Next = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;

    void SameCallSteps(std::vector<BaseDecisionNode*>& steps) const override { steps.push_back(Next); }

protected:
    void RunNext(Entity* entity) { ExecuteRequired(Next, *this, "Next", entity); }
};

// Runs exactly one of Positive and Negative.
class DilemmaDecision : public LogNode {
public:
    NodeLink Input = nullptr;
    NodeLink Positive = nullptr;
    NodeLink Negative = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    void SameCallSteps(std::vector<BaseDecisionNode*>& steps) const override {
        steps.push_back(Positive);
        steps.push_back(Negative);
    }

protected:
    void Decide(bool positive, Entity* entity) {
        if (positive) ExecuteRequired(Positive, *this, "Positive", entity);
        else ExecuteRequired(Negative, *this, "Negative", entity);
    }
};

// Ends a chain: runs no further node.
class FinalDecision : public LogNode {
public:
    NodeLink node = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
};

class BaseStrategy : public StrategyAsset, public IInitable {
public:
    BaseStrategy() {
        nodes.reserve(16);
        Metanodes.reserve(16);
    }
    std::vector<NodeRef> nodes;
    std::vector<NodeRef> Metanodes;
    // The name hash of the asset name, cached on first read.
    int StrategyIndex();

    // Once per asset: marks the graph initialised first (so graphs that reach
    // back to it end the recursion), initialises its initable nodes in list
    // order, then finds the first OnForceStopNode and StartDecision. A cycle
    // through value links is refused (InvalidOperationException naming the
    // node) before any node is initialised.
    void Init() override;
    // Initialises again.
    virtual void ForceInit(bool forceInit);
    // Runs the start node; a graph without one is a graph error.
    virtual void Execute(Entity* entity);
    // Runs the force-stop chain, when the graph has one.
    void ForceStop(Entity* entity);
    bool IsInited() const { return isInited; }
    BaseDecisionNode* Start() const { return start; }
    // The node Execute starts from, before Init has found it: the first
    // StartDecision listed; null when there is none.
    BaseDecisionNode* FirstStartNode() const;

protected:
    bool isInited = false;
    BaseDecisionNode* start = nullptr;

private:
    int indexCash = -1;
    BaseDecisionNode* onForceStopNode = nullptr;
};

ZEMT_DOC(Doc::GameLogic, "Это корневой объект для визуального редактора Decision Tree")
class Strategy : public BaseStrategy {};
ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "strategy that ends in a positive or a negative exit")
class DilemmaStrategy : public Strategy {};

class StartDecision : public BaseDecisionNode {
public:
    NodeLink startDecision = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "Start"; }
    void Execute(Entity* entity) override { ExecuteOptional(startDecision, entity); }
    void SameCallSteps(std::vector<BaseDecisionNode*>& steps) const override { steps.push_back(startDecision); }
};

ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "runs when the strategy is stopped by force")
class OnForceStopNode : public BaseDecisionNode {
public:
    NodeLink Stop = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "OnForceStopNode"; }
    void Execute(Entity* entity) override { ExecuteRequired(Stop, *this, "Stop", entity); }
    void SameCallSteps(std::vector<BaseDecisionNode*>& steps) const override { steps.push_back(Stop); }
};

// Asks the entity's runner to decide again from the start.
ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "final node: the strategy is complete and the runner decides again")
class CompleteFinalNode : public FinalDecision {
public:
    std::string TitleOfNode() const override { return "Strategy Complete"; }

protected:
    void Run(Entity* entity) override;
};

class SetDefaultStrategyNode : public FinalDecision {
public:
    std::string TitleOfNode() const override { return "Set Default Strategy"; }

protected:
    void Run(Entity* entity) override;
};

class StopStrategyNode : public FinalDecision {
public:
    std::string TitleOfNode() const override { return "Stop strategy"; }

protected:
    void Run(Entity* entity) override;
};

class ChangeStrategyDecision : public FinalDecision {
public:
    std::shared_ptr<::Strategies::Strategy> Strategy;
    std::string TitleOfNode() const override { return "Change Strategy"; }

protected:
    void Run(Entity* entity) override;
};

// Passes control on; its flags are editor data, except that an online node
// writes its message to the framework log, so a running graph can be followed.
class DebugDecision : public InterDecision {
public:
    std::string DebugMessage = "Debug";
    bool PrintEntityGUID = false;
    bool IsOnline = true;
    bool PauseApplication = false;
    bool ContainerID = false;
    std::string TitleOfNode() const override { return "Debug Node"; }

protected:
    void Run(Entity* entity) override;
};

// Logs "is have component node contains wrong mask <mask>" when no
// component type has that hash (the component nodes check their masks so).
void CheckComponentMask(int mask);

ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "decides positive when the entity has the component")
class IsHaveComponentNode : public DilemmaDecision, public IInitable {
public:
    int ComponentMask = 0;
    // A value node giving the entity to test; the graph entity when unset.
    NodeLink OptionalTarget = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "Is Have Component"; }
    // Logs a mask that names no component type; the node stays usable.
    void Init() override;

protected:
    void Run(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "decides positive when the world has the single component")
class IsHaveWorldSingleComponentNode : public DilemmaDecision, public IInitable {
public:
    int ComponentMask = 0;
    std::string TitleOfNode() const override { return "Is Have World Single Component"; }
    void Init() override;

protected:
    void Run(Entity* entity) override;
};

}  // namespace Strategies
