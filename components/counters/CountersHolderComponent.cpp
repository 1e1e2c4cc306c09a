/*
 * Keeps an entity's counters in two parallel vectors, one of ids with shared pointers and one of
 * interface pointers cast once at registration. Lookups scan for the id and then use the same
 * index in both, so adding and removing must always change the two together. Around serialization,
 * plain counters are copied to a staging list and later merged back by id through SetOrAddCounter.
 */
#include "components/counters/CountersHolderComponent.h"

#include <cmath>
#include <limits>

#include "commands/CommandBus.h"
#include "core/ecs/Entity.h"

namespace Components {

using ZEMTFramework::Core::ICounter;

namespace {

// Gives Find something with static lifetime to refer to when the id is absent, so it can return a
// reference and callers can test it for null.
const CountersHolderComponent::CounterPtr kNone;

// Converting a float outside the int range is undefined, so the limits are tested first. The upper
// test uses 2147483648 because the largest int, 2147483647, has no exact float. For example, 3e9
// gives the largest int and -2.7 gives -2.
int TruncateToInt(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace

// The reference points into the table, so it must not be used after an entry is added or removed.
const CountersHolderComponent::CounterPtr& CountersHolderComponent::Find(int id) const {
    for (const auto& [key, counter] : counters)
        if (key == id) return counter;
    return kNone;
}

void CountersHolderComponent::AddCounter(const CounterPtr& counter) {
    if (!counter) throw ZEMTFramework::Core::ArgumentNullException("counter");
    const int id = counter->Id();
    if (Find(id)) return;
    ICounter<>* c = counter.get();
    // A cast yields null where the counter lacks that interface. The raw pointers own nothing;
    // they stay valid because the matching entry in `counters` holds the object.
    kinds.push_back({.asFloat = dynamic_cast<ICounter<float>*>(c),
                     .asInt = dynamic_cast<ICounter<int>*>(c),
                     .modifiableFloat = dynamic_cast<ZEMTFramework::Core::ICounterModifiable<float>*>(c),
                     .modifiableInt = dynamic_cast<ZEMTFramework::Core::ICounterModifiable<int>*>(c),
                     .reset = dynamic_cast<ZEMTFramework::Core::IResetModifiers*>(c),
                     .isComponent = dynamic_cast<ZEMTFramework::Core::IComponent*>(c) != nullptr});
    counters.emplace_back(id, counter);
}

void CountersHolderComponent::AddCounter(ICounter<>* counter) {
    if (!counter) throw ZEMTFramework::Core::ArgumentNullException("counter");
    auto* component = dynamic_cast<ZEMTFramework::Core::IComponent*>(counter);
    ZEMTFramework::Core::Entity* owner = component ? component->GetOwner() : nullptr;
    ZEMTFramework::Core::World* world = owner ? owner->GetWorld() : nullptr;
    ZEMTFramework::Core::ComponentProviderBase* provider = nullptr;
    // A non-null world was reached through the component, so the component needs no null check
    // here.
    if (world && world->TryGetComponentProvider(component->GetTypeHashCode(), provider)) {
        std::shared_ptr<ZEMTFramework::Core::IComponent> shared = provider->GetIComponentShared(owner->GetIndex());
        // Only the very instance the provider holds for this entity is accepted; otherwise the
        // table would share ownership of a different object than the one it points to.
        if (shared.get() == component) {
            // This shared pointer shares the component's ownership but points at its counter base.
            AddCounter(CounterPtr(shared, counter));
            return;
        }
    }
    throw ZEMTFramework::Core::ArgumentException(
        "a counter given by pointer must be a component attached to an entity; pass other counters as shared pointers");
}

float CountersHolderComponent::GetFloatValue(int id) const {
    const int at = IndexOf(id);
    if (at < 0) return 0.f;
    const Kinds& k = kinds[static_cast<std::size_t>(at)];
    if (k.asFloat) return k.asFloat->Value();
    // Large ints lose precision here: 16777217 reads as 16777216.
    if (k.asInt) return static_cast<float>(k.asInt->Value());
    return 0.f;
}

int CountersHolderComponent::GetIntValue(int id) const {
    const int at = IndexOf(id);
    if (at < 0) return 0;
    const Kinds& k = kinds[static_cast<std::size_t>(at)];
    if (k.asInt) return k.asInt->Value();
    if (k.asFloat) return TruncateToInt(k.asFloat->Value());
    return 0;
}

std::shared_ptr<ICounter<int>> CountersHolderComponent::GetOrAddIntCounter(int id) {
    std::shared_ptr<ICounter<int>> counter;
    // When the id belongs to a counter that is not an int counter this throws
    // InvalidCastException, so nothing is added or replaced.
    if (TryGetCounter(id, counter)) return counter;
    counter = std::make_shared<ZEMTFramework::Core::DefaultIntCounter>(id);
    AddCounter(std::static_pointer_cast<ICounter<>>(counter));
    return counter;
}

std::shared_ptr<ICounter<float>> CountersHolderComponent::GetOrAddFloatCounter(int id) {
    std::shared_ptr<ICounter<float>> counter;
    if (TryGetCounter(id, counter)) return counter;
    counter = std::make_shared<ZEMTFramework::Core::DefaultFloatCounter>(id);
    AddCounter(std::static_pointer_cast<ICounter<>>(counter));
    return counter;
}

void CountersHolderComponent::SetOrAddCounter(const CounterPtr& counter) {
    if (!counter) throw ZEMTFramework::Core::ArgumentNullException("counter");
    const CounterPtr& registered = Find(counter->Id());
    if (!registered) {
        AddCounter(counter);
        return;
    }
    // Syncing a live holder stages the same objects it has registered, so there is no value to
    // copy and no SetValue call that could trigger a report.
    if (registered == counter) return;
    // The incoming counter's kind picks the branch. A float counter meeting a registered int
    // counter changes nothing here, whereas the templated overload throws on such a mismatch.
    if (auto* f = dynamic_cast<const ICounter<float>*>(counter.get())) {
        if (auto* target = dynamic_cast<ICounter<float>*>(registered.get())) target->SetValue(f->Value());
    } else if (auto* i = dynamic_cast<const ICounter<int>*>(counter.get())) {
        if (auto* target = dynamic_cast<ICounter<int>*>(registered.get())) target->SetValue(i->Value());
    }
}

void CountersHolderComponent::RemoveCounter(const ICounter<>* counter) {
    if (!counter) throw ZEMTFramework::Core::ArgumentNullException("counter");
    RemoveCounter(counter->Id());
}

void CountersHolderComponent::RemoveCounter(int id) {
    const int at = IndexOf(id);
    if (at < 0) return;
    // Both erases use the same index, which keeps the vectors aligned and the remaining entries in
    // registration order.
    counters.erase(counters.begin() + at);
    kinds.erase(kinds.begin() + at);
}

void CountersHolderComponent::ResetCounters() {
    // A reset may run code of the counter (a reactive component reports);
    // walk a copy so that such code may change the table.
    const std::vector<Entry> held = counters;
    // These raw pointers stay usable during the walk because `held` shares ownership, even if a
    // reset drops its counter from the table.
    const std::vector<Kinds> heldKinds = kinds;
    for (std::size_t i = 0; i < held.size(); ++i)
        if (heldKinds[i].reset) heldKinds[i].reset->Reset();
}

void CountersHolderComponent::BeforeSync() {
    // Without this, counters staged by an earlier pass would be staged again, including ones
    // removed since.
    countersToSave.clear();
    for (std::size_t i = 0; i < counters.size(); ++i)
        if (!kinds[i].isComponent) countersToSave.push_back(counters[i].second);
}

void CountersHolderComponent::AfterSync() {
    // A staged counter whose id is absent is registered itself, not copied. The list is left
    // filled until the next BeforeSync or Dispose.
    for (const auto& counter : countersToSave) SetOrAddCounter(counter);
}

}  // namespace Components
