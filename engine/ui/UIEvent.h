#pragma once
// The listener list of a widget (a button's on-click, a slider's
// on-value-changed). Listeners are removed by the id AddListener returns; a
// listener may remove itself, or destroy the widget's window, while the event
// is raised.
#include <cstddef>
#include <functional>
#include <utility>

#include "engine/base/Event.h"

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Id = typename Event<Args...>::Id;

    Id AddListener(Listener listener) { return event_.Add(std::move(listener)); }
    bool RemoveListener(Id id) { return event_.Remove(id); }
    void RemoveAllListeners() { event_.Clear(); }
    std::size_t GetListenerCount() const { return event_.Count(); }
    void Invoke(Args... args) { event_.Raise(args...); }

    // A copied widget starts without listeners: they capture the original.
    UIEvent() = default;
    UIEvent(const UIEvent&) {}
    UIEvent& operator=(const UIEvent&) { return *this; }

private:
    Event<Args...> event_;
};

}  // namespace engine
