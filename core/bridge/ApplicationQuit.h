#pragma once
// Whether the application is quitting: the world (the default world when
// none is given) holds the OnQuit entity's tag. Code that gives views or
// pooled objects back on disposal does nothing then.
#include "core/bridge/ActorProviderComponent.h"
#include "core/ecs/Ecs.h"

namespace ZEMTFramework::Core {

inline bool IsApplicationQuitting(World* world = nullptr) {
    if (!world) world = EntityManager::IsAlive() ? EntityManager::Default() : nullptr;
    if (!world || !world->IsAlive()) return false;
    OnApplicationQuitTagComponent* quitting = nullptr;
    return world->TryGetSingleComponent(quitting);
}

}  // namespace ZEMTFramework::Core
