#pragma once
// Baking: an authored object turned into the entity it stands for, once,
// ahead of the run. A pre-bake step prepares the object, the bake step
// writes the entity. Nothing in this game bakes: its entities are built
// from their containers at run time.
#include "core/Fwd.h"
#include "core/base/Attributes.h"

namespace ZEMTFramework::Core {

ZEMT_DOC(Doc::Baking, Doc::Interfaces, "prepares an object before it is baked into an entity")
class IPreBake {
public:
    virtual ~IPreBake() = default;
    virtual void PreBake() = 0;
};

ZEMT_DOC(Doc::Baking, Doc::Interfaces, "bakes an object into the entity it stands for")
class IBake {
public:
    virtual ~IBake() = default;
    virtual void Bake(Entity& entity) = 0;
};

}  // namespace ZEMTFramework::Core
