/*
 * Builds entities and actors from containers, view references and asset keys, and turns containers
 * into snapshots. The GetActor overloads feed one another: an entity leads to its container, a
 * container to its view reference, and a reference or a plain key to an instantiated view whose
 * Actor is returned. They are coroutines that use their pointer arguments again after suspending,
 * so containers, worlds and parents passed in must outlive the task.
 */
#include "core/bridge/ActorExtentions.h"

#include "commands/CommandBus.h"
#include "commands/records/WorldCommands.h"
#include "core/base/Exceptions.h"
#include "core/base/ZEMTDebug.h"
#include "core/bridge/IAssetInstances.h"
#include "core/ecs/ComponentProvider.h"
#include "core/types/ActorContainerID.h"
#include "serialization/containers/EntityResolver.h"
#include "serialization/entities/ResolversMap.h"

namespace ZEMTFramework::Core {

// Stricter than the engine's own test: a live scene object whose entity has been released or
// disposed counts as not alive.
bool ActorExtentions::IsAlive(const Actor* actor) {
    return actor && engine::Object::IsAlive(actor) && actor->gameObject() &&
           engine::Object::IsAlive(actor->gameObject()) && actor->EntityAlive() && !actor->Entity->IsDisposed();
}

Actor* ActorExtentions::AsActor(Entity* entity) {
    // Meant for entities that an actor has attached itself to. The link component is read
    // directly, so one without it must not be passed in.
    return ComponentProvider<ActorProviderComponent>::Of(entity).Get(entity->GetIndex())->Actor;
}

void ActorExtentions::InitChildActorsOf(engine::GameObject* body, const Actor* own) {
    if (!body) return;
    std::vector<Actor*> found;
    // The actors are gathered before the first one is inited, so an init that changes the
    // hierarchy cannot disturb the search.
    body->GetComponentsInChildren<Actor>(found, false);
    for (Actor* child : found)
        if (child != own && !child->IsInited()) child->InitWithContainer(nullptr);
}

Entity* ActorExtentions::GetEntity(Engine::EntityContainer* entityContainer, World* world, bool needInit) {
    if (!world) world = EntityManager::Default();
    Entity* entity = world->GetEntityFromPool(entityContainer->CachedName());
    if (needInit) entityContainer->Init(entity, false);
    // The id is written even when needInit is false, because the GetActor overload for entities
    // reads it to load the container. That overload uses it as the asset key, so the container's
    // cached name has to work as one.
    ComponentProvider<ActorContainerID>::Of(entity)
        .GetOrAddComponent(entity->GetIndex())
        ->SetID(entityContainer->CachedName());
    // The container's Init comes earlier, so the id and GUID set here replace whatever it may have
    // put in.
    entity->GenerateGuid();
    return entity;
}

// The key is taken by value so that the coroutine owns its text; a reference could outlive the
// caller's string while the task is suspended.
engine::Task<Actor*> ActorExtentions::GetActor(std::string viewKey, glm::vec3 position, glm::quat rotation,
                                               engine::Transform* parent, engine::CancellationToken token) {
    auto* service = EntityManager::Default()->GetSingleSystem<IAssetInstances>();
    if (!service) throw InvalidOperationException("the default world has no AssetService");
    engine::GameObject* view =
        co_await service->InstantiateAsset(std::move(viewKey), position, rotation, parent, token);
    // Null stands for two cases: no view was made, or the view has no Actor on it.
    co_return view ? view->GetComponent<Actor>() : nullptr;
}

engine::Task<Actor*> ActorExtentions::GetActor(std::string viewKey, Engine::EntityContainer* entityContainer,
                                               World* world, std::function<void(Actor*)> callBack, glm::vec3 position,
                                               glm::quat rotation, engine::Transform* parent) {
    const std::string name = entityContainer ? entityContainer->CachedName() : std::string();
    if (viewKey.empty()) throw InvalidOperationException("actor " + name + " does not have any view ");
    Actor* actor = co_await GetActor(std::move(viewKey), position, rotation, parent);
    // Without a container the actor is returned as the view made it, with no entity bound here.
    if (actor && entityContainer) {
        // This binds the entity that the next line fills. The container passed in is used, not the
        // actor's own actorContainer, and Entity->Init is left to later code.
        actor->InitActorWithoutEntity(world);
        entityContainer->Init(actor->Entity, false);
    }
    // The callback also runs when no actor was made, so it has to accept null. It finishes before
    // the awaiting code gets the result.
    if (callBack) callBack(actor);
    co_return actor;
}

engine::Task<Actor*> ActorExtentions::GetActor(Components::ViewReferenceComponent* viewReferenceComponent,
                                               glm::vec3 position, glm::quat rotation, engine::Transform* parent,
                                               engine::CancellationToken token) {
    auto* service = EntityManager::Default()->GetSingleSystem<IAssetInstances>();
    if (!service) throw InvalidOperationException("the default world has no AssetService");
    if (!viewReferenceComponent) throw ArgumentNullException("viewReferenceComponent");
    engine::GameObject* view =
        co_await service->InstantiateAsset(viewReferenceComponent->Reference(), position, rotation, parent, token);
    co_return view ? view->GetComponent<Actor>() : nullptr;
}

engine::Task<Actor*> ActorExtentions::GetActor(Components::ViewReferenceComponent* viewReferenceComponent,
                                               std::function<void(Actor*)> callBack) {
    // The quaternion constructor takes w first, so 1, 0, 0, 0 is the identity rotation.
    Actor* actor = co_await GetActor(viewReferenceComponent, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f), nullptr);
    if (callBack) callBack(actor);
    co_return actor;
}

