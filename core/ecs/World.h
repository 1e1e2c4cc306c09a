#pragma once
// One independent simulation space: pooled entity slots, one component
// store per component type, cached entity filters, world-single components
// and systems, entity listeners and the world's update hub. Worlds are made
// by the EntityManager and addressed by their index.
//
// This header declares; the template bodies are in core/ecs/World-inl.h and
// core/ecs/Ecs.h brings both with the component stores. The command and
// request templates are the command bus's (commands/CommandBus.h).
//
// Component stores: a world makes the store of a type on first use, typed
// (ComponentProvider<T>::Of) or by type hash, so it holds stores only for
// the types it uses and only those grow with its slots. Untyped access finds
// the maker of each type through ComponentProviderCreators, which every
// instantiated ComponentProvider<T> joins; the generated list of
// registrators, one per component type, from
// "ZEMTGenerated/ComponentProviderRegistrators.h":
//   namespace ZEMTGenerated {
//   void FillRegistrators(std::vector<std::unique_ptr<
//       ZEMTFramework::Core::ComponentProviderRegistratorBase>>& list);
//   }
// is built once per process so that every listed type has its maker.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/Fwd.h"
#include "core/base/Guid.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/BaseSystem.h"
#include "core/ecs/EntitiesFilter.h"
#include "core/ecs/Entity.h"
#include "core/ecs/Filter.h"
#include "core/ecs/LargeChunks.h"
#include "core/types/CommandMarkers.h"
#include "core/types/IComponent.h"
#include "core/types/ISystem.h"
#include "core/types/RegisterEntity.h"

namespace ZEMTFramework::Core {

class ComponentProviderBase;
class ComponentProviderRegistratorBase;
template <typename T>
class ComponentProvider;
template <typename T>
class ComponentCells;

class World {
public:
    static constexpr int StartEntitiesCount = 32;

    // Only EntityManager makes worlds.
    explicit World(int index);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // One-time initialisation: the built-in "WorldService" and "Strategies
    // Controller" entities, then the entities queued with AddToInit.
    void Init();
    // Queues an entity for Init; after Init has run the queue is not read.
    void AddToInit(Entity* entity);
    // Tears the world down: every live entity is disposed, then the stores.
    // Entity objects stay allocated until the world object is destroyed, so
    // stale pointers read a disposed entity rather than freed memory.
    void Dispose();

    int GetIndex() const { return index; }
    void UpdateIndex(int newIndex) { index = newIndex; }
    // The update hub; null until the update loop is connected
    // (core/update/WorldUpdateHooks.cpp).
    GlobalUpdateSystem* GetGlobalUpdateSystem() const { return globalUpdateSystem.get(); }
    // Read from worker threads (queued commands), hence atomic.
    bool IsAlive() const { return isAlive.load(std::memory_order_acquire); }
    const Guid& GetWorldGuid() const { return worldGuid; }
    bool IsInited() const { return isInited; }

    friend bool operator==(const World& a, const World& b) { return a.worldGuid == b.worldGuid; }
    int GetHashCode() const { return worldGuid.GetHashCode(); }

    // Entity slots by index. A slot holds its entity object from its first
    // use on (the first StartEntitiesCount from the start, slot 0 an idle
    // one that is never handed out); slots the table grew by and that were
    // never handed out are null.
    const EntitySlots& GetEntities() const { return entities; }
    int EntitiesCount() const { return static_cast<int>(entities.size()); }

    // --- Entity pool, registration and the end-of-frame step ---

    // A pooled entity, alive and registered, not initialised.
    Entity* GetEntityFromPool(std::string_view id = "empty");
    int GetEntityFreeIndex();
    // true: the initialisation pipeline; false: records a removal.
    void RegisterEntity(Entity* entity, bool isAdded);
    // Hands an IHaveActor component or system its owner's actor (add) or
    // takes it away.
    void AdditionalProcessing(IComponent* component, Entity* owner, bool add);
    void AdditionalProcessing(ISystem* system, Entity* owner, bool add);
    // Marks the entity of that slot as changed (once per frame, initialised
    // entities only), in any way: every filter re-tests it.
    void RegisterDirtyEntity(int entityIndex);
    // The end-of-frame step: recycles freed indices, tells entity listeners
    // of this frame's records and lets every filter re-test the dirty
    // entities. Runs from the update hub's FinishUpdate; tests may call it.
    void ProcessDirtyEntities();
    void AddEntityListener(IReactEntity* reactEntity, bool add);
    int EntityListenersCount() const { return static_cast<int>(reactEntities.size()); }
    // A live, not disposed entity with that GUID.
    bool TryGetEntityByID(const Guid& entityGuid, Entity*& entity);
    // The first slot's entity (idle ones included) that satisfies the
    // predicate, or null.
    Entity* GetEntity(const std::function<bool(Entity*)>& predicate) const;
    // A new system of that type hash (the pool is never filled).
    std::shared_ptr<ISystem> GetSystemFromPool(int typeHash);
    void ReturnSystemToPool(const std::shared_ptr<ISystem>&) {}

