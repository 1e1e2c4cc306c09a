#pragma once
// The store's constructor and destructor. A file that makes the store of a
// type the generated registrators do not know (a test's own component type)
// includes this; every registered type is instantiated once, in its
// registrator file.
#include "core/ecs/ComponentProvider.h"

namespace ZEMTFramework::Core {

template <typename T>
ComponentProvider<T>::ComponentProvider(World* world)
    : ComponentProviderBase(QuietStepsOf<T>()),
      world(world),
      typeTag(BaseComponent::TypeTagOf(TypeIndex)),
      arena(std::make_shared<ComponentArena>(sizeof(T), alignof(T))) {
    (void)creatorRegistered;
    static const bool hooked = [] {
        StaticRegistries::RegisterResetHook([](int worldIndex) {
            recent.store(nullptr, std::memory_order_relaxed);
            if (worldIndex == StaticRegistries::AllWorlds) {
                ComponentsToWorld.clear();
            } else if (worldIndex < static_cast<int>(ComponentsToWorld.size())) {
                ComponentsToWorld[worldIndex] = nullptr;
            }
        });
        return true;
    }();
    (void)hooked;
    Components.Resize(static_cast<std::size_t>(std::max(world->EntitiesCount(), World::StartEntitiesCount)));
    pooledComponents.reserve(DefaultPoolLimit);
}

// The arena's instances still in the cells or the pool are destroyed here;
// shared ones live on with their other owners.
template <typename T>
ComponentProvider<T>::~ComponentProvider() {
    ComponentProvider<T>* self = this;
    recent.compare_exchange_strong(self, nullptr, std::memory_order_relaxed);
    ReleaseCells();
    for (Pooled& pooled : pooledComponents)
        if (!pooled.owner) Destroy(pooled.component);
    pooledComponents.clear();
}

}  // namespace ZEMTFramework::Core
