/*
 * Creates, looks up and retires worlds on behalf of one current manager, reached through static
 * methods. A new world takes an index from a free list, is stored in that slot and announced to
 * listeners; removal empties the slot, frees the index and parks the world in a retired list until
 * its manager is destroyed. The current-manager pointer and the free list are shared by all
 * managers, while slots and retired worlds belong to one. Methods that change the slots hold one
 * recursive lock, because they call each other under it.
 */
#include "core/ecs/Ecs.h"

#include <string>

#include "core/base/Exceptions.h"
#include "core/types/StaticRegistries.h"

namespace ZEMTFramework::Core {

std::recursive_mutex& EntityManager::Lock() {
    // One lock for the manager's whole life: locking the worlds array itself
    // would change lock objects on every resize.
    static std::recursive_mutex lock;
    return lock;
}

// The event lives outside any manager, so subscriptions survive when one manager replaces another.
Event<World*>& EntityManager::OnNewWorldAdded() {
    static Event<World*> event;
    return event;
}

Event<World*>& EntityManager::WorldRemoved() {
    static Event<World*> event;
    return event;
}

namespace {
InvalidOperationException NoManager() { return InvalidOperationException("EntityManager is not created"); }
}  // namespace

void EntityManager::ThrowNoManager() { throw NoManager(); }

ResolversMap& EntityManager::RequireResolversMap() {
    ResolversMap* map = GetResolversMap();
    if (!map) throw InvalidOperationException("the entity manager has no resolvers map");
    return *map;
}

World& EntityManager::WorldAt(int index) {
    // Tested first because GetWorld returns null both without a manager and for an empty slot.
    if (!instance) throw NoManager();
    World* world = GetWorld(index);
    if (!world) throw ArgumentOutOfRangeException("no world in slot " + std::to_string(index));
    return *world;
}

EntityManager::EntityManager(int worldsCount) {
    if (worldsCount < 1) throw ArgumentOutOfRangeException("worldsCount");
    resolversMap = MakeResolversMap();
    std::lock_guard guard(Lock());
    // One world gives two slots: it takes index 0, and index 1 stays free.
    worlds.assign(static_cast<std::size_t>(worldsCount) * 2, nullptr);
    // Must come before AddWorld, which throws without a current manager and writes into the
    // current one's slots.
    instance = this;
    worldsFreeIndeces.clear();
    for (int i = 0; i < static_cast<int>(worlds.size()); ++i) worldsFreeIndeces.push_back(i);
    for (int i = 0; i < worldsCount; ++i) AddWorld();
    for (const auto& w : worlds)
        if (w) w->Init();
}

EntityManager::~EntityManager() {
    // A manager that is no longer current leaves the shared state alone and disposes only worlds
    // still in its slots; after Dispose there are none.
    if (instance == this) Dispose();
    else
        for (const auto& w : worlds)
            if (w) w->Dispose();
}

void EntityManager::Dispose() {
    std::lock_guard guard(Lock());
    // All worlds are disposed before any leaves its slot, so look-ups by index still work
    // meanwhile.
    for (const auto& w : worlds)
        if (w) w->Dispose();
    for (auto& w : worlds)
        if (w) retiredWorlds.push_back(std::move(w));
    if (instance == this) {
        worldsFreeIndeces.clear();
        instance = nullptr;
    }
}

World* EntityManager::AddWorld() {
    std::lock_guard guard(Lock());
    if (!instance) throw NoManager();
    while (worldsFreeIndeces.empty()) ResizeWorlds();
    // Indices are reused in the order they were freed: with 1 free and 0 just removed, the next
    // world gets 1.
    const int index = worldsFreeIndeces.front();
    worldsFreeIndeces.pop_front();
    return AddWorld(index);
}

World* EntityManager::AddWorld(int index) {
    std::lock_guard guard(Lock());
    // A world on a reused index starts from empty registries.
    StaticRegistries::PurgeWorld(index);
    auto world = std::make_shared<World>(index);
    instance->worlds[index] = world;
    // Listeners receive the world before its Init and run under the lock.
    OnNewWorldAdded().Invoke(world.get());
    return world.get();
}

void EntityManager::ResizeWorlds() {
    std::lock_guard guard(Lock());
    auto& worlds = instance->worlds;
    worlds.resize(worlds.empty() ? 2 : worlds.size() * 2);
    // Rebuilt from the slots: two occupied ones grow to four, leaving 2 and 3 free.
    worldsFreeIndeces.clear();
    for (int i = 0; i < static_cast<int>(worlds.size()); ++i)
        if (!worlds[i]) worldsFreeIndeces.push_back(i);
}

void EntityManager::RemoveWorld(int index, bool dispose) {
    std::lock_guard guard(Lock());
    if (!instance) throw NoManager();
    auto& worlds = instance->worlds;
    if (index < 0 || index >= static_cast<int>(worlds.size()) || !worlds[index])
        throw ArgumentOutOfRangeException("index");
    // Kept alive until the listeners have heard of it.
    std::shared_ptr<World> world = std::move(worlds[index]);
    // The slot is already empty here, so GetWorld returns null for this index during disposal.
    if (dispose) world->Dispose();
    else StaticRegistries::PurgeWorld(index);
    // Freed before the event, so a listener that adds a world may get this index.
    worldsFreeIndeces.push_back(index);
    instance->retiredWorlds.push_back(world);
    WorldRemoved().Invoke(world.get());
}

void EntityManager::RemoveWorld(World* world) {
    if (!world) throw ArgumentNullException("world");
    RemoveWorld(world->GetIndex(), true);
}

void EntityManager::RecreateInstance() {
    std::lock_guard guard(Lock());
    // The current manager may be owned elsewhere; then it is only disposed, and its owner still
    // frees it.
    if (instance) instance->Dispose();
    ownedInstance.reset();
    ownedInstance = std::make_unique<EntityManager>(1);
}

void EntityManager::DestroyOwnedInstance() {
    std::lock_guard guard(Lock());
    ownedInstance.reset();
}

void EntityManager::OnApplicationExitInvoke() {
    // Nothing to tell when no manager is left at exit.
    if (!instance) return;
    for (const auto& w : instance->worlds) {
        if (!w) continue;
        for (Entity* e : w->GetEntities()) {
            if (!e) continue;
            for (const auto& s : e->GetSystems())
                if (auto* quit = dynamic_cast<IOnApplicationQuit*>(s.get())) quit->OnApplicationExit();
        }
    }
}

void EntityManager::RegisterEntity(Entity* entity, bool add) {
    if (!entity) throw ArgumentNullException("entity");
    if (!entity->GetWorld()) throw InvalidOperationException("entity " + entity->GetID() + " has no world");
    entity->GetWorld()->RegisterEntity(entity, add);
}

bool EntityManager::TryGetEntityByID(const Guid& entityGuid, Entity*& entity, int worldIndex) {
    entity = nullptr;
    // AllWorld matches no slot, so -1 returns false instead of searching every world.
    World* world = GetWorld(worldIndex);
    return world && world->TryGetEntityByID(entityGuid, entity);
}

}  // namespace ZEMTFramework::Core
