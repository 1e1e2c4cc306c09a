#pragma once
// Helpers that tie actors, containers, views and worlds together: the
// liveness test of an actor, the way back from an entity to its actor,
// entities and actors built from containers, and the snapshot of a container.
// Loading scenes and templates into a world: core/bridge/WorldHelpers.h.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "components/pooling/ViewReferenceComponent.h"
#include "core/base/Exceptions.h"
#include "core/blueprints/IdentifierContainer.h"
#include "core/bridge/Actor.h"
#include "core/bridge/IViewPool.h"
#include "core/collections/ZEMTPooledArray.h"
#include "core/ecs/Ecs.h"
#include "engine/base/Task.h"

namespace ZEMTFramework::Core {
struct EntityResolver;
}

namespace ZEMTFramework::Core {

struct ActorExtentions {
    // The scene object exists and the entity is alive and not disposed.
    static bool IsAlive(const Actor* actor);
    // The actor's scene object when both still exist, else null.
    static engine::GameObject* LiveGameObject(const Actor* actor) {
        if (!actor || !engine::Object::IsAlive(actor)) return nullptr;
        engine::GameObject* body = actor->gameObject();
        return engine::Object::IsAlive(body) ? body : nullptr;
    }
    // The actor in the entity's ActorProviderComponent.
    static Actor* AsActor(Entity* entity);
    // Initialises, each from its own container in the default world, the
    // actors on `body` and its active children that are not initialised yet,
    // leaving `own` alone.
    static void InitChildActorsOf(engine::GameObject* body, const Actor* own);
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

    // The actor on the root of a new instance of the component's view
    // template (through the default world's asset service); not bound.
    static engine::Task<Actor*> GetActor(Components::ViewReferenceComponent* viewReferenceComponent,
                                         glm::vec3 position = glm::vec3(0.f),
                                         glm::quat rotation = glm::quat(1.f, 0.f, 0.f, 0.f),
                                         engine::Transform* parent = nullptr, engine::CancellationToken token = {});
    // The same at the origin with no rotation; then the callback, when given.
    static engine::Task<Actor*> GetActor(Components::ViewReferenceComponent* viewReferenceComponent,
                                         std::function<void(Actor*)> callBack);
    // The actor of the container's view template; with `needLoadContainer`
    // bound in `world` and filled from the container (not initialised).
    static engine::Task<Actor*> GetActor(Engine::EntityContainer* entityContainer, World* world = nullptr,
                                         bool needLoadContainer = true, std::function<void(Actor*)> callBack = nullptr,
                                         glm::vec3 position = glm::vec3(0.f),
                                         glm::quat rotation = glm::quat(1.f, 0.f, 0.f, 0.f),
                                         engine::Transform* parent = nullptr);
    // A new actor in the default world built from the container the entity
    // was made from (its ActorContainerID names it); the entity itself only
    // supplies that name.
    static engine::Task<Actor*> GetActor(Entity* entity, std::function<void(Actor*)> callBack = nullptr);

    // A pooled view of the container's actor template as T, bound in `world`
    // and always filled from the container (not initialised).
    template <class T>
    static engine::Task<T*> GetActorFromPool(Engine::EntityContainer* entityContainer, World* world = nullptr,
                                             bool needLoadContainer = true, std::function<void(T*)> callBack = nullptr,
                                             glm::vec3 position = glm::vec3(0.f),
                                             glm::quat rotation = glm::quat(1.f, 0.f, 0.f, 0.f),
                                             engine::Transform* parent = nullptr,
                                             engine::CancellationToken token = {}) {
        (void)needLoadContainer;
        return GetActorFromPoolImpl<T>(entityContainer, world, std::move(callBack), position, rotation,
                                       engine::Handle<engine::Transform>(parent), TokenBox{std::move(token)});
    }

    // The container's actor, bound in `world`, filled from the container
    // with every component and system of kind T taken off again before the
    // entity is initialised (when `initEntity`).
    template <class T>
    static engine::Task<Actor*> GetActorExluding(Engine::EntityContainer* entityContainer, World* world = nullptr,
                                                 bool needLoadContainer = true, bool initEntity = true,
                                                 std::function<void(Actor*)> callBack = nullptr,
                                                 glm::vec3 position = glm::vec3(0.f)) {
        const std::string name = entityContainer ? entityContainer->CachedName() : std::string();
        Components::ViewReferenceComponent* view =
            entityContainer ? entityContainer->GetComponent<Components::ViewReferenceComponent>() : nullptr;
        if (!view) throw InvalidOperationException("нет вью рефа у " + name);
        Actor* actor = co_await GetActor(view, position, glm::quat(1.f, 0.f, 0.f, 0.f), nullptr);
        if (!actor) throw InvalidOperationException("the view of " + name + " carries no Actor");
        actor->Init(world, false, false);
        if (needLoadContainer) entityContainer->Init(actor->Entity, false);
        RemoveZemtComponentsAndSystems<T>(actor->Entity);
        if (initEntity) actor->Entity->Init();
        if (callBack) callBack(actor);
        co_return actor;
    }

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

private:
    // Carries a token without binding the coroutine to it: the pool alone
    // looks at it.
    struct TokenBox {
        engine::CancellationToken token;
    };

    template <class T>
    static engine::Task<T*> GetActorFromPoolImpl(Engine::EntityContainer* entityContainer, World* world,
                                                 std::function<void(T*)> callBack, glm::vec3 position,
                                                 glm::quat rotation, engine::Handle<engine::Transform> parent,
                                                 TokenBox box) {
        if (!world) world = EntityManager::Default();
        const std::string name = entityContainer ? entityContainer->CachedName() : std::string();
        Components::ViewReferenceComponent* view =
            entityContainer ? entityContainer->GetComponent<Components::ViewReferenceComponent>() : nullptr;
        if (!view) throw InvalidOperationException("[Pooling] container " + name + " doesnt have viewrefence");
        auto* pooling = world ? world->GetSingleSystem<IViewPool>() : nullptr;
        if (!pooling) throw InvalidOperationException("[Pooling] the world has no PoolingSystem");
        engine::GameObject* object =
            co_await pooling->GetViewFromPool(view->Reference(), position, rotation, parent.Get(), box.token);
        T* actor = object->GetComponent<T>();
        if (!actor) {
            // Not an actor template: the view goes back rather than leak.
            pooling->ReleaseView(object);
            throw InvalidOperationException("[Pooling] the view of " + name + " carries no actor");
        }
        actor->InitActorWithoutEntity(world);
        entityContainer->Init(actor->Entity, false);
        if (callBack) callBack(actor);
        co_return actor;
    }
};

ZEMT_DOC(Doc::ZEMT, Doc::Helpers, Doc::Containers, "helpers for entity containers")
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
