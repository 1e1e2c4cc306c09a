#pragma once
// A member that a copy of its owner does not take: the copy starts from a
// default value. For what ties an object to its live surroundings
// (subscriptions, listener ids, bindings, handles to objects made at run
// time), so the owner's copy (what Instantiate clones) can be `= default`
// and a field added later is copied without anyone listing it.
#include <type_traits>
#include <utility>

namespace engine {

// Class types: the member is the value itself, so it is used as before.
template <class T>
class NotCloned : public T {
public:
    using T::T;
    NotCloned() = default;
    NotCloned(const T& value) : T(value) {}
    NotCloned(T&& value) : T(std::move(value)) {}
    NotCloned(const NotCloned&) : T() {}
    NotCloned(NotCloned&&) = default;
    // Assigning one member from another is plain code taking a value: it
    // takes it (behaviours themselves are not assignable).
    NotCloned& operator=(const NotCloned& other) {
        static_cast<T&>(*this) = static_cast<const T&>(other);
        return *this;
    }
    NotCloned& operator=(NotCloned&&) = default;
    // Anything the value itself takes.
    template <class U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, NotCloned> && std::is_assignable_v<T&, U&&>)
    NotCloned& operator=(U&& value) {
        static_cast<T&>(*this) = std::forward<U>(value);
        return *this;
    }
    ~NotCloned() = default;
};

// Numbers, enumerations and pointers: kept inside, read and written through
// conversions.
template <class T>
    requires(!std::is_class_v<T>)
class NotCloned<T> {
public:
    NotCloned() = default;
    NotCloned(T value) : value_(value) {}
    NotCloned(const NotCloned&) {}
    NotCloned& operator=(const NotCloned& other) {
        value_ = other.value_;
        return *this;
    }
    NotCloned& operator=(T value) {
        value_ = value;
        return *this;
    }
    T get() const { return value_; }
    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T operator->() const requires std::is_pointer_v<T> { return value_; }

private:
    T value_{};
};

}  // namespace engine
