#pragma once
// Fast entities: the light entity kind every world keeps beside its full
// entities. A fast entity is a value handle on a slot of a flat per-world
// array; it has no systems, no initialisation, no commands and no GUID, only
// the set of its fast component types. Fast components are value types kept
// in per-type arrays indexed by the slot (FastComponentProvider<T>). Stale
// handles are told by the slot's 16-bit generation.
//
// The slot array is the authority; a handle is a copy whose Generation and
// IsReady say whether it is still current (FastEntityExtentions::
// IsFastEntityAlive). Operations on a handle do not check it: a stale handle
// reads and writes whatever its slot holds now.
//
// Fast filters (FastEntitiesFilter) list the slots that have a given set of
// fast components. They are brought up to date once per frame, after the
// full entities' filters (FastWorld::UpdateFilters), re-testing only the
// slots changed that frame, or every slot after their type lists changed.
//
// The fast part of a world (FastWorld) is made on the world's first fast
// use and dropped when the world is disposed.
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Fwd.h"
#include "core/ecs/Entity.h"

namespace ZEMTFramework::Core {

class FastWorld;
class FastEntitiesFilter;
template <typename T>
class FastComponentProvider;

// Marks a fast component type: a plain value type.
class IFastComponent {};

struct FastEntity {
    ZEMTFramework::Core::World* World = nullptr;
    std::uint16_t Index = 0;
    // Advanced each time the slot is freed; wraps at 65536.
    std::uint16_t Generation = 0;
    // The slot is handed out.
    bool IsReady = false;
    // The slot is queued in the world's updated list this frame.
    bool Updated = false;
    // Type hashes of the slot's fast components. Owned by the world's fast
    // part and shared by every copy of the handle, so copies stay cheap.
    EntityComponentSet* ComponentIndeces = nullptr;

    // A free slot of `world` (null: the default world), handed out.
    static FastEntity& Get(ZEMTFramework::Core::World* world = nullptr);
    // Frees this handle's slot in its world.
    void DestroyFastEntity() const;
};

// The per-world store of one fast component type.
class FastComponentProviderBase {
public:
    virtual ~FastComponentProviderBase() = default;
    virtual int TypeIndexProvider() const = 0;
    virtual void RemoveComponent(std::uint16_t slot) = 0;
    virtual bool Has(std::uint16_t slot) const = 0;
    // Grows the array so that it holds at least `slots` cells.
    virtual void Resize(std::size_t slots) = 0;
    virtual void Dispose() = 0;
};

// How to make the store of each fast component type the program uses, by
// type hash, so untyped access finds a store in a world where no typed code
// touched the type yet.
class FastComponentProviderCreators {
public:
    using Creator = void (*)(World* world);
    static bool Register(int typeHash, Creator creator);
    static bool TryCreate(int typeHash, World* world);
};

class FastWorld {
public:
    // The slot index is 16 bits wide and slot 0 is never handed out.
    static constexpr std::size_t StartSlots = 32;
    static constexpr std::size_t MaxSlots = 65536;

    // The fast part of `world`, made on first use; InvalidOperationException
    // for a disposed world.
    static FastWorld& Of(World* world);
    // The fast part of `world` if it has one; never reads the world.
    static FastWorld* Find(const World* world);

    explicit FastWorld(World* world);
    ~FastWorld();
    FastWorld(const FastWorld&) = delete;
    FastWorld& operator=(const FastWorld&) = delete;

    World* GetWorld() const { return world; }

    // Hands out a free slot (growing the array when none is free). Throws
    // InvalidOperationException when all 65535 slots are in use.
    FastEntity& GetFastEntity();
    // Frees the slot: not ready, generation advanced, component set empty,
    // index queued behind the other free ones. A slot that is not handed out
    // is left alone, so one handle freed twice cannot put its slot in the
    // free queue twice.
    void DestroyFastEntity(std::uint16_t index);

    // KeyNotFoundException for a type without a store.
    FastComponentProviderBase* GetFastComponentProvider(int typeIndex);
    // Takes ownership; a second store for one type throws ArgumentException.
    void RegisterProvider(std::unique_ptr<FastComponentProviderBase> provider);

    // A new filter of this world (filters are not shared).
    FastEntitiesFilter* GetFastFilter();
    int FastFiltersCount() const { return static_cast<int>(filters.size()); }

    // Queues the slot for the filters' next update, once per frame.
    void RegisterUpdatedFastEntity(std::uint16_t index);
    void RegisterUpdatedFastEntity(FastEntity& fastEntity);

    // The end-of-frame step: every filter re-tests this frame's changed
    // slots (every slot when its type lists changed), then the changed list
    // is cleared. Runs from the world's finishing step; tests may call it.
    void UpdateFilters();
    void FastWorldDispose();

    // The slots, by index; slot 0 is never handed out.
    std::vector<FastEntity> FastEntities;
    // Set when a filter's type lists change.
    bool FastEntitiesIsDirty = false;

    const std::vector<std::uint16_t>& UpdatedEntities() const { return updatedEntities; }

private:
    void PrepareSlots(std::size_t from);
    void ConnectFinishUpdate();

    World* world;
    std::vector<std::uint16_t> updatedEntities;
    std::unordered_map<int, FastComponentProviderBase*> fastComponentProvidersByTypeIndex;
    std::vector<std::unique_ptr<FastComponentProviderBase>> providers;
    std::vector<std::unique_ptr<FastEntitiesFilter>> filters;
    std::deque<std::uint16_t> freeEntities;
    // Owns the component sets that the slots point at.
    std::vector<std::unique_ptr<EntityComponentSet>> componentSets;
    // Alive while this part listens to the world's finishing step.
    std::shared_ptr<FastWorld*> subscriptionToken;
};

}  // namespace ZEMTFramework::Core
