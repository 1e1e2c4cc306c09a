#pragma once
// What every subsystem of an engine run shares: the scene, the task
// scheduler, the asset loader, the events of the frame, and the subsystems
// themselves, found by type. The frame driver (engine/driver/Engine.h) is the
// one kind of core: it builds the subsystems, provides them here and raises
// the events in frame order. A subsystem takes the core it hooks into, so it
// needs nothing of the driver above it.
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/app/Addressables.h"
#include "engine/base/Event.h"
#include "engine/base/Task.h"
#include "engine/scene/Scene.h"

namespace engine {

class EngineCore {
public:
    EngineCore(const EngineCore&) = delete;
    EngineCore& operator=(const EngineCore&) = delete;

    // The core of the run made last and not yet gone, or null.
    static EngineCore* Current();

    Scene& scene() { return scene_; }
    TaskScheduler& scheduler() { return scheduler_; }
    Addressables& assets() { return assets_; }

    // Right after time advances, before anything else of the frame: input.
    Event<>& earlyUpdate() { return earlyUpdate_; }
    Event<>& fixedStep() { return fixedStep_; }
    Event<>& update() { return update_; }
    Event<>& lateUpdate() { return lateUpdate_; }
    Event<>& endOfFrame() { return endOfFrame_; }
    // A scene was built from its asset into the open scene (the navigation
    // bakes on the new ground).
    Event<>& sceneLoaded() { return sceneLoaded_; }

    // The subsystem of type T this run provides, or null (none, or it is
    // gone: the worlds leave before the scene tears down).
    template <class T>
    T* Find() const {
        for (const auto& [type, service] : services_)
            if (type == typeid(T)) return static_cast<T*>(service);
        return nullptr;
    }
    // Null withdraws it.
    template <class T>
    void Provide(T* service) {
        for (auto it = services_.begin(); it != services_.end(); ++it)
            if (it->first == typeid(T)) {
                if (service) it->second = service;
                else services_.erase(it);
                return;
            }
        if (service) services_.emplace_back(typeid(T), service);
    }

protected:
    EngineCore();
    ~EngineCore();
    // This core stops being the current one; the one before it is again.
    void Leave();

private:
    TaskScheduler scheduler_;
    Addressables assets_;
    Scene scene_;
    Event<> earlyUpdate_, fixedStep_, update_, lateUpdate_, endOfFrame_, sceneLoaded_;
    std::vector<std::pair<std::type_index, void*>> services_;
    EngineCore* previous_ = nullptr;
};

}  // namespace engine
