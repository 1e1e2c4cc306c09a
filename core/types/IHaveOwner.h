#pragma once

#include "core/Fwd.h"

namespace ZEMTFramework::Core {

// Anything that belongs to one entity: components, systems, reactors.
class IHaveOwner {
public:
    virtual ~IHaveOwner() = default;
    virtual Entity* GetOwner() const = 0;
    virtual void SetOwner(Entity* owner) = 0;
};

}  // namespace ZEMTFramework::Core
