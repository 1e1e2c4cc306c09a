#pragma once
// The system's one event type: an ordered list of subscribers called on
// Invoke. Subscribing returns a handle; removal is by handle.
//
// A raise walks the subscribers that were there when it began, in the order
// they subscribed. A subscriber removed during a raise (itself or another) is
// not called from then on; one added during a raise is first called by the
// next raise. Raises may nest (a subscriber may invoke the same event again).
// Slots emptied during a raise are compacted when the outermost raise ends, so
// a raise never moves what it is walking. An event must not be destroyed by
// one of its own subscribers.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace ZEMTFramework::Core {

// Identifies one subscription of one event. 0 is "no subscription".
struct EventSubscription {
    std::uint64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
    friend bool operator==(const EventSubscription&, const EventSubscription&) = default;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Subscriptions belong to one event object: copying one would duplicate
    // handles that then name two lists.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    // Adds a subscriber at the end; an empty function is ignored.
    EventSubscription Subscribe(Handler handler) {
        if (!handler) return {};
        const EventSubscription handle{++lastId};
        entries.push_back(Entry{handle.Id, std::move(handler)});
        ++liveCount;
        return handle;
    }

    // Removes that one subscription; an unknown or spent handle does nothing.
    // Returns whether a subscription was removed.
    bool Unsubscribe(EventSubscription handle) {
        if (!handle) return false;
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->id != handle.Id) continue;
            --liveCount;
            if (raiseDepth > 0) {
                // Keep the slot, and its function, until the outermost raise
                // ends: the raise walks these indices, and the dropped
                // subscriber may be the one running now.
                it->id = 0;
                hasHoles = true;
            } else {
                entries.erase(it);
            }
            return true;
        }
        return false;
    }

    // Drops every subscriber.
    void Clear() {
        liveCount = 0;
        if (raiseDepth > 0) {
            for (auto& e : entries) e.id = 0;
            hasHoles = true;
        } else {
            entries.clear();
        }
    }

    bool HasSubscribers() const { return liveCount > 0; }
    std::size_t SubscriberCount() const { return liveCount; }

    // Calls every subscriber in order. Arguments are passed as lvalues, so a
    // by-value parameter pack keeps the value this raise started with even if
    // a subscriber changes its source meanwhile.
    void Invoke(Args... args) {
        const std::size_t end = entries.size();
        ++raiseDepth;
        struct DepthGuard {
            Event* self;
            ~DepthGuard() {
                if (--self->raiseDepth == 0 && self->hasHoles) self->Compact();
            }
        } guard{this};
        for (std::size_t i = 0; i < end; ++i) {
            // A nested Subscribe appends to the deque, which moves no element,
            // so the subscriber running now stays where it is.
            if (entries[i].id == 0) continue;
            entries[i].handler(args...);
        }
    }

    void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

private:
    struct Entry {
        std::uint64_t id = 0;
        Handler handler;
    };

    void Compact() {
        std::erase_if(entries, [](const Entry& e) { return e.id == 0; });
        hasHoles = false;
    }

    std::deque<Entry> entries;
    std::uint64_t lastId = 0;
    std::size_t liveCount = 0;
    int raiseDepth = 0;
    bool hasHoles = false;
};

}  // namespace ZEMTFramework::Core
