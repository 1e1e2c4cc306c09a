/*
 * Declares two families of graph nodes: readers built on GenericNode, whose Value yields a number
 * when pulled, and steps built on InterDecision, whose Run makes a change and then continues the
 * graph. Counter ids and inputs are either constants stored in the node or links resolved at run
 * time. Plain get, set and change nodes need an existing counter, while the add variants cope with
 * a missing one. CacheFloatCounterNode has to run before the cache readers, which give 0 until
 * then.
 */
#pragma once
// Nodes that read and change the counters of an entity's
// CountersHolderComponent, and a per-entity cache of counter values. Nodes
// with an optional entity link work on that entity when it is connected;
// inputs are always pulled with the graph entity. Int changes saturate at
// the int range instead of wrapping.
#include <string>

#include "strategies/graph/ValueNodes.h"

namespace Strategies {

// Throws when the chosen entity lacks the holder's float counter, instead of giving a default as
// the cache readers do.
ZEMT_DOC(Doc::Strategy, Doc::Counters, "GetFloatCounterNode")
class GetFloatCounterNode : public GenericNode<float> {
public:
    NodeLink AdditionalEntity = nullptr;
    // Fixed in the node, so an instance reads the same id on each pull.
    int CounterIdentifier = 0;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetFloatCounterNode"; }
    float Value(Entity* entity) override;
};

// The int counterpart of the node above; it asks for an int counter and doesn't convert a float
// one.
ZEMT_DOC(Doc::Strategy, Doc::Counters, "GetIntCounterNode")
class GetIntCounterNode : public GenericNode<int> {
public:
    NodeLink AdditionalEntity = nullptr;
    int CounterIdentifier = 0;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetIntCounterNode"; }
    int Value(Entity* entity) override;
};

// Takes the id from a link, so one node can read different counters from pull to pull.
ZEMT_DOC(Doc::Strategy, Doc::Counters, "GetIntGenericCounterNode")
class GetIntGenericCounterNode : public GenericNode<int> {
public:
    NodeLink AdditionalEntity = nullptr;
    NodeLink CounterId = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetIntGenericCounterNode"; }
    int Value(Entity* entity) override;
};

// The cached value of CounterID on the graph entity; 0 when none is cached.
ZEMT_DOC(Doc::Strategy, Doc::Counters, "gives a float counter value from the cache")
class GetFloatValueFromCacheCounter : public GenericNode<float> {
public:
    // Has to equal the CounterID of the CacheFloatCounterNode that stored the number, as the id is
    // the cache key.
    int CounterID = 0;
    std::string TitleOfNode() const override { return "GetFloatValueFromCacheCounter"; }
    float Value(Entity* entity) override;
};

// Reads the cache entry and returns it without changing a counter. To put the number back, its
// output has to feed a node that sets one, such as SetFloatCounterWithValueNode.
ZEMT_DOC(Doc::Strategy, Doc::Counters, "sets a float counter from its cached value")
class SetFloatFromCounterCacheNode : public GenericNode<float> {
public:
    int CounterID = 0;
    std::string TitleOfNode() const override { return "SetFloatFromCounterCacheNode"; }
    float Value(Entity* entity) override;
};

// Overwrites an existing counter with a constant and throws when the counter is absent.
// SetorAddFloatCounterNode is the variant for a counter that may not be there yet.
class SetFloatCounterNode : public InterDecision {
public:
    int Counter = 0;
    float Value = 0.0f;
    std::string TitleOfNode() const override { return "Set Float Counter"; }

protected:
    void Run(Entity* entity) override;
};

class SetFloatCounterWithValueNode : public InterDecision {
public:
    int Counter = 0;
    // Pulled on each run, before the counter is looked up.
    NodeLink FloatIn = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "Set Float Counter with value in"; }

protected:
    void Run(Entity* entity) override;
};

class ChangeFloatCounterNode : public InterDecision {
public:
    int Counter = 0;
    // A change, not a new total: -3 asks the counter to go down by three.
    float Value = 0.0f;
    std::string TitleOfNode() const override { return "Change Float Counter"; }

protected:
    void Run(Entity* entity) override;
};

// Like ChangeFloatCounterNode, but the change is pulled from FloatIn on each run.
ZEMT_DOC(Doc::Strategy, Doc::Counters, "ChangeFloatCounterWithValueNode")
class ChangeFloatCounterWithValueNode : public InterDecision {
public:
    int Counter = 0;
    NodeLink FloatIn = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "Change Float Counter with value in"; }

protected:
    void Run(Entity* entity) override;
};

