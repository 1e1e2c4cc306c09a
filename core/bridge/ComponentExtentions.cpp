/*
 * Looks up the container index an entity carries; a null entity gives 0, just like one without the
 * id.
 */
#include "core/bridge/ComponentExtentions.h"

#include "core/types/ActorContainerID.h"

namespace ZEMTFramework::Core {

int ComponentExtentions::GetContainerIndex(const Entity* entity) {
    if (!entity) return 0;
    const auto* container = entity->GetComponentTypeOf<ActorContainerID>();
    return container ? container->GetContainerIndex() : 0;
}

}  // namespace ZEMTFramework::Core
