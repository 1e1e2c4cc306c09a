#include "game/services/ObjectsCullingService.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/base/Exceptions.h"
#include "game/services/ServiceLocator.h"

namespace Game {

void ObjectCulling::SetCulled(bool culled) {
    if (culled == isCulled) return;
    for (auto& object : objects)
        if (object) object->SetActive(!culled);
    for (auto& behaviour : behaviours)
        if (behaviour) behaviour->SetEnabled(!culled);
    for (auto& renderer : renderers)
        if (renderer) renderer->enabled = !culled;
    if (FullObjectCulling) gameObject()->SetActive(!culled);
    isCulled = culled;
}

void ObjectCulling::RemapReferences(const engine::CloneMap& map) {
    for (auto& o : objects) o = map.Map(o.Get());
    for (auto& b : behaviours) b = map.Map(b.Get());
    for (auto& r : renderers) r = map.Map(r.Get());
}

void ObjectCulling::Start() {
    if (auto* service = ServiceLocator::TryGet<ObjectsCullingService>()) {
        service->Register(this);
        registered = true;
    }
}

void ObjectCulling::OnDestroy() {
    if (!registered) return;
    if (auto* service = ServiceLocator::TryGet<ObjectsCullingService>()) service->Unregister(this);
    registered = false;
}

ObjectsCullingService::ObjectsCullingService() : _mainCam(engine::Camera::main()) {}

void ObjectsCullingService::Register(ObjectCulling* culling) {
    if (!culling) return;
    if (std::any_of(_objects.begin(), _objects.end(), [culling](const auto& o) { return o.Get() == culling; }))
        throw ZEMTFramework::Core::InvalidOperationException("Object already registered");
    _objects.emplace_back(culling);
}

void ObjectsCullingService::Unregister(ObjectCulling* culling) {
    auto it = std::find_if(_objects.begin(), _objects.end(), [culling](const auto& o) { return o.Get() == culling; });
    if (it != _objects.end()) _objects.erase(it);
    // A component being destroyed may already read as gone.
    std::erase_if(_objects, [](const auto& o) { return o.Get() == nullptr; });
}

void ObjectsCullingService::UpdateLocal() {
    engine::Camera* camera = _mainCam.Get();
    if (!camera) return;
    const glm::vec3 eye = camera->transform()->position();
    for (const auto& handle : _objects) {
        ObjectCulling* culling = handle.Get();
        if (!culling) continue;
        const float distance = glm::distance(eye, culling->transform()->position());
        culling->SetCulled(culling->CullDistance <= distance);
    }
}

}  // namespace Game
