#pragma once
// A callback with identity. Copies of one SharedCallback share the callable
// and compare equal; two callbacks made separately compare unequal, even from
// the same function, and two empty ones compare equal. Records whose equality
// includes a callback ("the same callback") carry this instead of a bare
// std::function, which cannot be compared.
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Commands {

template <typename Signature>
class SharedCallback;

template <typename R, typename... Args>
class SharedCallback<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    SharedCallback() = default;
    SharedCallback(std::nullptr_t) {}

    // Wraps any callable; an empty std::function or a null function pointer
    // makes an empty callback.
    template <typename F>
        requires(!std::same_as<std::remove_cvref_t<F>, SharedCallback> &&
                 !std::same_as<std::remove_cvref_t<F>, std::nullptr_t> && std::is_invocable_r_v<R, F&, Args...>)
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): the requires clause keeps copies and moves away.
    SharedCallback(F&& f) {
        Function fn(std::forward<F>(f));
        if (fn) function = std::make_shared<const Function>(std::move(fn));
    }

    explicit operator bool() const { return function != nullptr; }

    // Calls the callable; an empty callback does nothing (and returns R{}).
    R operator()(Args... args) const {
        if (!function) {
            if constexpr (std::is_void_v<R>) return;
            else return R{};
        }
        return (*function)(std::forward<Args>(args)...);
    }

    friend bool operator==(const SharedCallback& a, const SharedCallback& b) { return a.function == b.function; }

    std::size_t Hash() const { return std::hash<const void*>{}(function.get()); }

private:
    std::shared_ptr<const Function> function;
};

}  // namespace Commands
