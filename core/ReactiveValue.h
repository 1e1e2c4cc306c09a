#pragma once
// An observable value: subscribers of OnChange hear every real change, with
// the new value, in the order they subscribed.
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "core/Event.h"
#include "core/IDisposable.h"

namespace ZEMTFramework::Core::Helpers {

namespace Detail {
template <typename T> struct IsOptional : std::false_type {};
template <typename U> struct IsOptional<std::optional<U>> : std::true_type {};
template <typename T> struct IsSmartPointer : std::false_type {};
template <typename U> struct IsSmartPointer<std::shared_ptr<U>> : std::true_type {};

// "null" for the kinds of T that have one; plain values never are.
template <typename T>
constexpr bool IsNull(const T& v) {
    if constexpr (std::is_pointer_v<T> || IsSmartPointer<T>::value) return v == nullptr;
    else if constexpr (IsOptional<T>::value) return !v.has_value();
    else return false;
}
}  // namespace Detail

template <typename T>
class ReactiveValue : public IDisposable {
public:
    ReactiveValue() : currentState{} {}
    explicit ReactiveValue(T defaultValue) : currentState(std::move(defaultValue)) {}

    const T& CurrentValue() const { return currentState; }

    // Stores and announces `value` unless it equals the current one. A change
    // to or from "null" (empty optional, null pointer) counts as a change.
    void CurrentValue(T value) {
        const bool valueNull = Detail::IsNull(value);
        if (valueNull && Detail::IsNull(currentState)) return;
        if (!valueNull && comparer(currentState, value)) return;
        currentState = std::move(value);
        if (OnChange.HasSubscribers()) OnChange.Invoke(currentState);
    }

    // Announces the current value again, changed or not.
    void Signal() {
        if (OnChange.HasSubscribers()) OnChange.Invoke(currentState);
    }

    // Drops every subscriber; the value stays readable and writable.
    void Dispose() override { OnChange.Clear(); }

    // Called with the new value after each change. Each call gets its own copy,
    // so a subscriber that writes the value again does not change the argument
    // the later subscribers of this change receive.
    Event<T> OnChange;

private:
    T currentState;
    [[no_unique_address]] std::equal_to<T> comparer;
};

}  // namespace ZEMTFramework::Core::Helpers
