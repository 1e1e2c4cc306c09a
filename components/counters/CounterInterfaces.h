#pragma once
// The counter vocabulary beyond the plain counter of core/counters/ICounter.h:
// modifiable counters, sub-ids, composite counters and the modifier
// processors they forward to.
#include <memory>
#include <vector>

#include "core/base/Guid.h"
#include "core/counters/ICounter.h"
#include "core/counters/IModifier.h"

namespace ZEMTFramework::Core {

namespace Helpers {
template <typename T>
class ReactiveValue;
}

// Drops every modifier.
class IResetModifiers {
public:
    virtual ~IResetModifiers() = default;
    virtual void Reset() = 0;
};

// A second id by which several counters can be addressed together.
class ISubCounter : public virtual ICounter<void> {
public:
    virtual int SubId() const = 0;
};

template <typename T>
class IMofifiersProcessor : public virtual IResetModifiers {
public:
    virtual void AddModifier(const Guid& owner, const std::shared_ptr<IModifier<T>>& modifier) = 0;
    virtual void AddUniqueModifier(const Guid& owner, const std::shared_ptr<IModifier<T>>& modifier) = 0;
    // Entries of that owner with the modifier's GUID; only the first when unique.
    virtual void RemoveModifier(const Guid& owner, const std::shared_ptr<IModifier<T>>& modifier, bool unique) = 0;
    // Entries with that modifier GUID, whoever owns them.
    virtual void RemoveModifier(const Guid& modifierGUID, bool unique) = 0;
    // Entries whose modifier has that kind id.
    virtual void RemoveModifier(int modifierID, bool unique) = 0;
    virtual void Setup(int key, T baseValue) = 0;
    // A snapshot of the modifiers, by operation then in insertion order.
    virtual std::vector<std::shared_ptr<IModifier<T>>> GetModifiers() const = 0;
    virtual void SetIsDirty() = 0;
    virtual T GetForceCalculatedValue() = 0;
};

// A counter with a current value below a maximum that modifiers shape.
template <typename T>
class ICounterModifiable : public virtual ICounter<T>, public IMofifiersProcessor<T> {
public:
    virtual T SetupValue() const = 0;
};

template <typename T>
class IReactiveCounter : public virtual ICounter<T> {
public:
    virtual Helpers::ReactiveValue<T>& ReactiveValue() = 0;
};

template <typename T>
class ICompositeCounter : public virtual ICounter<void> {
public:
    virtual T GetValue(int key) const = 0;
    virtual void SetValue(int key, T value) = 0;
    virtual void ChangeValue(int key, T value) = 0;
};

// Modifiers kept per int key.
template <typename T>
class IMofifiersCompositeProcessor {
public:
    virtual ~IMofifiersCompositeProcessor() = default;
    virtual void AddModifier(int key, const Guid& owner, const std::shared_ptr<IModifier<T>>& modifier) = 0;
    virtual void AddUniqueModifier(int key, const Guid& owner, const std::shared_ptr<IModifier<T>>& modifier) = 0;
    virtual void RemoveModifier(int key, const Guid& owner, const std::shared_ptr<IModifier<T>>& modifier) = 0;
};

// Runs a caller's value through the modifiers of a key.
template <typename T>
class IOutCompositeModifier : public IMofifiersCompositeProcessor<T> {
public:
    virtual void Calculate(int key, T& value) = 0;
};

template <typename T>
class ICompositeCounterModifiable : public ICompositeCounter<T>,
                                    public IMofifiersCompositeProcessor<T>,
                                    public virtual IResetModifiers {
public:
    virtual ICompositeGetValue<T>* GetCompositeValue() const = 0;
    virtual bool ContainsId(int id) const = 0;
};

}  // namespace ZEMTFramework::Core
