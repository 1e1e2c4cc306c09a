#include "core/ecs/Ecs.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "core/base/Exceptions.h"
#include "core/ecs/FilterRuns.h"
#include "core/ecs/LargeChunks.h"

#include "ZEMTGenerated/ComponentProviderRegistrators.h"
#include "core/types/TypesMap.h"

namespace ZEMTFramework::Core {

// A record keeps whether its entity was added in the low bit of its address.
static_assert(alignof(Entity) >= 2);

namespace {
// The end-of-frame buffers grow to the largest frame seen. A burst (a level
// spawned or cleared in one frame) must not keep its peak for the rest of
// the world's life, so once the frames have stayed small for a while the
// emptied buffers beyond this size are given back. Frames that keep being
// large keep their buffers rather than map and fault them in anew each time.
constexpr std::size_t KeptBufferCapacity = 4096;
constexpr int QuietStepsBeforeRelease = 30;

// Entities mostly carry one of a few ids (template and container names),
// but some code names its entities one by one; past these bounds an id is
// owned by its entity instead of kept by the world.
constexpr std::size_t SharedIdsLimit = 1024;
constexpr std::size_t SharedIdMaxLength = 64;
// Entity objects are made in blocks of at least the first and at most the
// second number: a large table does not hold a large block that it has
// barely begun to use.
constexpr std::size_t MinEntityBlock = 32;
constexpr std::size_t MaxEntityBlock = 16384;
constexpr std::align_val_t EntityBlockAlign{64};

template <typename Buffer>
void ReleaseBurstBuffer(Buffer& buffer) {
    if (!buffer.empty() || buffer.capacity() <= KeptBufferCapacity) return;
    Buffer().swap(buffer);
    buffer.reserve(32);
}
}  // namespace

World::World(int index) : index(index), worldGuid(Guid::NewGuid()) {
    waintingForInit.reserve(8);
    reactEntities.reserve(32);
    freeIndicesForStandartEntities.reserve(32);
    tofreeIndicesForStandartEntities.reserve(32);
    dirtyEntities.reserve(32);
    registerEntity.reserve(32);
    processingRecords.reserve(32);
    singleComponents.reserve(16);
    systemRegisterService = std::make_unique<SystemRegisterService>();
    ConnectUpdateSystem();
    InitStandartEntities();
    FillRegistrators();
}

World::~World() {
    if (isAlive) Dispose();
    FreeEntityBlocks();
}

Entity* World::NewEntity(int slot, std::string_view id) {
    if (entityBlocks.empty() || entityBlocks.back().used == entityBlocks.back().capacity) {
        // The blocks follow the slot table's growth: a new block covers the
        // slots that no block covers yet.
        EntityBlock block;
        const std::size_t uncovered =
            entities.size() > entityBlocksCapacity ? entities.size() - entityBlocksCapacity : 0;
        // A large table grows by large chunks, faulted in by huge pages.
        const bool large = entityBlocksCapacity * sizeof(Entity) >= LargeChunks::Threshold;
        block.mapped = large ? LargeChunks::Size : 0;
        block.capacity =
            large ? LargeChunks::Size / sizeof(Entity) : std::clamp(uncovered, MinEntityBlock, MaxEntityBlock);
        entityBlocksCapacity += block.capacity;
        // On a cache line: a fresh world's first creation measured half
        // again as slow with plain allocations of the same size.
        block.data = static_cast<Entity*>(large ? LargeChunks::Allocate(block.mapped)
                                                : ::operator new(block.capacity * sizeof(Entity), EntityBlockAlign));
        entityBlocks.push_back(block);
    }
    EntityBlock& block = entityBlocks.back();
    Entity* e = new (block.data + block.used) Entity(slot, this, id);
    ++block.used;
    return e;
}

void World::FreeEntityBlocks() {
    for (EntityBlock& block : entityBlocks) {
        for (std::size_t i = 0; i < block.used; ++i) block.data[i].~Entity();
        if (block.mapped) LargeChunks::Free(block.data, block.mapped);
        else ::operator delete(block.data, EntityBlockAlign);
    }
    entityBlocks.clear();
}

void World::ReleaseSpare() {
    for (ComponentProviderBase* p : providers) p->ReleaseSpare();
    if (entityBlocks.empty()) return;
    EntityBlock& last = entityBlocks.back();
    if (!last.mapped || last.used == last.capacity) return;
    last.mapped = LargeChunks::Shrink(last.data, last.mapped, last.used * sizeof(Entity));
    const std::size_t fits = last.mapped / sizeof(Entity);
    entityBlocksCapacity -= last.capacity - fits;
    last.capacity = fits;
}

void World::FillRegistrators() {
    // Stores are made on first use (typed access, or untyped access through
    // the creators the registrators' types register), so a world holds only
    // the stores of the types it uses. The generated list is built once per
    // process to bring every component type's creator in.
    static const bool filled = [] {
        std::vector<std::unique_ptr<ComponentProviderRegistratorBase>> registrators;
        ZEMTGenerated::FillRegistrators(registrators);
        return !registrators.empty();
    }();
    (void)filled;
}

void World::InitStandartEntities() {
    entities.assign(StartEntitiesCount, nullptr);
    SizeDirtyMarks();
    for (int i = 0; i < StartEntitiesCount; ++i) {
        Entity* e = NewEntity(i, "Empty");
        e->isRegistered = true;
        entities[i] = e;
        if (i != 0) freeIndicesForStandartEntities.push_back(i);
    }
    neverUsedFrom = StartEntitiesCount;
}

void World::Init() {
    if (isInited) return;
    Entity* worldService = GetEntityFromPool("WorldService");
    worldService->GenerateGuid();
    AddWorldServiceParts(worldService);
    if (!worldService->IsInited()) ProcessAddedEntity(worldService);

    Entity* strategies = GetEntityFromPool("Strategies Controller");
    AddStrategiesPart(strategies);
    if (!strategies->IsInited()) ProcessAddedEntity(strategies);

    while (waitingHead < waintingForInit.size()) {
        Entity* e = waintingForInit[waitingHead++];
        if (!e->IsInited()) ProcessAddedEntity(e);
    }
    waintingForInit.clear();
    waitingHead = 0;
    isInited = true;
}

void World::AddToInit(Entity* entity) {
    if (isInited) return;
    waintingForInit.push_back(entity);
}

void World::Dispose() {
    if (!isAlive) return;
    DisposeRequestProcessors();
    for (Entity* e : entities)
        if (e && e->IsAlive()) e->Dispose();
    DisposeUpdateSystem();
    singleSystems.clear();
    singleComponents.clear();
    dirtyEntities.clear();
    std::fill(dirtyMarks.begin(), dirtyMarks.end(), 0);
    for (ComponentProviderBase* p : providers) p->Dispose();
    entityStores.Clear();
    providerTable.clear();
    providers.clear();
    reactEntities.clear();
    for (EntitiesFilter* f : filters) f->world = nullptr;
    entitiesFilters.clear();
    filters.clear();
    std::fill(entities.begin(), entities.end(), nullptr);
    isAlive = false;
    StaticRegistries::PurgeWorld(index);
}

// --- Entity pool ---

Entity* World::GetEntityFromPool(std::string_view id) {
    const int slot = GetEntityFreeIndex();
    Entity* e = entities[slot];
    if (!e) {
        e = entities[slot] = NewEntity(slot, id);
    } else {
        // A slot handed out again is a new logical entity: it must not
        // answer to the GUID of its previous use.
        e->ForgetGuid();
        e->SetID(id);
    }
    e->isAlive = true;
    e->isRegistered = true;
    e->isInited = false;
    e->isDisposed = false;
    e->isPaused = false;
    e->listedBeforeInit = false;
    ++e->generation;
    return e;
}

int World::GetEntityFreeIndex() {
    if (!freeIndicesForStandartEntities.empty()) {
        const int slot = freeIndicesForStandartEntities.back();
        freeIndicesForStandartEntities.pop_back();
        return slot;
    }
    // Above the mark a slot holds an entity only when one was placed there,
    // and that one keeps it.
    for (;;) {
        if (neverUsedFrom == static_cast<int>(entities.size())) ResizeEntitiesList();
        const int slot = neverUsedFrom++;
        if (!entities[static_cast<std::size_t>(slot)]) return slot;
    }
}

void World::ResizeEntitiesList() {
    // The new slots are free from the mark on, and get their entity objects
    // on first use.
    entities.resize(entities.size() * 2, nullptr);
    SizeDirtyMarks();
    for (ComponentProviderBase* p : providers) p->Resize();
}

const std::string* World::ShareOtherId(std::string_view id) {
    auto found = sharedIds.find(id);
    if (found == sharedIds.end()) {
        if (id.size() > SharedIdMaxLength || sharedIds.size() >= SharedIdsLimit) return nullptr;
        found = sharedIds.emplace(id).first;
    }
    lastSharedId = &*found;
    return lastSharedId;
}

void World::RegisterEntity(Entity* entity, bool isAdded) {
    if (isAdded) ProcessAddedEntity(entity);
    else ProcessRemovedEntity(entity);
}

void World::PlaceEntity(Entity* entity, int slot) {
    // A slot past the table lies above the mark, where the hand-out passes
    // over filled slots.
    while (slot >= static_cast<int>(entities.size())) ResizeEntitiesList();
    entities[static_cast<std::size_t>(slot)] = entity;
}

void World::ProcessAddedEntity(Entity* e) {
    if (!e->isRegistered) {
        const int slot = e->index;
        if (slot < static_cast<int>(entities.size()) && entities[slot] && entities[slot] != e &&
            entities[slot]->IsAlive())
            e->index = GetEntityFreeIndex();
        PlaceEntity(e, e->index);
    }
    e->isDisposed = false;
    e->isRegistered = true;
    registerEntity.push_back({e, true});

    // The stores apply their type's capabilities (actor, world single)
    // without run-time type tests, and a step with nothing to do is not
    // called at all.
    ComponentStores& stores = entityStores;
    const auto componentStep = [&stores, e](int position) {
        ComponentProviderBase* store = stores.At(position, e->components.begin()[position]);
        if (!store->IsQuiet(ComponentProviderBase::QuietInit)) store->InitComponent(e->index, e);
    };
    // Over the set as it was when the step began.
    const int present = e->components.Count();
    for (int i = 0; i < present && i < e->components.Count(); ++i) componentStep(i);
    // A binder may add a component its system requires; the set appends it,
    // and it gets this initialisation's component step like an authored one.
    const int authored = e->components.Count();
    for (const auto& s : e->GetSystems()) BindSystem(s.get());
    for (int i = authored; i < e->components.Count(); ++i) componentStep(i);
    for (const auto& s : e->GetSystems()) InitBoundSystem(s.get(), e);
    e->isInited = true;
    const int complete = e->components.Count();
    for (int i = 0; i < complete && i < e->components.Count(); ++i) {
        const int typeHash = e->components.begin()[i];
        ComponentProviderBase* store = stores.At(i, typeHash);
        NoteChangedType(typeHash, store->notedChangeInPass);
        if (!store->IsQuiet(ComponentProviderBase::QuietAfterInit)) store->AfterInitComponent(e->index);
    }
    for (const auto& s : e->GetSystems()) StartInitedSystem(s.get(), false);
    // A filter can newly list the entity only through one of its types
    // (noted above), or when it asks for no type at all: the others skip it
    // at the next pass.
    initialisedSinceFilterPass = true;
    if (e->listedBeforeInit) [[unlikely]] {
        otherChanges = true;
        e->listedBeforeInit = false;
    }
    MarkDirtyEntity(e->index);
}

// Bound first, so a system has its marked fields when it is given its actor
// and initialised.
void World::InitBoundSystem(ISystem* system, Entity* owner) {
    AdditionalProcessing(system, owner, true);
    system->InitSystem();
}

// AfterEntityInit, and joining the update modules, entity listeners and
// request processors. In the entity's first initialisation the hook comes
// first: the entity is complete, and a system joins only once its hook has
// run. A system added to a running entity joins first, beside its siblings
// that already run, and then hears the hook.
void World::StartInitedSystem(ISystem* system, bool ownerRunning) {
    auto* after = dynamic_cast<IAfterEntityInit*>(system);
    if (ownerRunning) systemRegisterService->RegisterSystem(system);
    if (after) after->AfterEntityInit();
    if (!ownerRunning) systemRegisterService->RegisterSystem(system);
}

void World::ProcessRemovedEntity(Entity* e) {
    // A dying entity is always re-tested, even with no components left to
    // remove, and even when it was never initialised: a filter made over the
    // whole world lists such an entity too, and must drop it.
    if (e->index < static_cast<int>(entities.size()) && entities[e->index] == e && MarkSlotDirty(e->index))
        dirtyEntities.push_back(e->index);
    ++deathsSinceFilterPass;
    otherChanges = true;
    e->isInited = false;
    e->isAlive = false;
    e->isPaused = false;
    registerEntity.push_back({e, false});
}

void World::AdditionalProcessing(IComponent* component, Entity* owner, bool add) {
    if (auto* withActor = dynamic_cast<IHaveActor*>(component)) GiveActor(withActor, owner, add);
}

void World::AdditionalProcessing(ISystem* system, Entity* owner, bool add) {
    if (auto* withActor = dynamic_cast<IHaveActor*>(system)) GiveActor(withActor, owner, add);
}

void World::RegisterDirtyEntity(int entityIndex) {
    otherChanges = true;
    MarkDirtyEntity(entityIndex);
}

void World::AddChangedType(int typeHash) {
    if (std::find(changedTypes.begin(), changedTypes.end(), typeHash) != changedTypes.end()) return;
    // Past a few types every filter re-tests anyway.
    if (changedTypes.size() == ChangedTypesKept) otherChanges = true;
    else changedTypes.push_back(typeHash);
}

void World::MarkDirtyEntity(int entityIndex) {
    if (Entity* e = entities[entityIndex]) MarkDirtyEntity(e, entityIndex);
}

void World::ProcessDirtyEntities() {
    if (!isAlive) return;
    // Last released first, as if popped one by one from the to-free stack.
    freeIndicesForStandartEntities.insert(freeIndicesForStandartEntities.end(),
                                          tofreeIndicesForStandartEntities.rbegin(),
                                          tofreeIndicesForStandartEntities.rend());
    tofreeIndicesForStandartEntities.clear();

    // The records of this step are taken out first: records made while the
    // listeners run (an entity disposed or initialised by a listener) wait
    // for the next step instead of being dropped.
    processingRecords.swap(registerEntity);
    if (!processingRecords.empty()) {
        // Over the listeners present now; one removed meanwhile is not called
        // again, and the others keep their turn.
        notifyingListeners.assign(reactEntities.begin(), reactEntities.end());
        isNotifying = true;
        for (const auto& record : processingRecords)
            for (std::size_t i = 0; i < notifyingListeners.size(); ++i)
                if (IReactEntity* listener = notifyingListeners[i])
                    listener->EntityReact(record.Entity(), record.IsAdded());
        isNotifying = false;
        notifyingListeners.clear();
    }

    // Every filter over one short run of dirty entities at a time (and the
    // run's dirty marks cleared), so each entity is read from memory once
    // rather than once per filter.
    static constexpr std::size_t DirtyRun = 256;
    // Every death and change so far is in the dirty list, so the pass
    // drops the dead and re-tests the changed.
    deathsSinceFilterPass = 0;
    if (!dirtyEntities.empty()) {
        std::vector<std::size_t> filterRemovals(filters.size(), 0);
        for (EntitiesFilter* f : filters) FilterRuns::Prepare(entities.size(), f->member, f->added);
        for (std::size_t start = 0; start < dirtyEntities.size(); start += DirtyRun) {
            const int* run = dirtyEntities.data() + start;
            const int length = static_cast<int>(std::min(DirtyRun, dirtyEntities.size() - start));
            for (std::size_t k = 0; k < filters.size(); ++k) {
                EntitiesFilter* f = filters[k];
                if (!otherChanges && !(initialisedSinceFilterPass && f->include.empty()) &&
                    !f->TestsAnyOf(changedTypes))
                    continue;
                filterRemovals[k] +=
                    FilterRuns::Test(entities, f->include, f->exclude, f->member, f->added, run, length);
            }
            for (int k = 0; k < length; ++k) ClearSlotDirty(run[k]);
        }
        for (std::size_t k = 0; k < filters.size(); ++k)
            FilterRuns::Apply(filters[k]->entities, filters[k]->member, filters[k]->added, filterRemovals[k]);
    }
    changedTypes.clear();
    ++filterPass;
    otherChanges = false;
    initialisedSinceFilterPass = false;

    // An entity re-filled in place after its removal still holds its slot.
    // The removed entities are read from memory here, so the one a few
    // records ahead is fetched while this one is tested.
    // Walked through locals: the list does not change here, and the pushes
    // would make the compiler read its bounds anew at every record.
    static constexpr std::size_t RecordsAhead = 8;
    const auto* records = processingRecords.data();
    const std::size_t recordCount = processingRecords.size();
    for (std::size_t i = 0; i < recordCount; ++i) {
        if (i + RecordsAhead < recordCount && !records[i + RecordsAhead].IsAdded())
            __builtin_prefetch(records[i + RecordsAhead].Entity());
        const auto& record = records[i];
        if (!record.IsAdded() && !record.Entity()->IsAlive())
            tofreeIndicesForStandartEntities.push_back(record.Entity()->index);
    }
    const bool burst = dirtyEntities.size() > KeptBufferCapacity || processingRecords.size() > KeptBufferCapacity;
    dirtyEntities.clear();
    processingRecords.clear();
    if (burst) {
        quietSteps = 0;
    } else if (quietSteps < QuietStepsBeforeRelease && ++quietSteps == QuietStepsBeforeRelease) {
        ReleaseBurstBuffer(dirtyEntities);
        ReleaseBurstBuffer(processingRecords);
        ReleaseBurstBuffer(registerEntity);
        for (EntitiesFilter* f : filters) ReleaseBurstBuffer(f->added);
        ReleaseSpare();
    }
}

void World::AddEntityListener(IReactEntity* reactEntity, bool add) {
    if (add) {
        reactEntities.push_back(reactEntity);
        return;
    }
    const auto found = std::find(reactEntities.begin(), reactEntities.end(), reactEntity);
    if (found == reactEntities.end()) return;
    reactEntities.erase(found);
    if (isNotifying) {
        const auto pending = std::find(notifyingListeners.begin(), notifyingListeners.end(), reactEntity);
        if (pending != notifyingListeners.end()) *pending = nullptr;
    }
}

bool World::TryGetEntityByID(const Guid& entityGuid, Entity*& entity) {
    entity = nullptr;
    if (const auto found = cacheTryGetbyGuid.find(entityGuid); found != cacheTryGetbyGuid.end()) {
        Entity* cached = found->second;
        if (cached && cached->IsAlive() && !cached->IsDisposed() && cached->KnownGuid() &&
            *cached->KnownGuid() == entityGuid) {
            entity = cached;
            return true;
        }
        cacheTryGetbyGuid.erase(found);
    }
    // Only live entities answer: a disposed one keeps its GUID until its
    // slot is handed out again. One whose GUID was never read or set cannot
    // have this one, and gets none made by the search.
    for (Entity* e : entities) {
        const Guid* guid = e ? e->KnownGuid() : nullptr;
        if (guid && *guid == entityGuid && e->IsAlive() && !e->IsDisposed()) {
            cacheTryGetbyGuid[entityGuid] = e;
            entity = e;
            return true;
        }
    }
    return false;
}

Entity* World::GetEntity(const std::function<bool(Entity*)>& predicate) const {
    for (Entity* e : entities)
        if (e && predicate(e)) return e;
    return nullptr;
}

// --- Singles ---

void World::AddSingleWorldComponent(IComponent* component, int typeHash, bool add) {
    const auto found = singleComponents.find(typeHash);
    if (found != singleComponents.end()) {
        if (add) {
            if (found->second == component) return;
            Entity* owner = component->GetOwner();
            ZEMTDebug::LogError("We alrdy have this key|component at singles " + std::to_string(typeHash));
            ZEMTDebug::LogError("We add duplicate to singles from entity: " + (owner ? owner->GetID() : std::string()) +
                                " container: " + (owner ? owner->GetContainerID() : std::string()));
        } else if (found->second == component) {
            // Only the stored instance leaves: a refused duplicate going away
            // must not take the original's entry with it.
            singleComponents.erase(found);
        }
        return;
    }
    if (add) singleComponents.emplace(typeHash, component);
}

Entity* World::GetEntityBySingleComponent(int typeHash) const {
    const auto found = singleComponents.find(typeHash);
    if (found == singleComponents.end())
        throw KeyNotFoundException("The given key '" + std::to_string(typeHash) +
                                   "' was not present in the dictionary.");
    return found->second->GetOwner();
}

// --- Providers ---

void World::RegisterComponentProvider(std::unique_ptr<ComponentProviderBase> componentProvider) {
    const int key = componentProvider->TypeIndexProvider();
    if (FindProvider(key))
        throw ArgumentException("An item with the same key has already been added. Key: " + std::to_string(key));
    InsertProvider(key, componentProvider.get());
    // Stores are made on first use, yet the list (and so the stores'
    // disposal) keeps the generated type table's order, the order a world
    // that made every store at construction would have: a store goes before
    // the first one of a later type. Types outside the table follow, in the
    // order they were made.
    const int position = ProviderPosition(key);
    const auto at = std::upper_bound(
        providers.begin(), providers.end(), position,
        [](int p, const ComponentProviderBase* other) { return p < ProviderPosition(other->TypeIndexProvider()); });
    providers.insert(at, componentProvider.get());
    providerStorage.push_back(std::move(componentProvider));
}

int World::ProviderPosition(int typeHash) {
    ComponentMaskAndIndex record;
    if (typeHash == -1 || !TypesMap::GetComponentInfo(typeHash, record)) return std::numeric_limits<int>::max();
    return record.ComponentsMask.Index;
}

ComponentProviderBase* World::MakeComponentProvider(int typeHash) const {
    ComponentProviderBase* provider = nullptr;
    if (!TryGetComponentProvider(typeHash, provider))
        throw KeyNotFoundException("The given key '" + std::to_string(typeHash) +
                                   "' was not present in the dictionary.");
    return provider;
}

bool World::TryGetComponentProvider(int typeHash, ComponentProviderBase*& provider) const {
    provider = FindProvider(typeHash);
    if (!provider && isAlive && ComponentProviderCreators::TryCreate(typeHash, const_cast<World*>(this)))
        provider = FindProvider(typeHash);
    return provider != nullptr;
}

void World::InsertProvider(int typeHash, ComponentProviderBase* provider) {
    if ((providers.size() + 1) * 2 > providerTable.size()) {
        std::vector<ProviderEntry> old;
        old.swap(providerTable);
        providerTable.resize(std::max<std::size_t>(16, old.size() * 2));
        for (const ProviderEntry& entry : old)
            if (entry.provider) InsertProvider(entry.typeHash, entry.provider);
    }
    const std::size_t mask = providerTable.size() - 1;
    std::size_t i = ProviderHome(typeHash, mask);
    while (providerTable[i].provider) i = (i + 1) & mask;
    providerTable[i] = {typeHash, provider};
}

// --- Filters ---

EntitiesFilter* World::GetFilterFromCache(const Filter& include, const Filter& exclude) {
    const int key =
        static_cast<int>(static_cast<unsigned>(include.GetHashCode()) + static_cast<unsigned>(exclude.GetHashCode()));
    if (const auto found = entitiesFilters.find(key); found != entitiesFilters.end()) {
        for (EntitiesFilter* f : found->second)
            if (f->SameTypes(include, exclude)) return f;
    }
    ownedFilters.push_back(std::make_unique<EntitiesFilter>(this, include, exclude));
    return ownedFilters.back().get();
}

void World::RegisterEntityFilter(EntitiesFilter* filter) {
    auto& bucket = entitiesFilters[filter->GetHashCode()];
    for (EntitiesFilter* f : bucket)
        if (*f == *filter)
            throw InvalidOperationException(
                "we alrdy have filter with this key, probably u should use getfilter on the world, instead of manualy "
                "creating");
    if (bucket.empty()) bucket.reserve(2);
    bucket.push_back(filter);
    filters.push_back(filter);

    std::vector<int> all(entities.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
    filter->UpdateFilter(all.data(), static_cast<int>(all.size()));
}

void World::UnRegisterEntityFilter(EntitiesFilter* filter) {
    if (const auto found = entitiesFilters.find(filter->GetHashCode()); found != entitiesFilters.end()) {
        auto& bucket = found->second;
        bucket.erase(std::remove(bucket.begin(), bucket.end(), filter), bucket.end());
        if (bucket.empty()) entitiesFilters.erase(found);
    }
    filters.erase(std::remove(filters.begin(), filters.end(), filter), filters.end());
}

void World::ForceUpdateFilter(EntitiesFilter* filter) {
    filter->UpdateFilter(dirtyEntities.data(), static_cast<int>(dirtyEntities.size()));
}

// --- Registration ---

void World::RegisterSystem(ISystem* system) { systemRegisterService->RegisterSystem(system); }

void World::UnRegisterSystem(ISystem* system) { systemRegisterService->UnRegisterSystem(system); }

// ---- the world's systems through the registry ------------------------------

// The generated per-system binders. The generator writes one for every
// marked system class; a class without one (a system declared outside the
// scanned folders) has no generated reactions, so there is nothing to wire.
void World::BindSystem(ISystem* system) {
    if (TypesMap::HasSystemSetter(std::type_index(typeid(*system)))) TypesMap::BindSystem(system);
}

void World::UnBindSystem(ISystem* system) {
    if (TypesMap::HasSystemSetter(std::type_index(typeid(*system)))) TypesMap::UnBindSystem(system);
}

// Systems are not pooled: every request is a new one from the generated
// factory (null for a hash without a system type).
std::shared_ptr<ISystem> World::GetSystemFromPool(int typeHash) { return TypesMap::GetSystemFromFactory(typeHash); }

}  // namespace ZEMTFramework::Core
