/*
 * Carries out the counter nodes: each finds a counter through the CountersHolderComponent of its
 * entity, or a stored number through CacheCounterValuesComponent, then reads or changes it. Steps
 * finish with RunNext on the graph entity, whichever entity they changed. CounterOf is the strict
 * lookup that throws when the counter is absent, while the get-or-add nodes ask the holder to
 * supply one. CacheFloatCounterNode writes the cache that CachedValue reads, so it must run first
 * for a stored number to be found.
 */
#include "strategies/nodes/CounterNodes.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "components/counters/CountersHolderComponent.h"
#include "core/base/Exceptions.h"
#include "core/base/ZEMTDebug.h"
#include "core/counters/DefaultCounters.h"
#include "strategies/graph/NodeLinks.h"
#include "strategies/nodes/ValueMathNodes.h"

namespace Strategies {

using Components::CacheCounterValuesComponent;
using Components::CountersHolderComponent;
using ZEMTFramework::Core::ICounter;
using ZEMTFramework::Core::InvalidOperationException;

namespace {

// Unguarded access: the holder and a counter of the kind must be there.
template <typename T>
std::shared_ptr<ICounter<T>> CounterOf(Entity* entity, int id, const BaseDecisionNode& node) {
    // The lookup names the value type, so a node for int counters asks for ICounter<int> and a
    // float node for ICounter<float>. The result is never null for callers, because a failed
    // lookup throws below.
    auto counter = RequireComponent<CountersHolderComponent>(entity, node).GetCounter<ICounter<T>>(id);
    if (!counter)
        throw InvalidOperationException("node " + NodeName(node) + ": the entity has no " +
                                        (std::is_same_v<T, int> ? "int" : "float") + " counter " + std::to_string(id));
    return counter;
}

// The limit is applied to the delta, not to the total, because the counter itself applies the
// change.
void ChangeInt(ICounter<int>& counter, int delta) { counter.ChangeValue(SaturatedDelta(counter.Value(), delta)); }

// A missing cache component and a missing id both give 0, which a caller can't tell from a cached
// 0. Reading never creates the cache.
float CachedValue(Entity* entity, int id) {
    CacheCounterValuesComponent* cache = nullptr;
    if (!entity->TryGetComponent(cache)) return 0.0f;
    const auto found = cache->Values.find(id);
    return found == cache->Values.end() ? 0.0f : found->second;
}

// The three int links of the generic int counter nodes, pulled in order.
struct IntTarget {
    // The entity whose counter is changed; it may differ from the graph entity that the pulls
    // used.
    Entity* entity;
    int id;
    int value;
};
// Resolves the target entity first, then the id, then the value. The two ints are pulled with the
// graph entity even when the link selects another target. Keep the order, since pulled nodes run
// their own code.
IntTarget PullIntTarget(const BaseDecisionNode& node, NodeLink additional, NodeLink counterId, NodeLink value,
                        Entity* entity) {
    Entity* chosen = ChosenEntity(additional, node, "AdditonalEntity", entity);
    const int id = PullValue<int>(counterId, node, "CounterID", entity);
    return {chosen, id, PullValue<int>(value, node, "Value", entity)};
}

}  // namespace

// Returns the part of delta that can be applied without leaving the int range. For value
// 2147483600 and delta 100 the sum is 2147483700, held to 2147483647, so the result is 47.
int SaturatedDelta(int value, int delta) {
    // Widened before adding: two ints can't overflow 64 bits, whereas an int addition could
    // overflow before the clamp sees it.
    const std::int64_t sum = static_cast<std::int64_t>(value) + delta;
    const std::int64_t held =
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // The held sum lies between value and the raw sum, so the difference is never larger in size
    // than delta and fits an int.
    return static_cast<int>(held - value);
}

const std::vector<ConnectionField>& GetFloatCounterNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ZEMT_VALUE_LINK(GetFloatCounterNode, AdditionalEntity, Entity*)};
    return fields;
}

float GetFloatCounterNode::Value(Entity* entity) {
    Entity* chosen = ChosenEntity(AdditionalEntity, *this, "AdditionalEntity", entity);
    // Reads the live counter at each pull; the cache plays no part here.
    return CounterOf<float>(chosen, CounterIdentifier, *this)->Value();
}

const std::vector<ConnectionField>& GetIntCounterNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_VALUE_LINK(GetIntCounterNode, AdditionalEntity, Entity*)};
    return fields;
}

int GetIntCounterNode::Value(Entity* entity) {
    Entity* chosen = ChosenEntity(AdditionalEntity, *this, "AdditionalEntity", entity);
    return CounterOf<int>(chosen, CounterIdentifier, *this)->Value();
}

