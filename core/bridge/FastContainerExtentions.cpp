/*
 * Hands the configured component of each blueprint in a container to the fast-form adapter for one
 * fast entity, which is either the caller's own or one newly obtained from a world.
 */
#include "core/bridge/FastContainerExtentions.h"

#include "serialization/entities/ZEMTComponentToFastComponent.h"

namespace ZEMTFramework::Core {

void ContainerExtentions::AddComponentsToFastEntity(Engine::EntityContainer* entityContainer,
                                                    const FastEntity& fastEntity) {
    // With a missing container the entity gets nothing from here, so GetFastEntityFromContainer
    // still returns a new entity, only unseeded.
    if (Engine::IsMissing(entityContainer)) return;
    for (Engine::ComponentBluePrint* bluePrint : entityContainer->Components()) {
        if (Engine::IsMissing(bluePrint)) continue;
        Serialize::ZEMTComponentToFastComponent::AddComponentToFastEntity(bluePrint->GetZEMTComponent(), fastEntity);
    }
}

FastEntity ContainerExtentions::GetFastEntityFromContainer(Engine::EntityContainer* entityContainer, World* world) {
    FastEntity fastEntity = FastEntity::Get(world);
    AddComponentsToFastEntity(entityContainer, fastEntity);
    return fastEntity;
}

}  // namespace ZEMTFramework::Core
