#pragma once
// An observable value kept within [Min, Max] on every write. The bounds are
// applied to writes only: the initial value and SetMax leave the value as is.
#include <utility>

#include "core/base/ObservableValue.h"

namespace ZEMTFramework::Core::Helpers {

template <typename T>
class ReactiveValueClamped : public ObservableValue<T> {
public:
    ReactiveValueClamped(T currentState, T min, T max)
        : ObservableValue<T>(std::move(currentState)), min(std::move(min)), max(std::move(max)) {}

    const T& Min() const { return min; }
    const T& Max() const { return max; }

    using ObservableValue<T>::CurrentValue;

    // The upper bound is tested first, so with Min > Max a value above Max
    // becomes Max and one below Min (but not above Max) becomes Min.
    void CurrentValue(T value) {
        if (value > max) value = max;
        else if (value < min) value = min;
        if (value == this->currentState) return;
        this->Store(std::move(value));
    }

    void SetMax(T newMax) { max = std::move(newMax); }

private:
    T min;
    T max;
};

}  // namespace ZEMTFramework::Core::Helpers
