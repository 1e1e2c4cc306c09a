#pragma once
// The store's constructor and destructor. A file that makes the store of a
// type the generated registrators do not know (a test's own component type)
// includes this; every registered type is instantiated once, in its
// registrator file.
#include "core/ecs/ComponentProvider.h"

namespace ZEMTFramework::Core {

template <typename T>
ComponentProvider<T>::ComponentProvider(World* world) : world(world) {
    (void)creatorRegistered;
    static const bool hooked = [] {
        StaticRegistries::RegisterResetHook([](int worldIndex) {
            if (worldIndex == StaticRegistries::AllWorlds) {
                ComponentsToWorld.clear();
            } else if (worldIndex < static_cast<int>(ComponentsToWorld.size())) {
                ComponentsToWorld[worldIndex] = nullptr;
            }
        });
        return true;
    }();
    (void)hooked;
    Components.resize(std::max(world->EntitiesCount(), World::StartEntitiesCount));
    pooledComponents.reserve(DefaultPoolLimit);
}

template <typename T>
ComponentProvider<T>::~ComponentProvider() = default;

}  // namespace ZEMTFramework::Core
