#pragma once
// A behaviour that names the actor a scene object's contacts belong to (a
// collider on a child object of the actor's view, say). The collision
// helpers look for one when the object carries no actor of its own.

#include "core/Fwd.h"

namespace ZEMTFramework::Core {

class ICollisionActorSource {
public:
    virtual ~ICollisionActorSource() = default;
    virtual Actor* CollisionActor() const = 0;
};

}  // namespace ZEMTFramework::Core
