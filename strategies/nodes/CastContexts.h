#pragma once
// Per-entity buffers of the physics-query nodes: the result list and the
// hit or collider buffer are reused from pull to pull and only grow. A
// snapshot carries them as empty records: their contents point into the
// physics scene of one frame.
#include <vector>

#include <glm/vec3.hpp>
#include "core/base/Markers.h"
#include "core/collections/ZEMTList.h"
#include "core/types/BaseComponent.h"
#include "engine/physics/Physics.h"

namespace Strategies {

ZEMT_DOC(Doc::Strategy, Doc::Physics, "the setup of a sphere cast")
ZEMT_COMPONENT
class SphereCastContext : public ZEMTFramework::Core::BaseComponent {
public:
    ZEMTFramework::Core::ZEMTList<ZEMTFramework::Core::Entity*> Entities{16};
    std::vector<engine::RaycastHit> RaycastHits = std::vector<engine::RaycastHit>(16);
    // New list and buffer of that size when the buffer is shorter; never shrinks.
    void CheckCount(int count);
};

ZEMT_DOC(Doc::Strategy, Doc::Physics, "the setup of a sphere overlap")
ZEMT_COMPONENT
class OverlapSphereCastContext : public ZEMTFramework::Core::BaseComponent {
public:
    ZEMTFramework::Core::ZEMTList<ZEMTFramework::Core::Entity*> Entities{16};
    std::vector<engine::Collider*> Colliders = std::vector<engine::Collider*>(16);
    glm::vec3 from{0.f};
    void CheckCount(int count);
    // Nearest first by the entities' transform positions; every listed
    // entity must carry a live EngineTransformComponent, checked before the
    // list changes.
    void SortByDistanceFrom(glm::vec3 point);
};

}  // namespace Strategies
