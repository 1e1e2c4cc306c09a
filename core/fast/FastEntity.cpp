/*
 * Hands out and frees the slots of each world's fast part, finds or makes the component stores,
 * and feeds changed slots to the filters. The parts sit in one table by world index, filled by
 * FastWorld::Of and emptied by a reset hook. Handing out, freeing and component changes queue the
 * slot through RegisterUpdatedFastEntity, and UpdateFilters consumes that queue in the world's
 * finishing step. Until then the filters show the earlier state.
 */
#include "core/fast/FastEntities.h"

#include <string>
#include <unordered_map>

#include "core/base/Exceptions.h"
#include "core/ecs/Ecs.h"
#include "core/types/StaticRegistries.h"

#include "core/update/GlobalUpdateSystem.h"

namespace ZEMTFramework::Core {

namespace {

// The fast part of each world, at the world's index.
std::vector<std::unique_ptr<FastWorld>>& FastWorlds() {
    static std::vector<std::unique_ptr<FastWorld>> worlds;
    static const bool hooked = [] {
        StaticRegistries::RegisterResetHook([](int worldIndex) {
            auto& list = FastWorlds();
            const auto drop = [](std::unique_ptr<FastWorld>& part) {
                if (!part) return;
                // The destructor disposes again, which is harmless: the second run finds no token
                // and no stores.
                part->FastWorldDispose();
                part.reset();
            };
            if (worldIndex == StaticRegistries::AllWorlds) {
                for (auto& part : list) drop(part);
                list.clear();
            } else if (worldIndex >= 0 && worldIndex < static_cast<int>(list.size())) {
                drop(list[worldIndex]);
            }
        });
        return true;
    }();
    (void)hooked;
    return worlds;
}

std::unordered_map<int, FastComponentProviderCreators::Creator>& Creators() {
    // A function-local static, because Register is called while other static members are being
    // initialised and the table must exist by then, whatever their order.
    static std::unordered_map<int, FastComponentProviderCreators::Creator> creators;
    return creators;
}

}  // namespace

bool FastComponentProviderCreators::Register(int typeHash, Creator creator) {
    // The first creator registered for a hash stays; a repeat changes nothing and still returns
    // true.
    Creators().emplace(typeHash, creator);
    return true;
}

bool FastComponentProviderCreators::TryCreate(int typeHash, World* world) {
    const auto found = Creators().find(typeHash);
    if (found == Creators().end()) return false;
    // The creator itself registers the store with the world's fast part, so true means only that a
    // creator ran and the caller has to look the store up.
    found->second(world);
    return true;
}

// --- FastEntity ---

FastEntity& FastEntity::Get(ZEMTFramework::Core::World* world) {
    if (!world) world = EntityManager::Default();
    return FastWorld::Of(world).GetFastEntity();
}

void FastEntity::DestroyFastEntity() const {
    if (FastWorld* part = FastWorld::Find(World)) part->DestroyFastEntity(Index);
}

// A copy taken at generation 3 fails once its slot is freed (now 4), even after the slot is handed
// out again and is ready.
bool FastEntityExtentions::IsFastEntityAlive(const FastEntity& fastEntity) {
    if (!fastEntity.IsReady) return false;
    const FastWorld* part = FastWorld::Find(fastEntity.World);
    if (!part || fastEntity.Index >= part->FastEntities.size()) return false;
    const FastEntity& slot = part->FastEntities[fastEntity.Index];
    return slot.IsReady && slot.Generation == fastEntity.Generation;
}

void FastEntityExtentions::RemoveComponent(const FastEntity& e, int typeIndex) {
    FastWorld::Of(e.World).GetFastComponentProvider(typeIndex)->RemoveComponent(e.Index);
}

// --- FastWorld ---

FastWorld& FastWorld::Of(World* world) {
    if (FastWorld* part = Find(world)) return *part;
    // A disposed world has dropped its fast part and is driven no more.
    if (!world->IsAlive()) throw InvalidOperationException("fast entities of a disposed world");
    auto& list = FastWorlds();
    const int w = world->GetIndex();
    if (w >= static_cast<int>(list.size())) list.resize(static_cast<std::size_t>(w) + 1);
    // A part left by an earlier world on this index is dropped first.
    if (list[w]) list[w]->FastWorldDispose();
    // The new part is built before the assignment destroys the old one, which is why the old one
    // is disposed beforehand.
    list[w] = std::make_unique<FastWorld>(world);
    return *list[w];
}

FastWorld* FastWorld::Find(const World* world) {
    // By identity only: a handle may name a world that is gone, whose
    // object must not be read.
    if (!world) return nullptr;
    // A linear scan over the world indices, paid by each call of Of; typed component access avoids
    // it once its store exists.
    for (const auto& part : FastWorlds())
        if (part && part->world == world) return part.get();
    return nullptr;
}

FastWorld::FastWorld(World* world) : world(world) {
    updatedEntities.reserve(32);
    fastComponentProvidersByTypeIndex.reserve(256);
    filters.reserve(16);
    FastEntities.resize(StartSlots);
    componentSets.reserve(StartSlots);
    PrepareSlots(0);
    ConnectFinishUpdate();
}

FastWorld::~FastWorld() { FastWorldDispose(); }

// `from` must be the first new slot: going over older free slots again would queue them twice.
// Growth from 32 to 64 passes 32 and queues 32 to 63.
void FastWorld::PrepareSlots(std::size_t from) {
    for (std::size_t i = from; i < FastEntities.size(); ++i) {
        FastEntity& e = FastEntities[i];
        e.World = world;
        e.Index = static_cast<std::uint16_t>(i);
        if (!e.ComponentIndeces) {
            // Each set is allocated on its own, so the pointers held by slots and handle copies
            // survive the growth of either vector.
            componentSets.push_back(std::make_unique<EntityComponentSet>());
            e.ComponentIndeces = componentSets.back().get();
        }
        // Slot 0 is never handed out: index 0 means "no fast entity".
        if (i != 0 && !e.IsReady) freeEntities.push_back(e.Index);
    }
}

FastEntity& FastWorld::GetFastEntity() {
    if (freeEntities.empty()) {
        const std::size_t length = FastEntities.size();
        if (length >= MaxSlots)
            throw InvalidOperationException("A world holds at most " + std::to_string(MaxSlots - 1) +
                                            " fast entities: the slot index is 16 bits wide");
        // Growth moves the slots, so earlier FastEntity references and filter iterators end here;
        // copied handles stay usable.
        FastEntities.resize(std::min(length * 2, MaxSlots));
        PrepareSlots(length);
        // The stores must have cells for the new slots before one is handed out, as component
        // access does not check the range.
        for (const auto& p : providers) p->Resize(FastEntities.size());
    }
    const std::uint16_t index = freeEntities.front();
    freeEntities.pop_front();
    FastEntity& e = FastEntities[index];
    e.IsReady = true;
    // Queued even without components, since a filter with no included types may match the bare
    // slot.
    RegisterUpdatedFastEntity(e);
    return e;
}

void FastWorld::DestroyFastEntity(std::uint16_t index) {
    if (index == 0 || index >= FastEntities.size())
        throw ArgumentOutOfRangeException("index: no fast entity slot " + std::to_string(index));
    FastEntity& e = FastEntities[index];
    if (!e.IsReady) return;
    e.IsReady = false;
    ++e.Generation;
    // Only the set is emptied; the values stay in the stores, but Has reads the set and reports
    // them absent.
    e.ComponentIndeces->Clear();
    freeEntities.push_back(index);
    // A slot freed and handed out again in one frame is tested once, in its final state, so it can
    // stay listed throughout.
    RegisterUpdatedFastEntity(e);
}

FastComponentProviderBase* FastWorld::GetFastComponentProvider(int typeIndex) {
    auto found = fastComponentProvidersByTypeIndex.find(typeIndex);
    if (found == fastComponentProvidersByTypeIndex.end() && FastComponentProviderCreators::TryCreate(typeIndex, world))
        found = fastComponentProvidersByTypeIndex.find(typeIndex);
    if (found == fastComponentProvidersByTypeIndex.end())
        throw KeyNotFoundException("The given key '" + std::to_string(typeIndex) +
                                   "' was not present in the dictionary.");
    return found->second;
}

void FastWorld::RegisterProvider(std::unique_ptr<FastComponentProviderBase> provider) {
    const int key = provider->TypeIndexProvider();
    if (fastComponentProvidersByTypeIndex.contains(key))
        throw ArgumentException("An item with the same key has already been added. Key: " + std::to_string(key));
    // The map keeps a plain pointer, taken before the move below hands ownership to `providers`.
    fastComponentProvidersByTypeIndex.emplace(key, provider.get());
    providers.push_back(std::move(provider));
}

FastEntitiesFilter* FastWorld::GetFastFilter() {
    // The part owns the filter, and its address holds as the vector grows. The filter stays empty
    // until the next UpdateFilters tests all slots.
    filters.push_back(std::make_unique<FastEntitiesFilter>(world, this));
    return filters.back().get();
}

void FastWorld::RegisterUpdatedFastEntity(std::uint16_t index) { RegisterUpdatedFastEntity(FastEntities[index]); }

// Pass the slot itself, not a handle copy: a flag set on a copy would not stop a second entry, nor
// would UpdateFilters clear it.
void FastWorld::RegisterUpdatedFastEntity(FastEntity& fastEntity) {
    if (fastEntity.Updated) return;
    fastEntity.Updated = true;
    updatedEntities.push_back(fastEntity.Index);
}

void FastWorld::UpdateFilters() {
    for (const auto& f : filters) {
        if (f->IsNeedFullUpdate) f->UpdateAll();
        else f->UpdateFilter(updatedEntities.data(), static_cast<int>(updatedEntities.size()));
        f->IsNeedFullUpdate = false;
    }
    // Flags and queue are cleared only after all filters have read the queue, and together: a flag
    // left set would keep its slot from being queued again.
    for (const std::uint16_t i : updatedEntities) FastEntities[i].Updated = false;
    updatedEntities.clear();
    FastEntitiesIsDirty = false;
}

void FastWorld::FastWorldDispose() {
    // The finishing-step subscription goes quiet with this token; the hub
    // is not touched, as it may be gone with its world.
    subscriptionToken.reset();
    // Each store takes itself out of its type's ComponentsToWorld table here, before it is
    // destroyed below. Filters and slots live on until the part's destructor.
    for (const auto& p : providers) p->Dispose();
    fastComponentProvidersByTypeIndex.clear();
    providers.clear();
}

// Puts UpdateFilters in the slot the world keeps for it in the finishing
// step, right after the full entities' processing.
void FastWorld::ConnectFinishUpdate() {
    // Without an update system nothing is subscribed, and the filters change only when
    // UpdateFilters is called directly.
    if (!world->GetGlobalUpdateSystem()) return;
    subscriptionToken = std::make_shared<FastWorld*>(this);
    // The callback holds the token weakly, so once the part resets it, lock returns null and the
    // stored pointer is not used.
    world->SetFastFinishUpdate([token = std::weak_ptr<FastWorld*>(subscriptionToken)] {
        if (const auto part = token.lock()) (*part)->UpdateFilters();
    });
}

}  // namespace ZEMTFramework::Core
