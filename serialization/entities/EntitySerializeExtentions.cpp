/*
 * Turns live entities into records and records back into entities, and builds copying, taking out
 * of a world and moving between worlds from those two steps. Packing goes through FillRecord.
 * Unpacking either makes shared instances in UnPackEntityResolver and attaches them with Init, or,
 * in GetEntityFromResolver, makes them in the world's stores through MadeComponents. The
 * rebuilding paths decode the whole record before they make the new entity, and attach components
 * before systems. The resolver map must exist before any of this runs.
 */
#include "serialization/entities/EntitySerializeExtentions.h"

#include <array>
#include <typeinfo>

#include "commands/CommandBus.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/ComponentProvider.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/types/ActorContainerID.h"
#include "core/types/IComponent.h"
#include "core/types/INotCore.h"
#include "core/types/ISystem.h"
#include "serialization/entities/ResolversMap.h"
#include "serialization/resolvers/ComponentResolverTable.h"

namespace ZEMTFramework::Core {

namespace {

// Lets callers loop over an absent list as over an empty one. The result refers into the argument
// when the list is present, so the record must outlive the loop.
const std::vector<ResolverDataContainer>& ListOrEmpty(const std::optional<std::vector<ResolverDataContainer>>& l) {
    static const std::vector<ResolverDataContainer> empty;
    return l ? *l : empty;
}

// The id of the ActorContainerID wins; an entity without one is named by the text of its guid.
std::string NameFor(const UnPackEntityResolver& unpacked, const EntityResolver& record) {
    std::shared_ptr<ActorContainerID> id;
    if (unpacked.TryGetComponent(id)) return id->GetID();
    return record.Guid.ToString();
}

// Components made from a snapshot, each with its entry, in snapshot order,
// held by the world's stores until they are given to the entity; the ones
// never given (a later record was damaged) go back to their stores. An
// entity holds a few, so they sit in place; more spill to the heap.
struct MadeComponent {
    const ComponentResolverOps* ops = nullptr;
    IComponent* component = nullptr;
};

// Owns made components until they are attached. Entries before `attached` belong to the entity,
// the rest to this object. Not copyable, since two copies would both hand the same components
// back.
class MadeComponents {
public:
    explicit MadeComponents(World& world) : world(world) {}
    MadeComponents(const MadeComponents&) = delete;
    MadeComponents& operator=(const MadeComponents&) = delete;
    ~MadeComponents() {
        // Starts at `attached`: after a full AttachAll it does nothing, and when decoding throws
        // midway it returns every component made so far.
        for (std::size_t i = attached; i < Count(); ++i) At(i).ops->DiscardDetached(world, At(i).component);
    }

    void Make(const ComponentResolverOps* ops, const ResolverDataContainer& container) {
        // Room first, so a component once made always finds its place.
        if (count == InPlace && spilled.size() == spilled.capacity()) spilled.reserve(2 * spilled.size() + InPlace);
        IComponent* component = ops->MakeDetached(container, world);
        if (count < InPlace) local[count++] = {ops, component};
        else spilled.push_back({ops, component});
    }
    const MadeComponent* FindNaming() const {
        // The first naming component in snapshot order decides when there are several.
        for (std::size_t i = 0; i < Count(); ++i)
            if (At(i).ops->NamesEntity) return &At(i);
        return nullptr;
    }
    void AttachAll(Entity& entity) {
        // The counter moves on only after AttachDetached returns, so a component whose attaching
        // throws still counts as not given.
        for (; attached < Count(); ++attached) At(attached).ops->AttachDetached(entity, At(attached).component);
    }

private:
    std::size_t Count() const { return count + spilled.size(); }
    // One index runs over both stores: with 8 in place, index 9 is spilled[1].
    const MadeComponent& At(std::size_t i) const { return i < count ? local[i] : spilled[i - count]; }