// Changes an existing int counter and throws when it is missing. At the int maximum, a Value of 1
// becomes a change of 0.
ZEMT_DOC(Doc::Strategy, Doc::Counters, "ChangeIntCounterNode")
class ChangeIntCounterNode : public InterDecision {
public:
    // The spelling is repeated in the shared field macro and in the link name that PullIntTarget
    // passes on, so a rename has to cover all of them.
    NodeLink AdditonalEntity = nullptr;
    NodeLink CounterID = nullptr;
    NodeLink Value = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "Change Int Counter Node"; }

protected:
    void Run(Entity* entity) override;
};

// Replaces the total of an existing int counter; unlike the node below, it throws when the counter
// is missing.
ZEMT_DOC(Doc::Strategy, Doc::Counters, "SetIntCounterGenericNode")
class SetIntCounterGenericNode : public InterDecision {
public:
    NodeLink AdditonalEntity = nullptr;
    NodeLink CounterID = nullptr;
    NodeLink Value = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "Set Int CounterGenericNode"; }

protected:
    void Run(Entity* entity) override;
};

// Has the same three links as SetIntCounterGenericNode, but the counter may be absent beforehand.
// The value is written in either case, so an existing total is overwritten.
ZEMT_DOC(Doc::Strategy, Doc::Counters, "SetIntCounterGenericNode")
class GetOrSetIntCounterGenericNode : public InterDecision {
public:
    NodeLink AdditonalEntity = nullptr;
    NodeLink CounterID = nullptr;
    NodeLink Value = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "Get Or Set Int Counter Generic"; }

protected:
    void Run(Entity* entity) override;
};

// Works on the graph entity, which still needs a CountersHolderComponent; only the counter may be
// missing.
class SetorAddFloatCounterNode : public InterDecision {
public:
    int Counter = 0;
    float Value = 0.0f;
    std::string TitleOfNode() const override { return "Set or Add FloatCounter"; }

protected:
    void Run(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::Counters, "SetOrAddIntCounterNode")
class SetOrAddIntCounterNode : public InterDecision {
public:
    int Counter = 0;
    // Written whether the counter was found or newly added, so it is more than a starting value.
    int Value = 0;
    std::string TitleOfNode() const override { return "Set or Add IntCounter"; }

protected:
    void Run(Entity* entity) override;
};

// Adds a float counter (value 0) when no counter of any kind has the id.
ZEMT_DOC(Doc::Strategy, Doc::Counters, "gives the entity's float counter, adding it when missing")
class GetOrAddFloatCounterNode : public InterDecision {
public:
    // When the id is taken, the existing counter keeps its value, unlike in the set-or-add nodes.
    int CounterID = 0;
    std::string TitleOfNode() const override { return "GetOrAddFloatCounterNode"; }

protected:
    void Run(Entity* entity) override;
};

// Stores the float counter's current value in the entity's cache (replacing
// an earlier one); an absent counter stores nothing.
ZEMT_DOC(Doc::Strategy, Doc::Counters, "stores the current value of a float counter in the cache")
class CacheFloatCounterNode : public InterDecision {
public:
    // Serves both as the id of the counter to read and as the key in the cache. The stored number
    // is a copy, so later counter changes don't show until this node runs again.
    int CounterID = 0;
    std::string TitleOfNode() const override { return "CacheFloatCounterNode"; }

protected:
    void Run(Entity* entity) override;
};

// Logs the connected inputs as warnings.
ZEMT_DOC(Doc::Strategy, Doc::Counters, "DebugCounterNode")
class DebugCounterNode : public InterDecision {
public:
    // Left null, the input is neither pulled nor logged.
    NodeLink FloatIn = nullptr;
    NodeLink IntIn = nullptr;
    // Prefix of the log line: with IntIn giving 3, the default logs "Counter Int 3".
    std::string Message = "Counter";
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "DebugCounterNode"; }

protected:
    void Run(Entity* entity) override;
};

// An int counter change of `delta`, held to the int range.
int SaturatedDelta(int value, int delta);

}  // namespace Strategies

// The base value of a counter that has one.
ZEMT_DOC(Doc::Strategy, Doc::Counters, "gives the base value of a float counter")
class GetBaseFloatValueFromCounterNode : public Strategies::GenericNode<float> {
public:
    // The counter has to exist and offer a base value, otherwise Value throws.
    int CounterID = 0;
    std::string TitleOfNode() const override { return "GetBaseFloatValueFromCounterNode"; }
    float Value(Strategies::Entity* entity) override;
};

// The maximum of a counter that has one; otherwise logs and gives its value.
ZEMT_DOC(Doc::Strategy, Doc::Counters, "gives the maximum value of a float counter")
class GetMaxFloatValueFromCounterNode : public Strategies::GenericNode<float> {
public:
    // Selects whose counter is read; the exception and the log line still name the graph entity.
    Strategies::NodeLink GetAdditionalEntity = nullptr;
    int CounterID = 0;
    const std::vector<Strategies::ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetMaxFloatValueFromCounterNode"; }
    float Value(Strategies::Entity* entity) override;
};