engine::Task<Actor*> ActorExtentions::GetActor(Engine::EntityContainer* entityContainer, World* world,
                                               bool needLoadContainer, std::function<void(Actor*)> callBack,
                                               glm::vec3 position, glm::quat rotation, engine::Transform* parent) {
    const std::string name = entityContainer ? entityContainer->CachedName() : std::string();
    Components::ViewReferenceComponent* view =
        entityContainer ? entityContainer->GetComponent<Components::ViewReferenceComponent>() : nullptr;
    // A null container and one without a view reference both end here, so the container can be
    // used further down without another test.
    if (!view) throw InvalidOperationException("actor " + name + " does not have any view ");
    Actor* actor = co_await GetActor(view, position, rotation, parent);
    // With needLoadContainer false the caller gets the bare view, and neither the world nor the
    // container's content is applied.
    if (actor && needLoadContainer) {
        actor->InitActorWithoutEntity(world);
        entityContainer->Init(actor->Entity, false);
    }
    if (callBack) callBack(actor);
    co_return actor;
}

// The entity passed in only supplies the container id. The returned actor is bound to a new entity
// in the default world, not to this one.
engine::Task<Actor*> ActorExtentions::GetActor(Entity* entity, std::function<void(Actor*)> callBack) {
    if (!entity) throw InvalidOperationException("entity == null");
    ActorContainerID* containerId = nullptr;
    if (!entity->TryGetComponent<ActorContainerID>(containerId) || !containerId)
        throw InvalidOperationException("All going to second anus, because we dont have actor container id " +
                                        entity->GetID());
    engine::Addressables* loader = engine::Addressables::Current();
    if (!loader) throw InvalidOperationException("no asset loader is running");
    auto handle = loader->LoadAsync<Engine::EntityContainer>(containerId->GetID());
    // A load that yields null needs no test here, since the container overload throws for it.
    Engine::EntityContainer* container = co_await handle;
    // The engine has no all-zero rotation: the identity stands for it.
    Actor* actor =
        co_await GetActor(container, nullptr, true, nullptr, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f), nullptr);
    // The inner call was given no callback, so the caller's runs once.
    if (callBack) callBack(actor);
    co_return actor;
}

void EntityContainerExtensions::RemoveNotBase(Engine::EntityContainer* entityContainer, Entity* entity,
                                              const std::function<bool(IComponent*)>& keep) {
    World* world = entity->GetWorld();
    // Removal waits until the walk is over, because it could change the component list being read.
    // With A, B and C on the entity, A in the container and B accepted by keep, only C is removed.
    std::vector<IComponent*> toRemove;
    for (const int hash : entity->GetComponents()) {
        // Types the container holds stay on the entity without keep being asked.
        if (entityContainer->ContainsComponent(hash, false)) continue;
        IComponent* c = world->GetComponentProvider(hash)->GetIComponent(entity->GetIndex());
        if (c && !keep(c)) toRemove.push_back(c);
    }
    for (IComponent* c : toRemove) world->Command(Commands::RemoveZemtComponentWorldCommand{.Component = c});
}

EntityResolver SerializeExtentions::GetEntityResolver(Engine::EntityContainer* entityContainer) {
    Engine::UnpackContainer unpacked(entityContainer);
    EntityResolver resolver;
    // Both lists are created up front: pushing into them needs a value, and a container without
    // systems then gives an empty list, not an absent one.
    resolver.Components.emplace();
    resolver.Systems.emplace();
    ResolversMap* map = EntityManager::GetResolversMap();
    if (!map) throw InvalidOperationException("entity snapshots need the serialization registry");
    for (const auto& c : unpacked.Components) resolver.Components->push_back(map->GetComponentContainer(*c));
    for (const auto& s : unpacked.Systems) resolver.Systems->push_back(map->GetSystemContainer(*s));
    return resolver;
}

engine::Task<Actor*> SerializeExtentions::GetActorFromResolver(const EntityResolver&, bool, int) {
    throw NotSupportedException(
        "SerializeExtentions.GetActorFromResolver is not supported: rebuild the entity with "
        "EntitySerializeExtentions.GetEntityFromResolver and bind it to an actor");
    // Never reached, but it makes this function a coroutine. Without it the exception would leave
    // the call itself instead of being raised inside the coroutine body.
    co_return nullptr;
}

}  // namespace ZEMTFramework::Core
