#pragma once
// Resolver records of the logic nodes (the decision, flow, value, counter and
// entity-query node types): each carries the node's data fields; links travel in the
// graph record, and nodes that name a further graph hold its whole frame.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <glm/vec3.hpp>

#include "strategies/nodes/CounterNodes.h"
#include "strategies/nodes/DecisionNodes.h"
#include "strategies/nodes/EntityQueryNodes.h"
#include "strategies/nodes/FlowNodes.h"
#include "strategies/nodes/ValueMathNodes.h"

namespace ZEMTFramework::Core {

// Nodes without data of their own.
#define ZEMT_LIBRARY_TAG_RESOLVER(Record, Node) \
    struct Record { \
        Record In(Node&) { return *this; } \
        void Out(Node&) {} \
        static constexpr auto MessagePackFields() { return std::tuple{}; } \
    };
ZEMT_LIBRARY_TAG_RESOLVER(BoolDecisionNodeResolver, Strategies::BoolDecisionNode)
ZEMT_LIBRARY_TAG_RESOLVER(CompareIntGenericNodeResolver, Strategies::CompareIntGenericNode)
ZEMT_LIBRARY_TAG_RESOLVER(RandomDecisionNodeResolver, Strategies::RandomDecisionNode)
ZEMT_LIBRARY_TAG_RESOLVER(IsEntityAliveResolver, Strategies::IsEntityAlive)
ZEMT_LIBRARY_TAG_RESOLVER(IsEntityAliveAndNotDeadResolver, Strategies::IsEntityAliveAndNotDead)
ZEMT_LIBRARY_TAG_RESOLVER(AliveEntityCheckAliveResolver, Strategies::AliveEntityCheckAlive)
ZEMT_LIBRARY_TAG_RESOLVER(AliveEntityCheckAliveAndNotDeadResolver, Strategies::AliveEntityCheckAliveAndNotDead)
ZEMT_LIBRARY_TAG_RESOLVER(CheckGenericEntityAliveResolver, Strategies::CheckGenericEntityAlive)
ZEMT_LIBRARY_TAG_RESOLVER(CombineTwoBranchNodeResolver, Strategies::CombineTwoBranchNode)
ZEMT_LIBRARY_TAG_RESOLVER(EmptyFinalNodeResolver, Strategies::EmptyFinalNode)
ZEMT_LIBRARY_TAG_RESOLVER(ReturnToPoolNodeResolver, Strategies::ReturnToPoolNode)
ZEMT_LIBRARY_TAG_RESOLVER(ChangeGameStateNodeResolver, Strategies::ChangeGameStateNode)
ZEMT_LIBRARY_TAG_RESOLVER(SetWaitNodeResolver, Strategies::SetWaitNode)
ZEMT_LIBRARY_TAG_RESOLVER(IsWaitStateCompleteResolver, ::IsWaitStateComplete)
ZEMT_LIBRARY_TAG_RESOLVER(WaitFloatGenericNodeResolver, Strategies::WaitFloatGenericNode)
ZEMT_LIBRARY_TAG_RESOLVER(GetStrategyOwnerResolver, Strategies::GetStrategyOwner)
ZEMT_LIBRARY_TAG_RESOLVER(SplitEntityNodeResolver, Strategies::SplitEntityNode)
ZEMT_LIBRARY_TAG_RESOLVER(FloatMultiplierResolver, Strategies::FloatMultiplier)
ZEMT_LIBRARY_TAG_RESOLVER(GetDeltaTimeNodeResolver, ::GetDeltaTimeNode)
ZEMT_LIBRARY_TAG_RESOLVER(IntToFloatResolver, Strategies::IntToFloat)
ZEMT_LIBRARY_TAG_RESOLVER(CounterIdentifierToIntResolver, Strategies::CounterIdentifierToInt)
ZEMT_LIBRARY_TAG_RESOLVER(IntToStringResolver, Strategies::IntToString)
ZEMT_LIBRARY_TAG_RESOLVER(FloatToStringResolver, Strategies::FloatToString)
ZEMT_LIBRARY_TAG_RESOLVER(CombineStringResolver, Strategies::CombineString)
ZEMT_LIBRARY_TAG_RESOLVER(ActorToEntityResolver, Strategies::ActorToEntity)
ZEMT_LIBRARY_TAG_RESOLVER(FloatDivideNodeResolver, Strategies::FloatDivideNode)
ZEMT_LIBRARY_TAG_RESOLVER(LerpFloatNodeResolver, Strategies::LerpFloatNode)
ZEMT_LIBRARY_TAG_RESOLVER(LerpVector3Resolver, Strategies::LerpVector3)
ZEMT_LIBRARY_TAG_RESOLVER(SplitActorNodeResolver, Strategies::SplitActorNode)
ZEMT_LIBRARY_TAG_RESOLVER(SplitEntitiesFilterNodeResolver, Strategies::SplitEntitiesFilterNode)
ZEMT_LIBRARY_TAG_RESOLVER(SplitZEMTListWithEntitiesNodeResolver, Strategies::SplitZEMTListWithEntitiesNode)
ZEMT_LIBRARY_TAG_RESOLVER(GetIntGenericCounterNodeResolver, Strategies::GetIntGenericCounterNode)
ZEMT_LIBRARY_TAG_RESOLVER(ChangeIntCounterNodeResolver, Strategies::ChangeIntCounterNode)
ZEMT_LIBRARY_TAG_RESOLVER(SetIntCounterGenericNodeResolver, Strategies::SetIntCounterGenericNode)
ZEMT_LIBRARY_TAG_RESOLVER(GetOrSetIntCounterGenericNodeResolver, Strategies::GetOrSetIntCounterGenericNode)
ZEMT_LIBRARY_TAG_RESOLVER(GetEntitiesFilterCountNodeResolver, Strategies::GetEntitiesFilterCountNode)
ZEMT_LIBRARY_TAG_RESOLVER(GetFirstOrDefaultFromFilterResolver, Strategies::GetFirstOrDefaultFromFilter)
ZEMT_LIBRARY_TAG_RESOLVER(GetRandomEntityFromEntitiesFilterResolver, Strategies::GetRandomEntityFromEntitiesFilter)
ZEMT_LIBRARY_TAG_RESOLVER(GetZemtListEntityCountNodeResolver, Strategies::GetZemtListEntityCountNode)
ZEMT_LIBRARY_TAG_RESOLVER(GetRandomFromEntitiesListNodeResolver, Strategies::GetRandomFromEntitiesListNode)
ZEMT_LIBRARY_TAG_RESOLVER(GetClosestEntityFromZemtListResolver, Strategies::GetClosestEntityFromZemtList)
ZEMT_LIBRARY_TAG_RESOLVER(GetEntitiesBySphereCastResolver, Strategies::GetEntitiesBySphereCast)
ZEMT_LIBRARY_TAG_RESOLVER(GetEntitiesOverlapSphereCastResolver, Strategies::GetEntitiesOverlapSphereCast)
#undef ZEMT_LIBRARY_TAG_RESOLVER

// Nodes with one data field, carried under the node's field name.
#define ZEMT_LIBRARY_FIELD_RESOLVER(Record, Node, Type, Field) \
    struct Record { \
        Type Field{}; \
        Record In(Node& node) { \
            Field = static_cast<Type>(node.Field); \
            return *this; \
        } \
        void Out(Node& node) { node.Field = static_cast<decltype(node.Field)>(Field); } \
        static constexpr auto MessagePackFields() { return std::tuple{&Record::Field}; } \
    };
ZEMT_LIBRARY_FIELD_RESOLVER(FloatNodeResolver, Strategies::FloatNode, float, SetValue)
ZEMT_LIBRARY_FIELD_RESOLVER(CompareFloatNodeResolver, Strategies::CompareFloatNode, int, Operations)
ZEMT_LIBRARY_FIELD_RESOLVER(IsStateNodeResolver, Strategies::IsStateNode, int, StateID)
ZEMT_LIBRARY_FIELD_RESOLVER(IntNodeResolver, Strategies::IntNode, int, ValueInt)
ZEMT_LIBRARY_FIELD_RESOLVER(StringNodeResolver, Strategies::StringNode, std::string, Text)
ZEMT_LIBRARY_FIELD_RESOLVER(IdentifierNodeResolver, Strategies::IdentifierNode, int, Identifier)
ZEMT_LIBRARY_FIELD_RESOLVER(AwaitTweenSequencerScenarioNodeResolver, Strategies::AwaitTweenSequencerScenarioNode, int,
                            ActionIdentifier)
ZEMT_LIBRARY_FIELD_RESOLVER(DirectionNodeResolver, Strategies::DirectionNode, bool, Normilized)
ZEMT_LIBRARY_FIELD_RESOLVER(GetFloatCounterNodeResolver, Strategies::GetFloatCounterNode, int, CounterIdentifier)
ZEMT_LIBRARY_FIELD_RESOLVER(GetIntCounterNodeResolver, Strategies::GetIntCounterNode, int, CounterIdentifier)
ZEMT_LIBRARY_FIELD_RESOLVER(GetBaseFloatValueFromCounterNodeResolver, ::GetBaseFloatValueFromCounterNode, int,
                            CounterID)
ZEMT_LIBRARY_FIELD_RESOLVER(GetMaxFloatValueFromCounterNodeResolver, ::GetMaxFloatValueFromCounterNode, int, CounterID)
ZEMT_LIBRARY_FIELD_RESOLVER(GetFloatValueFromCacheCounterResolver, Strategies::GetFloatValueFromCacheCounter, int,
                            CounterID)
ZEMT_LIBRARY_FIELD_RESOLVER(SetFloatFromCounterCacheNodeResolver, Strategies::SetFloatFromCounterCacheNode, int,
                            CounterID)
ZEMT_LIBRARY_FIELD_RESOLVER(SetFloatCounterWithValueNodeResolver, Strategies::SetFloatCounterWithValueNode, int,
                            Counter)
ZEMT_LIBRARY_FIELD_RESOLVER(ChangeFloatCounterWithValueNodeResolver, Strategies::ChangeFloatCounterWithValueNode, int,
                            Counter)
ZEMT_LIBRARY_FIELD_RESOLVER(GetOrAddFloatCounterNodeResolver, Strategies::GetOrAddFloatCounterNode, int, CounterID)
ZEMT_LIBRARY_FIELD_RESOLVER(CacheFloatCounterNodeResolver, Strategies::CacheFloatCounterNode, int, CounterID)
ZEMT_LIBRARY_FIELD_RESOLVER(DebugCounterNodeResolver, Strategies::DebugCounterNode, std::string, Message)
ZEMT_LIBRARY_FIELD_RESOLVER(GetEntityBySingleComponentResolver, Strategies::GetEntityBySingleComponent, int,
                            ComponentID)
ZEMT_LIBRARY_FIELD_RESOLVER(GetOrAddComponentNodeResolver, Strategies::GetOrAddComponentNode, int, ComponentIndex)
ZEMT_LIBRARY_FIELD_RESOLVER(RemoveComponentNodeResolver, Strategies::RemoveComponentNode, int, ComponentMask)
ZEMT_LIBRARY_FIELD_RESOLVER(InitActorNodeResolver, Strategies::InitActorNode, bool, InitWithContainer)
#undef ZEMT_LIBRARY_FIELD_RESOLVER

// Nodes with two data fields.
#define ZEMT_LIBRARY_PAIR_RESOLVER(Record, Node, TypeA, A, TypeB, B) \
    struct Record { \
        TypeA A{}; \
        TypeB B{}; \
        Record In(Node& node) { \
            A = static_cast<TypeA>(node.A); \
            B = static_cast<TypeB>(node.B); \
            return *this; \
        } \
        void Out(Node& node) { \
            node.A = static_cast<decltype(node.A)>(A); \
            node.B = static_cast<decltype(node.B)>(B); \
        } \
        static constexpr auto MessagePackFields() { return std::tuple{&Record::A, &Record::B}; } \
    };
ZEMT_LIBRARY_PAIR_RESOLVER(CompareIntNodeResolver, Strategies::CompareIntNode, int, Value, int, Operations)
ZEMT_LIBRARY_PAIR_RESOLVER(MathFloatOperationsNodeResolver, Strategies::MathFloatOperationsNode, int, CalculationType,
                           int, ValueType)
ZEMT_LIBRARY_PAIR_RESOLVER(MathIntOperationsNodeResolver, Strategies::MathIntOperationsNode, int, CalculationType, int,
                           ValueType)
ZEMT_LIBRARY_PAIR_RESOLVER(SetFloatCounterNodeResolver, Strategies::SetFloatCounterNode, int, Counter, float, Value)
ZEMT_LIBRARY_PAIR_RESOLVER(ChangeFloatCounterNodeResolver, Strategies::ChangeFloatCounterNode, int, Counter, float,
                           Value)
ZEMT_LIBRARY_PAIR_RESOLVER(SetorAddFloatCounterNodeResolver, Strategies::SetorAddFloatCounterNode, int, Counter, float,
                           Value)
ZEMT_LIBRARY_PAIR_RESOLVER(SetOrAddIntCounterNodeResolver, Strategies::SetOrAddIntCounterNode, int, Counter, int, Value)
#undef ZEMT_LIBRARY_PAIR_RESOLVER

struct Vector3NodeResolver {
    std::vector<float> Vector3;
    Vector3NodeResolver In(Strategies::Vector3Node& node) {
        Vector3 = {node.Vector3.x, node.Vector3.y, node.Vector3.z};
        return *this;
    }
    void Out(Strategies::Vector3Node& node);
    static constexpr auto MessagePackFields() { return std::tuple{&Vector3NodeResolver::Vector3}; }
};

// A sprite travels as its key; an empty key is no sprite.
struct SpriteNodeResolver {
    std::string Sprite;
    SpriteNodeResolver In(Strategies::SpriteNode& node);
    void Out(Strategies::SpriteNode& node);
    static constexpr auto MessagePackFields() { return std::tuple{&SpriteNodeResolver::Sprite}; }
};

// A filter travels as its masks in position order.
std::vector<int> FilterMasks(const Filter& filter);
Filter FilterFromMasks(const std::vector<int>& masks);

struct FilterNodeResolver {
    std::vector<int> Include;
    std::vector<int> Exclude;
    FilterNodeResolver In(Strategies::FilterNode& node) {
        Include = FilterMasks(node.Include);
        Exclude = FilterMasks(node.Exclude);
        return *this;
    }
    void Out(Strategies::FilterNode& node) {
        node.Include = FilterFromMasks(Include);
        node.Exclude = FilterFromMasks(Exclude);
    }
    static constexpr auto MessagePackFields() {
        return std::tuple{&FilterNodeResolver::Include, &FilterNodeResolver::Exclude};
    }
};

struct GetEntitiesFilterNodeResolver {
    std::vector<int> Include;
    std::vector<int> Exclude;
    bool ForceUpdate = false;
    GetEntitiesFilterNodeResolver In(Strategies::GetEntitiesFilterNode& node) {
        Include = FilterMasks(node.Include);
        Exclude = FilterMasks(node.Exclude);
        ForceUpdate = node.ForceUpdate;
        return *this;
    }
    void Out(Strategies::GetEntitiesFilterNode& node) {
        node.Include = FilterFromMasks(Include);
        node.Exclude = FilterFromMasks(Exclude);
        node.ForceUpdate = ForceUpdate;
    }
    static constexpr auto MessagePackFields() {
        return std::tuple{&GetEntitiesFilterNodeResolver::Include, &GetEntitiesFilterNodeResolver::Exclude,
                          &GetEntitiesFilterNodeResolver::ForceUpdate};
    }
};

// The predicate travels as a one-element predicate list (nil when unset).
struct PredicateNodeResolver {
    std::optional<std::vector<std::uint8_t>> Predicate;
    PredicateNodeResolver In(Strategies::PredicateNode& node);
    void Out(Strategies::PredicateNode& node);
    static constexpr auto MessagePackFields() { return std::tuple{&PredicateNodeResolver::Predicate}; }
};

// Graph references travel as the graph's whole frame (nil when unset).
struct ExecuteStrategyNodeResolver {
    std::optional<std::vector<std::uint8_t>> BaseStrategy;
    ExecuteStrategyNodeResolver In(Strategies::ExecuteStrategyNode& node);
    void Out(Strategies::ExecuteStrategyNode& node);
    static constexpr auto MessagePackFields() { return std::tuple{&ExecuteStrategyNodeResolver::BaseStrategy}; }
};

struct DilemmaStrategyNodeResolver {
    std::optional<std::vector<std::uint8_t>> Strategy;
    DilemmaStrategyNodeResolver In(Strategies::DilemmaStrategyNode& node);
    void Out(Strategies::DilemmaStrategyNode& node);
    static constexpr auto MessagePackFields() { return std::tuple{&DilemmaStrategyNodeResolver::Strategy}; }
};

}  // namespace ZEMTFramework::Core