    // --- World singles ---

    // Keeps `component` as the world's single of its type, or forgets it.
    // A duplicate is refused with two logged errors; removing forgets the
    // entry only when it holds this very instance.
    void AddSingleWorldComponent(IComponent* component, int typeHash, bool add);
    void AddSingleWorldComponent(IComponent* component, bool add) {
        AddSingleWorldComponent(component, component->GetTypeHashCode(), add);
    }
    // The single T while it and its owner are alive, else null.
    template <typename T>
    T* GetSingleComponent() const;
    template <typename T>
    bool TryGetSingleComponent(T*& component) const;
    template <typename T>
    bool TryGetSingleComponent(std::shared_ptr<T>& component) const;
    template <typename T>
    bool IsHaveSingleComponent() const {
        return IsHaveSingleComponent(IndexGenerator::GetIndexForType<T>());
    }
    bool IsHaveSingleComponent(int typeHash) const { return singleComponents.contains(typeHash); }
    // The owner of the stored single; KeyNotFoundException when none.
    template <typename T>
    Entity* GetEntityBySingleComponent() const {
        return GetEntityBySingleComponent(IndexGenerator::GetIndexForType<T>());
    }
    Entity* GetEntityBySingleComponent(int typeHash) const;
    template <typename T, typename U>
    U* GetComponentFromSingleTag() const;
    // The world's single system T: the cached one while its owner lives,
    // else the system T of the live entity in the lowest slot.
    template <typename T>
    T* GetSingleSystem();
    template <typename T>
    std::shared_ptr<T> GetSingleSystemShared();

    // --- Component stores ---

    // Takes ownership; a second store for one type hash throws.
    void RegisterComponentProvider(std::unique_ptr<ComponentProviderBase> componentProvider);
    // KeyNotFoundException for a type hash without a store.
    ComponentProviderBase* GetComponentProvider(int typeHash) const {
        if (ComponentProviderBase* provider = FindProvider(typeHash)) [[likely]]
            return provider;
        return MakeComponentProvider(typeHash);
    }
    bool TryGetComponentProvider(int typeHash, ComponentProviderBase*& provider) const;
    // In the generated type table's order (then the types it does not know).
    const std::vector<ComponentProviderBase*>& GetComponentProviders() const { return providers; }
    // The store of T in this world, made on first use for a type the
    // generated table does not list.
    template <typename T>
    ComponentProvider<T>& GetProvider();
    // T's cells, indexed by entity slot.
    template <typename T>
    ComponentCells<T>& GetComponents();
    template <typename T>
    std::vector<T*> GetActiveComponents();

    // --- Filters ---

    EntitiesFilter* GetFilter(const Filter& include) { return GetFilterFromCache(include, Filter{}); }
    EntitiesFilter* GetFilter(const Filter& include, const Filter& exclude) {
        return GetFilterFromCache(include, exclude);
    }
    template <typename... T>
    EntitiesFilter* GetFilter() {
        return GetFilterFromCache(Filter::Get<T...>(), Filter{});
    }
    // Called by the filter's constructor; seeds it with every slot.
    void RegisterEntityFilter(EntitiesFilter* filter);
    void UnRegisterEntityFilter(EntitiesFilter* filter);
    // Re-tests the entities dirty-marked so far this frame.
    void ForceUpdateFilter(EntitiesFilter* filter);
    int FiltersCount() const { return static_cast<int>(filters.size()); }

    // --- Queries ---

    // Live, initialised entities that have T, in slot order.
    template <typename T>
    std::vector<Entity*> GetEntitiesByComponent() const;
    template <typename T>
    bool TryGetEntityByComponent(Entity*& outEntity);
    template <typename T>
    bool TryGetSystemFromEntity(int componentTypeIndex, T*& system) const;

