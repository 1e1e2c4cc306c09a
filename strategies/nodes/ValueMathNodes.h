/*
 * Supplies graph consumers with typed values through one method, Value. Constants return a field
 * of the node, computing nodes pull their links first, and proxies call a function set from
 * outside. The base class decides what happens when such a node is executed instead of pulled:
 * those on StrictValueNode throw, those directly on GenericNode keep the behaviour they inherit.
 * Links that feed a value must be wired before the node is pulled, and plain fields such as
 * CalculationType or Normilized act as settings of the individual node.
 */
#pragma once
// Value nodes: constants, the frame time, conversions, strings, arithmetic
// and interpolation, the typed proxies and the split nodes. Pulled with the
// consumer's graph entity each time; none caches its result.
#include <functional>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "core/Fwd.h"
#include "core/collections/ZEMTList.h"
#include "core/counters/IModifier.h"
#include "engine/Fwd.h"
#include "strategies/graph/ValueNodes.h"

namespace ZEMTFramework::Engine {
class CounterIdentifierContainer;
}

namespace Strategies {

using ZEMTFramework::Core::Actor;
using ZEMTFramework::Core::EntitiesFilter;
using EntityList = ZEMTFramework::Core::ZEMTList<Entity*>;

// The shortest text that reads back as the same float ("NaN", "Infinity").
std::string FloatText(float value);

// Declared noreturn because the body consists of a throw, which lets Execute end without any
// further path.
[[noreturn]] void ThrowValueNodeExecuted(const BaseDecisionNode& node);

// A value node whose Execute is a graph error.
template <typename T>
class StrictValueNode : public GenericNode<T> {
public:
    // Moving a node between this base and GenericNode changes what running it does, not what
    // pulling it gives. IntNode is strict, for instance, while StringNode and IdentifierNode are
    // not.
    void Execute(Entity*) override { ThrowValueNodeExecuted(*this); }
};

ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "gives an int value set in the graph")
class IntNode : public StrictValueNode<int> {
public:
    // Returned on each pull without looking at the entity, so all consumers and all entities see
    // the same number.
    int ValueInt = 0;
    std::string TitleOfNode() const override { return "IntNode"; }
    int Value(Entity*) override { return ValueInt; }
};

ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "StringNode")
class StringNode : public GenericNode<std::string> {
public:
    // Value hands out a copy, so a consumer can change its text without touching the node.
    std::string Text;
    std::string TitleOfNode() const override { return "StringNode"; }
    std::string Value(Entity*) override { return Text; }
};

ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "gives a vector value set in the graph")
class Vector3Node : public StrictValueNode<glm::vec3> {
public:
    // The initialiser is needed for a defined default: it sets all three components to zero.
    glm::vec3 Vector3{0.0f};
    std::string TitleOfNode() const override { return "Vector3Node"; }
    glm::vec3 Value(Entity*) override { return Vector3; }
};

// The id of an identifier asset (the name hash of its name).
ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "gives the id of an identifier")
class IdentifierNode : public GenericNode<int> {
public:
    // A plain int in the graph, so it can feed links that take an int; the value 0 stands until it
    // is set.
    int Identifier = 0;
    std::string TitleOfNode() const override { return "IdentifierNode"; }
    int Value(Entity*) override { return Identifier; }
};

// A sprite asset, by key in content.
ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "SpriteNode")
class SpriteNode : public StrictValueNode<std::shared_ptr<engine::Sprite>> {
public:
    // The node shares ownership and Value returns another shared pointer, so the sprite outlives
    // the node for as long as a consumer keeps that pointer. It is null until a sprite is
    // assigned, and Value passes the null on.
    std::shared_ptr<engine::Sprite> Sprite;
    std::string TitleOfNode() const override { return "SpriteNode"; }
    std::shared_ptr<engine::Sprite> Value(Entity*) override { return Sprite; }
};

// The id of the pulled counter identifier; none is a graph error.
ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "CounterIdentifierToInt")
class CounterIdentifierToInt : public GenericNode<int> {
public:
    // Expects a pointer to a CounterIdentifierContainer. It differs from IdentifierNode, which
    // stores the number itself, in that the asset is asked for its id on each pull.
    NodeLink Identifier = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "CounterIdentifierToInt"; }
    int Value(Entity* entity) override;
};