const std::vector<ConnectionField>& GetIntGenericCounterNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ZEMT_VALUE_LINK(GetIntGenericCounterNode, AdditionalEntity, Entity*),
        ZEMT_VALUE_LINK(GetIntGenericCounterNode, CounterId, int)};
    return fields;
}

int GetIntGenericCounterNode::Value(Entity* entity) {
    Entity* chosen = ChosenEntity(AdditionalEntity, *this, "AdditionalEntity", entity);
    // The id comes from the graph entity's pull, the counter from the chosen entity.
    return CounterOf<int>(chosen, PullValue<int>(CounterId, *this, "CounterId", entity), *this)->Value();
}

float GetFloatValueFromCacheCounter::Value(Entity* entity) { return CachedValue(entity, CounterID); }
// Gives the same cached number as the node above; nothing is written here.
float SetFloatFromCounterCacheNode::Value(Entity* entity) { return CachedValue(entity, CounterID); }

void SetFloatCounterNode::Run(Entity* entity) {
    // Value is this node's constant field, not a pulled input. The counter must already exist,
    // otherwise CounterOf throws and RunNext isn't reached.
    CounterOf<float>(entity, Counter, *this)->SetValue(Value);
    RunNext(entity);
}

const std::vector<ConnectionField>& SetFloatCounterWithValueNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        JoinFields(InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(SetFloatCounterWithValueNode, FloatIn, float)});
    return fields;
}

void SetFloatCounterWithValueNode::Run(Entity* entity) {
    const float value = PullValue<float>(FloatIn, *this, "FloatIn", entity);
    // The counter is looked up after the pull, so whatever the pulled nodes did to the entity has
    // already happened.
    CounterOf<float>(entity, Counter, *this)->SetValue(value);
    RunNext(entity);
}

void ChangeFloatCounterNode::Run(Entity* entity) {
    // Float changes are handed over as they are; the saturation applies to int changes.
    CounterOf<float>(entity, Counter, *this)->ChangeValue(Value);
    RunNext(entity);
}

const std::vector<ConnectionField>& ChangeFloatCounterWithValueNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = JoinFields(
        InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(ChangeFloatCounterWithValueNode, FloatIn, float)});
    return fields;
}

void ChangeFloatCounterWithValueNode::Run(Entity* entity) {
    const float value = PullValue<float>(FloatIn, *this, "FloatIn", entity);
    CounterOf<float>(entity, Counter, *this)->ChangeValue(value);
    RunNext(entity);
}

// Defines ConnectionFields for nodes that share the same three links. A class used with it must
// declare AdditonalEntity, CounterID and Value under exactly these names, and derive from
// InterDecision so that its inherited links can be joined in.
#define ZEMT_INT_TARGET_FIELDS(Node) \
    const std::vector<ConnectionField>& Node::ConnectionFields() const { \
        static const std::vector<ConnectionField> fields = \
            JoinFields(InterDecision::ConnectionFields(), \
                       {ZEMT_VALUE_LINK(Node, AdditonalEntity, Entity*), ZEMT_VALUE_LINK(Node, CounterID, int), \
                        ZEMT_VALUE_LINK(Node, Value, int)}); \
        return fields; \
    }
ZEMT_INT_TARGET_FIELDS(ChangeIntCounterNode)
ZEMT_INT_TARGET_FIELDS(SetIntCounterGenericNode)
ZEMT_INT_TARGET_FIELDS(GetOrSetIntCounterGenericNode)
#undef ZEMT_INT_TARGET_FIELDS

void ChangeIntCounterNode::Run(Entity* entity) {
    const IntTarget t = PullIntTarget(*this, AdditonalEntity, CounterID, Value, entity);
    // The temporary shared pointer from CounterOf lives until the end of this statement, so the
    // reference stays valid during the change.
    ChangeInt(*CounterOf<int>(t.entity, t.id, *this), t.value);
    RunNext(entity);
}

void SetIntCounterGenericNode::Run(Entity* entity) {
    const IntTarget t = PullIntTarget(*this, AdditonalEntity, CounterID, Value, entity);
    // Overwrites the total, so no saturation is needed: the pulled value is already an int.
    CounterOf<int>(t.entity, t.id, *this)->SetValue(t.value);
    RunNext(entity);
}

void GetOrSetIntCounterGenericNode::Run(Entity* entity) {
    const IntTarget t = PullIntTarget(*this, AdditonalEntity, CounterID, Value, entity);
    // Goes to the holder directly instead of through CounterOf, so an absent id doesn't end in an
    // exception. The holder itself is still required.
    RequireComponent<CountersHolderComponent>(t.entity, *this).GetOrAddIntCounter(t.id)->SetValue(t.value);
    RunNext(entity);
}

void SetorAddFloatCounterNode::Run(Entity* entity) {
    // The counter is obtained and set in one step, so a counter that was just added ends up with
    // Value as well.
    RequireComponent<CountersHolderComponent>(entity, *this).GetOrAddFloatCounter(Counter)->SetValue(Value);
    RunNext(entity);
}

