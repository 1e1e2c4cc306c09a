#pragma once
// Delivers the global commands of one type to the systems of a world that
// react to them. One registry per command type, holding one listener per
// world index; each listener keeps its world's reactors in delivery order.
//
// Delivery is synchronous, in list order, to every reactor whose owner is
// alive, not disposed and not paused. Reactors whose owner is gone are
// dropped when a pass meets them. Removals take effect at once, also from
// inside a reaction, without making any other reactor miss the command
// (see ListenerEntry.h); reactors registered during a pass first hear the
// next command.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "commands/bus/CommandInterfaces.h"
#include "commands/bus/ListenerEntry.h"
#include "commands/bus/ListenersByWorld.h"
#include "core/base/Exceptions.h"
#include "core/base/IDisposable.h"
#include "core/types/ISystem.h"
#include "core/types/StaticRegistries.h"

namespace ZEMTFramework::Core {

template <GlobalCommandType T>
class GlobalCommandListener final : public IDisposable,
                                    public ListenerDetail::ListenersByWorld<GlobalCommandListener<T>> {
    using ByWorld = ListenerDetail::ListenersByWorld<GlobalCommandListener<T>>;
    friend ListenerDetail::PassScope<GlobalCommandListener>;

public:
    using ByWorld::GetListener;
    using ByWorld::ListenersToWorld;
    using typename ByWorld::Table;
    using Reactor = IReactGlobalCommand<T>;

    GlobalCommandListener() {
        listeners.reserve(16);
        listenersToRemove.reserve(8);
    }
    GlobalCommandListener(const GlobalCommandListener&) = delete;
    GlobalCommandListener& operator=(const GlobalCommandListener&) = delete;

    // --- The registry of T, by world index ---

    static void AddListener(int index, Reactor* react) {
        if (!react) throw ArgumentNullException("react");
        ByWorld::GetOrCreate(index).AddListener(react);
    }
    static void RemoveListener(int index, ISystem* react) { ByWorld::GetOrCreate(index).RemoveListener(react); }
    static void RemoveListener(int index, Reactor* react) { ByWorld::GetOrCreate(index).RemoveListener(react); }

    // Never creates a listener: a world nothing registered in hears nothing.
    static void Invoke(int WorldIndex, const T& command) {
        if (GlobalCommandListener* listener = ByWorld::ListenerToInvoke(WorldIndex)) listener->Invoke(command);
    }

    // --- One world's listener ---

    void AddListener(Reactor* react) {
        if (!react) throw ArgumentNullException("react");
        Entity* owner = react->GetOwner();
        if (!owner) throw ArgumentNullException("react has no owner entity");
        listeners.push_back({react, owner});
    }

    // One delivery pass.
    void Invoke(const T& data) {
        if (passDepth == 0) ProcessRemove();
        ListenerDetail::PassScope<GlobalCommandListener> scope(*this);
        const std::size_t n = listeners.size();
        for (std::size_t i = 0; i < n; ++i) {
            // Read afresh: a reaction may grow the list.
            const ListenerDetail::Entry<Reactor> e = listeners[i];
            if (e.Removed()) continue;
            if (!(static_cast<int>(ListenerDetail::OwnerHeard(e.owner)) & static_cast<int>(!e.owner->IsPaused())))
                [[unlikely]] {
                if (!ListenerDetail::OwnerHeard(e.owner)) DropDead(i);
                continue;
            }
            e.react->CommandGlobalReact(data);
        }
    }

    // Removes every registration of the system; a system that does not
    // react to T removes nothing. Other systems of its entity stay.
    void RemoveListener(ISystem* listener) { RemoveReactor(dynamic_cast<Reactor*>(listener)); }
    void RemoveListener(IHaveOwner* listener) { RemoveReactor(dynamic_cast<Reactor*>(listener)); }
    void RemoveListener(Reactor* listener) { RemoveReactor(listener); }

    void Dispose() override {
        if (passDepth > 0) {
            for (auto& e : listeners)
                if (!e.Removed()) {
                    e.owner = nullptr;
                    listenersToRemove.push_back(e.react);
                    isDirty = true;
                }
            return;
        }
        listeners.clear();
        listenersToRemove.clear();
        isDirty = false;
    }

    // Registered reactors, in delivery order.
    int Count() const { return ListenerDetail::LiveCount(listeners); }
    std::vector<Reactor*> Reactors() const { return ListenerDetail::LiveReactors(listeners); }
    bool IsDelivering() const { return passDepth > 0; }

private:
    void RemoveReactor(const Reactor* react) {
        if (passDepth > 0) {
            if (react &&
                ListenerDetail::RemoveAll(listeners, react, true, listenersToRemove, const_cast<Reactor*>(react)))
                isDirty = true;
            return;
        }
        ProcessRemove();
        if (react) ListenerDetail::RemoveAll(listeners, react, false, listenersToRemove, const_cast<Reactor*>(react));
    }

    // An entry whose owner is gone leaves after the pass.
    void DropDead(std::size_t i) {
        listeners[i].owner = nullptr;
        listenersToRemove.push_back(listeners[i].react);
        isDirty = true;
    }

    // Takes out the flagged entries, in the order they were removed.
    void ProcessRemove() {
        if (!isDirty) return;
        for (Reactor* r : listenersToRemove) ListenerDetail::RemoveSwapFirst(listeners, r, true);
        listenersToRemove.clear();
        isDirty = false;
    }

    std::vector<ListenerDetail::Entry<Reactor>> listeners;
    std::vector<Reactor*> listenersToRemove;
    bool isDirty = false;
    int passDepth = 0;
};

}  // namespace ZEMTFramework::Core
