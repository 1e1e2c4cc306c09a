#pragma once
// What the reactive values share: the held value, its change event, the
// re-announcement and the release of subscribers. Each kind decides what a
// write does before it stores.
#include <utility>

#include "core/base/Event.h"
#include "core/base/IDisposable.h"

namespace ZEMTFramework::Core::Helpers {

template <typename T>
class ObservableValue : public IDisposable {
public:
    const T& CurrentValue() const { return currentState; }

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

protected:
    explicit ObservableValue(T value) : currentState(std::move(value)) {}

    // Stores an accepted write and announces it.
    void Store(T value) {
        currentState = std::move(value);
        Signal();
    }

    T currentState;
};

}  // namespace ZEMTFramework::Core::Helpers
