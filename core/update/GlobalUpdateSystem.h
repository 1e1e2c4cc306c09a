#pragma once
// The world's update hub. Everything that must run each frame, after each
// frame, each physics step or once at start-up registers here (normally
// through World::RegisterUpdatable) and is sorted into one module per update
// interface it implements. The game controller drives it; within one world
// and one frame the order is:
//
//   Update:       priority registrants, IUpdatable registrants, queued
//                 main-thread actions and running jobs (ExecuteInUpdate);
//   UpdateDelta:  IUpdatableDelta registrants;
//   LateUpdate:   priority-late registrants, ILateUpdatable registrants;
//   then the controller raises PreFinishUpdate and FinishUpdate;
//   FixedUpdate:  IFixedUpdatable registrants, at each physics step.
#include <functional>
#include <memory>
#include <thread>

#include "core/base/Event.h"
#include "core/base/IDisposable.h"
#include "core/ecs/Ecs.h"
#include "core/update/ExecuteInUpdate.h"
#include "core/update/IUpdatable.h"
#include "core/update/UpdateModuleCustom.h"
#include "core/update/UpdateModules.h"
#include "core/update/ZEMTJob.h"

namespace ZEMTFramework::Core {

ZEMT_DOC(
    Doc::ZEMT, Doc::Global,
    "Main update system, have many modules, every program tick passes through this object, every world have own instance of this system")
class GlobalUpdateSystem final : public IDisposable {
public:
    GlobalUpdateSystem() = default;
    GlobalUpdateSystem(const GlobalUpdateSystem&) = delete;
    GlobalUpdateSystem& operator=(const GlobalUpdateSystem&) = delete;

    // Adds (or removes) the registrant in every module whose interface it
    // implements; one that implements none is ignored. The interfaces are
    // tested here, once, not per frame.
    template <typename T>
    void Register(T* registerUpdate, bool add) {
        if (!registerUpdate) return;
        if (auto* u = dynamic_cast<IPriorityUpdatable*>(registerUpdate)) priorityUpdateModule.Register(u, add);
        if (auto* u = dynamic_cast<IPriorityLateUpdatable*>(registerUpdate)) priorityLateUpdateModule.Register(u, add);
        if (auto* u = dynamic_cast<IGlobalStart*>(registerUpdate)) startModule.Register(u, add);
        if (auto* u = dynamic_cast<ILateStart*>(registerUpdate)) startModule.Register(u, add);
        if (auto* u = dynamic_cast<IUpdatable*>(registerUpdate)) defaultModule.Register(u, add);
        if (auto* u = dynamic_cast<IUpdatableDelta*>(registerUpdate)) deltaUpdateModule.Register(u, add);
        if (auto* u = dynamic_cast<IFixedUpdatable*>(registerUpdate)) fixedModule.Register(u, add);
        if (auto* u = dynamic_cast<ILateUpdatable*>(registerUpdate)) lateModule.Register(u, add);
        if (auto* u = dynamic_cast<Engine::ICustomUpdatable*>(registerUpdate)) RegisterCustom(u, add);
    }

    void Start() { startModule.GlobalStart(); }
    void LateStart() { startModule.LateStart(); }
    bool IsGlobalStarted() const { return startModule.GetIsStarted(); }
    bool IsLateStarted() const { return startModule.GetIsLateStarted(); }

    void Update() {
        priorityUpdateModule.UpdateLocal();
        defaultModule.UpdateLocal();
        executeInUpdate.UpdateLocal();
    }
    void UpdateDelta(float deltaTime) { deltaUpdateModule.UpdateLocalDelta(deltaTime); }
    void LateUpdate() {
        priorityLateUpdateModule.UpdateLocal();
        lateModule.UpdateLateLocal();
    }
    void FixedUpdate() { fixedModule.FixedUpdateLocal(); }

    // Any thread: the returned awaitable completes once the action has run
    // inside this world's Update.
    ActionAwaitable ExecuteInUpdate(std::function<void()> action) {
        return executeInUpdate.ExecuteAction(std::move(action));
    }
    // Main thread: starts the job; await the returned runner.
    template <ZemtJobType T>
    ZEMTJobRun<T>& RunJob(const T& job) {
        return executeInUpdate.ExecuteJob(job);
    }
    Core::ExecuteInUpdate& GetExecuteInUpdate() { return executeInUpdate; }
    // The world's main thread: the one that made it, and that drives it.
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread; }

    // The interval module, bound to the behaviour that runs its routines;
    // replaces an earlier one (whose routines keep running).
    void InitCustomUpdate(engine::Behaviour* host) { updateModuleCustom = std::make_unique<UpdateModuleCustom>(host); }
    UpdateModuleCustom* GetUpdateModuleCustom() const { return updateModuleCustom.get(); }

    // Raised by the game controller after this world's LateUpdate, in this
    // order; subscribers run in subscription order.
    Event<> PreFinishUpdate;
    Event<> FinishUpdate;

    // Empties every list module and the start queues; a tick afterwards
    // calls nothing registered before. Queued actions and running jobs stay.
    void Dispose() override {
        fixedModule.Dispose();
        lateModule.Dispose();
        defaultModule.Dispose();
        deltaUpdateModule.Dispose();
        priorityUpdateModule.Dispose();
        priorityLateUpdateModule.Dispose();
        startModule.Dispose();
    }

    // Listed entries per module, for inspection.
    int DefaultCount() const { return defaultModule.Count(); }
    int DeltaCount() const { return deltaUpdateModule.Count(); }
    int PriorityCount() const { return priorityUpdateModule.Count(); }

private:
    void RegisterCustom(Engine::ICustomUpdatable* updatable, bool add);

    UpdateModuleFixed fixedModule;
    UpdateModuleLate lateModule;
    UpdateModuleDefault defaultModule;
    UpdateModuleDeltaTime deltaUpdateModule;
    UpdateModuleGlobalStart startModule;
    PriorityUpdateModule priorityUpdateModule;
    PriorityLateUpdateModule priorityLateUpdateModule;
    Core::ExecuteInUpdate executeInUpdate;
    std::unique_ptr<UpdateModuleCustom> updateModuleCustom;
    std::thread::id mainThread = std::this_thread::get_id();
};

// Jobs on the default world, or on a given one.
class GlobalUpdateExtentions {
public:
    template <ZemtJobType T>
    static ZEMTJobRun<T>& RunJob(const T& job) {
        return RunJob(job, EntityManager::Default());
    }
    template <ZemtJobType T>
    static ZEMTJobRun<T>& RunJob(const T& job, World* world) {
        return world->GetGlobalUpdateSystem()->RunJob(job);
    }
};

}  // namespace ZEMTFramework::Core
