// `Out` on an entity: into the entity's stored component of the record's
// type; an entity without one is left alone.
#include "serialization/resolvers/ComponentResolvers.h"

#include "core/ecs/ComponentProvider.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"

namespace ZEMTFramework::Core {

#define ZEMT_OUT_ON_ENTITY(C, R) \
    void R::Out(Entity& entity) { \
        if (C* component = StandartEntitiesExtentions::GetComponent<C>(&entity)) Out(*component); \
    }
ZEMT_COMPONENT_RESOLVERS(ZEMT_OUT_ON_ENTITY)
#undef ZEMT_OUT_ON_ENTITY

}  // namespace ZEMTFramework::Core
