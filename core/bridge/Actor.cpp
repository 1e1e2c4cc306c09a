/*
 * Ties a scene object to a pooled entity and carries the pair through init, container injection
 * and release. Awake or Start, depending on the mode, leads to Init, which binds an entity, gives
 * it a GUID, attaches the link components and then fills and inits it. Entity and bound must
 * change together, because EntityAlive compares them to tell whether the slot still holds the use
 * this actor was given. ActorEnginePart works in the other direction, from the entity's
 * destruction back to the view.
 */
#include "core/bridge/Actor.h"

#include "core/base/Exceptions.h"
#include "core/base/ZEMTDebug.h"
#include "core/bridge/IViewPool.h"
#include "core/ecs/ComponentProvider.h"
#include "core/ecs/Ecs.h"

namespace ZEMTFramework::Core {

Guid ActorInitModule::GetGuid() {
    switch (guidRule) {
        case GuidGenerationRule::Default: {
            const Guid made = Guid::NewGuid();
            guid = made.ToString();
            return made;
        }
        case GuidGenerationRule::PersistentUnique:
            if (guid.empty()) guid = Guid::NewGuid().ToString();
            return Guid::Parse(guid);
    }
    return Guid::Parse(guid);
}

void ActorInitModule::InitModule(const Actor* actor) {
    if (iD.empty() && actor && actor->gameObject()) iD = actor->gameObject()->name();
}

namespace {
// The world an actor inits itself into: a missing manager or a world index
// outside the worlds is the content's error, not world 0.
World* OwnWorld(const Actor& actor, int worldIndex) {
    const std::string name = actor.gameObject() ? actor.gameObject()->name() : std::string();
    if (!EntityManager::IsAlive())
        throw InvalidOperationException("actor '" + name +
                                        "': there is no entity manager; its scene, or one loaded before, needs a "
                                        "game controller");
    World* world = EntityManager::GetWorld(worldIndex);
    if (!world)
        throw ArgumentOutOfRangeException("actor '" + name + "': worldIndex " + std::to_string(worldIndex) +
                                          " names no world of the entity manager (" +
                                          std::to_string(EntityManager::Worlds().size()) + " slots)");
    return world;
}
}  // namespace

void Actor::Awake() {
    // This runs before the mode is looked at, so an actor that other code inits later already has
    // its id.
    actorInitModule.InitModule(this);
    if (actorInitModule.initActorMode == InitActorMode::InitOnAwake)
        Init(OwnWorld(*this, actorInitModule.worldIndex), true, true);
}

void Actor::Start() {
    // If other code has already inited this actor, Init finds the live entity, refreshes its link
    // components and returns.
    if (actorInitModule.initActorMode == InitActorMode::InitOnStart)
        Init(OwnWorld(*this, actorInitModule.worldIndex), true, true);
}

void Actor::OnDestroy() {
    // EntityAlive comes first because the entity may be read only while its manager and this use
    // of the slot exist. At shutdown the world can be gone before the scene object, and then only
    // the link is cleared.
    if (EntityAlive() && !Entity->IsDisposed() && Entity->GetWorld() && Entity->GetWorld()->IsAlive() &&
        EntityManager::IsAlive())
        Entity->Dispose();
    Entity = nullptr;
    bound = AliveEntity();
}

// Overwrites an id that is already set, whereas InitModule keeps it.
void Actor::Reset() {
    if (gameObject()) actorInitModule.iD = gameObject()->name();
    actorInitModule.guid = Guid::NewGuid().ToString();
}

// Does not end an earlier entity: Init calls this only when none is alive, and InjectContainer
// disposes of the old one first. The world must not be null.
void Actor::Bind(World* world) {
    Entity = world->GetEntityFromPool(gameObject() ? gameObject()->name() : std::string("Actor"));
    bound = AliveEntity(Entity);
}

// Can be repeated on the same entity: an existing component is reused and the back link is written
// again. ActorEnginePart follows that link to find the view.
void Actor::AttachActorComponents() {
    ComponentProvider<ActorProviderComponent>::Of(Entity).GetOrAddComponent(Entity->GetIndex())->Actor = this;
    ComponentProvider<EngineTransformComponent>::Of(Entity).GetOrAddComponent(Entity->GetIndex());
}

void Actor::Init(World* world, bool initEntity, bool initWithContainer) {
    // The world matters only when a new entity is bound; an actor whose entity is alive stays in
    // the world it is in.
    if (!world) world = EntityManager::Default();
    if (!EntityAlive()) {
        Bind(world);
        // The GUID rule is applied only to a freshly bound entity, so a repeated Init does not
        // change the GUID of a live one.
        Entity->SetGuid(actorInitModule.GetGuid());
    }
    AttachActorComponents();
    if (Entity->IsInited()) return;
    if (initWithContainer) {
        // The container fills the entity before Entity->Init runs below, so init starts with the
        // content in place.
        if (actorContainer) actorContainer->Init(Entity, false);
        else
            ZEMTDebug::LogWarning("we try to init with empty container " +
                                  (gameObject() ? gameObject()->name() : std::string()));
    }
    if (initEntity) Entity->Init();
}

void Actor::GenerateGuid() {
    Entity->GenerateGuid();
    // Storing the text means that, under PersistentUnique, an entity bound later gets this same
    // GUID.
    actorInitModule.guid = Entity->GetGUID().ToString();
}

// An additive call needs an entity that is already bound, and it ignores the world. Otherwise the
// actor gets a new entity in the given world, which must not be null; the module's GUID rule is
// not applied here, only in Init.
Core::Entity* Actor::InjectContainer(Engine::EntityContainer* container, World* world, bool isAdditive) {
    if (!isAdditive) {
        if (Entity) Entity->Dispose();
        Bind(world);
        AttachActorComponents();
    }
    container->Init(Entity, false);
    return Entity;
}

Core::Entity* Actor::InjectContainer(Engine::EntityContainer* container, bool isAdditive) {
    return InjectContainer(container, EntityManager::Default(), isAdditive);
}

void Actor::InjectContainer(Engine::EntityContainer* container, World* world, bool isAdditive,
                            const std::vector<std::shared_ptr<IComponent>>& additionalComponents) {
    InjectContainer(container, world ? world : EntityManager::Default(), isAdditive);
    // In the additive case the entity may live in another world than the argument names, so the
    // extra components go to the entity's own world.
    World* own = Entity->GetWorld();
    for (const auto& c : additionalComponents) {
        if (!c) continue;
        own->GetComponentProvider(c->GetTypeHashCode())->AddComponent(Entity->GetIndex(), c);
    }
}

// Ends only the entity. The scene object stays, and a later Init can bind a new entity to it.
void Actor::Dispose() {
    if (Entity && EntityAlive()) Entity->Dispose();
    Entity = nullptr;
    bound = AliveEntity();
}

namespace {
// The view goes back to the world's view pool, which pools what it made and
// destroys anything else; without a live world the view is destroyed.
void ReleaseView(Actor* actor, World* world) {
    auto* pooling = world && world->IsAlive() ? world->GetSingleSystem<IViewPool>() : nullptr;
    if (pooling) pooling->Release(actor);
    else if (actor->gameObject()) engine::Object::Destroy(actor->gameObject());
}
World* WorldOf(const Actor* actor) { return actor->EntityAlive() ? actor->Entity->GetWorld() : nullptr; }
}  // namespace

void Actor::ZemtDestroy() {
    // Read before the entity is disposed: afterwards WorldOf would give null, and ReleaseView
    // would destroy a view that belongs to the pool.
    World* world = WorldOf(this);
    if (EntityAlive() && !Entity->IsDisposed()) Entity->Dispose();
    ReleaseView(this, world);
    Entity = nullptr;
    bound = AliveEntity();
}

void Actor::RemoveActorToPool() {
    ReleaseView(this, WorldOf(this));
    // Liveness is tested after the release, so an entity that ended during it is not disposed a
    // second time.
    if (EntityAlive()) Entity->Dispose();
    Entity = nullptr;
    bound = AliveEntity();
}

bool Actor::Equals(const Actor* other) const {
    auto alive = [](const Actor* a) {
        return a && engine::Object::IsAlive(a) && a->gameObject() && engine::Object::IsAlive(a->gameObject()) &&
               a->EntityAlive() && !a->Entity->IsDisposed();
    };
    if (!alive(this) || !alive(other)) return false;
    // By GUID, without making one for an entity that never had it.
    return Entity->Equals(other->Entity);
}

int Actor::GetHashCode() const {
    // The hash changes when the actor is bound or released, so an actor must not stay a key in a
    // hashed container across either step.
    if (Entity && EntityManager::IsAlive()) return Entity->GetIndex();
    if (EntityManager::IsAlive() && gameObject()) return gameObject()->GetInstanceID();
    return -999;
}

void ActorEnginePart(Core::Entity* entity) {
    if (!entity || !entity->GetWorld()) return;
    ActorProviderComponent* provider = nullptr;
    if (!ComponentProvider<ActorProviderComponent>::Of(entity).TryGetComponent(entity->GetIndex(), provider) ||
        !provider || !provider->IsAlive())
        return;
    Actor* actor = provider->Actor;
    if (!actor || !engine::Object::IsAlive(actor)) return;
    // A pooled view lives on, so Dispose has to clear its link to the old entity. A destroyed one
    // clears the link in OnDestroy.
    if (entity->HasComponent<PoolableTagComponent>()) {
        ReleaseView(actor, entity->GetWorld());
        actor->Dispose();
    } else if (actor->gameObject()) {
        engine::Object::Destroy(actor->gameObject());
    }
}

}  // namespace ZEMTFramework::Core

namespace ZEMTFramework::Core {

void EngineTransformComponent::SetActor(ZEMTFramework::Core::Actor* value) { actor = value; }

engine::Transform* EngineTransformComponent::GetTransform() const {
    if (!actor || !engine::Object::IsAlive(actor) || !actor->gameObject()) return nullptr;
    return actor->gameObject()->transform();
}

void EngineTransformComponent::SetYAxisValue(float y) {
    engine::Transform* transform = GetTransform();
    if (!transform) return;
    // Changes a copy and writes it back, which keeps x and z: (1, 2, 3) with y 5 becomes (1, 5,
    // 3).
    glm::vec3 position = transform->position();
    position.y = y;
    transform->SetPosition(position);
}

}  // namespace ZEMTFramework::Core