// Makes an int usable where a float link is expected, for example before FloatDivideNode when a
// fraction matters: 3 and 2 converted first give 1.5.
ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "IntToFloat")
class IntToFloat : public GenericNode<float> {
public:
    NodeLink In = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "IntToFloat"; }
    float Value(Entity* entity) override;
};

// Gives plain decimal digits with a leading minus for negative numbers, so -5 becomes "-5"; no
// padding or grouping is added.
ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "IntToString")
class IntToString : public GenericNode<std::string> {
public:
    NodeLink In = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "IntToString"; }
    std::string Value(Entity* entity) override;
};

// The shortest text that reads back as the same float.
ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "gives the text of a float value")
class FloatToString : public GenericNode<std::string> {
public:
    // Any float is accepted, infinities and NaN included, since each has a text form in FloatText.
    NodeLink In = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "FloatToString"; }
    std::string Value(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "joins two texts into one")
class CombineString : public GenericNode<std::string> {
public:
    // The order of the links is the order of the text: "ab" in A and "cd" in B give "abcd". No
    // separator is inserted; add one with a further node.
    NodeLink A = nullptr;
    NodeLink B = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "CombineString"; }
    std::string Value(Entity* entity) override;
};

// The entity of the pulled actor; no actor is a graph error.
ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "gives the entity of an actor")
class ActorToEntity : public StrictValueNode<Entity*> {
public:
    NodeLink From = nullptr;
    // Part of the connection table only. Value reads From and never this link, so wiring it has no
    // effect on the result.
    NodeLink To = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "ActorToEntity"; }
    Entity* Value(Entity* entity) override;
};

// A / B, B pulled first; B == 0 logs "we divide on zero" and gives 0
// without pulling A.
ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "divides one float value by another")
class FloatDivideNode : public GenericNode<float> {
public:
    // Not pulled when B is zero, so side effects behind this link don't happen in that case.
    NodeLink ValueA = nullptr;
    NodeLink ValueB = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "FloatDivideNode"; }
    float Value(Entity* entity) override;
};

// The modifier arithmetic applied to A (modified) with B (modifier).
ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "applies an arithmetic operation to two float values")
class MathFloatOperationsNode : public GenericNode<float> {
public:
    NodeLink ValueA = nullptr;
    NodeLink ValueB = nullptr;
    // The two enums are settings of the node, not links: the operation stays the same from pull to
    // pull while the operands may change. Both are handed to ModifiersCalculation together, as the
    // meaning of B depends on the pair, a percentage or a plain value.
    ZEMTFramework::Core::ModifierCalculationType CalculationType = ZEMTFramework::Core::ModifierCalculationType::Add;
    ZEMTFramework::Core::ModifierValueType ValueType = ZEMTFramework::Core::ModifierValueType::Value;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "MathFloatOperationsNode"; }
    float Value(Entity* entity) override;
};

// The int counterpart of MathFloatOperationsNode. Operands and result are ints, so no fraction can
// leave this node; where one matters, convert with IntToFloat and use the float node.
ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "applies an arithmetic operation to two int values")
class MathIntOperationsNode : public GenericNode<int> {
public:
    NodeLink ValueA = nullptr;
    NodeLink ValueB = nullptr;
    ZEMTFramework::Core::ModifierCalculationType CalculationType = ZEMTFramework::Core::ModifierCalculationType::Add;
    ZEMTFramework::Core::ModifierValueType ValueType = ZEMTFramework::Core::ModifierValueType::Value;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "MathIntOperationsNode"; }
    int Value(Entity* entity) override;
};

// From + (To - From) * clamp(Progress, 0, 1).
ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "LerpFloatNode")
class LerpFloatNode : public StrictValueNode<float> {
public:
    NodeLink From = nullptr;
    NodeLink To = nullptr;
    // Any number may be wired here: -0.5 counts as 0, 2 counts as 1 and NaN counts as 0, so the
    // result doesn't run past either end.
    NodeLink Progress = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "LerpFloatNode"; }
    float Value(Entity* entity) override;
};

