/*
 * Computes node values on demand. A consumer calls Value with its graph entity, the node pulls its
 * own links through PullValue with that same entity, and the result travels back up the chain of
 * calls. Nothing is kept between calls, so the cost of a pull is the cost of the whole chain
 * behind it. Failures take two forms: a missing proxy, identifier or actor throws with the node's
 * name, while a zero divisor caught here is logged and replaced by a fixed number. The
 * ConnectionFields tables are function-local statics, built on first use and shared by all
 * instances of a class, so the returned references stay valid.
 */
#include "strategies/nodes/ValueMathNodes.h"

#include <charconv>
#include <cmath>

#include "core/base/Exceptions.h"
#include "core/base/ZEMTDebug.h"
#include "core/blueprints/EngineIdentifierKinds.h"
#include "core/bridge/Actor.h"
#include "core/counters/ModifiersCalculation.h"
#include "core/ecs/EntitiesFilter.h"
#include "engine/base/Time.h"
#include "strategies/graph/GraphChecks.h"
#include "strategies/graph/NodeLinks.h"

namespace Strategies {

using ZEMTFramework::Core::InvalidOperationException;

// Kept out of the template so that StrictValueNode can call it from the header without needing the
// exception type there.
void ThrowValueNodeExecuted(const BaseDecisionNode& node) {
    throw ZEMTFramework::Core::NotSupportedException("The method or operation is not implemented: value node " +
                                                     NodeName(node));
}

template <typename T>
T GenericProxyNode<T>::Value(Entity* entity) {
    // Checked first so that an unset proxy is reported with the node's name; calling an empty
    // std::function would throw a bare std::bad_function_call.
    if (!Proxy) throw InvalidOperationException("proxy node " + NodeName(*this) + " has no proxy assigned");
    return Proxy(entity);
}

template <typename T>
const std::vector<ConnectionField>& SplitGenericNode<T>::ConnectionFields() const {
    // In carries the type T, while A and B are plain node links with no value type. Each T has its
    // own static table because the function is a template.
    static const std::vector<ConnectionField> fields = {ZEMT_VALUE_LINK(SplitGenericNode<T>, In, T),
                                                        ZEMT_NODE_LINK(SplitGenericNode<T>, A),
                                                        ZEMT_NODE_LINK(SplitGenericNode<T>, B)};
    return fields;
}

template <typename T>
T SplitGenericNode<T>::Value(Entity* entity) {
    // Only In is read, and nothing is stored: if both consumers pull, In is pulled twice. An input
    // that is costly or has side effects pays for that each time.
    return PullValue<T>(In, *this, "In", entity);
}

// The template bodies live in this file, so a type works only if it is instantiated here. A new
// proxy or split type needs its own line, or the program fails to link.
template class GenericProxyNode<bool>;
template class GenericProxyNode<float>;
template class GenericProxyNode<int>;
template class SplitGenericNode<Actor*>;
template class SplitGenericNode<EntitiesFilter*>;
template class SplitGenericNode<EntityList*>;

const std::vector<ConnectionField>& CounterIdentifierToInt::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ZEMT_VALUE_LINK(CounterIdentifierToInt, Identifier, ZEMTFramework::Engine::CounterIdentifierContainer*)};
    return fields;
}

int CounterIdentifierToInt::Value(Entity* entity) {
    auto* identifier =
        PullValue<ZEMTFramework::Engine::CounterIdentifierContainer*>(Identifier, *this, "Identifier", entity);
    // Tested before Id() is called, since the pulled pointer may be null.
    if (!identifier) throw InvalidOperationException("node " + NodeName(*this) + ": no counter identifier");
    return identifier->Id();
}

const std::vector<ConnectionField>& IntToFloat::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_VALUE_LINK(IntToFloat, In, int)};
    return fields;
}

// Whole numbers beyond 2^24 may be rounded: 16777217 becomes 16777216.
float IntToFloat::Value(Entity* entity) { return static_cast<float>(PullValue<int>(In, *this, "In", entity)); }

const std::vector<ConnectionField>& IntToString::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_VALUE_LINK(IntToString, In, int)};
    return fields;
}

std::string IntToString::Value(Entity* entity) { return std::to_string(PullValue<int>(In, *this, "In", entity)); }

const std::vector<ConnectionField>& FloatToString::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_VALUE_LINK(FloatToString, In, float)};
    return fields;
}

