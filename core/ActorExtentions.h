#pragma once
// Helpers that tie actors, containers, views and worlds together: the
// liveness test of an actor, the way back from an entity to its actor,
// entities and actors built from containers, and the snapshot of a container.
// Loading scenes and templates into a world: core/WorldHelpers.h.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/Actor.h"
#include "core/IdentifierContainer.h"
#include "core/ZEMTPooledArray.h"
#include "engine/Task.h"

namespace ZEMTFramework::Core {
struct EntityResolver;
}

namespace ZEMTFramework::Core {

struct ActorExtentions {
    // The scene object exists and the entity is alive and not disposed.
    static bool IsAlive(const Actor* actor);
    // The actor in the entity's ActorProviderComponent.
    static Actor* AsActor(Entity* entity);
    // A pooled entity named after the container, filled from it when
    // `needInit` (not initialised), with its ActorContainerID and a new GUID.
    static Entity* GetEntity(Engine::EntityContainer* entityContainer, World* world = nullptr, bool needInit = true);
    // The actor on the root of a new instance of the template under `viewKey`
    // (through the default world's asset service); not bound.
    static engine::Task<Actor*> GetActor(std::string viewKey, glm::vec3 position = glm::vec3(0.f),
                                         glm::quat rotation = glm::quat(1.f, 0.f, 0.f, 0.f),
                                         engine::Transform* parent = nullptr, engine::CancellationToken token = {});
    // The same, then bound in `world` and filled from the container (not
    // initialised); the callback, when given, receives the actor.
    static engine::Task<Actor*> GetActor(std::string viewKey, Engine::EntityContainer* entityContainer, World* world,
                                         std::function<void(Actor*)> callBack = nullptr,
                                         glm::vec3 position = glm::vec3(0.f),
                                         glm::quat rotation = glm::quat(1.f, 0.f, 0.f, 0.f),
                                         engine::Transform* parent = nullptr);

    // A fresh copy of the first blueprint component of type T; throws
    // ArgumentOutOfRangeException when the container has none.
    template <class T>
    static std::shared_ptr<T> GetComponentInstance(Engine::EntityContainer* entityContainer) {
        for (Engine::ComponentBluePrint* bp : entityContainer->Components()) {
            if (Engine::IsMissing(bp) || !dynamic_cast<T*>(bp->GetZEMTComponent())) continue;
            return std::dynamic_pointer_cast<T>(bp->GetComponentInstance());
        }
        throw ArgumentOutOfRangeException("");
    }

    // Takes every component and system of kind T off the entity; collected
    // first so the removals do not disturb the walk.
    template <class T>
    static void RemoveZemtComponentsAndSystems(Entity* entity) {
        const std::vector<T*> components = entity->GetComponentsByType<T>();
        for (T* c : components) {
            const int hash = dynamic_cast<IComponent*>(c)->GetTypeHashCode();
            entity->GetWorld()->GetComponentProvider(hash)->RemoveComponent(entity->GetIndex());
        }
        std::vector<ISystem*> systems;
        for (const auto& s : entity->GetSystems())
            if (dynamic_cast<T*>(s.get())) systems.push_back(s.get());
        for (ISystem* s : systems) entity->RemoveZemtSystem(s);
    }
};

struct EntityContainerExtensions {
    // Asks the world to take off, before the end of the frame, every
    // component of the entity that the container (references included) does
    // not define.
    static void RemoveNotBaseComponents(Engine::EntityContainer* entityContainer, Entity* entity) {
        RemoveNotBase(entityContainer, entity, [](IComponent*) { return false; });
    }
    // The same, leaving components of kind T on the entity.
    template <class T>
    static void RemoveNotBaseComponentsExcept(Engine::EntityContainer* entityContainer, Entity* entity) {
        RemoveNotBase(entityContainer, entity, [](IComponent* c) { return dynamic_cast<T*>(c) != nullptr; });
    }
    // Both missing: equal; one missing: not; else by id.
    static bool EqualsIdentifiers(const Engine::IdentifierContainer* identifierContainer,
                                  const Engine::IdentifierContainer* other) {
        if (!identifierContainer || !other) return identifierContainer == other;
        return identifierContainer->Id() == other->Id();
    }

private:
    static void RemoveNotBase(Engine::EntityContainer* entityContainer, Entity* entity,
                              const std::function<bool(IComponent*)>& keep);
};

struct SerializeExtentions {
    // The snapshot of a container's unpacked components and systems; its
    // GUID stays empty (it describes a blueprint, not an entity).
    static EntityResolver GetEntityResolver(Engine::EntityContainer* entityContainer);
    // Rebuilding an actor from a snapshot is not offered: the returned task
    // fails with NotSupportedException.
    static engine::Task<Actor*> GetActorFromResolver(const EntityResolver& entityResolver, bool needForceAdd = true,
                                                     int worldIndex = 0);
};

}  // namespace ZEMTFramework::Core