    // --- The fast part (core/fast) ---

    // What the fast part runs in the finishing step. Its slot there is taken
    // at construction, right after ProcessDirtyEntities, so that it runs
    // before anything subscribed later (DestroyEntityWorldSystem's actor
    // release among them) though the fast part itself is made on first use.
    void SetFastFinishUpdate(std::function<void()> update) { fastFinishUpdate = std::move(update); }

    // --- Moving entities between worlds (core/fast/WorldMigration.cpp) ---

    // Re-seats the same entity object, with its components and systems, in
    // a slot of this world. Nothing happens when it already lives here.
    void MigrateEntityToWorld(Entity* entity);
    // The live move of `entity` into `to`; returns the entity.
    static Entity* MirgrateEntity(Entity* entity, World* from, World* to);

    // --- Registration forwarding ---

    void RegisterSystem(ISystem* system);
    void UnRegisterSystem(ISystem* system);
    // Joins the system to (add) or takes it out of the update modules it
    // implements. Filled by the update loop (core/update/WorldUpdateHooks.cpp).
    void RegisterUpdatable(ISystem* system, bool add);
    // Wires the system's command and request reactions through its
    // generated binder, and undoes that (with the type registry, TypesMap.cpp).
    static void BindSystem(ISystem* system);
    static void UnBindSystem(ISystem* system);

    // --- Commands (defined by the command bus, commands/bus/CommandSending.h) ---

    template <GlobalCommandType T>
    void Command(const T& command);
    template <GlobalCommandType T>
    void AddGlobalReactCommand(IReactGlobalCommand<T>* reactor);
    template <GlobalCommandType T>
    void RemoveGlobalReactCommand(IReactGlobalCommand<T>* reactor);

    // --- Requests (defined in commands/bus/RequestWorld.h) ---

    // Registers the world's processor of the request kind; throws when one
    // is registered already (the first stays).
    template <typename T, typename U>
    void AddRequestProvider(IRequestProvider<T, U>* requestProcessor);
    // Empties the kind's slot, whichever provider it holds; true when the
    // provider was in the world's set.
    template <typename T, typename U>
    bool RemoveRequestProvider(IRequestProvider<T, U>* requestProcessor);
    // The single form, for a provider that also answers pairs of T.
    template <typename T>
    void AddRequestProvider(IRequestProvider<T, void>* requestProcessor) {
        AddRequestProvider<T, void>(requestProcessor);
    }
    template <typename T>
    bool RemoveRequestProvider(IRequestProvider<T, void>* requestProcessor) {
        return RemoveRequestProvider<T, void>(requestProcessor);
    }
    template <typename T, typename U = void>
    void RemoveRequestProvider();
    template <typename T>
    void RemoveRequestProcessor();
    // The processor's answer; throws when the world has no processor.
    template <typename T, typename U>
    T Request(const U& data);
    template <typename T>
    T Request();
    int RequestProvidersCount() const { return static_cast<int>(requestProcessors.size()); }

    // Built-in systems of "WorldService" kept by the world.
    std::shared_ptr<ISystem> waitingCommandsSystems;

private:
    friend class Entity;
    friend class EntitiesFilter;
    template <typename T>
    friend class ComponentProvider;

    EntitiesFilter* GetFilterFromCache(const Filter& include, const Filter& exclude);
    void FillRegistrators();
    void InitStandartEntities();
    void ResizeEntitiesList();
    void ProcessAddedEntity(Entity* entity);
    void ProcessRemovedEntity(Entity* entity);
    // The steps that start a bound system on its entity, shared by the
    // entity's first initialisation and a system added to a running entity.
    void InitBoundSystem(ISystem* system, Entity* owner);
    void StartInitedSystem(ISystem* system, bool ownerRunning);
    void PlaceEntity(Entity* entity, int slot);
    static void SwapComponents(int indexComponent, int indexFromEntity, World* fromWorld, int indexToEntity,
                               World* toWorld);

    // Hooks of the neighbouring subsystems (core/update/WorldUpdateHooks.cpp).
    void ConnectUpdateSystem();
    void AddWorldServiceParts(Entity* worldService);
    void AddStrategiesPart(Entity* strategies);
    void DisposeRequestProcessors();
    void DisposeUpdateSystem();
    // The actor held by the owner's ActorProviderComponent, or null.
    Actor* ActorOf(const Entity* owner);
    void GiveActor(IHaveActor* target, Entity* owner, bool add) { target->SetActor(add ? ActorOf(owner) : nullptr); }