// Uses FloatText rather than std::to_string, which would turn 0.5 into "0.500000" instead of
// "0.5".
std::string FloatToString::Value(Entity* entity) { return FloatText(PullValue<float>(In, *this, "In", entity)); }

std::string FloatText(float value) {
    // The special values are handled before to_chars, which would spell them in its own way, such
    // as "nan" and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Ample room: the shortest form of a float takes about 15 characters at most, as in
    // "-1.17549435e-38". That is why the error code of the result isn't tested.
    char text[32];
    // Without a precision argument to_chars picks the shortest text that restores the value, so
    // 0.1f gives "0.1" and 1e10f gives "1e+10". It ignores the locale, so the decimal sign is a
    // point everywhere.
    const auto result = std::to_chars(text, text + sizeof(text), value);
    // to_chars writes no terminating zero, so the end of the text must come from result.ptr.
    return std::string(text, result.ptr);
}

const std::vector<ConnectionField>& CombineString::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_VALUE_LINK(CombineString, A, std::string),
                                                        ZEMT_VALUE_LINK(CombineString, B, std::string)};
    return fields;
}

std::string CombineString::Value(Entity* entity) {
    // Pulled into a local so that A is evaluated before B. With both pulls in one expression, C++
    // would leave their order open.
    std::string a = PullValue<std::string>(A, *this, "A", entity);
    return a + PullValue<std::string>(B, *this, "B", entity);
}

const std::vector<ConnectionField>& ActorToEntity::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_VALUE_LINK(ActorToEntity, From, Actor*),
                                                        ZEMT_NODE_LINK(ActorToEntity, To)};
    return fields;
}

Entity* ActorToEntity::Value(Entity* entity) {
    Actor* actor = PullValue<Actor*>(From, *this, "From", entity);
    if (!actor) throw InvalidOperationException("node " + NodeName(*this) + ": no actor");
    // Only the actor is checked; its Entity member is handed on as it is.
    return actor->Entity;
}

const std::vector<ConnectionField>& FloatDivideNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_VALUE_LINK(FloatDivideNode, ValueA, float),
                                                        ZEMT_VALUE_LINK(FloatDivideNode, ValueB, float)};
    return fields;
}

float FloatDivideNode::Value(Entity* entity) {
    const float b = PullValue<float>(ValueB, *this, "ValueB", entity);
    // Negative zero equals zero and takes the logged path too. A NaN divisor compares unequal to
    // zero, so it is divided by and gives NaN. With A = 6 and B = 4 the result is 1.5.
    if (b != 0.0f) return PullValue<float>(ValueA, *this, "ValueA", entity) / b;
    // The entity serves the message here as well as the pulls, so a zero divisor needs a non-null
    // graph entity.
    ZEMTFramework::Core::ZEMTDebug::LogError("we divide on zero " + entity->GetID() + " + " +
                                             entity->GetGUID().ToString());
    return 0.0f;
}

const std::vector<ConnectionField>& MathFloatOperationsNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_VALUE_LINK(MathFloatOperationsNode, ValueA, float),
                                                        ZEMT_VALUE_LINK(MathFloatOperationsNode, ValueB, float)};
    return fields;
}

float MathFloatOperationsNode::Value(Entity* entity) {
    using ZEMTFramework::Core::ModifierCalculationType;
    using ZEMTFramework::Core::ModifierValueType;
    const float a = PullValue<float>(ValueA, *this, "ValueA", entity);
    const float b = PullValue<float>(ValueB, *this, "ValueB", entity);
    // A percent division of a zero value divides by zero: the "no result"
    // value, logged, rather than a NaN or infinity that spreads into counters.
    if (CalculationType == ModifierCalculationType::Divide && ValueType == ModifierValueType::Percent && b > 0.0f &&
        (a / 100.0f) * b == 0.0f) {
        // Reached, for example, with a = 0 and b = 50, where 0 / 100 * 50 is 0. With a = 200 and b
        // = 50 the product is 100 and the calculation goes on to GetResult.
        ZEMTFramework::Core::ZEMTDebug::LogError("we divide on zero " + entity->GetID() + " + " +
                                                 entity->GetGUID().ToString());
        // Differs from FloatDivideNode, which gives 0 for a zero divisor. Consumers can't tell
        // this -1 from a computed -1 by the number alone.
        return -1.0f;
    }
    // Argument order matters: the value being modified goes first, the modifier second.
    return ZEMTFramework::Core::ModifiersCalculation::GetResult(a, b, CalculationType, ValueType);
}

