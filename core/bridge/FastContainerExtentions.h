#pragma once
// Seeding fast entities from entity containers: every component blueprint's
// configured component, in list order, goes through the fast-form adapters
// (ZEMTComponentToFastComponent); components without a fast form and
// missing blueprints are passed over.
#include "core/bridge/EntityContainer.h"
#include "core/fast/FastEntities.h"

namespace ZEMTFramework::Core {

struct ContainerExtentions {
    static void AddComponentsToFastEntity(Engine::EntityContainer* entityContainer, const FastEntity& fastEntity);
    // A new fast entity of `world` (null: the default world), seeded from
    // the container.
    static FastEntity GetFastEntityFromContainer(Engine::EntityContainer* entityContainer, World* world);
};

}  // namespace ZEMTFramework::Core
