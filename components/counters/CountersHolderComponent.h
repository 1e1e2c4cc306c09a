#pragma once
// The per-entity table of counters by counter id. Counter components of the
// entity and plain counters live here side by side; the table shares them
// (it neither copies nor disposes them) and keeps each alive while it is
// registered, so a counter component removed from its entity without being
// dropped here is stale but never dangling.
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "components/counters/CounterInterfaces.h"
#include "core/base/Exceptions.h"
#include "core/base/IDisposable.h"
#include "core/base/Markers.h"
#include "core/base/TypeName.h"
#include "core/counters/DefaultCounters.h"
#include "core/counters/ICounter.h"
#include "core/types/BaseComponent.h"
#include "core/types/IComponent.h"
#include "serialization/wire/IResolver.h"

namespace Components {

ZEMT_DOC(Doc::Counters, Doc::Holder, "the entity's int and float counters by counter id, with their modifier stacks")
ZEMT_REQUIRED_AT_CONTAINER(CountersHolderSystem)
ZEMT_COMPONENT
class CountersHolderComponent : public ZEMTFramework::Core::BaseComponent,
                                public ZEMTFramework::Core::IDisposable,
                                public ZEMTFramework::Core::IPoolableComponent,
                                public ZEMTFramework::Core::IBeforeSerializationComponent,
                                public ZEMTFramework::Core::IAfterSerializationComponent {
public:
    using AnyCounter = ZEMTFramework::Core::ICounter<>;
    using CounterPtr = std::shared_ptr<AnyCounter>;
    using Entry = std::pair<int, CounterPtr>;

    CountersHolderComponent() { countersToSave.reserve(16); }

    // Registers the counter under its Id; a taken id keeps its first counter.
    void AddCounter(const CounterPtr& counter);
    // A counter given by pointer must be a component attached to an entity:
    // the table then shares the entity's ownership of it. Anything else is
    // refused with ArgumentException, since nothing would keep it alive.
    void AddCounter(AnyCounter* counter);

    // A float counter's value, an int counter's widened; 0 when absent or
    // of neither kind. A counter of both kinds is read as float.
    float GetFloatValue(int id) const;
    // An int counter's value, a float counter's truncated toward zero (held
    // to the int range; not-a-number reads 0); 0 when absent or of neither
    // kind. A counter of both kinds is read as int.
    int GetIntValue(int id) const;

    // The counter as T; null when absent or not a T.
    template <typename T>
    std::shared_ptr<T> GetCounter(int id) const {
        const int i = IndexOf(id);
        if (i < 0) return nullptr;
        T* typed = As<T>(static_cast<std::size_t>(i));
        return typed ? std::shared_ptr<T>(counters[static_cast<std::size_t>(i)].second, typed) : nullptr;
    }
    // False and null when absent; true and the counter when it is a T. A
    // counter of another kind under the id is a configuration error (one id
    // used for two kinds of counter): InvalidCastException.
    template <typename T>
    bool TryGetCounter(int id, std::shared_ptr<T>& getCounter) const {
        getCounter.reset();
        const int i = IndexOf(id);
        if (i < 0) return false;
        T* typed = As<T>(static_cast<std::size_t>(i));
        if (!typed)
            throw ZEMTFramework::Core::InvalidCastException("Unable to cast counter " + std::to_string(id) + " to " +
                                                            std::string(ZEMTFramework::Core::ShortTypeName<T>()));
        getCounter = std::shared_ptr<T>(counters[static_cast<std::size_t>(i)].second, typed);
        return true;
    }
    template <typename T>
    bool TryGetCounter(int id, T*& getCounter) const {
        getCounter = nullptr;
        const int i = IndexOf(id);
        if (i < 0) return false;
        getCounter = As<T>(static_cast<std::size_t>(i));
        if (!getCounter)
            throw ZEMTFramework::Core::InvalidCastException("Unable to cast counter " + std::to_string(id) + " to " +
                                                            std::string(ZEMTFramework::Core::ShortTypeName<T>()));
        return true;
    }
    template <typename C>
    bool TryGetIntCounter(int id, C& counter) const {
        return TryGetCounter<ZEMTFramework::Core::ICounter<int>>(id, counter);
    }
    template <typename C>
    bool TryGetFloatCounter(int id, C& counter) const {
        return TryGetCounter<ZEMTFramework::Core::ICounter<float>>(id, counter);
    }
    // True and the value when the counter under the id is an ICounter<T>.
    template <typename T>
    bool TryGetValue(int id, T& value) const {
        const int i = IndexOf(id);
        if (auto* c = i < 0 ? nullptr : As<ZEMTFramework::Core::ICounter<T>>(static_cast<std::size_t>(i))) {
            value = c->Value();
            return true;
        }
        value = T{};
        return false;
    }

    // The counter of that id, or a new plain counter (value 0) registered
    // under it.
    std::shared_ptr<ZEMTFramework::Core::ICounter<int>> GetOrAddIntCounter(int id);
    std::shared_ptr<ZEMTFramework::Core::ICounter<float>> GetOrAddFloatCounter(int id);

    // Registers the counter when its id is absent; else copies its value
    // into the registered counter of the same kind (float first), and does
    // nothing when the registered one is of another kind.
    void SetOrAddCounter(const CounterPtr& counter);
    template <typename T>
    void SetOrAddCounter(const std::shared_ptr<ZEMTFramework::Core::ICounter<T>>& counter) {
        if (!counter) throw ZEMTFramework::Core::ArgumentNullException("counter");
        std::shared_ptr<ZEMTFramework::Core::ICounter<T>> registered;
        if (TryGetCounter(counter->Id(), registered)) registered->SetValue(counter->Value());
        else AddCounter(std::static_pointer_cast<AnyCounter>(counter));
    }

    // Drops the entry of that id, whatever counter is registered there.
    void RemoveCounter(const AnyCounter* counter);
    void RemoveCounter(int id);

    // Resets every counter that takes modifiers; the others are left alone.
    void ResetCounters();

    // (id, counter) pairs in registration order.
    const std::vector<Entry>& Counters() const { return counters; }
    // The staging list of the serialization hooks.
    const std::vector<CounterPtr>& CountersToSave() const { return countersToSave; }

    void Init() override {}
    // Also empties the staging list: a pooled holder handed to another
    // entity must not bring this entity's counters back at its next AfterSync.
    void Dispose() override {
        counters.clear();
        kinds.clear();
        countersToSave.clear();
    }
    // Stages every registered counter that is not itself a component
    // (components travel in their own records).
    void BeforeSync() override;
    // Puts the staged counters back (SetOrAddCounter, in list order).
    void AfterSync() override;

private:
    // What each registered counter is, found once at registration so that
    // lookups of the usual kinds cast nothing.
    struct Kinds {
        ZEMTFramework::Core::ICounter<float>* asFloat = nullptr;
        ZEMTFramework::Core::ICounter<int>* asInt = nullptr;
        ZEMTFramework::Core::ICounterModifiable<float>* modifiableFloat = nullptr;
        ZEMTFramework::Core::ICounterModifiable<int>* modifiableInt = nullptr;
        ZEMTFramework::Core::IResetModifiers* reset = nullptr;
        bool isComponent = false;
    };

    int IndexOf(int id) const {
        for (std::size_t i = 0; i < counters.size(); ++i)
            if (counters[i].first == id) return static_cast<int>(i);
        return -1;
    }
    const CounterPtr& Find(int id) const;

    template <typename T>
    T* As(std::size_t i) const {
        using U = std::remove_const_t<T>;
        const Kinds& k = kinds[i];
        if constexpr (std::is_same_v<U, ZEMTFramework::Core::ICounter<float>>) return k.asFloat;
        else if constexpr (std::is_same_v<U, ZEMTFramework::Core::ICounter<int>>) return k.asInt;
        else if constexpr (std::is_same_v<U, ZEMTFramework::Core::ICounterModifiable<float>>) return k.modifiableFloat;
        else if constexpr (std::is_same_v<U, ZEMTFramework::Core::ICounterModifiable<int>>) return k.modifiableInt;
        else if constexpr (std::is_same_v<U, AnyCounter>) return counters[i].second.get();
        else return dynamic_cast<T*>(counters[i].second.get());
    }

    std::vector<Entry> counters;
    std::vector<Kinds> kinds;  // beside `counters`, entry for entry
    std::vector<CounterPtr> countersToSave;
};

// Snapshots of counter values (copies, not counters) for decision graphs.
ZEMT_DOC(Doc::ZEMT, Doc::Counters, "cached counter values")
ZEMT_COMPONENT
class CacheCounterValuesComponent : public ZEMTFramework::Core::BaseComponent, public ZEMTFramework::Core::IDisposable {
public:
    std::unordered_map<int, float> Values;

    void Dispose() override { Values.clear(); }
};

}  // namespace Components
