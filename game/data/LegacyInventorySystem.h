#pragma once
// The system of the legacy inventory's entity. The inventory itself is kept
// by InventoryService among the legacy services, and the entity holds no
// state of its own, so the system does nothing and is never put into a
// snapshot (a restored entity gets it from its container again).
#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"
#include "core/types/INotCore.h"

namespace Systems {

ZEMT_SYSTEM
class LegacyInventorySystem : public ZEMTFramework::Core::BaseSystem, public ZEMTFramework::Core::INotCore {
public:
    void InitSystem() override {}
};

}  // namespace Systems
