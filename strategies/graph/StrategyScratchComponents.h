#pragma once
// Per-entity scratch space of strategy nodes: the parties of a side
// strategy, a remembered node, and the buffers of sphere casts and overlaps,
// kept between runs and grown only when a larger count is asked for.
#include <vector>

#include <glm/vec3.hpp>

#include "core/base/Attributes.h"
#include "core/base/IDisposable.h"
#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"
#include "core/types/IComponent.h"
#include "engine/physics/Physics.h"
#include "strategies/graph/GraphModel.h"

namespace Strategies {

ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "strategies run beside the main one")
ZEMT_COMPONENT
class StrategySideExecuteComponent : public ZEMTFramework::Core::BaseComponent,
                                     public ZEMTFramework::Core::IPoolableComponent,
                                     public ZEMTFramework::Core::IDisposable {
public:
    Entity* StrategyOwner = nullptr;
    Entity* StrategyTarget = nullptr;
    Entity* StrategyInitiation = nullptr;

    void Dispose() override { StrategyOwner = StrategyTarget = StrategyInitiation = nullptr; }
};

ZEMT_BLUEPRINT()
ZEMT_COMPONENT
class UntilSuccessStrategyNodeComponent : public ZEMTFramework::Core::BaseComponent {
public:
    ::Strategies::BaseDecisionNode* BaseDecisionNode = nullptr;
};

}  // namespace Strategies
