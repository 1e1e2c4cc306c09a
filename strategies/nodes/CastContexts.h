#pragma once
// Per-entity buffers of the physics-query nodes: the result list and the
// hit or collider buffer are reused from pull to pull and only grow. They
// point into the physics scene, so snapshots leave them out.
#include <vector>

#include "core/base/Markers.h"
#include "core/collections/ZEMTList.h"
#include "core/ecs/BaseComponent.h"
#include "core/ecs/INotCore.h"
#include "engine/Physics.h"

namespace Strategies {

ZEMT_COMPONENT
class SphereCastContext : public ZEMTFramework::Core::BaseComponent, public ZEMTFramework::Core::INotCore {
public:
    ZEMTFramework::Core::ZEMTList<ZEMTFramework::Core::Entity*> Entities{16};
    std::vector<engine::RaycastHit> RaycastHits = std::vector<engine::RaycastHit>(16);
    // New list and buffer of that size when the buffer is shorter; never shrinks.
    void CheckCount(int count);
};

ZEMT_COMPONENT
class OverlapSphereCastContext : public ZEMTFramework::Core::BaseComponent, public ZEMTFramework::Core::INotCore {
public:
    ZEMTFramework::Core::ZEMTList<ZEMTFramework::Core::Entity*> Entities{16};
    std::vector<engine::Collider*> Colliders = std::vector<engine::Collider*>(16);
    void CheckCount(int count);
};

}  // namespace Strategies