    int index;
    std::shared_ptr<GlobalUpdateSystem> globalUpdateSystem;
    std::unordered_map<Guid, Entity*> cacheTryGetbyGuid;
    std::unordered_map<int, IComponent*> singleComponents;
    std::vector<Entity*> waintingForInit;
    std::size_t waitingHead = 0;
    std::atomic<bool> isAlive{true};
    Guid worldGuid;
    bool isInited = false;

    EntitySlots entities;
    // Owns every entity object ever made for this world; none is freed or
    // moved before the world goes.
    // Objects are made in blocks so that walks over the slots read memory
    // in order. An object is built on its slot's first use, so a block's
    // memory is touched only as far as slots are used.
    struct EntityBlock {
        Entity* data = nullptr;
        std::size_t used = 0;
        std::size_t capacity = 0;
        // The bytes of its large chunk; 0 for a block on the heap.
        std::size_t mapped = 0;
    };
    std::vector<EntityBlock> entityBlocks;
    std::size_t entityBlocksCapacity = 0;
    Entity* NewEntity(int slot, std::string_view id);
    void FreeEntityBlocks();
    // What the last burst reserved and did not use, given back.
    void ReleaseSpare();
    // The world's copy of an entity id, shared by every entity that has it
    // and kept as long as the world object; null for an id it does not keep
    // (long ones, and new ones once the table is full, so ids made per
    // entity cannot grow it without bound).
    const std::string* ShareId(std::string_view id) {
        // The entities of a burst are mostly named alike.
        if (lastSharedId && EntityCold::SameId(*lastSharedId, id)) [[likely]]
            return lastSharedId;
        return ShareOtherId(id);
    }
    const std::string* ShareOtherId(std::string_view id);
    // Looked up by the text as given, so a name made on the stack is copied
    // only when kept.
    struct IdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const noexcept { return std::hash<std::string_view>{}(id); }
    };
    // Node-based, so a kept id never moves.
    std::unordered_set<std::string, IdHash, std::equal_to<>> sharedIds;
    const std::string* lastSharedId = nullptr;
    std::vector<IReactEntity*> reactEntities;
    std::vector<IReactEntity*> notifyingListeners;
    bool isNotifying = false;
    // Free slots: the released ones (and the first idle ones) are listed;
    // every slot from the mark on was never handed out, and is free unless
    // an entity was placed in it.
    std::vector<int> freeIndicesForStandartEntities;
    int neverUsedFrom = 0;
    // Released this step; listed as free at the next.
    std::vector<int> tofreeIndicesForStandartEntities;
    std::vector<int> dirtyEntities;
    // Entities that died since the filters last dropped the dead: while it is
    // nought, every entity a filter lists is alive, and a walk need not look.
    int deathsSinceFilterPass = 0;
    // What dirtied entities since the filters' last pass: the component types
    // that the stores added or removed or that an initialised entity holds,
    // whether an entity was initialised, or any other change (a death, a
    // move, a marking from outside the stores). A filter none of whose types
    // changed, in a frame of no other change, keeps its members without a
    // re-test; one that asks for no type re-tests after an initialisation.
    static constexpr std::size_t ChangedTypesKept = 16;
    std::vector<int> changedTypes;
    bool otherChanges = false;
    bool initialisedSinceFilterPass = false;
    // Counts the filters' passes; a store keeps the one in which its type
    // was last noted, so a burst of changes to one type or to a few types
    // in turn notes each once.
    std::uint64_t filterPass = 1;
    void NoteChangedType(int typeHash, std::uint64_t& notedInPass) {
        if (notedInPass == filterPass || otherChanges) return;
        notedInPass = filterPass;
        AddChangedType(typeHash);
    }
    void AddChangedType(int typeHash);
    // A filter's own fill may list entities not initialised yet. A type such
    // an entity loses before its initialisation is not re-tested (only
    // initialised entities are marked dirty), so its initialisation makes
    // every filter re-test, as any other change does.
    void NoteListedBeforeInit(const std::vector<int>& newcomers) {
        for (const int i : newcomers)
            if (Entity* e = entities[static_cast<std::size_t>(i)]; e && !e->isInited) e->listedBeforeInit = true;
    }
    void MarkDirtyEntity(int entityIndex);
    // The same for the entity in hand at `entityIndex`, its own slot, which
    // spares reading the slot.
    void MarkDirtyEntity(Entity* e, int entityIndex) {
        if (!e->isInited || !MarkSlotDirty(entityIndex)) return;
        dirtyEntities.push_back(entityIndex);
    }
    // Which slots the dirty list holds, a bit a slot: the end-of-frame pass
    // clears a run's marks without reading its entities once more, which a
    // burst of a million new entities would fetch from memory again.
    std::vector<std::uint64_t> dirtyMarks;
    // Marks the slot; false when it was marked already.
    bool MarkSlotDirty(int slot) {
        std::uint64_t& word = dirtyMarks[static_cast<std::size_t>(slot) >> 6];
        const std::uint64_t bit = std::uint64_t{1} << (slot & 63);
        if (word & bit) return false;
        word |= bit;
        return true;
    }
    bool IsSlotDirty(int slot) const { return (dirtyMarks[static_cast<std::size_t>(slot) >> 6] >> (slot & 63)) & 1U; }
    void ClearSlotDirty(int slot) {
        dirtyMarks[static_cast<std::size_t>(slot) >> 6] &= ~(std::uint64_t{1} << (slot & 63));
    }
    void SizeDirtyMarks() { dirtyMarks.resize((entities.size() + 63) / 64, 0); }
    // A fresh world's first burst of a million entities fills the records
    // to megabytes, which faulted in 4 KiB at a time (twice over, as the list
    // doubled) took a fifth of the entities' initialisation; past the
    // threshold they grow by large chunks. The dirty list stays on the heap:
    // the same allocator there made adding and removing components a tenth
    // slower, through the code inlined at every marking.
    using EntityRecords =
        std::vector<ZEMTFramework::Core::RegisterEntity, LargeChunks::Allocator<ZEMTFramework::Core::RegisterEntity>>;
    EntityRecords registerEntity;
    EntityRecords processingRecords;
    // End-of-frame steps since the last one with a burst of changes.
    int quietSteps = 0;

