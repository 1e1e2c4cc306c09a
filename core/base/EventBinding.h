#pragma once
// A subscription kept with the event it was made on, for a subscriber that
// cancels it later (when disabled or destroyed): the cancelling reaches the
// event it subscribed to, whatever became of the fields that led there.
#include <utility>

#include "core/base/Event.h"

namespace ZEMTFramework::Core {

template <typename... Args>
class EventBinding {
public:
    // Cancels the subscription held before.
    void Bind(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        Unbind();
        event_ = &event;
        subscription_ = event.Subscribe(std::move(handler));
    }
    void Unbind() {
        if (event_) event_->Unsubscribe(subscription_);
        event_ = nullptr;
        subscription_ = {};
    }
    bool IsBound() const { return event_ != nullptr; }

private:
    Event<Args...>* event_ = nullptr;
    EventSubscription subscription_;
};

}  // namespace ZEMTFramework::Core
