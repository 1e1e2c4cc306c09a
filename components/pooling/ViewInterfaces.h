#pragma once
// Markers and hooks of the parts that need an entity's engine side.

#include "core/Fwd.h"

namespace Components {

// Engine components on an actor that push data into its entity.
class IComponentsProvider {
public:
    virtual ~IComponentsProvider() = default;
    virtual void Inject(ZEMTFramework::Core::Entity* entity) = 0;
};

}  // namespace Components
