#pragma once
// Counter interfaces. The plain counter interface and the typed one share the
// name: `ICounter<>` is the untyped base (an id only), `ICounter<T>` adds the
// value. Interface bases are virtual so that a class may name both a typed
// interface and one that extends it (a diamond on the same base).

namespace ZEMTFramework::Core {

template <typename T = void>
class ICounter;

template <>
class ICounter<void> {
public:
    virtual ~ICounter() = default;
    virtual int Id() const = 0;
};

template <typename T>
class ICounter : public virtual ICounter<void> {
public:
    virtual T Value() const = 0;
    virtual void SetValue(T value) = 0;
    virtual void ChangeValue(T value) = 0;
};

// A cell of a doubly linked chain of counters.
template <typename T>
class ICompositeGetValue : public virtual ICounter<void> {
public:
    virtual ICounter<T>* Current() const = 0;
    virtual ICompositeGetValue<T>* Prev() const = 0;
    virtual ICompositeGetValue<T>* Next() const = 0;
};

// A counter with a base value that modifiers apply to.
template <typename T>
class IBaseValue : public virtual ICounter<T> {
public:
    virtual T GetBaseValue() const = 0;
    virtual void SetupBaseValue(T newBaseValue) = 0;
};

}  // namespace ZEMTFramework::Core
