#pragma once
// What every framework awaitable needs to be awaited from the engine's
// Task<T>: it remembers the awaiting coroutine's promise, so that a
// coroutine whose owner object was destroyed (or whose token fired) while it
// waited is not resumed into its body: its co_await throws
// OperationCanceledException instead, and it unwinds.
#include <coroutine>
#include <type_traits>

#include "engine/base/Cancellation.h"
#include "engine/base/Task.h"

namespace ZEMTFramework::Core::detail {

struct AwaitingCoroutine {
    const engine::detail::PromiseBase* promise = nullptr;

    template <typename P>
    void Capture(std::coroutine_handle<P> handle) {
        if constexpr (std::is_base_of_v<engine::detail::PromiseBase, P>) promise = &handle.promise();
    }
    // `cancelled`: the awaited object was torn down (its world disposed).
    void ThrowIfCancelled(bool cancelled) const {
        if (cancelled || (promise != nullptr && promise->IsCancelled())) throw engine::OperationCanceledException();
    }
};

}  // namespace ZEMTFramework::Core::detail
