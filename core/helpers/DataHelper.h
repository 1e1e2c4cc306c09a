#pragma once
// Fills lists of entities from entity containers: one pooled entity per
// container, named after the container, with a fresh GUID, filled but not
// initialised (the caller initialises them). The owner entity only names
// itself in the warning about a missing container.
#include <string>
#include <type_traits>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/ZEMTDebug.h"
#include "core/bridge/EntityContainer.h"
#include "core/ecs/Ecs.h"
#include "core/ecs/Entity.h"

namespace ZEMTFramework::Core {

struct DataHelper {
    // Into an empty list; false (and nothing done) when it holds entities
    // already. A missing container is skipped with a warning.
    template <class T>
    static bool FillEntitiesList(const std::vector<T*>& containers, std::vector<Entity*>& entities, const Entity* owner,
                                 int worldIndex) {
        static_assert(std::is_base_of_v<Engine::EntityContainer, T>, "entity containers only");
        if (!entities.empty()) return false;
        World* world = TargetWorld(worldIndex);
        for (T* container : containers) {
            if (Engine::IsMissing(container)) {
                ZEMTDebug::LogWarning(std::string("пустой контейнер у ") + (owner ? owner->GetID() : std::string()));
                continue;
            }
            entities.push_back(Make(container, world));
        }
        return true;
    }

    // The list form: nothing done when the list is not empty; missing
    // containers are skipped silently.
    template <class T>
    static void FillEntitiesListFromList(const std::vector<T*>& containers, std::vector<Entity*>& entities,
                                         const Entity*, int worldIndex) {
        static_assert(std::is_base_of_v<Engine::EntityContainer, T>, "entity containers only");
        if (!entities.empty()) return;
        World* world = TargetWorld(worldIndex);
        for (T* container : containers)
            if (!Engine::IsMissing(container)) entities.push_back(Make(container, world));
    }

    // Replaces `entities` with one slot per container, at the container's
    // position; a missing container leaves its slot null.
    template <class T>
    static void FillEntitiesArray(const std::vector<T*>& containers, std::vector<Entity*>& entities, const Entity*,
                                  int worldIndex) {
        static_assert(std::is_base_of_v<Engine::EntityContainer, T>, "entity containers only");
        World* world = TargetWorld(worldIndex);
        std::vector<Entity*> filled(containers.size(), nullptr);
        for (std::size_t i = 0; i < containers.size(); ++i)
            if (!Engine::IsMissing(containers[i])) filled[i] = Make(containers[i], world);
        entities = std::move(filled);
    }

private:
    // An empty or unknown world slot is refused before any entity is taken.
    static World* TargetWorld(int worldIndex) {
        World* world = EntityManager::IsAlive() ? EntityManager::GetWorld(worldIndex) : nullptr;
        if (!world)
            throw InvalidOperationException("No world at index " + std::to_string(worldIndex) + " to fill entities in");
        return world;
    }
    static Entity* Make(Engine::EntityContainer* container, World* world) {
        Entity* entity = Entity::Get(world, container->name());
        entity->GenerateGuid();
        container->Init(entity, false);
        return entity;
    }
};

}  // namespace ZEMTFramework::Core
