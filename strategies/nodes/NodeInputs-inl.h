/*
 * Fetches a component by reference, sending a null entity and a missing component down the same
 * throwing path.
 */
#pragma once
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "strategies/nodes/NodeInputs.h"

namespace Strategies {

template <typename T>
T& RequiredComponent(Entity* entity, const BaseDecisionNode& from, const char* component) {
    T* found = entity ? entity->GetComponent<T>() : nullptr;
    // Does not return, so found is valid below.
    if (!found) ThrowMissingComponent(entity, from, component);
    return *found;
}

}  // namespace Strategies
