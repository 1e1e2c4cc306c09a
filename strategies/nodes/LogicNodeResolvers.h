/*
 * Gives node types a record that can be written and read in their place. Saving calls In and then
 * encodes the members; loading fills the members and then calls Out on a node. The macros generate
 * this shape for fields that a plain cast can copy, while the structs written out further down
 * have the same three functions but convert their fields on the way. MessagePackFields names the
 * members in wire order, so a change of that order changes the format for writer and reader alike.
 */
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
#include "strategies/nodes/NodeRecords.h"
#include "strategies/nodes/ValueMathNodes.h"

namespace ZEMTFramework::Core {

// Nodes without data of their own.
ZEMT_NODE_RECORD0(BoolDecisionNodeResolver, Strategies::BoolDecisionNode)
ZEMT_NODE_RECORD0(CompareIntGenericNodeResolver, Strategies::CompareIntGenericNode)
ZEMT_NODE_RECORD0(RandomDecisionNodeResolver, Strategies::RandomDecisionNode)
ZEMT_NODE_RECORD0(IsEntityAliveResolver, Strategies::IsEntityAlive)
ZEMT_NODE_RECORD0(IsEntityAliveAndNotDeadResolver, Strategies::IsEntityAliveAndNotDead)
ZEMT_NODE_RECORD0(AliveEntityCheckAliveResolver, Strategies::AliveEntityCheckAlive)
ZEMT_NODE_RECORD0(AliveEntityCheckAliveAndNotDeadResolver, Strategies::AliveEntityCheckAliveAndNotDead)
ZEMT_NODE_RECORD0(CheckGenericEntityAliveResolver, Strategies::CheckGenericEntityAlive)
ZEMT_NODE_RECORD0(CombineTwoBranchNodeResolver, Strategies::CombineTwoBranchNode)
ZEMT_NODE_RECORD0(EmptyFinalNodeResolver, Strategies::EmptyFinalNode)
ZEMT_NODE_RECORD0(ReturnToPoolNodeResolver, Strategies::ReturnToPoolNode)
ZEMT_NODE_RECORD0(ChangeGameStateNodeResolver, Strategies::ChangeGameStateNode)
ZEMT_NODE_RECORD0(SetWaitNodeResolver, Strategies::SetWaitNode)
ZEMT_NODE_RECORD0(IsWaitStateCompleteResolver, ::IsWaitStateComplete)
ZEMT_NODE_RECORD0(WaitFloatGenericNodeResolver, Strategies::WaitFloatGenericNode)
ZEMT_NODE_RECORD0(GetStrategyOwnerResolver, Strategies::GetStrategyOwner)
ZEMT_NODE_RECORD0(SplitEntityNodeResolver, Strategies::SplitEntityNode)
ZEMT_NODE_RECORD0(FloatMultiplierResolver, Strategies::FloatMultiplier)
ZEMT_NODE_RECORD0(GetDeltaTimeNodeResolver, ::GetDeltaTimeNode)
ZEMT_NODE_RECORD0(IntToFloatResolver, Strategies::IntToFloat)
ZEMT_NODE_RECORD0(CounterIdentifierToIntResolver, Strategies::CounterIdentifierToInt)
ZEMT_NODE_RECORD0(IntToStringResolver, Strategies::IntToString)
ZEMT_NODE_RECORD0(FloatToStringResolver, Strategies::FloatToString)
ZEMT_NODE_RECORD0(CombineStringResolver, Strategies::CombineString)
ZEMT_NODE_RECORD0(ActorToEntityResolver, Strategies::ActorToEntity)
ZEMT_NODE_RECORD0(FloatDivideNodeResolver, Strategies::FloatDivideNode)
ZEMT_NODE_RECORD0(LerpFloatNodeResolver, Strategies::LerpFloatNode)
ZEMT_NODE_RECORD0(LerpVector3Resolver, Strategies::LerpVector3)
ZEMT_NODE_RECORD0(SplitActorNodeResolver, Strategies::SplitActorNode)
ZEMT_NODE_RECORD0(SplitEntitiesFilterNodeResolver, Strategies::SplitEntitiesFilterNode)
ZEMT_NODE_RECORD0(SplitZEMTListWithEntitiesNodeResolver, Strategies::SplitZEMTListWithEntitiesNode)
ZEMT_NODE_RECORD0(GetIntGenericCounterNodeResolver, Strategies::GetIntGenericCounterNode)
ZEMT_NODE_RECORD0(ChangeIntCounterNodeResolver, Strategies::ChangeIntCounterNode)
ZEMT_NODE_RECORD0(SetIntCounterGenericNodeResolver, Strategies::SetIntCounterGenericNode)
ZEMT_NODE_RECORD0(GetOrSetIntCounterGenericNodeResolver, Strategies::GetOrSetIntCounterGenericNode)
ZEMT_NODE_RECORD0(GetEntitiesFilterCountNodeResolver, Strategies::GetEntitiesFilterCountNode)
ZEMT_NODE_RECORD0(GetFirstOrDefaultFromFilterResolver, Strategies::GetFirstOrDefaultFromFilter)
ZEMT_NODE_RECORD0(GetRandomEntityFromEntitiesFilterResolver, Strategies::GetRandomEntityFromEntitiesFilter)
ZEMT_NODE_RECORD0(GetZemtListEntityCountNodeResolver, Strategies::GetZemtListEntityCountNode)
ZEMT_NODE_RECORD0(GetRandomFromEntitiesListNodeResolver, Strategies::GetRandomFromEntitiesListNode)
ZEMT_NODE_RECORD0(GetClosestEntityFromZemtListResolver, Strategies::GetClosestEntityFromZemtList)
ZEMT_NODE_RECORD0(GetEntitiesBySphereCastResolver, Strategies::GetEntitiesBySphereCast)
ZEMT_NODE_RECORD0(GetEntitiesOverlapSphereCastResolver, Strategies::GetEntitiesOverlapSphereCast)

// Nodes with one data field, carried under the node's field name.
ZEMT_NODE_RECORD1(FloatNodeResolver, Strategies::FloatNode, float, SetValue)
ZEMT_NODE_RECORD1(CompareFloatNodeResolver, Strategies::CompareFloatNode, int, Operations)
ZEMT_NODE_RECORD1(IsStateNodeResolver, Strategies::IsStateNode, int, StateID)
ZEMT_NODE_RECORD1(IntNodeResolver, Strategies::IntNode, int, ValueInt)
ZEMT_NODE_RECORD1(StringNodeResolver, Strategies::StringNode, std::string, Text)
ZEMT_NODE_RECORD1(IdentifierNodeResolver, Strategies::IdentifierNode, int, Identifier)
ZEMT_NODE_RECORD1(AwaitTweenSequencerScenarioNodeResolver, Strategies::AwaitTweenSequencerScenarioNode, int,
                  ActionIdentifier)
ZEMT_NODE_RECORD1(DirectionNodeResolver, Strategies::DirectionNode, bool, Normilized)
ZEMT_NODE_RECORD1(GetFloatCounterNodeResolver, Strategies::GetFloatCounterNode, int, CounterIdentifier)
ZEMT_NODE_RECORD1(GetIntCounterNodeResolver, Strategies::GetIntCounterNode, int, CounterIdentifier)
ZEMT_NODE_RECORD1(GetBaseFloatValueFromCounterNodeResolver, ::GetBaseFloatValueFromCounterNode, int, CounterID)
ZEMT_NODE_RECORD1(GetMaxFloatValueFromCounterNodeResolver, ::GetMaxFloatValueFromCounterNode, int, CounterID)
ZEMT_NODE_RECORD1(GetFloatValueFromCacheCounterResolver, Strategies::GetFloatValueFromCacheCounter, int, CounterID)
ZEMT_NODE_RECORD1(SetFloatFromCounterCacheNodeResolver, Strategies::SetFloatFromCounterCacheNode, int, CounterID)
ZEMT_NODE_RECORD1(SetFloatCounterWithValueNodeResolver, Strategies::SetFloatCounterWithValueNode, int, Counter)
ZEMT_NODE_RECORD1(ChangeFloatCounterWithValueNodeResolver, Strategies::ChangeFloatCounterWithValueNode, int, Counter)
ZEMT_NODE_RECORD1(GetOrAddFloatCounterNodeResolver, Strategies::GetOrAddFloatCounterNode, int, CounterID)
ZEMT_NODE_RECORD1(CacheFloatCounterNodeResolver, Strategies::CacheFloatCounterNode, int, CounterID)
ZEMT_NODE_RECORD1(DebugCounterNodeResolver, Strategies::DebugCounterNode, std::string, Message)
ZEMT_NODE_RECORD1(GetEntityBySingleComponentResolver, Strategies::GetEntityBySingleComponent, int, ComponentID)
ZEMT_NODE_RECORD1(GetOrAddComponentNodeResolver, Strategies::GetOrAddComponentNode, int, ComponentIndex)
ZEMT_NODE_RECORD1(RemoveComponentNodeResolver, Strategies::RemoveComponentNode, int, ComponentMask)
ZEMT_NODE_RECORD1(InitActorNodeResolver, Strategies::InitActorNode, bool, InitWithContainer)

// Nodes with two data fields.
ZEMT_NODE_RECORD2(CompareIntNodeResolver, Strategies::CompareIntNode, int, Value, int, Operations)
ZEMT_NODE_RECORD2(MathFloatOperationsNodeResolver, Strategies::MathFloatOperationsNode, int, CalculationType, int,
                  ValueType)
ZEMT_NODE_RECORD2(MathIntOperationsNodeResolver, Strategies::MathIntOperationsNode, int, CalculationType, int,
                  ValueType)
ZEMT_NODE_RECORD2(SetFloatCounterNodeResolver, Strategies::SetFloatCounterNode, int, Counter, float, Value)
ZEMT_NODE_RECORD2(ChangeFloatCounterNodeResolver, Strategies::ChangeFloatCounterNode, int, Counter, float, Value)
ZEMT_NODE_RECORD2(SetorAddFloatCounterNodeResolver, Strategies::SetorAddFloatCounterNode, int, Counter, float, Value)
ZEMT_NODE_RECORD2(SetOrAddIntCounterNodeResolver, Strategies::SetOrAddIntCounterNode, int, Counter, int, Value)

struct Vector3NodeResolver {
    // A plain list of numbers instead of a glm vector. It holds three after In, but decoding can
    // leave it at another length, which is why Out checks it.
    std::vector<float> Vector3;
    // Fills this record and returns a copy, so the object called on and the result hold the same
    // values. The node is only read.
    Vector3NodeResolver In(Strategies::Vector3Node& node) {
        // Out relies on this order: a vector of 1, 2, 3 becomes the list {1, 2, 3} and comes back
        // with x 1, y 2 and z 3.
        Vector3 = {node.Vector3.x, node.Vector3.y, node.Vector3.z};
        return *this;
    }
    // Throws ArgumentException unless there are exactly three numbers; the node is then left
    // unchanged.
    void Out(Strategies::Vector3Node& node);
    // Holds pointers to members, not values, so the layout is a compile-time constant that needs
    // no record object.
    static constexpr auto MessagePackFields() { return std::tuple{&Vector3NodeResolver::Vector3}; }
};

// A sprite travels as its key; an empty key is no sprite.
struct SpriteNodeResolver {
    // The key is stored because a pointer to an engine sprite would mean nothing outside the
    // running process.
    std::string Sprite;
    // A node without a sprite writes an empty key over whatever the record held before.
    SpriteNodeResolver In(Strategies::SpriteNode& node);
    // Finds the sprite again by its key through engine::Sprite::Get; with an empty key there is no
    // lookup and the node's sprite becomes null.
    void Out(Strategies::SpriteNode& node);
    static constexpr auto MessagePackFields() { return std::tuple{&SpriteNodeResolver::Sprite}; }
};

// A filter travels as its masks in position order.
std::vector<int> FilterMasks(const Filter& filter);
// Starts from a new filter, so the result holds nothing but the listed masks, and an empty list
// gives a filter to which nothing was added.
Filter FilterFromMasks(const std::vector<int>& masks);

// Written by hand because a Filter has to be turned into a list of masks, which the static_cast in
// the record macros cannot do.
struct FilterNodeResolver {
    std::vector<int> Include;
    std::vector<int> Exclude;
    FilterNodeResolver In(Strategies::FilterNode& node) {
        // FilterMasks returns a new list, so calling In again replaces the earlier masks and does
        // not add to them.
        Include = FilterMasks(node.Include);
        Exclude = FilterMasks(node.Exclude);
        return *this;
    }
    // Replaces both filters of the node and merges nothing: an empty list in the record wipes the
    // masks the node had.
    void Out(Strategies::FilterNode& node) {
        node.Include = FilterFromMasks(Include);
        node.Exclude = FilterFromMasks(Exclude);
    }
    // Both lists have the same type, so swapping them here would still compile and decode, but
    // included and excluded masks would change places in existing data.
    static constexpr auto MessagePackFields() {
        return std::tuple{&FilterNodeResolver::Include, &FilterNodeResolver::Exclude};
    }
};

// Repeats the two lists of FilterNodeResolver in a struct of its own, since In and Out take a
// different node type and the tuple must point to this struct's members.
struct GetEntitiesFilterNodeResolver {
    std::vector<int> Include;
    std::vector<int> Exclude;
    // The initializer gives the flag a defined value even before In or decoding has filled it.
    bool ForceUpdate = false;
    GetEntitiesFilterNodeResolver In(Strategies::GetEntitiesFilterNode& node) {
        Include = FilterMasks(node.Include);
        Exclude = FilterMasks(node.Exclude);
        ForceUpdate = node.ForceUpdate;
        return *this;
    }
    // For example, a node with Include masks 3 and 7, Exclude mask 2 and ForceUpdate true travels
    // as {3, 7}, {2}, true, and these three values are what Out puts back.
    void Out(Strategies::GetEntitiesFilterNode& node) {
        node.Include = FilterFromMasks(Include);
        node.Exclude = FilterFromMasks(Exclude);
        node.ForceUpdate = ForceUpdate;
    }
    // A new member has to be added here as well as in In and Out. Left out of the tuple, it would
    // not be part of the layout, and a loaded record would hand its default to the node.
    static constexpr auto MessagePackFields() {
        return std::tuple{&GetEntitiesFilterNodeResolver::Include, &GetEntitiesFilterNodeResolver::Exclude,
                          &GetEntitiesFilterNodeResolver::ForceUpdate};
    }
};

// The predicate travels as a one-element predicate list (nil when unset).
struct PredicateNodeResolver {
    // The bytes are a finished encoding nested in this record. Nil differs from a list that is
    // present but empty: Out accepts the first and rejects the second.
    std::optional<std::vector<std::uint8_t>> Predicate;
    // An unset blueprint and one whose GetPredicate gives null both become nil, so the two cannot
    // be told apart after loading.
    PredicateNodeResolver In(Strategies::PredicateNode& node);
    // Puts the decoded predicate into a HeldPredicateBluePrint, whatever kind of blueprint the
    // node had when it was saved. Throws ArgumentException if the list does not hold exactly one
    // predicate.
    void Out(Strategies::PredicateNode& node);
    static constexpr auto MessagePackFields() { return std::tuple{&PredicateNodeResolver::Predicate}; }
};

// Graph references travel as the graph's whole frame (nil when unset).
struct ExecuteStrategyNodeResolver {
    // Has the name of the node's field but holds encoded bytes, not a pointer, so two nodes that
    // share one strategy each write all of it.
    std::optional<std::vector<std::uint8_t>> BaseStrategy;
    // Passes the node's pointer on even when it is null, and stores the map's answer as it comes.
    ExecuteStrategyNodeResolver In(Strategies::ExecuteStrategyNode& node);
    // Only sets the pointer. The loaded strategy is not initialised here;
    // ExecuteStrategyNode::Init does that when the node itself is initialised.
    void Out(Strategies::ExecuteStrategyNode& node);
    static constexpr auto MessagePackFields() { return std::tuple{&ExecuteStrategyNodeResolver::BaseStrategy}; }
};

// Works like ExecuteStrategyNodeResolver but is tied to DilemmaStrategy. The type named when
// saving and the one named when loading have to stay the same.
struct DilemmaStrategyNodeResolver {
    // Covers the sub-decision alone. Positive and Negative, where its exits lead, are links and so
    // not part of these bytes.
    std::optional<std::vector<std::uint8_t>> Strategy;
    DilemmaStrategyNodeResolver In(Strategies::DilemmaStrategyNode& node);
    // A nil value sets Strategy to null; such a node loads without complaint and throws only when
    // it is run.
    void Out(Strategies::DilemmaStrategyNode& node);
    static constexpr auto MessagePackFields() { return std::tuple{&DilemmaStrategyNodeResolver::Strategy}; }
};

}  // namespace ZEMTFramework::Core
