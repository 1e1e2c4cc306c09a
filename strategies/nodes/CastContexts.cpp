#include "strategies/nodes/CastContexts.h"

namespace Strategies {

void SphereCastContext::CheckCount(int count) {
    if (count <= static_cast<int>(RaycastHits.size())) return;
    Entities = ZEMTFramework::Core::ZEMTList<ZEMTFramework::Core::Entity*>(count);
    RaycastHits = std::vector<engine::RaycastHit>(static_cast<std::size_t>(count));
}

void OverlapSphereCastContext::CheckCount(int count) {
    if (count <= static_cast<int>(Colliders.size())) return;
    Entities = ZEMTFramework::Core::ZEMTList<ZEMTFramework::Core::Entity*>(count);
    Colliders = std::vector<engine::Collider*>(static_cast<std::size_t>(count));
}

}  // namespace Strategies
