#pragma once
// Resolver records of the strategy graphs and of the node types they carry.
// A graph record lists every node as its custom frame plus its links by
// field name and node position; nodes that refer to a further graph hold
// that graph's whole frame.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "serialization/wire/IResolver.h"
#include "serialization/wire/MessagePackFormatters.h"
#include "strategies/graph/StrategyGraph.h"
#include "strategies/graph/ValueNodes.h"

namespace ZEMTFramework::Core {

struct ConnectionInfo {
    std::string Name;
    int NodeIndex = 0;
    static constexpr auto MessagePackFields() { return std::tuple{&ConnectionInfo::Name, &ConnectionInfo::NodeIndex}; }
};

struct NodeContext {
    int Index = 0;
    std::vector<std::uint8_t> NodeData;
    std::vector<ConnectionInfo> Connections;
    static constexpr auto MessagePackFields() {
        return std::tuple{&NodeContext::Index, &NodeContext::NodeData, &NodeContext::Connections};
    }
};

struct StrategyResolver {
    std::vector<NodeContext> Nodes;
    std::string Name;
    StrategyResolver In(Strategies::Strategy& data);
    void Out(Strategies::Strategy& data);
    static constexpr auto MessagePackFields() { return std::tuple{&StrategyResolver::Nodes, &StrategyResolver::Name}; }
};

struct StateResolver {
    std::vector<NodeContext> Nodes;
    std::string Name;
    StateResolver In(Strategies::State& data);
    void Out(Strategies::State& data);
    static constexpr auto MessagePackFields() { return std::tuple{&StateResolver::Nodes, &StateResolver::Name}; }
};

// Nodes without data of their own.
#define ZEMT_TAG_NODE_RESOLVER(Record, Node) \
    struct Record { \
        Record In(Strategies::Node&) { return *this; } \
        void Out(Strategies::Node&) {} \
        static constexpr auto MessagePackFields() { return std::tuple{}; } \
    };
ZEMT_TAG_NODE_RESOLVER(ChainEndNodeResolver, ChainEnd)
ZEMT_TAG_NODE_RESOLVER(CompleteFinalNodeResolver, CompleteFinalNode)
ZEMT_TAG_NODE_RESOLVER(ExitStateNodeResolver, ExitStateNode)
ZEMT_TAG_NODE_RESOLVER(SetDefaultStrategyNodeResolver, SetDefaultStrategyNode)
ZEMT_TAG_NODE_RESOLVER(StartDecisionResolver, StartDecision)
ZEMT_TAG_NODE_RESOLVER(UpdateStateNodeResolver, UpdateStateNode)
ZEMT_TAG_NODE_RESOLVER(PositiveExitNodeResolver, PositiveExitNode)
ZEMT_TAG_NODE_RESOLVER(NegativeExitNodeResolver, NegativeExitNode)
ZEMT_TAG_NODE_RESOLVER(StopStrategyNodeResolver, StopStrategyNode)
ZEMT_TAG_NODE_RESOLVER(OnForceStopNodeResolver, OnForceStopNode)
#undef ZEMT_TAG_NODE_RESOLVER

struct DebugDecisionResolver {
    std::string DebugMessage;
    bool PrintEntityGUID = false;
    DebugDecisionResolver In(Strategies::DebugDecision& node) {
        DebugMessage = node.DebugMessage;
        PrintEntityGUID = node.PrintEntityGUID;
        return *this;
    }
    void Out(Strategies::DebugDecision& node) {
        node.DebugMessage = DebugMessage;
        node.PrintEntityGUID = PrintEntityGUID;
    }
    static constexpr auto MessagePackFields() {
        return std::tuple{&DebugDecisionResolver::DebugMessage, &DebugDecisionResolver::PrintEntityGUID};
    }
};

struct WaitNodeResolver {
    float WaitTime = 0.0f;
    float MaxWaitTime = 0.0f;
    WaitNodeResolver In(Strategies::WaitNode& node) {
        WaitTime = node.WaitTime;
        MaxWaitTime = node.MaxWaitTime;
        return *this;
    }
    void Out(Strategies::WaitNode& node) {
        node.WaitTime = WaitTime;
        node.MaxWaitTime = MaxWaitTime;
    }
    static constexpr auto MessagePackFields() {
        return std::tuple{&WaitNodeResolver::WaitTime, &WaitNodeResolver::MaxWaitTime};
    }
};

struct IsHaveComponentNodeResolver : IData {
    int ComponentMask = 0;
    IsHaveComponentNodeResolver In(Strategies::IsHaveComponentNode& node) {
        ComponentMask = node.ComponentMask;
        return *this;
    }
    void Out(Strategies::IsHaveComponentNode& node) { node.ComponentMask = ComponentMask; }
    static constexpr auto MessagePackFields() { return std::tuple{&IsHaveComponentNodeResolver::ComponentMask}; }
};

struct IsHaveWorldSingleComponentNodeResolver : IData {
    int ComponentMask = 0;
    IsHaveWorldSingleComponentNodeResolver In(Strategies::IsHaveWorldSingleComponentNode& node) {
        ComponentMask = node.ComponentMask;
        return *this;
    }
    void Out(Strategies::IsHaveWorldSingleComponentNode& node) { node.ComponentMask = ComponentMask; }
    static constexpr auto MessagePackFields() {
        return std::tuple{&IsHaveWorldSingleComponentNodeResolver::ComponentMask};
    }
};

// An absent graph reference travels as nil and comes back absent.
struct ChangeStrategyDecisionNodeResolver {
    std::optional<std::vector<std::uint8_t>> Strategy;
    ChangeStrategyDecisionNodeResolver In(Strategies::ChangeStrategyDecision& node);
    void Out(Strategies::ChangeStrategyDecision& node);
    static constexpr auto MessagePackFields() { return std::tuple{&ChangeStrategyDecisionNodeResolver::Strategy}; }
};

struct SetStateNodeResolver {
    std::optional<std::vector<std::uint8_t>> State;
    SetStateNodeResolver In(Strategies::SetStateNode& node);
    void Out(Strategies::SetStateNode& node);
    static constexpr auto MessagePackFields() { return std::tuple{&SetStateNodeResolver::State}; }
};

}  // namespace ZEMTFramework::Core
