#pragma once
// Runs every timer holder of its world down by the frame's scaled delta
// time, once per frame in the priority module. One per world.
#include "core/Fwd.h"
#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"
#include "core/update/IUpdatable.h"

namespace Systems {

ZEMT_DOC(Doc::Timers, Doc::Global, "counts down the entity timers")
ZEMT_SYSTEM
class TimersGlobalSystem : public ZEMTFramework::Core::BaseSystem, public ZEMTFramework::Core::IPriorityUpdatable {
public:
    void InitSystem() override;
    int GetPriority() const override { return Priority; }
    void PriorityUpdateLocal() override;

    int Priority = -1;

private:
    ZEMTFramework::Core::EntitiesFilter* filter = nullptr;
};

}  // namespace Systems
