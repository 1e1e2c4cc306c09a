#pragma once
// Strategies run on an interval of game time instead of every frame.
#include <memory>
#include <vector>

#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"
#include "core/types/BaseComponent.h"
#include "core/update/IUpdatable.h"
#include "strategies/graph/StrategyGraph.h"

namespace Strategies {

ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "the strategies that run as coroutines")
ZEMT_COMPONENT
class StrategiesForCoroutineUpdateHolder : public ZEMTFramework::Core::BaseComponent {
public:
    std::vector<std::shared_ptr<BaseStrategy>> Strategies;
    // Seconds of scaled game time between two runs.
    float UpdatePeriod = 1.f;
};

// Runs the holder's strategies, in order, with the owner every UpdatePeriod
// seconds; the first run comes one period after registration.
ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "runs strategies as coroutines, a step every frame")
ZEMT_SYSTEM
class ExecuteStrategiesByCoroutineSystem : public ZEMTFramework::Core::BaseSystem,
                                           public ZEMTFramework::Engine::ICustomUpdatable {
public:
    ZEMT_REQUIRED StrategiesForCoroutineUpdateHolder* strategiesForCoroutineUpdateHolder = nullptr;

    void InitSystem() override;
    void UpdateCustom() override;
    float Interval() const override { return interval; }

private:
    float interval = 1.f;
};

}  // namespace Strategies