// The formula of LerpFloatNode applied to each component with the same progress. Unlike that node
// it is not built on StrictValueNode, so executing it isn't turned into an error by that base.
ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "LerpVector3")
class LerpVector3 : public GenericNode<glm::vec3> {
public:
    NodeLink From = nullptr;
    NodeLink To = nullptr;
    NodeLink Progress = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "Lerp Vector3"; }
    glm::vec3 Value(Entity* entity) override;
};

// To - From; normalised on request (zero when shorter than 1e-5 or equal).
ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "gives the direction from one point to another")
class DirectionNode : public GenericNode<glm::vec3> {
public:
    NodeLink To = nullptr;
    NodeLink From = nullptr;
    // Off by default, and then the length of the result is the distance between the points. When
    // on, the distance is lost and only the direction remains, so multiply by a speed or range
    // afterwards.
    bool Normilized = false;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "DirectionNode"; }
    glm::vec3 Value(Entity* entity) override;
};

// A value supplied by the code that owns the graph; unset is a graph error.
template <typename T>
using ProxyGet = std::function<T(Entity*)>;

// Lets host code feed a graph without writing a node class. The body of Value is instantiated for
// bool, float and int only, so another T compiles here but needs its own instantiation to link.
template <typename T>
class GenericProxyNode : public GenericNode<T> {
public:
    // Called on each pull with the consumer's entity. Anything the function captures by reference
    // or pointer must stay alive for as long as the graph can pull it.
    ProxyGet<T> Proxy;
    T Value(Entity* entity) override;
};

// Gives the bool instance a name of its own and supplies the title; the check for an unset
// function and the call stay in GenericProxyNode.
class GenericBoolProxy : public GenericProxyNode<bool> {
public:
    std::string TitleOfNode() const override { return {}; }
};
class GenericFloatProxy : public GenericProxyNode<float> {
public:
    std::string TitleOfNode() const override { return {}; }
};
class GenericIntProxy : public GenericProxyNode<int> {
public:
    std::string TitleOfNode() const override { return {}; }
};

// One computed value fed to two consumers.
ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "feeds one value to two consumers")
template <typename T>
class SplitGenericNode : public StrictValueNode<T> {
public:
    // The sole link Value reads. Its type must match T exactly as instantiated, a pointer type in
    // the split nodes below.
    NodeLink In = nullptr;
    // A and B describe the two outgoing connections in the table. They don't influence the value,
    // and both consumers pull through the same Value.
    NodeLink A = nullptr;
    NodeLink B = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    T Value(Entity* entity) override;
};

// Concrete split nodes add a title and fix T; the behaviour is in the template. A new one also
// needs SplitGenericNode instantiated for its type in the source file.
ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "feeds one actor value to two consumers")
class SplitActorNode : public SplitGenericNode<Actor*> {
public:
    std::string TitleOfNode() const override { return "SplitActorNode"; }
};
ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "feeds one entities filter to two consumers")
class SplitEntitiesFilterNode : public SplitGenericNode<EntitiesFilter*> {
public:
    std::string TitleOfNode() const override { return "SplitEntitiesFilterNode"; }
};
// Passes on the pointer and not a copy of the list, so a consumer that changes the list changes
// the very object that In yielded.
ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "feeds one list of entities to two consumers")
class SplitZEMTListWithEntitiesNode : public SplitGenericNode<EntityList*> {
public:
    std::string TitleOfNode() const override { return "SplitZEMTListWithEntitiesNode"; }
};

}  // namespace Strategies

// The frame delta time in seconds.
ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "gives the frame delta time")
class GetDeltaTimeNode : public Strategies::GenericNode<float> {
public:
    // Inside this class the bare name means this link and not the type in Strategies. Value
    // doesn't pull it; the delta time comes from the engine alone.
    Strategies::NodeLink BaseDecisionNode = nullptr;
    const std::vector<Strategies::ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetDeltaTimeNode"; }
    // Multiply a rate per second by this value to get the step of one frame: a speed of 5 with a
    // delta of 0.02 moves 0.1.
    float Value(Strategies::Entity* entity) override;
};
