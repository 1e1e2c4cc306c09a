#pragma once
// Delivers the local commands of one type to the systems of one entity. One
// registry per command type, holding one listener per world index; each
// listener keeps, per entity index of its world, the reactors registered by
// that entity's systems.
//
// Delivery is synchronous, in list order, to every reactor of the entity
// whose owner is alive and not disposed (pausing is the sender's test:
// Entity::Command drops commands to a paused entity). Reactors of a dead
// owner are skipped and stay listed; unbinding takes them out. Removals
// take effect at once, also from inside a reaction, without making any other
// reactor miss the command (see ListenerEntry.h); reactors registered during
// a pass first hear the next command.
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commands/bus/CommandInterfaces.h"
#include "commands/bus/ListenerEntry.h"
#include "commands/bus/ListenersByWorld.h"
#include "core/base/Exceptions.h"
#include "core/base/IDisposable.h"
#include "core/types/ISystem.h"
#include "core/types/StaticRegistries.h"

namespace ZEMTFramework::Core {

template <LocalCommandType T>
class LocalCommandListener final : public IDisposable,
                                   public ListenerDetail::ListenersByWorld<LocalCommandListener<T>> {
    using ByWorld = ListenerDetail::ListenersByWorld<LocalCommandListener<T>>;
    friend ListenerDetail::PassScope<LocalCommandListener>;

public:
    using ByWorld::GetListener;
    using ByWorld::ListenersToWorld;
    using typename ByWorld::Table;
    using Reactor = IReactCommand<T>;
    using List = std::vector<ListenerDetail::Entry<Reactor>>;

    LocalCommandListener() { listenersToRemove.reserve(8); }
    LocalCommandListener(const LocalCommandListener&) = delete;
    LocalCommandListener& operator=(const LocalCommandListener&) = delete;

    // --- The registry of T, by world index ---

    static void AddListener(int index, Reactor* react) { ByWorld::GetOrCreate(index).AddListener(react); }
    static void RemoveListener(int index, ISystem* react) { ByWorld::GetOrCreate(index).RemoveListener(react); }
    static void RemoveListener(int index, Reactor* react) { ByWorld::GetOrCreate(index).RemoveReactListener(react); }

    // Never creates a listener.
    static void Invoke(int WorldIndex, int entityIndex, const T& command) {
        if (LocalCommandListener* listener = ByWorld::ListenerToInvoke(WorldIndex))
            listener->Invoke(entityIndex, command);
    }

    // --- One world's listener ---

    // Registers under the owner's entity index; no duplicate test.
    void AddListener(Reactor* react) {
        if (!react) throw ArgumentNullException("react");
        Entity* owner = react->GetOwner();
        if (!owner) throw ArgumentNullException("react has no owner entity");
        const auto key = static_cast<std::size_t>(owner->GetIndex());
        if (key >= listeners.size()) listeners.resize(key + 1);
        List& list = listeners[key];
        if (list.capacity() == 0) list.reserve(4);
        list.push_back({react, owner});
    }

    // Delivers to the reactors registered under `entity`.
    void Invoke(int entity, const T& data) {
        if (passDepth == 0) ProcessRemove();
        const auto key = static_cast<std::size_t>(static_cast<unsigned>(entity));
        if (key >= listeners.size()) return;
        ListenerDetail::PassScope<LocalCommandListener> scope(*this);
        const std::size_t n = listeners[key].size();
        for (std::size_t i = 0; i < n; ++i) {
            // Read afresh: a reaction may grow this list or the table of lists.
            const ListenerDetail::Entry<Reactor> e = listeners[key][i];
            if (e.Removed() || !ListenerDetail::OwnerHeard(e.owner)) continue;
            e.react->CommandReact(data);
        }
    }

    // Removes every registration of the system from its owner's list; a
    // system that does not react to T, or is not registered, changes nothing.
    void RemoveListener(ISystem* listener) {
        if (!listener) throw ArgumentNullException("listener");
        Remove(listener->GetOwner(), dynamic_cast<Reactor*>(listener));
    }
    void RemoveReactListener(Reactor* listener) {
        if (!listener) throw ArgumentNullException("listener");
        Remove(listener->GetOwner(), listener);
    }

    void Dispose() override {
        if (passDepth > 0) {
            for (std::size_t k = 0; k < listeners.size(); ++k)
                for (auto& e : listeners[k])
                    if (!e.Removed()) {
                        e.owner = nullptr;
                        listenersToRemove.emplace_back(static_cast<int>(k), e.react);
                        isDirty = true;
                    }
            return;
        }
        listeners.clear();
        listenersToRemove.clear();
        isDirty = false;
    }

    // Registered reactors of one entity index, in delivery order.
    int Count(int entity) const {
        const auto key = static_cast<std::size_t>(static_cast<unsigned>(entity));
        return key < listeners.size() ? ListenerDetail::LiveCount(listeners[key]) : 0;
    }
    std::vector<Reactor*> Reactors(int entity) const {
        const auto key = static_cast<std::size_t>(static_cast<unsigned>(entity));
        return key < listeners.size() ? ListenerDetail::LiveReactors(listeners[key]) : std::vector<Reactor*>{};
    }
    bool IsDelivering() const { return passDepth > 0; }

private:
    void Remove(Entity* owner, const Reactor* react) {
        if (!owner) throw ArgumentNullException("listener has no owner entity");
        if (passDepth == 0) ProcessRemove();
        const auto key = static_cast<std::size_t>(owner->GetIndex());
        if (!react || key >= listeners.size()) return;
        const std::pair<int, Reactor*> item(static_cast<int>(key), const_cast<Reactor*>(react));
        if (ListenerDetail::RemoveAll(listeners[key], react, passDepth > 0, listenersToRemove, item)) isDirty = true;
    }

    // Takes out the flagged entries, in the order they were removed.
    void ProcessRemove() {
        if (!isDirty) return;
        for (const auto& [key, r] : listenersToRemove)
            ListenerDetail::RemoveSwapFirst(listeners[static_cast<std::size_t>(key)], r, true);
        listenersToRemove.clear();
        isDirty = false;
    }

    // Indexed by entity index: entity slots are dense, so a table beats a map.
    std::vector<List> listeners;
    std::vector<std::pair<int, Reactor*>> listenersToRemove;
    bool isDirty = false;
    int passDepth = 0;
};

}  // namespace ZEMTFramework::Core
