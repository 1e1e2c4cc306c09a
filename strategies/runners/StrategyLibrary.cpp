/*
 * Turns JSON descriptions of node graphs into linked node objects and keeps them in a library by
 * key. A catalogue load goes over its assets in passes: make and register the empty graphs, fill
 * them with nodes, fields and links, then look for flows that would not return. That order lets
 * graphs name each other, because a graph field is resolved by looking its key up among the graphs
 * already registered. A static table maps each node type name to a maker and to readers, which
 * check a JSON value and store it in a member of the node. Faults found here are thrown as
 * ContentError with the file and the path of the value, and a failed load takes out the graphs it
 * had registered.
 */
#include "strategies/runners/StrategyLibrary.h"

#include <functional>
#include <limits>
#include <set>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "core/base/IndexGenerator.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/app/Resources.h"
#include "engine/ui/Graphic.h"
#include "strategies/animation/AnimatorParameterIdentifier.h"
#include "strategies/graph/GraphChecks.h"
#include "strategies/graph/StateNodes.h"
#include "strategies/graph/ValueNodes.h"
#include "strategies/nodes/AbilityNodes.h"
#include "strategies/nodes/AnimationNodes.h"
#include "strategies/nodes/CounterNodes.h"
#include "strategies/nodes/DecisionNodes.h"
#include "strategies/nodes/EntityQueryNodes.h"
#include "strategies/nodes/FlowNodes.h"
#include "strategies/nodes/TransformNodes.h"
#include "strategies/nodes/UINodes.h"
#include "strategies/nodes/ValueMathNodes.h"
#include "strategies/predicates/ObjectForms.h"

