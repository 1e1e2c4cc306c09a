#pragma once
// The list modules of the world's update hub and its start module. A module
// never applies a membership change at once: Register only queues it, and
// the queue is applied at the start of the module's tick (the default module
// also at its end). So anything may register or unregister anything from
// inside a tick; a removal made mid-tick lets the removed entry still run in
// that tick.
//
// Registrants with an owner (IHaveOwner, every system) are called only while
// the owner captured at registration is alive and not paused; skipped
// entries stay listed. Owner-bound entries run before the free ones.
#include <vector>

#include "core/base/IDisposable.h"
#include "core/collections/ZEMTList.h"
#include "core/ecs/Entity.h"
#include "core/types/IHaveOwner.h"
#include "core/update/IUpdatable.h"

namespace ZEMTFramework::Core {

template <typename T>
class BaseUpdatableModule : public IDisposable, public IRegisterUpdate<T> {
public:
    struct UpdateWithOwnerContainer {
        Core::Entity* Entity = nullptr;
        T* Updatable = nullptr;
        UpdateWithOwnerContainer() = default;
        UpdateWithOwnerContainer(Core::Entity* entity, T* updatable) : Entity(entity), Updatable(updatable) {}
    };

    BaseUpdatableModule() : updatables(128), updateOnEntities(128) {
        addWithOwnersQueue.reserve(16);
        removeWithOwnersQueue.reserve(16);
        addUpdatablesQueue.reserve(16);
        removeUpdatablesQueue.reserve(16);
    }
    BaseUpdatableModule(const BaseUpdatableModule&) = delete;
    BaseUpdatableModule& operator=(const BaseUpdatableModule&) = delete;

    // Queues the change; the owner (for IHaveOwner registrants) is read now.
    void Register(T* updatable, bool add) override {
        if (!updatable) return;
        auto* owned = dynamic_cast<IHaveOwner*>(updatable);
        if (add) {
            if (owned) addWithOwnersQueue.emplace_back(owned->GetOwner(), updatable);
            else addUpdatablesQueue.push_back(updatable);
        } else {
            if (owned) removeWithOwnersQueue.push_back(updatable);
            else removeUpdatablesQueue.push_back(updatable);
        }
        IsDirty = true;
    }

    // Forgets every registrant and every queued change; registrants are not
    // told.
    void Dispose() override {
        updatables.Clear();
        updateOnEntities.Clear();
        addWithOwnersQueue.clear();
        removeWithOwnersQueue.clear();
        addUpdatablesQueue.clear();
        removeUpdatablesQueue.clear();
        IsDirty = false;
    }

    // Listed entries (free plus owner-bound), queued changes not counted.
    int Count() const { return updatables.Count() + updateOnEntities.Count(); }

protected:
    virtual void AfterAddOrRemove() = 0;

    // All adds of the batch, then all removals; a removal takes the first
    // equal entry and moves the last entry into its place.
    void ProcessAddRemove() {
        if (!IsDirty) return;
        for (const auto& c : addWithOwnersQueue) updateOnEntities.Add(c);
        addWithOwnersQueue.clear();
        for (T* u : addUpdatablesQueue) updatables.Add(u);
        addUpdatablesQueue.clear();
        for (T* u : removeWithOwnersQueue) {
            for (int i = 0; i < updateOnEntities.Count(); ++i) {
                if (updateOnEntities[i].Updatable == u) {
                    updateOnEntities.RemoveAtSwap(i);
                    break;
                }
            }
        }
        removeWithOwnersQueue.clear();
        for (T* u : removeUpdatablesQueue) updatables.RemoveSwap(u);
        removeUpdatablesQueue.clear();
        AfterAddOrRemove();
        IsDirty = false;
    }

    static bool OwnerRuns(const Core::Entity* owner) {
        return owner != nullptr && owner->IsAlive() && !owner->IsPaused();
    }

    // Owner-bound entries (owner alive and not paused), then free entries;
    // each count is read once.
    template <typename Call>
    void RunEntries(Call&& call) {
        const int owned = updateOnEntities.Count();
        for (int i = 0; i < owned; ++i) {
            const UpdateWithOwnerContainer& c = updateOnEntities[i];
            if (OwnerRuns(c.Entity)) call(c.Updatable);
        }
        const int free = updatables.Count();
        for (int i = 0; i < free; ++i) call(updatables[i]);
    }

