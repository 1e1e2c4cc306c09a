#pragma once
// Cancellation: a source that is cancelled once and the tokens that observe
// it. Tokens are cheap to copy and safe to read from any thread; an empty
// token is never cancelled.
#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

// Thrown into a coroutine whose wait was cancelled (its token fired, its
// owner was destroyed, or the scheduler shut down).
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
    explicit OperationCanceledException(const std::string& what) : std::runtime_error(what) {}
};

namespace detail {
struct CancellationState {
    std::atomic<bool> cancelled{false};
};
}  // namespace detail

class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const { return state_ && state_->cancelled.load(std::memory_order_acquire); }
    bool CanBeCanceled() const { return state_ != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledException();
    }
    static CancellationToken None() { return {}; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::CancellationState> state_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}

    CancellationToken Token() const { return CancellationToken(state_); }
    void Cancel() { state_->cancelled.store(true, std::memory_order_release); }
    bool IsCancellationRequested() const { return state_->cancelled.load(std::memory_order_acquire); }

private:
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace engine