    static constexpr std::size_t InPlace = 8;
    World& world;
    std::array<MadeComponent, InPlace> local;
    std::size_t count = 0;
    std::vector<MadeComponent> spilled;
    std::size_t attached = 0;
};

}  // namespace

namespace {

// Fills `record` in place from the entity: a save takes one record per
// entity, so the lists are sized to the entity, and the list forms below
// fill their elements where they lie rather than copying a filled one in.
void FillRecord(EntityResolver& record, Entity& entity, ResolversMap& map) {
    // The entity's type set is read in place: packing changes no component,
    // and a list of them made first would cost an allocation per entity.
    const EntityComponentSet& types = entity.GetComponents();
    const auto& systems = entity.GetSystems();
    // Both lists are made present even when they stay empty, and whatever a reused record held is
    // dropped.
    record.Systems.emplace();
    record.Systems->reserve(systems.size());
    record.Components.emplace();
    record.Components->reserve(static_cast<std::size_t>(types.Count()));
    record.Guid = entity.GetGUID();
    for (const int typeIndex : types) {
        IComponent* component = StandartEntitiesExtentions::GetComponent(&entity, typeIndex);
        if (!component) continue;
        // A component of its entry's own type needs no type tests.
        const ComponentResolverOps* ops = FindComponentResolverOps(component->GetTypeHashCode());
        // The hash finds the entry, and the exact type test confirms that the object is of that
        // very type and not one derived from it. Only then do the entry's NotCore flag and Pack
        // apply; any other component takes the slower route with a dynamic_cast and the map.
        if (ops && typeid(*component) == *ops->Type) {
            if (!ops->NotCore) record.Components->push_back(ops->Pack(*component));
            continue;
        }
        if (dynamic_cast<INotCore*>(component)) continue;
        record.Components->push_back(map.GetComponentContainer(*component));
    }
    for (const auto& system : systems) {
        if (!system || dynamic_cast<INotCore*>(system.get())) continue;
        record.Systems->push_back(map.GetSystemContainer(*system));
    }
}

void FillRecords(const std::vector<Entity*>& entities, std::vector<EntityResolver>& list) {
    ResolversMap& map = EntityManager::RequireResolversMap();
    // Appends to the list, one record per entity in the same order, so record i belongs to entity
    // i when the list starts empty. The pointers are dereferenced unchecked and must not be null.
    for (Entity* e : entities) FillRecord(list.emplace_back(), *e, map);
}

}  // namespace

EntityResolver EntityResolver::GetEntityResolver(Entity& entity) {
    FillRecord(*this, entity, EntityManager::RequireResolversMap());
    return *this;
}

// Containers that give no instance are skipped, so positions in Components and Systems need not
// match those in the record. A decoding error leaves the constructor before any entity is
// involved.
UnPackEntityResolver::UnPackEntityResolver(const EntityResolver& entityResolver) {
    ResolversMap& map = EntityManager::RequireResolversMap();
    const auto& components = ListOrEmpty(entityResolver.Components);
    const auto& systems = ListOrEmpty(entityResolver.Systems);
    Components.reserve(components.size());
    Systems.reserve(systems.size());
    for (const auto& container : components)
        if (auto component = map.GetComponentFromContainer(container)) Components.push_back(std::move(component));
    for (const auto& container : systems)
        if (auto system = map.GetSystemFromContainer(container)) Systems.push_back(std::move(system));
}

// Hands over the instances themselves, not copies: afterwards this object and the entity share
// them. Components go first, so the systems are added to an entity that already has its data.
void UnPackEntityResolver::Init(Entity* entity) {
    for (const auto& component : Components)
        if (component) EntityManager::RequireResolversMap().AttachComponent(*entity, component);
    for (const auto& system : Systems)
        if (system) entity->AddZemtSystem(system);
}

std::string UnPackEntityResolver::ContainerID() const {
    std::shared_ptr<ActorContainerID> id;
    // The fallback is an ordinary string, so a caller that must tell a missing id from a real one
    // has to use TryGetComponent, as NameFor does.
    return TryGetComponent(id) ? id->GetID() : "Dont have id";
}

void EntityCoreContainer::Init(Entity* entityForInit) {
    auto idComponent = std::make_shared<ActorContainerID>(ContainerID());
    // The id is attached before InitEntity, which therefore runs on an entity that already carries
    // it.
    ComponentProvider<ActorContainerID>::Of(entityForInit).AddComponent(entityForInit->GetIndex(), idComponent);
    InitEntity(entityForInit);
}

Entity* EntitySerializeExtentions::CopyEntity(Entity* entity) { return CopyEntity(entity, entity->GetWorld()); }

// The copy passes through a record, so it shares no component instance with the source and lacks
// the parts marked INotCore. It takes the source's id but not its guid: the record's guid is not
// applied here, unlike in MirgrateEntity.
Entity* EntitySerializeExtentions::CopyEntity(Entity* entity, World* world) {
    const EntityResolver record = EntityResolver{}.GetEntityResolver(*entity);
    UnPackEntityResolver unpacked(record);
    Entity* copy = Entity::Get(world, entity->GetID());
    unpacked.Init(copy);
    return copy;
}

// Overlays a record on an existing entity. Nothing is removed: components and systems the record
// does not mention stay. Without forceAdd the record's systems are ignored altogether.
void EntitySerializeExtentions::LoadEntityFromResolver(Entity* entity, const EntityResolver& entityResolver,
                                                       bool forceAdd) {
    ResolversMap& map = EntityManager::RequireResolversMap();
    for (const auto& container : ListOrEmpty(entityResolver.Components))
        map.LoadComponentFromContainer(container, *entity, forceAdd);
    if (forceAdd) {
        for (const auto& container : ListOrEmpty(entityResolver.Systems)) {
            auto system = map.GetSystemFromContainer(container);
            if (!system) {
                ZEMTDebug::LogWarning("we have null system at " + entityResolver.Guid.ToString());
                continue;
            }
            // Systems carry no saved data, so one of the same type hash already on the entity
            // serves as well and the new instance is dropped.
            bool present = false;
            for (const auto& s : entity->GetSystems())
                if (s && s->GetTypeHashCode() == system->GetTypeHashCode()) present = true;
            if (!present) entity->AddZemtSystem(system);
        }
    }
    entity->SetGuid(entityResolver.Guid);
}

Entity* EntitySerializeExtentions::GetEntityFromResolver(const EntityResolver& entityResolver, int worldIndex,
                                                         bool /*addComponent*/) {
    // UnPackEntityResolver's steps, with each component kept beside its
    // entry: attaching it then needs no lookup and no type test.
    ResolversMap& map = EntityManager::RequireResolversMap();
    World* world = EntityManager::Worlds()[worldIndex].get();
    MadeComponents components(*world);
    for (const auto& container : ListOrEmpty(entityResolver.Components))
        if (const ComponentResolverOps* ops = FindComponentResolverOps(container.TypeHashCode))
            components.Make(ops, container);
    std::vector<std::shared_ptr<ISystem>> systems;
    // Systems are made before the entity too: if this throws, no entity exists yet and
    // `components` returns what it made.
    for (const auto& container : ListOrEmpty(entityResolver.Systems))
        if (auto system = map.GetSystemFromContainer(container)) systems.push_back(std::move(system));

    const MadeComponent* named = components.FindNaming();
    // An unnamed entity is named by its guid's text, made here on the stack:
    // the entity copies it only if it keeps it.
    char guidText[Guid::TextLength];
    if (!named) entityResolver.Guid.WriteText(guidText);
    // The cast relies on NamesEntity being set only for an entry whose component is an
    // ActorContainerID. The name must be read before AttachAll, because the entity is created with
    // it.
    Entity* entity = named ? Entity::Get(world, static_cast<const ActorContainerID&>(*named->component).GetID())
                           : Entity::Get(world, std::string_view(guidText, Guid::TextLength));
    components.AttachAll(*entity);
    for (const auto& system : systems) entity->AddZemtSystem(system);
    entity->SetGuid(entityResolver.Guid);
    return entity;
}

std::vector<EntityResolver> EntitySerializeExtentions::GetResolversFromEntitiesList(
    const std::vector<Entity*>& entities) {
    return GetEntityResolvers(entities);
}

std::vector<EntityResolver> EntitySerializeExtentions::GetEntityResolvers(const std::vector<Entity*>& entities) {
    std::vector<EntityResolver> list;
    list.reserve(entities.size());
    FillRecords(entities, list);
    return list;
}

void EntitySerializeExtentions::GetEntityResolvers(const std::vector<Entity*>& entities,
                                                   std::vector<EntityResolver>& list) {
    // Clearing keeps the vector's capacity, so a list reused from save to save need not allocate
    // its own array again unless the number of entities grows.
    list.clear();
    list.reserve(entities.size());
    FillRecords(entities, list);
}

std::vector<Entity*> EntitySerializeExtentions::GetEntitiesFromResolvers(
    const std::vector<EntityResolver>& entitiesResolvers, int worldIndex) {
    std::vector<Entity*> list;
    list.reserve(entitiesResolvers.size());
    // Results keep the order of the records. An error in one record ends the whole call, and
    // entities already built from earlier records stay in the world.
    for (const auto& record : entitiesResolvers)
        list.push_back(EntityManager::RequireResolversMap().GetEntityFromResolver(record, worldIndex));
    return list;
}

Entity* EntitySerializeExtentions::GetEntity(UnPackEntityResolver& unpackedEntityResolver, World* world) {
    std::shared_ptr<ActorContainerID> idComponent;
    if (!unpackedEntityResolver.TryGetComponent(idComponent)) {
        ZEMTDebug::LogError("unpacked entity has no ActorContainerID to name it");
        return nullptr;
    }
    Entity* entity = Entity::Get(world, idComponent->GetID());
    unpackedEntityResolver.Init(entity);
    // The copy is packed and unpacked anew, so the instances in unpackedEntityResolver are not the
    // ones the returned entity holds. Source and copy are both in the world until the Dispose
    // below.
    Entity* copy = CopyEntity(entity);
    // The first entity only served as the copy's source.
    entity->Dispose();
    return copy;
}

Entity* EntitySerializeExtentions::GetEntityFromCoreContainer(IEntityContainer* entityCoreContainer, int worldIndex,
                                                              const std::string& entityName) {
    if (!entityCoreContainer) {
        ZEMTDebug::LogError("container is null");
        return nullptr;
    }
    return GetEntityFromCoreContainer(entityCoreContainer, EntityManager::Worlds()[worldIndex].get(), entityName);
}

Entity* EntitySerializeExtentions::GetEntityFromCoreContainer(IEntityContainer* entityCoreContainer, World* world,
                                                              const std::string& entityName) {
    if (!entityCoreContainer) {
        ZEMTDebug::LogError("container is null");
        return nullptr;
    }
    // The given name wins; the container's id names an entity given none.
    Entity* entity = Entity::Get(world, entityName.empty() ? entityCoreContainer->ContainerID() : entityName);
    entityCoreContainer->Init(entity);
    return entity;
}

EntityResolver EntitySerializeExtentions::TakeEntityFromWorld(Entity* entity) {
    // The record has to be complete before Dispose, since it is read from the live entity.
    EntityResolver record = EntityResolver{}.GetEntityResolver(*entity);
    entity->Dispose();
    return record;
}

EntityResolver EntitySerializeExtentions::TakeEntityFromWorld(World* world, const Guid& guid) {
    Entity* entity = nullptr;
    if (!EntityManager::TryGetEntityByID(guid, entity, world->GetIndex())) {
        ZEMTDebug::LogError("we dont have needed entity " + guid.ToString());
        // A miss gives a default record with both lists absent, which differs from the present but
        // empty lists of an entity that has nothing to save.
        return {};
    }
    return TakeEntityFromWorld(entity);
}

// Moves an entity by packing it, disposing it and building it again in `to` under the same name
// and guid. Pointers to the old entity are dead afterwards; callers must go on with the returned
// one. An unknown guid gives null and changes nothing.
Entity* EntitySerializeExtentions::MirgrateEntity(const Guid& guid, World* from, World* to) {
    Entity* entity = nullptr;
    if (!EntityManager::TryGetEntityByID(guid, entity, from->GetIndex())) {
        ZEMTDebug::LogError("we dont have needed entity " + guid.ToString());
        return nullptr;
    }
    const EntityResolver record = EntityResolver{}.GetEntityResolver(*entity);
    // Everything that can fail to decode happens here, while the entity is
    // still whole in its world.
    UnPackEntityResolver unpacked(record);
    const std::string name = NameFor(unpacked, record);
    // The old entity goes before the new one takes over its guid, so the two never hold it at the
    // same time.
    entity->Dispose();
    Entity* moved = Entity::Get(to, name);
    unpacked.Init(moved);
    moved->SetGuid(record.Guid);
    return moved;
}

}  // namespace ZEMTFramework::Core