    ZEMTList<T*> updatables;
    ZEMTList<UpdateWithOwnerContainer> updateOnEntities;
    std::vector<UpdateWithOwnerContainer> addWithOwnersQueue;
    std::vector<T*> removeWithOwnersQueue;
    std::vector<T*> addUpdatablesQueue;
    std::vector<T*> removeUpdatablesQueue;
    bool IsDirty = false;
};

// Shared by both priority modules: ascending Priority in each list.
template <typename T>
class PriorityModuleBase : public BaseUpdatableModule<T> {
protected:
    void AfterAddOrRemove() override {
        this->updatables.Sort(&SortPriorities);
        this->updateOnEntities.Sort(&SortWithOwners);
    }

private:
    static int Compare(int a, int b) { return a == b ? 0 : (a < b ? -1 : 1); }
    static int SortPriorities(T* const& a, T* const& b) { return Compare(a->GetPriority(), b->GetPriority()); }
    static int SortWithOwners(const typename BaseUpdatableModule<T>::UpdateWithOwnerContainer& a,
                              const typename BaseUpdatableModule<T>::UpdateWithOwnerContainer& b) {
        return Compare(a.Updatable->GetPriority(), b.Updatable->GetPriority());
    }
};

class PriorityUpdateModule final : public PriorityModuleBase<IPriorityUpdatable>, public IUpdatable {
public:
    void UpdateLocal() override {
        ProcessAddRemove();
        RunEntries([](IPriorityUpdatable* u) { u->PriorityUpdateLocal(); });
    }
};

class PriorityLateUpdateModule final : public PriorityModuleBase<IPriorityLateUpdatable>, public IUpdatable {
public:
    void UpdateLocal() override {
        ProcessAddRemove();
        RunEntries([](IPriorityLateUpdatable* u) { u->PriorityLateUpdateLocal(); });
    }
};

// Applies changes at the start and again at the end of its tick, so an
// entry added during an earlier module of the frame runs in this frame.
class UpdateModuleDefault final : public BaseUpdatableModule<IUpdatable>, public IUpdatable {
public:
    void UpdateLocal() override {
        ProcessAddRemove();
        RunEntries([](IUpdatable* u) { u->UpdateLocal(); });
        ProcessAddRemove();
    }

protected:
    void AfterAddOrRemove() override {}
};

class UpdateModuleDeltaTime final : public BaseUpdatableModule<IUpdatableDelta>, public IUpdatableDelta {
public:
    void UpdateLocalDelta(float deltaTime) override {
        ProcessAddRemove();
        RunEntries([deltaTime](IUpdatableDelta* u) { u->UpdateLocalDelta(deltaTime); });
    }

protected:
    void AfterAddOrRemove() override {}
};

class UpdateModuleLate final : public BaseUpdatableModule<ILateUpdatable>, public ILateUpdatable {
public:
    void UpdateLateLocal() override {
        ProcessAddRemove();
        RunEntries([](ILateUpdatable* u) { u->UpdateLateLocal(); });
    }

protected:
    void AfterAddOrRemove() override {}
};

class UpdateModuleFixed final : public BaseUpdatableModule<IFixedUpdatable> {
public:
    void FixedUpdateLocal() {
        ProcessAddRemove();
        RunEntries([](IFixedUpdatable* u) { u->FixedUpdateLocal(); });
    }

protected:
    void AfterAddOrRemove() override {}
};

// Start and late start: registrants queued before the start are called at
// the start in registration order; later ones are called inside their
// registration. A start cannot be withdrawn.
class UpdateModuleGlobalStart final : public IGlobalStart,
                                      public IRegisterUpdate<IGlobalStart>,
                                      public IRegisterUpdate<ILateStart> {
public:
    UpdateModuleGlobalStart() {
        globalStartups.reserve(64);
        lateStartups.reserve(64);
    }

    void Register(IGlobalStart* updatable, bool add) override {
        if (!add || !updatable) return;
        if (IsStarted) updatable->GlobalStart();
        else globalStartups.push_back(updatable);
    }
    void Register(ILateStart* updatable, bool add) override {
        if (!add || !updatable) return;
        if (IsLateStarted) updatable->LateStart();
        else lateStartups.push_back(updatable);
    }

    void GlobalStart() override {
        IsStarted = true;
        Drain(globalStartups, globalHead, [](IGlobalStart* u) { u->GlobalStart(); });
    }
    void LateStart() {
        IsLateStarted = true;
        Drain(lateStartups, lateHead, [](ILateStart* u) { u->LateStart(); });
    }

    // Empties both queues; the flags stay.
    void Dispose() {
        globalStartups.clear();
        lateStartups.clear();
        globalHead = lateHead = 0;
    }

    bool GetIsStarted() const { return IsStarted; }
    bool GetIsLateStarted() const { return IsLateStarted; }

private:
    // Each registrant is taken off the queue before it is called, so one
    // that throws is not called again by the next drain.
    template <typename U, typename Call>
    static void Drain(std::vector<U*>& queue, std::size_t& head, Call call) {
        while (head < queue.size()) {
            U* u = queue[head++];
            if (head == queue.size()) {
                queue.clear();
                head = 0;
            }
            call(u);
        }
    }

    std::vector<IGlobalStart*> globalStartups;
    std::vector<ILateStart*> lateStartups;
    std::size_t globalHead = 0;
    std::size_t lateHead = 0;
    bool IsStarted = false;
    bool IsLateStarted = false;
};

}  // namespace ZEMTFramework::Core
