#pragma once
// The per-world table both listener registries keep: one listener object per
// world index, made on first registration, grown on demand, and emptied when
// its world is disposed (through the one reset-hook list), so that a later
// world on the same index starts without stale reactors. `Listener` needs a
// default constructor, `IsDelivering()` and `Dispose()`.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/types/StaticRegistries.h"

namespace ZEMTFramework::Core::ListenerDetail {

template <typename Listener>
class ListenersByWorld {
public:
    using Table = std::vector<std::unique_ptr<Listener>>;

    // Slot i holds the listener of world i, or null while none was made.
    static Table& ListenersToWorld() {
        static Table table = MakeTable();
        return table;
    }

    // The listener of world `index`, or null; nothing is created.
    static Listener* GetListener(int index) {
        Table& table = ListenersToWorld();
        if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return nullptr;
        return table[static_cast<std::size_t>(index)].get();
    }

protected:
    // The listener of a world a command is sent to, or null; negative
    // indices are refused, indices past the table hear nothing.
    static Listener* ListenerToInvoke(int worldIndex) {
        Table& table = ListenersToWorld();
        if (static_cast<std::size_t>(static_cast<unsigned>(worldIndex)) >= table.size()) {
            if (worldIndex < 0) ThrowBadIndex(worldIndex);
            return nullptr;
        }
        return table[static_cast<std::size_t>(worldIndex)].get();
    }

    static Listener& GetOrCreate(int index) {
        if (index < 0) ThrowBadIndex(index);
        Table& table = ListenersToWorld();
        const auto i = static_cast<std::size_t>(index);
        if (i >= table.size()) table.resize(i + 1);
        if (!table[i]) table[i] = std::make_unique<Listener>();
        return *table[i];
    }

private:
    [[noreturn]] static void ThrowBadIndex(int index) {
        throw ArgumentOutOfRangeException("world index " + std::to_string(index) + " is negative");
    }

    static Table MakeTable() {
        StaticRegistries::RegisterResetHook([](int world) { Reset(world); });
        Table table;
        table.reserve(4);
        return table;
    }

    // Listeners in the middle of a pass are emptied in place and kept.
    static void Reset(int world) {
        Table& table = ListenersToWorld();
        if (world == StaticRegistries::AllWorlds) {
            bool keep = false;
            for (auto& slot : table) {
                if (!slot) continue;
                if (slot->IsDelivering()) {
                    slot->Dispose();
                    keep = true;
                } else {
                    slot.reset();
                }
            }
            if (!keep) table.clear();
            return;
        }
        if (Listener* listener = GetListener(world)) listener->Dispose();
    }
};

// Counts nested delivery passes over one listener; the outermost pass ending
// applies the removals queued during it.
template <typename Listener>
struct PassScope {
    explicit PassScope(Listener& l) : listener(l) { ++listener.passDepth; }
    ~PassScope() {
        if (--listener.passDepth == 0) listener.ProcessRemove();
    }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;
    Listener& listener;
};

}  // namespace ZEMTFramework::Core::ListenerDetail
