#pragma once
// An observable value: subscribers of OnChange hear every real change, with
// the new value, in the order they subscribed.
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "core/base/ObservableValue.h"

namespace ZEMTFramework::Core::Helpers {

namespace Detail {
template <typename T>
struct IsOptional : std::false_type {};
template <typename U>
struct IsOptional<std::optional<U>> : std::true_type {};
template <typename T>
struct IsSmartPointer : std::false_type {};
template <typename U>
struct IsSmartPointer<std::shared_ptr<U>> : std::true_type {};

// "null" for the kinds of T that have one; plain values never are.
template <typename T>
constexpr bool IsNull(const T& v) {
    if constexpr (std::is_pointer_v<T> || IsSmartPointer<T>::value) return v == nullptr;
    else if constexpr (IsOptional<T>::value) return !v.has_value();
    else return false;
}
}  // namespace Detail

template <typename T>
class ReactiveValue : public ObservableValue<T> {
public:
    ReactiveValue() : ObservableValue<T>(T{}) {}
    explicit ReactiveValue(T defaultValue) : ObservableValue<T>(std::move(defaultValue)) {}

    using ObservableValue<T>::CurrentValue;

    // Stores and announces `value` unless it equals the current one. A change
    // to or from "null" (empty optional, null pointer) counts as a change.
    void CurrentValue(T value) {
        const bool valueNull = Detail::IsNull(value);
        if (valueNull && Detail::IsNull(this->currentState)) return;
        if (!valueNull && comparer(this->currentState, value)) return;
        this->Store(std::move(value));
    }

private:
    [[no_unique_address]] std::equal_to<T> comparer;
};

}  // namespace ZEMTFramework::Core::Helpers
