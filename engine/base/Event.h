#pragma once
// A small multicast event. Listeners are removed by the handle Add returns;
// a listener may remove itself (or another) while the event is raised, and
// listeners added during a raise are called from the next raise on.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Add(Listener listener) {
        const Id id = ++lastId_;
        entries_.push_back({id, std::move(listener)});
        return id;
    }
    bool Remove(Id id) {
        for (auto& e : entries_) {
            if (e.id == id && e.listener) {
                e.listener = nullptr;
                dirty_ = true;
                Compact();
                return true;
            }
        }
        return false;
    }
    void Clear() {
        for (auto& e : entries_) e.listener = nullptr;
        dirty_ = true;
        Compact();
    }
    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& e : entries_) n += e.listener ? 1 : 0;
        return n;
    }

    void Raise(Args... args) {
        ++raising_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Copy: the listener may remove itself while it runs.
            if (Listener l = entries_[i].listener) l(args...);
        }
        --raising_;
        Compact();
    }

private:
    void Compact() {
        if (raising_ > 0 || !dirty_) return;
        std::erase_if(entries_, [](const Entry& e) { return !e.listener; });
        dirty_ = false;
    }
    struct Entry {
        Id id;
        Listener listener;
    };
    std::vector<Entry> entries_;
    Id lastId_ = 0;
    int raising_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