void SetOrAddIntCounterNode::Run(Entity* entity) {
    RequireComponent<CountersHolderComponent>(entity, *this).GetOrAddIntCounter(Counter)->SetValue(Value);
    RunNext(entity);
}

// A new counter object is built on each run and offered to the holder; when the id is taken, it is
// dropped again.
void GetOrAddFloatCounterNode::Run(Entity* entity) {
    // A taken id, whatever kind of counter holds it, keeps its counter.
    RequireComponent<CountersHolderComponent>(entity, *this)
        .AddCounter(std::make_shared<ZEMTFramework::Core::DefaultFloatCounter>(CounterID));
    RunNext(entity);
}

void CacheFloatCounterNode::Run(Entity* entity) {
    CountersHolderComponent* holder = nullptr;
    if (!entity->TryGetComponent(holder)) throw InvalidOperationException("we dont have Counter Holder on Entity");
    std::shared_ptr<ICounter<float>> counter;
    // The cache component is created only once a counter has been found, so an entity without the
    // counter gains no empty cache. An older cached number for the id stays as it was.
    if (holder->TryGetFloatCounter(CounterID, counter))
        entity->GetOrAddComponent<CacheCounterValuesComponent>()->Values[CounterID] = counter->Value();
    RunNext(entity);
}

const std::vector<ConnectionField>& DebugCounterNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        JoinFields(InterDecision::ConnectionFields(),
                   {ZEMT_VALUE_LINK(DebugCounterNode, FloatIn, float), ZEMT_VALUE_LINK(DebugCounterNode, IntIn, int)});
    return fields;
}

void DebugCounterNode::Run(Entity* entity) {
    using ZEMTFramework::Core::ZEMTDebug;
    // Each input is tested by itself: two connected links give two log lines, none gives no
    // output, and an unconnected one isn't pulled.
    if (FloatIn)
        ZEMTDebug::LogWarning(Message + " Float " + FloatText(PullValue<float>(FloatIn, *this, "FloatIn", entity)));
    if (IntIn) ZEMTDebug::LogWarning(Message + " Int " + std::to_string(PullValue<int>(IntIn, *this, "IntIn", entity)));
    RunNext(entity);
}

}  // namespace Strategies

namespace {
// Being noreturn, it lets callers use the holder and counter right after their checks without an
// else branch. The entity must not be null, since its id goes into the message.
[[noreturn]] void NoHolder(const Strategies::Entity* entity) {
    throw ZEMTFramework::Core::InvalidOperationException(entity->GetID() + " doesnt have counters holder component");
}
}  // namespace

float GetBaseFloatValueFromCounterNode::Value(Strategies::Entity* entity) {
    Components::CountersHolderComponent* holder = nullptr;
    if (!entity->TryGetComponent(holder)) NoHolder(entity);
    // Asks for the base-value interface rather than ICounter<float>, so the counter has to offer a
    // base value to be of use here.
    std::shared_ptr<ZEMTFramework::Core::IBaseValue<float>> counter;
    if (!holder->TryGetCounter(CounterID, counter)) NoHolder(entity);
    return counter->GetBaseValue();
}

const std::vector<Strategies::ConnectionField>& GetMaxFloatValueFromCounterNode::ConnectionFields() const {
    static const std::vector<Strategies::ConnectionField> fields = {
        ZEMT_VALUE_LINK(GetMaxFloatValueFromCounterNode, GetAdditionalEntity, Strategies::Entity*)};
    return fields;
}

float GetMaxFloatValueFromCounterNode::Value(Strategies::Entity* entity) {
    Strategies::Entity* chosen = Strategies::ChosenEntity(GetAdditionalEntity, *this, "GetAdditionalEntity", entity);
    Components::CountersHolderComponent* holder = nullptr;
    // The chosen entity may be null at this point, so the exception names the graph entity
    // instead.
    if (!chosen || !chosen->TryGetComponent(holder)) NoHolder(entity);
    std::shared_ptr<ZEMTFramework::Core::ICounter<float>> counter;
    if (!holder->TryGetFloatCounter(CounterID, counter)) NoHolder(entity);
    // A modifiable counter's maximum is its base run through its modifiers.
    if (auto* withMax = dynamic_cast<ZEMTFramework::Core::ICounterModifiable<float>*>(counter.get()))
        return withMax->GetForceCalculatedValue();
    // Reached when the counter has no modifiable interface. That is logged as an error, yet the
    // graph carries on with the current value standing in for the maximum.
    ZEMTFramework::Core::ZEMTDebug::LogError("counter id " + std::to_string(CounterID) + " on " + entity->GetID());
    return counter->Value();
}
