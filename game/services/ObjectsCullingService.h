#pragma once
// Switches registered scene objects off while the main camera is at or
// beyond their cull distance, and on again when it comes back within it.
// A culling component registers itself on its first frame (with the service
// in the locator) and unregisters when destroyed.
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/render-state/Rendering.h"
#include "engine/scene/GameObject.h"
#include "game/services/UpdateService.h"

namespace Game {

class ObjectCulling : public engine::Behaviour {
public:
    float CullDistance = 100.f;
    // Its own scene object is switched too.
    bool FullObjectCulling = false;
    std::vector<engine::Handle<engine::GameObject>> objects;
    std::vector<engine::Handle<engine::Behaviour>> behaviours;
    std::vector<engine::Handle<engine::Renderer>> renderers;

    // Acts only on a change of state.
    void SetCulled(bool culled);
    bool IsCulled() const { return isCulled; }

    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    bool isCulled = false;
    bool registered = false;
};

class ObjectsCullingService final : public IUpdatable {
public:
    // Takes the main camera once.
    ObjectsCullingService();

    // Throws InvalidOperationException "Object already registered" for a
    // component in the list already.
    void Register(ObjectCulling* culling);
    void Unregister(ObjectCulling* culling);

    bool IsAlive() const override { return true; }
    void UpdateLocal() override;
    std::size_t Count() const { return _objects.size(); }

private:
    std::vector<engine::Handle<ObjectCulling>> _objects;
    engine::Handle<engine::Camera> _mainCam;
};

}  // namespace Game