namespace Strategies {

using json = nlohmann::json;
using ZEMTFramework::Engine::ContentError;

namespace {

// Says where reading stands: the library that resolves graph keys, plus the file and path an error
// will name. Both references are borrowed, so a Context must not outlive the call that made it.
// Each deeper level of the JSON gets a new Context with a longer path.
struct Context {
    StrategyLibrary& library;
    const std::string& file;
    std::string path;  // "nodes[2].fields.WaitTime"
};

// The dot is put in even when the path is empty, so At("", "id") would give ".id"; callers pass a
// path that already has a first part.
std::string At(const std::string& path, const std::string& name) { return path + "." + name; }

// The message and the Context are built by the caller before the check runs, even when it passes.
// Their expressions must therefore be valid in both cases and must not, for example, dereference
// an iterator that may be at the end.
void Require(bool ok, const Context& c, const std::string& message) {
    if (!ok) throw ContentError(c.file, c.path, message);
}

// Reads a value strictly as V: the JSON kind is checked before get, so a mismatch becomes a
// ContentError with the path in place of a JSON library exception or a silent conversion.
template <class V>
V Read(const json& value, const Context& c) {
    // The branch is chosen at compile time. With a plain if, the branches for the other types
    // would also have to compile with V as the return type, which a string returned as bool does
    // not.
    if constexpr (std::is_same_v<V, bool>) {
        // Only true and false pass; 0 and 1 are refused.
        Require(value.is_boolean(), c, "expected true or false");
        return value.get<bool>();
    } else if constexpr (std::is_same_v<V, std::string>) {
        Require(value.is_string(), c, "expected a string");
        return value.get<std::string>();
    } else if constexpr (std::is_same_v<V, int>) {
        // The check is on how the number is written: 2 passes, while 2.0 is parsed as a
        // floating-point number and refused.
        Require(value.is_number_integer(), c, "expected an integer");
        return value.get<int>();
    } else if constexpr (std::is_same_v<V, glm::vec3>) {
        // The size is tested before the elements are indexed, because indexing a const JSON array
        // past its end is undefined. Integers count as numbers here, so [0, 1, 0] is accepted.
        Require(value.is_array() && value.size() == 3 && value[0].is_number() && value[1].is_number() &&
                    value[2].is_number(),
                c, "expected [x, y, z]");
        return glm::vec3(value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
    } else {
        // Any V not named above ends up here and is read as a float. A member of a new type needs
        // its own branch first, or its value passes through float and can lose precision. Whole
        // numbers are accepted, so 2 becomes 2.0f.
        Require(value.is_number(), c, "expected a number");
        return value.get<float>();
    }
}

// An id: the name of an identifier asset or type (its name hash), or the number.
int ReadId(const json& value, const Context& c) {
    // The name is turned straight into its index. Nothing at this point checks that such a type
    // exists, so a misspelled name just gives a different id.
    if (value.is_string()) return ZEMTFramework::Core::IndexGenerator::GetIndexForType(value.get<std::string>());
    // The limits are compared on the JSON value, before it is narrowed to int: 2147483647 passes
    // and 2147483648 is refused instead of wrapping to a negative id.
    Require(value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
                value <= std::numeric_limits<int>::max(),
            c, "expected a name or an integer id");
    return value.get<int>();
}

// Resolves a reference to another graph by key. The target only has to be registered, not filled,
// which is why Load makes all its graphs before it fills the first. A graph that is read alone can
// name itself and the graphs loaded earlier.
template <class G>
std::shared_ptr<G> ReadGraph(const json& value, const Context& c) {
    // Null is a valid value and means that no graph is set; a key that finds nothing is an error.
    if (value.is_null()) return nullptr;
    const std::string key = Read<std::string>(value, c);
    auto graph = c.library.Find<G>(key);
    Require(graph != nullptr, c, "no graph \"" + key + "\" of the right kind in the strategy catalogue");
    return graph;
}

using FieldReader = std::function<void(BaseDecisionNode&, const json&, const Context&)>;

// Pairs a JSON field name with a reader for one member. V is deduced from the member, so the C++
// type of the member decides which JSON form is accepted, and changing that type changes the
// content format.
template <class N, class V>
std::pair<std::string, FieldReader> Field(std::string name, V N::*member) {
    return {std::move(name), [member](BaseDecisionNode& node, const json& value, const Context& c) {
                // The cast is not checked at run time. It holds because a reader is looked up only
                // in the table entry whose maker built the node. For an inherited member N is
                // deduced as the base class that declares it, which suits the same cast.
                static_cast<N&>(node).*member = Read<V>(value, c);
            }};
}

// As Field, but the value is the key of a graph. G comes from the member, so the lookup asks for
// that kind of graph and the member shares ownership of what it finds. Two graphs that name each
// other thus form an ownership cycle, which Reset and the failure paths break by clearing the
// nodes.
template <class N, class G>
std::pair<std::string, FieldReader> GraphField(std::string name, std::shared_ptr<G> N::*member) {
    return {std::move(name), [member](BaseDecisionNode& node, const json& value, const Context& c) {
                static_cast<N&>(node).*member = ReadGraph<G>(value, c);
            }};
}

// For int members that hold an id. Field on the same member would accept the number only; this
// reader also takes a name and stores its index.
template <class N>
std::pair<std::string, FieldReader> IdField(std::string name, int N::*member) {
    return {std::move(name), [member](BaseDecisionNode& node, const json& value, const Context& c) {
                static_cast<N&>(node).*member = ReadId(value, c);
            }};
}

// An animator parameter: the name of its parameter asset (the animator's
// hash of the name), or the number.
template <class N>
std::pair<std::string, FieldReader> ParameterField(std::string name, int N::*member) {
    return {std::move(name), [member](BaseDecisionNode& node, const json& value, const Context& c) {
                if (value.is_string()) {
                    // The name goes through AnimatorParameterIdentifier and not through the index
                    // generator that ReadId uses. The two helpers are therefore not
                    // interchangeable for names, though both accept a plain integer in the int
                    // range.
                    static_cast<N&>(node).*member =
                        ZEMTFramework::Engine::AnimatorParameterIdentifier(value.get<std::string>()).Id();
                    return;
                }
                Require(value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
                            value <= std::numeric_limits<int>::max(),
                        c, "expected a parameter name or an integer id");
                static_cast<N&>(node).*member = value.get<int>();
            }};
}

// A sprite by its key.
template <class N>
std::pair<std::string, FieldReader> SpriteField(std::string name, std::shared_ptr<engine::Sprite> N::*member) {
    return {std::move(name), [member](BaseDecisionNode& node, const json& value, const Context& c) {
                // A value that is not a string, null included, is refused by Read before the
                // sprite is looked up.
                static_cast<N&>(node).*member = engine::Sprite::Get(Read<std::string>(value, c));
            }};
}

// A list of at most seven component type names or hashes.
template <class N>
std::pair<std::string, FieldReader> FilterField(std::string name, ZEMTFramework::Core::Filter N::*member) {
    return {std::move(name), [member](BaseDecisionNode& node, const json& value, const Context& c) {
                // The count is checked before the first Add, so the filter is not given more
                // entries than MaxMasks. The number in the message is plain text and has to be
                // changed together with that constant.
                Require(value.is_array() && value.size() <= ZEMTFramework::Core::Filter::MaxMasks, c,
                        "expected a list of at most seven component types");
                // Filled as a local and assigned at the end, so a bad element leaves the node's
                // filter as it was. The list replaces the old filter, and an empty list gives a
                // filter with nothing added. An error in an element names the path of the list,
                // not the element's index.
                ZEMTFramework::Core::Filter filter;
                for (const json& type : value) filter.Add(ReadId(type, c));
                static_cast<N&>(node).*member = filter;
            }};
}

// An enumeration stored by its number, 0 to `last`.
template <class N, class E>
std::pair<std::string, FieldReader> EnumField(std::string name, E N::*member, int last) {
    return {std::move(name), [member, last](BaseDecisionNode& node, const json& value, const Context& c) {
                // With last = 3 the values 0, 1, 2 and 3 pass and 4 is refused. The caller gives
                // last by hand, so an enumerator added at the end stays unreachable from content
                // until that number is raised too.
                const int number = Read<int>(value, c);
                Require(number >= 0 && number <= last, c, "expected a value from 0 to " + std::to_string(last));
                static_cast<N&>(node).*member = static_cast<E>(number);
            }};
}

// A predicate or an action held by the node, in its content form
// (ObjectForms.h); null leaves it unset.
template <class Forms, class Held, class N, class B>
std::pair<std::string, FieldReader> HeldField(std::string name, std::shared_ptr<B> N::*member) {
    return {std::move(name), [member](BaseDecisionNode& node, const json& value, const Context& c) {
                // Handled before Forms::Read, so the content form itself does not have to deal
                // with null.
                if (value.is_null()) {
                    static_cast<N&>(node).*member = nullptr;
                    return;
                }
                // Forms::Read knows neither the file nor the node, so its ContentFieldError
                // carries just a field and a message. Here it is rethrown with both added; other
                // exceptions pass through unchanged.
                try {
                    static_cast<N&>(node).*member = std::make_shared<Held>(Forms::Read(value));
                } catch (const ZEMTFramework::Engine::ContentFieldError& e) {
                    // An empty Field means the fault is in the value as a whole, so the path stays
                    // as it is. Otherwise the field is appended: "Kind" under
                    // "nodes[2].fields.PredicateBluePrint" gives
                    // "nodes[2].fields.PredicateBluePrint.Kind".
                    throw ContentError(c.file, e.Field.empty() ? c.path : At(c.path, e.Field),
                                       "node \"" + node.GetName() + "\": " + e.Message);
                }
            }};
}

// Fixes the form reader and the holder class for predicates, so table entries cannot pair a
// predicate member with the action forms. ActionField does the same for actions.
template <class N>
std::pair<std::string, FieldReader> PredicateField(
    std::string name, std::shared_ptr<ZEMTFramework::Engine::PredicateBluePrint> N::*member) {
    return HeldField<PredicateForms, HeldPredicateBluePrint>(std::move(name), member);
}

template <class N>
std::pair<std::string, FieldReader> ActionField(
    std::string name, std::shared_ptr<ZEMTFramework::Engine::ActionBluePrintBase> N::*member) {
    return HeldField<ActionForms, HeldActionBluePrint>(std::move(name), member);
}

// What Fill needs to know about one node type: how to make a fresh node, and which field names it
// takes. A field name missing from the map is refused as unknown.
struct NodeType {
    std::function<NodeRef()> make;
    std::unordered_map<std::string, FieldReader> fields;
};

// Ties the name used in content to the class N. The readers in the map must be for members of N or
// its bases, since they cast the made node without a check.
template <class N>
std::pair<std::string, NodeType> Type(std::string name, std::unordered_map<std::string, FieldReader> fields = {}) {
    // The node starts as its constructor leaves it, and Fill calls readers just for the fields
    // present in the JSON. A field left out therefore keeps its default.
    return {std::move(name), NodeType{[] { return std::make_shared<N>(); }, std::move(fields)}};
}

// The table of node types that content may use. To add a type, add an entry here; the string is
// the name content files spell, and it may differ from the class name. Changing a string, even
// just its spelling, makes files that use the old one fail to load.
const std::unordered_map<std::string, NodeType>& NodeTypes() {
    // Built once, on the first call, and const from then on, so references to its entries stay
    // valid for the rest of the run.
    static const std::unordered_map<std::string, NodeType> types = [] {
        std::unordered_map<std::string, NodeType> t;
        // insert keeps the entry already there, so a second entry under the same name would be
        // dropped without an error.
        auto add = [&t](std::pair<std::string, NodeType> entry) { t.insert(std::move(entry)); };
        add(Type<StartDecision>("StartDecision"));
        add(Type<OnForceStopNode>("OnForceStopNode"));
        add(Type<CompleteFinalNode>("CompleteFinalNode"));
        add(Type<SetDefaultStrategyNode>("SetDefaultStrategyNode"));
        add(Type<StopStrategyNode>("StopStrategyNode"));
        // The member's own type tells which kind of graph may be named here; the table does not
        // repeat it.
        add(Type<ChangeStrategyDecision>("ChangeStrategyDecision",
                                         {GraphField("Strategy", &ChangeStrategyDecision::Strategy)}));
        add(Type<DebugDecision>("DebugDecision", {Field("DebugMessage", &DebugDecision::DebugMessage),
                                                  Field("PrintEntityGUID", &DebugDecision::PrintEntityGUID),
                                                  Field("IsOnline", &DebugDecision::IsOnline),
                                                  Field("PauseApplication", &DebugDecision::PauseApplication),
                                                  Field("ContainerID", &DebugDecision::ContainerID)}));
        // Read with Field, so the value must have the member's own type and a component name is
        // not turned into an index. RemoveComponentNode further down has a field of the same name
        // that does take names.
        add(Type<IsHaveComponentNode>("IsHaveComponentNode",
                                      {Field("ComponentMask", &IsHaveComponentNode::ComponentMask)}));
        add(Type<IsHaveWorldSingleComponentNode>(
            "IsHaveWorldSingleComponentNode",
            {Field("ComponentMask", &IsHaveWorldSingleComponentNode::ComponentMask)}));
        add(Type<SetStateNode>("SetStateNode", {GraphField("State", &SetStateNode::State)}));
        add(Type<UpdateStateNode>("UpdateStateNode"));
        add(Type<ChainEnd>("ChainEnd"));
        add(Type<ExitStateNode>("ExitStateNode"));
        add(Type<PositiveExitNode>("PositiveExitNode"));
        add(Type<NegativeExitNode>("NegativeExitNode"));
        add(Type<WaitNode>("WaitNode",
                           {Field("WaitTime", &WaitNode::WaitTime), Field("MaxWaitTime", &WaitNode::MaxWaitTime)}));
        add(Type<GetStrategyOwner>("GetStrategyOwner"));
        add(Type<SplitEntityNode>("SplitEntityNode"));
        add(Type<FloatNode>("FloatNode", {Field("SetValue", &FloatNode::SetValue)}));
        add(Type<FloatMultiplier>("FloatMultiplier"));
        add(Type<RandomDecisionNode>("RandomDecisionNode"));
        // A reader written out in place. It has the same bounds as EnumField with last = 4, but
        // its message speaks of an operation.
        add(Type<CompareFloatNode>("CompareFloatNode",
                                   {{"Operations", [](BaseDecisionNode& node, const json& value, const Context& c) {
                                         const int op = Read<int>(value, c);
                                         Require(op >= 0 && op <= 4, c, "expected an operation from 0 to 4");
                                         static_cast<CompareFloatNode&>(node).Operations =
                                             static_cast<CompareOperations>(op);
                                     }}}));
        // Decision nodes.
        add(Type<BoolDecisionNode>("BoolDecisionNode"));
        // Five operations, 0 to 4, the same range as for CompareFloatNode.
        add(Type<CompareIntNode>("CompareIntNode", {Field("Value", &CompareIntNode::Value),
                                                    EnumField("Operations", &CompareIntNode::Operations, 4)}));
        add(Type<CompareIntGenericNode>("CompareIntGenericNode"));
        // The value is a nested content form, not a key or an id; null leaves the node without a
        // predicate.
        add(Type<PredicateNode>("PredicateNode",
                                {PredicateField("PredicateBluePrint", &PredicateNode::PredicateBluePrint)}));
        add(Type<IsStateNode>("IsStateNode", {IdField("StateID", &IsStateNode::StateID)}));
        add(Type<IsEntityAlive>("IsEntityAlive"));
        add(Type<IsEntityAliveAndNotDead>("IsEntityAliveAndNotDead"));
        add(Type<AliveEntityCheckAlive>("AliveEntityCheckAlive"));
        add(Type<AliveEntityCheckAliveAndNotDead>("AliveEntityCheckAliveAndNotDead"));
        add(Type<CheckGenericEntityAlive>("CheckGenericEntityAlive"));
        // Flow, wait and sub-strategy nodes.
        add(Type<CombineTwoBranchNode>("CombineTwoBranchNode"));
        add(Type<EmptyFinalNode>("EmptyFinalNode"));
        add(Type<ReturnToPoolNode>("ReturnToPoolNode"));
        // The link to the other graph is a field, not a link between nodes. Fill therefore
        // resolves it through the library, and the flow check has to wait until the named graph is
        // filled.
        add(Type<ExecuteStrategyNode>("ExecuteStrategyNode",
                                      {GraphField("BaseStrategy", &ExecuteStrategyNode::BaseStrategy)}));
        add(Type<DilemmaStrategyNode>("DilemmaStrategyNode", {GraphField("Strategy", &DilemmaStrategyNode::Strategy)}));
        add(Type<ChangeGameStateNode>("ChangeGameStateNode"));
        add(Type<SetWaitNode>("SetWaitNode"));
        add(Type<IsWaitStateComplete>("IsWaitStateComplete"));
        add(Type<WaitFloatGenericNode>("WaitFloatGenericNode"));
        // The identifier may be given by name or by number. ExecuteActionByIdentifierNode has a
        // field with the same name that is read with plain Field, so content for one does not
        // always suit the other.
        add(Type<AwaitTweenSequencerScenarioNode>(
            "AwaitTweenSequencerScenarioNode",
            {IdField("ActionIdentifier", &AwaitTweenSequencerScenarioNode::ActionIdentifier)}));
        // Value, conversion and math nodes.
        add(Type<IntNode>("IntNode", {Field("ValueInt", &IntNode::ValueInt)}));
        add(Type<StringNode>("StringNode", {Field("Text", &StringNode::Text)}));
        add(Type<Vector3Node>("Vector3Node", {Field("Vector3", &Vector3Node::Vector3)}));
        add(Type<IdentifierNode>("IdentifierNode", {IdField("Identifier", &IdentifierNode::Identifier)}));
        add(Type<SpriteNode>("SpriteNode", {SpriteField("Sprite", &SpriteNode::Sprite)}));
        add(Type<CounterIdentifierToInt>("CounterIdentifierToInt"));
        add(Type<GetDeltaTimeNode>("GetDeltaTimeNode"));
        add(Type<IntToFloat>("IntToFloat"));
        add(Type<IntToString>("IntToString"));
        add(Type<FloatToString>("FloatToString"));
        add(Type<CombineString>("CombineString"));
        add(Type<ActorToEntity>("ActorToEntity"));
        add(Type<FloatDivideNode>("FloatDivideNode"));
        // The last argument is the highest accepted number: CalculationType takes 0 to 3 and
        // ValueType takes 0 or 1. A 4 for CalculationType in the first node fails at
        // "nodes[0].fields.CalculationType" with "expected a value from 0 to 3".
        add(Type<MathFloatOperationsNode>("MathFloatOperationsNode",
                                          {EnumField("CalculationType", &MathFloatOperationsNode::CalculationType, 3),
                                           EnumField("ValueType", &MathFloatOperationsNode::ValueType, 1)}));
        add(Type<MathIntOperationsNode>("MathIntOperationsNode",
                                        {EnumField("CalculationType", &MathIntOperationsNode::CalculationType, 3),
                                         EnumField("ValueType", &MathIntOperationsNode::ValueType, 1)}));
        add(Type<LerpFloatNode>("LerpFloatNode"));
        add(Type<LerpVector3>("LerpVector3"));
        // The string repeats the spelling of the member, and content has to use exactly that
        // spelling.
        add(Type<DirectionNode>("DirectionNode", {Field("Normilized", &DirectionNode::Normilized)}));
        add(Type<SplitActorNode>("SplitActorNode"));
        add(Type<SplitEntitiesFilterNode>("SplitEntitiesFilterNode"));
        add(Type<SplitZEMTListWithEntitiesNode>("SplitZEMTListWithEntitiesNode"));
        // Counter nodes.
        add(Type<GetFloatCounterNode>("GetFloatCounterNode",
                                      {IdField("CounterIdentifier", &GetFloatCounterNode::CounterIdentifier)}));
        add(Type<GetIntCounterNode>("GetIntCounterNode",
                                    {IdField("CounterIdentifier", &GetIntCounterNode::CounterIdentifier)}));
        add(Type<GetIntGenericCounterNode>("GetIntGenericCounterNode"));
        add(Type<GetBaseFloatValueFromCounterNode>(
            "GetBaseFloatValueFromCounterNode", {IdField("CounterID", &GetBaseFloatValueFromCounterNode::CounterID)}));
        add(Type<GetMaxFloatValueFromCounterNode>("GetMaxFloatValueFromCounterNode",
                                                  {IdField("CounterID", &GetMaxFloatValueFromCounterNode::CounterID)}));
        add(Type<GetFloatValueFromCacheCounter>("GetFloatValueFromCacheCounter",
                                                {IdField("CounterID", &GetFloatValueFromCacheCounter::CounterID)}));
        add(Type<SetFloatFromCounterCacheNode>("SetFloatFromCounterCacheNode",
                                               {IdField("CounterID", &SetFloatFromCounterCacheNode::CounterID)}));
        // The two fields are read differently: Counter accepts a name or a number, while Value
        // must match the type of its member.
        add(Type<SetFloatCounterNode>("SetFloatCounterNode", {IdField("Counter", &SetFloatCounterNode::Counter),
                                                              Field("Value", &SetFloatCounterNode::Value)}));
        add(Type<SetFloatCounterWithValueNode>("SetFloatCounterWithValueNode",
                                               {IdField("Counter", &SetFloatCounterWithValueNode::Counter)}));
        add(Type<ChangeFloatCounterNode>(
            "ChangeFloatCounterNode",
            {IdField("Counter", &ChangeFloatCounterNode::Counter), Field("Value", &ChangeFloatCounterNode::Value)}));
        add(Type<ChangeFloatCounterWithValueNode>("ChangeFloatCounterWithValueNode",
                                                  {IdField("Counter", &ChangeFloatCounterWithValueNode::Counter)}));
        add(Type<ChangeIntCounterNode>("ChangeIntCounterNode"));
        add(Type<SetIntCounterGenericNode>("SetIntCounterGenericNode"));
        add(Type<GetOrSetIntCounterGenericNode>("GetOrSetIntCounterGenericNode"));
        add(Type<SetorAddFloatCounterNode>("SetorAddFloatCounterNode",
                                           {IdField("Counter", &SetorAddFloatCounterNode::Counter),
                                            Field("Value", &SetorAddFloatCounterNode::Value)}));
        add(Type<SetOrAddIntCounterNode>(
            "SetOrAddIntCounterNode",
            {IdField("Counter", &SetOrAddIntCounterNode::Counter), Field("Value", &SetOrAddIntCounterNode::Value)}));
        add(Type<GetOrAddFloatCounterNode>("GetOrAddFloatCounterNode",
                                           {IdField("CounterID", &GetOrAddFloatCounterNode::CounterID)}));
        add(Type<CacheFloatCounterNode>("CacheFloatCounterNode",
                                        {IdField("CounterID", &CacheFloatCounterNode::CounterID)}));
        add(Type<DebugCounterNode>("DebugCounterNode", {Field("Message", &DebugCounterNode::Message)}));
        // Entity, filter, component and physics-query nodes.
        add(Type<FilterNode>("FilterNode", {FilterField("Include", &FilterNode::Include),
                                            FilterField("Exclude", &FilterNode::Exclude)}));
        add(Type<GetEntitiesFilterNode>("GetEntitiesFilterNode",
                                        {FilterField("Include", &GetEntitiesFilterNode::Include),
                                         FilterField("Exclude", &GetEntitiesFilterNode::Exclude),
                                         Field("ForceUpdate", &GetEntitiesFilterNode::ForceUpdate)}));
        add(Type<GetEntitiesFilterCountNode>("GetEntitiesFilterCountNode"));
        add(Type<GetFirstOrDefaultFromFilter>("GetFirstOrDefaultFromFilter"));
        add(Type<GetRandomEntityFromEntitiesFilter>("GetRandomEntityFromEntitiesFilter"));
        add(Type<GetZemtListEntityCountNode>("GetZemtListEntityCountNode"));
        add(Type<GetRandomFromEntitiesListNode>("GetRandomFromEntitiesListNode"));
        add(Type<GetClosestEntityFromZemtList>("GetClosestEntityFromZemtList"));
        add(Type<GetEntitiesBySphereCast>("GetEntitiesBySphereCast"));
        add(Type<GetEntitiesOverlapSphereCast>("GetEntitiesOverlapSphereCast"));
        add(Type<GetEntityBySingleComponent>("GetEntityBySingleComponent",
                                             {IdField("ComponentID", &GetEntityBySingleComponent::ComponentID)}));
        add(Type<GetOrAddComponentNode>("GetOrAddComponentNode",
                                        {IdField("ComponentIndex", &GetOrAddComponentNode::ComponentIndex)}));
        // Despite the field's name the value is read as one id, so a single component is named,
        // not a list.
        add(Type<RemoveComponentNode>("RemoveComponentNode",
                                      {IdField("ComponentMask", &RemoveComponentNode::ComponentMask)}));
        add(Type<InitActorNode>("InitActorNode", {Field("InitWithContainer", &InitActorNode::InitWithContainer)}));
        // Animation nodes.
        add(Type<SetAnimationBoolParametr>(
            "SetAnimationBoolParametr",
            {ParameterField("boolWithIdentifier", &SetAnimationBoolParametr::boolWithIdentifier),
             Field("Value", &SetAnimationBoolParametr::Value)}));
        add(Type<SetAnimationFloatInterDecision>(
            "SetAnimationFloatInterDecision",
            {ParameterField("AnimParameter", &SetAnimationFloatInterDecision::AnimParameter)}));
        add(Type<SetAnimationTriggerParametr>(
            "SetAnimationTriggerParametr",
            {ParameterField("TriggerIdentifier", &SetAnimationTriggerParametr::TriggerIdentifier)}));
        // The leading :: looks the class up from the global namespace instead of from Strategies.
        // The content name leaves it out.
        add(Type<::GetFloatAnimParameterValueFrom>(
            "GetFloatAnimParameterValueFrom",
            {ParameterField("AnimIdentifer", &::GetFloatAnimParameterValueFrom::AnimIdentifer)}));
        add(Type<GetCurrentAnimationNormalizedTimeNode>(
            "GetCurrentAnimationNormalizedTimeNode",
            {Field("AnimationLayer", &GetCurrentAnimationNormalizedTimeNode::AnimationLayer)}));
        add(Type<GetCurrentAnimationLenghtNode>(
            "GetCurrentAnimationLenghtNode",
            {Field("AnimationLayer", &GetCurrentAnimationLenghtNode::AnimationLayer)}));
        add(Type<::GetAnimationEventTime>("GetAnimationEventTime",
                                          {Field("AnimationEventID", &::GetAnimationEventTime::AnimationEventID)}));
        add(Type<GetAnimationCheckoutNormalizedTime>(
            "GetAnimationCheckoutNormalizedTime",
            {Field("AnimationEventID", &GetAnimationCheckoutNormalizedTime::AnimationEventID)}));
        add(Type<GetTimeFromEventToEndOfClip>(
            "GetTimeFromEventToEndOfClip",
            {Field("AnimationEventID", &GetTimeFromEventToEndOfClip::AnimationEventID)}));
        // Transform and navigation nodes.
        add(Type<GetTransformNode>("GetTransformNode"));
        add(Type<GetPositionEngineNode>("GetPositionEngineNode"));
        add(Type<GetNavmeshRadius>("GetNavmeshRadius"));
        add(Type<SetPositionNode>("SetPositionNode"));
        add(Type<SetRotationAxisNode>("SetRotationAxisNode"));
        add(Type<SetScaleByVector3Node>("SetScaleByVector3Node"));
        add(Type<RotateInstantNode>("RotateInstantNode", {Field("FixYAxis", &RotateInstantNode::FixYAxis)}));
        add(Type<RotateToTargetNode>("RotateToTargetNode", {Field("FixYAxis", &RotateToTargetNode::FixYAxis)}));
        add(Type<SetNavmeshAgentDistance>("SetNavmeshAgentDistance"));
        add(Type<SetNavmeshSpeed>("SetNavmeshSpeed"));
        add(Type<SetNavmeshStopingDistance>("SetNavmeshStopingDistance"));
        add(Type<NavmeshAgentEnableDisableNode>("NavmeshAgentEnableDisableNode",
                                                {Field("Enable", &NavmeshAgentEnableDisableNode::Enable)}));
        add(Type<NavmeshReachDistance>("NavmeshReachDistance",
                                       {Field("RemainingDistance", &NavmeshReachDistance::RemainingDistance)}));
        add(Type<Vector3DistanceNode>("Vector3DistanceNode", {Field("Less", &Vector3DistanceNode::Less)}));
        // Ability and action nodes.
        add(Type<::CheckAbilityIsReady>("CheckAbilityIsReady",
                                        {Field("AbilityIndex", &::CheckAbilityIsReady::AbilityIndex)}));
        add(Type<::CheckAbilityIsReadyByAdditionaID>(
            "CheckAbilityIsReadyByAdditionaID",
            {Field("AbilityIndex", &::CheckAbilityIsReadyByAdditionaID::AbilityIndex)}));
        add(Type<GetAbilityNode>("GetAbilityNode", {Field("AbilityIndex", &GetAbilityNode::AbilityIndex)}));
        add(Type<GetAbilityByAdditionalIDNode>("GetAbilityByAdditionalIDNode",
                                               {Field("AbilityIndex", &GetAbilityByAdditionalIDNode::AbilityIndex)}));
        add(Type<GetAbilityOwnerNode>("GetAbilityOwnerNode"));
        add(Type<ExecuteAbilityByCommandNode>(
            "ExecuteAbilityByCommandNode",
            {Field("Enabled", &ExecuteAbilityByCommandNode::Enabled),
             Field("IgnorePredicates", &ExecuteAbilityByCommandNode::IgnorePredicates)}));
        add(Type<ExecuteAbilityByIDNode>("ExecuteAbilityByIDNode",
                                         {Field("AbilityId", &ExecuteAbilityByIDNode::AbilityId),
                                          Field("IgnorePredicates", &ExecuteAbilityByIDNode::IgnorePredicates)}));
        add(Type<ExecuteAbilityOnEntity>("ExecuteAbilityOnEntity",
                                         {Field("AbilityIndex", &ExecuteAbilityOnEntity::AbilityIndex),
                                          Field("Enable", &ExecuteAbilityOnEntity::Enable),
                                          Field("IgnorePredicates", &ExecuteAbilityOnEntity::IgnorePredicates)}));
        add(Type<ExecuteAbilityOnByAdditionalID>(
            "ExecuteAbilityOnByAdditionalID",
            {Field("AbilityIndex", &ExecuteAbilityOnByAdditionalID::AbilityIndex),
             Field("Enable", &ExecuteAbilityOnByAdditionalID::Enable),
             Field("IgnorePredicates", &ExecuteAbilityOnByAdditionalID::IgnorePredicates)}));
        // The action is a nested content form stored in the node itself; a fault inside it is
        // reported with the node's id.
        add(Type<ExecuteActionNode>("ExecuteActionNode",
                                    {ActionField("ActionBluePrint", &ExecuteActionNode::ActionBluePrint)}));
        add(Type<ExecuteActionByIdentifierNode>(
            "ExecuteActionByIdentifierNode",
            {Field("ActionIdentifier", &ExecuteActionByIdentifierNode::ActionIdentifier)}));
        // UI nodes.
        add(Type<GetGameObjectMetaNode>("GetGameObjectMetaNode"));
        add(Type<GetUIAccessNode>("GetUIAccessNode",
                                  {Field("UIAccessIdentifier", &GetUIAccessNode::UIAccessIdentifier)}));
        add(Type<GetUIAccessNodeGeneric>("GetUIAccessNodeGeneric"));
        add(Type<GetActorNode>("GetActorNode", {Field("UIAccessIdentifier", &GetActorNode::UIAccessIdentifier)}));
        add(Type<GetButtonNode>("GetButtonNode", {Field("AccessIdentifier", &GetButtonNode::AccessIdentifier)}));
        add(Type<GetImage>("GetImage", {Field("AccessIdentifier", &GetImage::AccessIdentifier)}));
        add(Type<GetRectTransform>("GetRectTransform"));
        add(Type<GetTextLabel>("GetTextLabel", {Field("AccessIdentifier", &GetTextLabel::AccessIdentifier)}));
        add(Type<GetImageFillAmount>("GetImageFillAmount"));
        add(Type<SetImageFillAmountNode>("SetImageFillAmountNode"));
        add(Type<SetImageSprite>("SetImageSprite"));
        add(Type<SetTextLabel>("SetTextLabel"));
        add(Type<EnableDisableGameObjectNode>("EnableDisableGameObjectNode",
                                              {Field("Enable", &EnableDisableGameObjectNode::Enable)}));
        add(Type<ReactOnButtonByNode>("ReactOnButtonByNode"));
        // The graph run on a click is named by key, so within one catalogue it may be listed
        // before or after the graph that holds this node.
        add(Type<ReactOnButtonByStrategy>("ReactOnButtonByStrategy",
                                          {GraphField("StrategyOnClick", &ReactOnButtonByStrategy::StrategyOnClick)}));
        add(Type<ExecuteShowUICommandNode>("ExecuteShowUICommandNode"));
        add(Type<HideUINode>("HideUINode"));
        return t;
    }();
    return types;
}

// Run once all the graphs it may run are filled: refuses a flow that would
// never return, at the node that closes it.
void RefuseRunawayFlow(const BaseStrategy& graph, const std::string& file) {
    // The result tests false when the flow is fine. Otherwise it gives the node to blame and a
    // message.
    const auto flow = FindRunawayFlow(graph);
    if (!flow) return;
    // Used as it stands when the blamed node is not among this graph's own nodes, for example when
    // it sits in a graph that this one runs.
    std::string at = "nodes";
    // Nodes are compared by address, and graph.nodes has the order of the JSON array, so the third
    // node gives "nodes[2]", the place to look in the file.
    for (std::size_t i = 0; i < graph.nodes.size(); ++i)
        if (graph.nodes[i].get() == flow->node) at = "nodes[" + std::to_string(i) + "]";
    throw ContentError(file, at, flow->message);
}

}  // namespace

// Made on the first call and shared by all callers. Reset empties this same object and does not
// replace it, so references to it stay valid.
StrategyLibrary& StrategyLibrary::Current() {
    static StrategyLibrary library;
    return library;
}

void StrategyLibrary::Reset() {
    // Graphs may name each other (a state entering itself, two strategies
    // changing to each other): their nodes go first, which drops those links.
    for (auto& [key, graph] : Current().graphs) graph->nodes.clear();
    // Graphs still held elsewhere live on after this, but their nodes are already gone.
    Current().graphs.clear();
    // Lets the next EnsureLoaded read the catalogue again.
    Current().catalogueLoaded = false;
    Current().missingCatalogue.clear();
}

// Loads on the first call and does nothing after that. This holds even if the load found no
// catalogue or threw, because Load sets the flag before it reads anything; Reset clears it.
void StrategyLibrary::EnsureLoaded() {
    if (!catalogueLoaded) Load();
}

// Looks only at what is registered: it does not start a load, and an unknown key gives null
// instead of an error.
std::shared_ptr<BaseStrategy> StrategyLibrary::Find(const std::string& key) const {
    auto it = graphs.find(key);
    return it == graphs.end() ? nullptr : it->second;
}

// Makes an empty graph and registers it at once, before it has nodes. A caller whose later steps
// fail must take it out of graphs again, as LoadGraph and Load do. The file and field are used
// just for the error messages.
std::shared_ptr<BaseStrategy> StrategyLibrary::Make(const std::string& key, const std::string& type,
                                                    const std::string& file, const std::string& field) {
    std::shared_ptr<BaseStrategy> graph;
    if (type == "Strategy") graph = std::make_shared<Strategy>();
    else if (type == "DilemmaStrategy") graph = std::make_shared<DilemmaStrategy>();
    else if (type == "State") graph = std::make_shared<State>();
    else throw ContentError(file, field, "unknown graph type \"" + type + "\"");
    // A repeated key is refused and not overwritten, since nodes of other graphs may already point
    // at the first graph.
    if (graphs.count(key)) throw ContentError(file, field, "a second graph with key \"" + key + "\"");
    graph->SetName(key);
    graphs[key] = graph;
    return graph;
}

// Builds the nodes of a registered graph from its JSON. The graph must come in without nodes,
// because entry i of the array is later paired with graph.nodes[i]. On a throw the graph is left
// partly filled, and the caller has to clear and remove it.
void StrategyLibrary::Fill(BaseStrategy& graph, const json& body, const std::string& file) {
    Context c{*this, file, ""};
    Require(body.is_object(), c, "expected an object");
    // Unknown members are errors, so a misspelled name is reported and not silently ignored. The
    // same is done for the members of a node and for its fields and links.
    for (auto it = body.begin(); it != body.end(); ++it)
        Require(it.key() == "nodes", Context{*this, file, it.key()}, "unknown member");
    c.path = "nodes";
    // contains comes first because operator[] on a const JSON object must not be given a missing
    // key.
    Require(body.contains("nodes") && body["nodes"].is_array(), c, "expected an array of nodes");
    const json& nodes = body["nodes"];
    // Plain pointers for resolving links by id; the nodes are owned by graph.nodes. The map is
    // dropped when Fill returns.
    std::unordered_map<std::string, BaseDecisionNode*> byId;
    // Made first, so links may point at any node of the file.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Context n{*this, file, "nodes[" + std::to_string(i) + "]"};
        const json& entry = nodes[i];
        Require(entry.is_object(), n, "expected an object");
        for (auto it = entry.begin(); it != entry.end(); ++it)
            Require(it.key() == "id" || it.key() == "type" || it.key() == "fields" || it.key() == "links",
                    Context{*this, file, At(n.path, it.key())}, "unknown member");
        Require(entry.contains("id"), n, "a node needs an \"id\"");
        Require(entry.contains("type"), n, "a node needs a \"type\"");
        const std::string id = Read<std::string>(entry["id"], Context{*this, file, At(n.path, "id")});
        const std::string type = Read<std::string>(entry["type"], Context{*this, file, At(n.path, "type")});
        // Type names are matched exactly, with case.
        auto known = NodeTypes().find(type);
        Require(known != NodeTypes().end(), Context{*this, file, At(n.path, "type")},
                "node \"" + id + "\": unknown node type \"" + type + "\"");
        NodeRef node = known->second.make();
        // The id also serves as the node's name, which the errors in the second pass quote.
        node->SetName(id);
        // emplace does not insert when the id is taken, and its second value is then false. Ids
        // only have to be unique within one graph.
        Require(byId.emplace(id, node.get()).second, Context{*this, file, At(n.path, "id")},
                "a second node with id \"" + id + "\"");
        // Moves the owning reference, not the node, so the address stored in byId stays good.
        graph.nodes.push_back(std::move(node));
    }
    // Second pass: the nodes exist now, so a link may point forward, backward or to its own node.
    // Both passes use the same index, which keeps each entry with the node made from it.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const std::string at = "nodes[" + std::to_string(i) + "]";
        const json& entry = nodes[i];
        BaseDecisionNode& node = *graph.nodes[i];
        // Neither call can fail here, as the first pass has already checked that the type is a
        // string and is in the table.
        const NodeType& type = NodeTypes().at(entry["type"].get<std::string>());
        // Both fields and links may be left out; a node without them keeps the state its
        // constructor gave it.
        if (entry.contains("fields")) {
            Context f{*this, file, At(at, "fields")};
            Require(entry["fields"].is_object(), f, "expected an object");
            for (auto it = entry["fields"].begin(); it != entry["fields"].end(); ++it) {
                Context field{*this, file, At(f.path, it.key())};
                auto reader = type.fields.find(it.key());
                Require(reader != type.fields.end(), field, "node \"" + node.GetName() + "\": unknown field");
                // The reader checks the value and writes it into the node. Its Context already
                // carries the full path, such as "nodes[2].fields.WaitTime".
                reader->second(node, it.value(), field);
            }
        }
        if (entry.contains("links")) {
            Context l{*this, file, At(at, "links")};
            Require(entry["links"].is_object(), l, "expected an object");
            for (auto it = entry["links"].begin(); it != entry["links"].end(); ++it) {
                Context link{*this, file, At(l.path, it.key())};
                const ConnectionField* field = nullptr;
                // The node itself tells which links it has, so the table of types lists fields
                // only.
                for (const ConnectionField& f : node.ConnectionFields())
                    if (it.key() == f.Name) field = &f;
                Require(field != nullptr, link, "node \"" + node.GetName() + "\": no link of that name");
                // Null leaves the link as it was made. The name has been checked by then, so a
                // null under an unknown link name is still an error.
                if (it.value().is_null()) continue;
                const std::string target = Read<std::string>(it.value(), link);
                auto found = byId.find(target);
                Require(found != byId.end(), link,
                        "node \"" + node.GetName() + "\": links to a missing node \"" + target + "\"");
                // Only links that carry a value are checked against the target's kind; a flow link
                // may lead to any node of the graph.
                if (field->IsValueLink())
                    Require(field->Accepts(found->second), link,
                            "node \"" + node.GetName() + "\": node \"" + target + "\" gives another kind of value");
                // Access gives the node's own slot for this link, and what goes in is a plain
                // pointer. Links between nodes hence add no ownership, and the target lives as
                // long as graph.nodes keeps it.
                field->Access(node) = found->second;
            }
        }
    }
    // Needs the finished graph, as it looks at the value links together and not one at a time. The
    // fault is a text without a node index, so the path is just "nodes".
    if (auto fault = FindBadValueLink(graph)) throw ContentError(file, "nodes", *fault);
}