const std::vector<ConnectionField>& MathIntOperationsNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_VALUE_LINK(MathIntOperationsNode, ValueA, int),
                                                        ZEMT_VALUE_LINK(MathIntOperationsNode, ValueB, int)};
    return fields;
}

int MathIntOperationsNode::Value(Entity* entity) {
    const int a = PullValue<int>(ValueA, *this, "ValueA", entity);
    const int b = PullValue<int>(ValueB, *this, "ValueB", entity);
    // Both operands are pulled whatever the operation is; the arithmetic itself is left to
    // GetResult.
    return ZEMTFramework::Core::ModifiersCalculation::GetResult(a, b, CalculationType, ValueType);
}

namespace {
float Clamp01(float progress) {
    // The negated test is deliberate in its effect: NaN > 0 is false, so NaN ends as 0. Written as
    // progress <= 0, the test would let NaN through and the next line would turn it into 1.
    if (!(progress > 0.0f)) return 0.0f;  // NaN too
    return progress < 1.0f ? progress : 1.0f;
}
}  // namespace

const std::vector<ConnectionField>& LerpFloatNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_VALUE_LINK(LerpFloatNode, From, float),
                                                        ZEMT_VALUE_LINK(LerpFloatNode, To, float),
                                                        ZEMT_VALUE_LINK(LerpFloatNode, Progress, float)};
    return fields;
}

float LerpFloatNode::Value(Entity* entity) {
    const float from = PullValue<float>(From, *this, "From", entity);
    const float to = PullValue<float>(To, *this, "To", entity);
    const float t = Clamp01(PullValue<float>(Progress, *this, "Progress", entity));
    // From 10 to 20, a progress of 0.25 gives 12.5, and 1.5 is clamped and gives 20. At t = 1 the
    // sum matches the target only up to float rounding.
    return from + (to - from) * t;
}

const std::vector<ConnectionField>& LerpVector3::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_VALUE_LINK(LerpVector3, From, glm::vec3),
                                                        ZEMT_VALUE_LINK(LerpVector3, To, glm::vec3),
                                                        ZEMT_VALUE_LINK(LerpVector3, Progress, float)};
    return fields;
}

glm::vec3 LerpVector3::Value(Entity* entity) {
    const glm::vec3 from = PullValue<glm::vec3>(From, *this, "From", entity);
    const glm::vec3 to = PullValue<glm::vec3>(To, *this, "To", entity);
    const float t = Clamp01(PullValue<float>(Progress, *this, "Progress", entity));
    // One clamped t serves all three components, so the point stays on the straight line between
    // the ends: (0, 0, 0) to (10, 0, 4) at 0.5 gives (5, 0, 2).
    return from + (to - from) * t;
}

const std::vector<ConnectionField>& DirectionNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_VALUE_LINK(DirectionNode, To, glm::vec3),
                                                        ZEMT_VALUE_LINK(DirectionNode, From, glm::vec3)};
    return fields;
}

glm::vec3 DirectionNode::Value(Entity* entity) {
    const glm::vec3 to = PullValue<glm::vec3>(To, *this, "To", entity);
    const glm::vec3 from = PullValue<glm::vec3>(From, *this, "From", entity);
    const glm::vec3 d = to - from;
    if (!Normilized) return d;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // The threshold avoids dividing by zero when the points coincide. To (3, 0, 4) from the origin
    // has length 5 and gives (0.6, 0, 0.8); points 0.000001 apart give the zero vector. A NaN
    // length fails the comparison and gives zero as well.
    return length > 1e-5f ? d / length : glm::vec3(0.0f);
}

}  // namespace Strategies

const std::vector<Strategies::ConnectionField>& GetDeltaTimeNode::ConnectionFields() const {
    static const std::vector<Strategies::ConnectionField> fields = {ZEMT_NODE_LINK(GetDeltaTimeNode, BaseDecisionNode)};
    return fields;
}

// Reads the engine's clock and ignores the entity, so the result doesn't depend on who asks.
float GetDeltaTimeNode::Value(Strategies::Entity*) { return engine::Time::deltaTime(); }