    // The world's stores by type hash: an open-addressing table (power-of-two
    // size, at most half full, an empty entry has no provider), probed on
    // every untyped access; an entity's init and dispose find their stores
    // in entityStores first.
    struct ProviderEntry {
        int typeHash = 0;
        ComponentProviderBase* provider = nullptr;
    };
    std::vector<ProviderEntry> providerTable;
    static std::size_t ProviderHome(int typeHash, std::size_t mask) {
        // Type hashes are name hashes; the multiply spreads their bits.
        return static_cast<std::size_t>((static_cast<std::uint32_t>(typeHash) * 0x9E3779B9u) >> 7) & mask;
    }
    ComponentProviderBase* FindProvider(int typeHash) const {
        if (providerTable.empty()) return nullptr;
        const std::size_t mask = providerTable.size() - 1;
        for (std::size_t i = ProviderHome(typeHash, mask);; i = (i + 1) & mask) {
            const ProviderEntry& entry = providerTable[i];
            if (!entry.provider) return nullptr;
            if (entry.typeHash == typeHash) return entry.provider;
        }
    }
    // A type's place in the generated table; past every table type when it is not there.
    std::function<void()> fastFinishUpdate;
    static int ProviderPosition(int typeHash);
    void InsertProvider(int typeHash, ComponentProviderBase* provider);
    // The store made on first untyped use; throws when the hash has none.
    ComponentProviderBase* MakeComponentProvider(int typeHash) const;
    std::vector<ComponentProviderBase*> providers;
    std::vector<std::unique_ptr<ComponentProviderBase>> providerStorage;
    ComponentStores entityStores{this};
    // Filters by the sum of their include and exclude hashes; a bucket may
    // hold filters of different types that share the sum.
    std::unordered_map<int, std::vector<EntitiesFilter*>> entitiesFilters;
    std::vector<EntitiesFilter*> filters;  // registration order
    std::vector<std::unique_ptr<EntitiesFilter>> ownedFilters;
    std::unique_ptr<SystemRegisterService> systemRegisterService;
    std::unordered_map<std::type_index, std::weak_ptr<ISystem>> singleSystems;
    std::unordered_set<IRequestProvider<>*> requestProcessors;
};

}  // namespace ZEMTFramework::Core