// Loads one graph outside the catalogue. Graphs it names must be registered already, apart from
// itself.
void StrategyLibrary::LoadGraph(const std::string& key, const std::string& type, const json& body,
                                const std::string& file) {
    // Outside the try on purpose: if the key is taken, Make throws and the graph already there
    // stays. Inside it, the handler would erase that older graph.
    std::shared_ptr<BaseStrategy> graph = Make(key, type, file, "");
    try {
        Fill(*graph, body, file);
        // Comes after Fill because the check follows links, which are set only in its second pass.
        RefuseRunawayFlow(*graph, file);
    } catch (...) {
        // Its nodes may name the graph itself (a strategy running itself):
        // they go first, which drops that link.
        graph->nodes.clear();
        graphs.erase(key);
        throw;
    }
}

// One graph of the catalogue, made but not yet filled.
// NOLINTNEXTLINE(bugprone-exception-escape): its implicit moves and destructor are its members', which do not throw.
struct StrategyLibrary::Entry {
    std::string key, type, path;
    // Kept from the first pass until Fill reads it, so each file is read once.
    json body;
    // Shared with the library's map, which lets a failed load clear the nodes through the entry
    // before the key is erased.
    std::shared_ptr<BaseStrategy> graph;
};

// Checks one catalogue entry, reads its file and registers an empty graph for it. Registration
// comes last, so an entry refused for its members, path or file leaves nothing behind to undo.
StrategyLibrary::Entry StrategyLibrary::ReadEntry(const json& a, std::size_t i, const std::string& catalogue) {
    const std::string at = "assets[" + std::to_string(i) + "]";
    // The contains checks also guard the const operator[] calls below. Further members are not
    // refused here, unlike in the graph files.
    Require(a.is_object() && a.contains("key") && a.contains("type") && a.contains("path"),
            Context{*this, catalogue, at}, "expected an object with key, type and path");
    Entry e;
    e.key = Read<std::string>(a["key"], Context{*this, catalogue, At(at, "key")});
    e.type = Read<std::string>(a["type"], Context{*this, catalogue, At(at, "type")});
    e.path = Read<std::string>(a["path"], Context{*this, catalogue, At(at, "path")});
    // Checked before the file is opened, so a refused path is not read at all. The error points at
    // the catalogue, where the path is written.
    Require(engine::Resources::IsSafeRelativePath(e.path), Context{*this, catalogue, At(at, "path")},
            "not a plain path inside the content folder");
    std::optional<json> body = engine::Resources::LoadJson(e.path);
    // Reported against the graph's own file, with no path inside it, since there is no JSON to
    // point into.
    if (!body) throw ContentError(e.path, "", "missing, unreadable or not JSON");
    e.body = std::move(*body);
    e.graph = Make(e.key, e.type, catalogue, At(at, "type"));
    return e;
}

