#pragma once
// An observable value kept within [Min, Max] on every write. The bounds are
// applied to writes only: the initial value and SetMax leave the value as is.
#include <utility>

#include "core/Event.h"
#include "core/IDisposable.h"

namespace ZEMTFramework::Core::Helpers {

template <typename T>
class ReactiveValueClamped : public IDisposable {
public:
    ReactiveValueClamped(T currentState, T min, T max)
        : currentState(std::move(currentState)), min(std::move(min)), max(std::move(max)) {}

    const T& Min() const { return min; }
    const T& Max() const { return max; }

    const T& CurrentValue() const { return currentState; }

    // The upper bound is tested first, so with Min > Max a value above Max
    // becomes Max and one below Min (but not above Max) becomes Min.
    void CurrentValue(T value) {
        if (value > max) value = max;
        else if (value < min) value = min;
        if (value == currentState) return;
        currentState = std::move(value);
        OnChange.Invoke(currentState);
    }

    void SetMax(T newMax) { max = std::move(newMax); }

    void Signal() {
        if (OnChange.HasSubscribers()) OnChange.Invoke(currentState);
    }

    void Dispose() override { OnChange.Clear(); }

    Event<T> OnChange;

private:
    T currentState;
    T min;
    T max;
};

}  // namespace ZEMTFramework::Core::Helpers