// Loads all graphs of a catalogue or none of them. Graphs loaded before this call stay as they
// are, and a catalogue key that matches one of them makes the load fail.
void StrategyLibrary::Load(const std::string& catalogue) {
    // Set before anything is read, so a call to EnsureLoaded while this load is running returns at
    // once and does not start a second one.
    catalogueLoaded = true;
    missingCatalogue.clear();
    if (!engine::Resources::Exists(catalogue)) {
        // A missing catalogue is not an error: its name is noted and no graphs are added. A
        // catalogue that exists but cannot be used throws instead.
        missingCatalogue = catalogue;
        return;
    }
    std::optional<json> index = engine::Resources::LoadJson(catalogue);
    // The tests run left to right, and each one makes the next valid: there is a value, it is an
    // object, it has the member, the member is an array.
    if (!index || !index->is_object() || !index->contains("assets") || !(*index)["assets"].is_array())
        throw ContentError(catalogue, "assets", "expected an object with an array of assets");
    // Lists just the graphs registered by this call, so the handler below knows which ones to take
    // out.
    std::vector<Entry> entries;
    const json& assets = (*index)["assets"];
    // A wrong file takes the whole catalogue back out: no half-read graph stays.
    try {
        for (std::size_t i = 0; i < assets.size(); ++i) entries.push_back(ReadEntry(assets[i], i, catalogue));
        // Every graph exists before any is filled, so graphs may name each other.
        for (Entry& e : entries) Fill(*e.graph, e.body, e.path);
        // A pass of its own, as the check may follow one graph into another. If the first graph
        // runs the second and were checked right after its own Fill, the second would still be
        // empty and a loop through it would be missed.
        for (const Entry& e : entries) RefuseRunawayFlow(*e.graph, e.path);
    } catch (...) {
        for (Entry& e : entries) {
            // Clearing the nodes breaks the cycles between graphs that name each other; erasing
            // the keys alone would leave such graphs keeping each other alive.
            e.graph->nodes.clear();
            graphs.erase(e.key);
        }
        // Passes the original exception on, so the caller still gets the file and path of the
        // first fault.
        throw;
    }
}

}  // namespace Strategies
