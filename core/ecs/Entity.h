#pragma once
// The unit of the framework: one slot of a World that owns a set of
// components and a list of systems. The entity object holds only the type
// hashes of its components and its id; its GUID and systems, which plain
// data entities do not use, sit in an EntityDetails block made on demand.
// The components themselves live in the world's per-type stores, in the cell
// of the entity's index. Entity objects are
// pooled by their world and never freed while it lives, so an Entity*
// stays valid; AliveEntity tells a later use of the same slot apart.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/Fwd.h"
#include "core/base/Guid.h"
#include "core/ecs/Filter.h"
#include "core/ecs/LargeChunks.h"
#include "core/types/AliveEntity.h"
#include "core/types/CommandMarkers.h"
#include "core/types/IComponent.h"
#include "core/types/ISystem.h"

namespace ZEMTFramework::Core {

class ComponentProviderBase;
template <typename T>
class ComponentProvider;

// A world's stores by their place in an entity's component set, as the last
// entity initialised or disposed had them. Entities made in bulk share their
// types and order, so the steps of their initialisation and disposal find
// each store here instead of in the world's table; a type that is not where
// it was cached is looked up and takes that place.
class ComponentStores {
public:
    explicit ComponentStores(const World* world) : world(world) {}
    ComponentProviderBase* At(int position, int typeIndex) {
        if (position < Cached && stores[position] && types[position] == typeIndex) [[likely]]
            return stores[position];
        return Find(position, typeIndex);
    }
    void Clear() { std::fill(std::begin(stores), std::end(stores), nullptr); }

private:
    ComponentProviderBase* Find(int position, int typeIndex);

    static constexpr int Cached = 8;
    const World* world;
    int types[Cached]{};
    ComponentProviderBase* stores[Cached]{};
};

// The type hashes of an entity's components. Entities hold few, so the
// first InlineCapacity sit inside the set itself (no heap block, no pointer
// to chase when a filter or a store tests membership) and a linear search
// beats hashing; more spill to one heap array that grows by doubling, whose
// address then takes the inline room. The set is 15 bytes, so the entity
// keeps its flags in the last byte of its 16.
// Enumeration order is insertion order, except that a removal moves the
// last element into the freed place.
class EntityComponentSet {
public:
    static constexpr int InlineCapacity = 3;
    // The count is 16 bits wide; an entity holds far fewer types.
    static constexpr int MaxCount = 0xFFFF;

    EntityComponentSet() = default;
    EntityComponentSet(const EntityComponentSet& other) { CopyFrom(other); }
    EntityComponentSet& operator=(const EntityComponentSet& other) {
        if (this != &other) {
            count = 0;
            CopyFrom(other);
        }
        return *this;
    }
    ~EntityComponentSet() {
        if (OnHeap()) delete[] Heap();
    }

    bool Contains(int typeIndex) const {
        const int* items = Data();
        for (int i = 0; i < count; ++i)
            if (items[i] == typeIndex) return true;
        return false;
    }
    bool Add(int typeIndex) {
        if (Contains(typeIndex)) return false;
        if (count == Capacity()) [[unlikely]]
            Grow(Capacity() * 2);
        Data()[count++] = typeIndex;
        return true;
    }
    bool Remove(int typeIndex) {
        int* items = Data();
        for (int i = 0; i < count; ++i) {
            if (items[i] != typeIndex) continue;
            items[i] = items[count - 1];
            --count;
            return true;
        }
        return false;
    }
    // Keeps a spilled array for the slot's next use.
    void Clear() { count = 0; }
    int Count() const { return count; }
    bool Empty() const { return count == 0; }
    const int* begin() const { return Data(); }
    const int* end() const { return Data() + count; }

private:
    int Capacity() const { return InlineCapacity << capacityShift; }
    bool OnHeap() const { return capacityShift != 0; }
    // The spilled array's address, kept in the inline room (which is only
    // int-aligned, hence the copies).
    int* Heap() const {
        int* heap;
        std::memcpy(&heap, local, sizeof heap);
        return heap;
    }
    void SetHeap(int* heap) { std::memcpy(local, &heap, sizeof heap); }
    int* Data() { return OnHeap() ? Heap() : local; }
    const int* Data() const { return OnHeap() ? Heap() : local; }
    // Moves the items to a heap array of that capacity, a power-of-two
    // multiple of the inline one (out of line: rare).
    void Grow(int newCapacity);
    void CopyFrom(const EntityComponentSet& other) {
        if (other.count > Capacity()) Grow(other.Capacity());
        std::copy(other.begin(), other.end(), Data());
        count = other.count;
    }

    int local[InlineCapacity]{};
    std::uint16_t count = 0;
    // Capacity is InlineCapacity << capacityShift; 0 is inline.
    std::uint8_t capacityShift = 0;
};
static_assert(sizeof(int*) <= sizeof(int) * EntityComponentSet::InlineCapacity,
              "the inline room holds the spilled array's address");

// An entity's systems. Most entities (plain data) have none, so the list is
// made with the first one.
class EntitySystemList {
public:
    using List = std::vector<std::shared_ptr<ISystem>>;

    const List& Get() const { return list ? *list : Empty(); }
    List& Edit() {
        if (!list) list = std::make_unique<List>();
        return *list;
    }
    // Keeps a made list for the slot's next use.
    void Clear() {
        if (list) list->clear();
    }
    static const List& Empty() {
        static const List none;
        return none;
    }

private:
    std::unique_ptr<List> list;
};

class EntityCold;

// The parts of an entity that plain data entities never use: its GUID and
// its systems. The block is made on the first need (a system added, the GUID
// read or set) and stays with its entity object for every later use of the
// slot, so a slot pays for it once. Once it exists it holds the id as well.
class EntityDetails {
public:
    EntityDetails(const EntityDetails&) = delete;
    EntityDetails& operator=(const EntityDetails&) = delete;

    Guid guid;
    EntitySystemList systems;
    // The GUID of the current use is made (read once) or set; a new use of
    // the slot starts without one.
    bool hasGuid = false;

private:
    friend class EntityCold;
    explicit EntityDetails(std::uintptr_t idBits) : idBits(idBits) {}
    std::uintptr_t idBits;
};

// The word of an entity object that leads to its cold part. Until the entity
// needs details it is the id itself, a tagged pointer: most entities share
// one of a handful of ids, kept once in the world's table of ids, and an id
// the table does not take is owned here (low bit). Once the entity has a
// details block the word points to the block (second bit), and the id's
// word moves into it.
class EntityCold {
public:
    EntityCold() = default;
    ~EntityCold();
    EntityCold(const EntityCold&) = delete;
    EntityCold& operator=(const EntityCold&) = delete;

    const std::string& Id() const { return *reinterpret_cast<const std::string*>(IdBits() & ~OwnedBit); }
    // Ids are short names, compared on every hand-out of a slot: a loop
    // beats the library call that std::string's comparison makes.
    static bool SameId(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    // `shared` outlives this entity's use of it.
    void ShareId(const std::string* shared) { SetId(reinterpret_cast<std::uintptr_t>(shared)); }
    // An id owned already takes the new text in its own storage, so a slot
    // named anew on every use (a loaded entity by its guid) allocates once.
    void OwnId(std::string_view id) {
        if (const std::uintptr_t word = IdBits(); word & OwnedBit) {
            reinterpret_cast<std::string*>(word & ~OwnedBit)->assign(id);
            return;
        }
        auto* owned = new std::string(id);
        SetId(reinterpret_cast<std::uintptr_t>(owned) | OwnedBit);
    }

    // Null until the entity first needed its details.
    EntityDetails* Details() const {
        return bits & DetailsBit ? reinterpret_cast<EntityDetails*>(bits & ~DetailsBit) : nullptr;
    }
    EntityDetails& MadeDetails() {
        if (EntityDetails* made = Details()) [[likely]]
            return *made;
        return MakeDetails();
    }

private:
    static constexpr std::uintptr_t OwnedBit = 1;
    static constexpr std::uintptr_t DetailsBit = 2;
    static const std::string& NoId() {
        static const std::string none;
        return none;
    }
    std::uintptr_t IdBits() const { return bits & DetailsBit ? Details()->idBits : bits; }
    std::uintptr_t& IdWord() { return bits & DetailsBit ? Details()->idBits : bits; }
    void SetId(std::uintptr_t idBits) {
        std::uintptr_t& word = IdWord();
        Release(word);
        word = idBits;
    }
    static void Release(std::uintptr_t idBits) {
        if (idBits & OwnedBit) delete reinterpret_cast<std::string*>(idBits & ~OwnedBit);
    }
    // Out of line: once per entity object at most.
    EntityDetails& MakeDetails();

    std::uintptr_t bits = reinterpret_cast<std::uintptr_t>(&NoId());
};
static_assert(alignof(std::string) > 2 && alignof(EntityDetails) > 2, "the cold word's tags sit in the low bits");

class Entity {
public:
    static constexpr const char* ClearEntity = "CEntity";

    // Worlds construct their pooled entities; an entity object may also be
    // made outside a world's storage and placed in it by its Init.
    Entity(int index, World* world, std::string_view id);
    ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // A pooled entity of the default world (or of `world`), with a GUID of
    // its own use; not initialised. A null `world` is an
    // ArgumentNullException; without a manager the first form throws
    // InvalidOperationException.
    static Entity* Get(std::string_view id);
    static Entity* Get(World* world, std::string_view id);

    // Identity and state.
    World* GetWorld() const { return world; }
    int GetWorldId() const;
    int GetIndex() const { return index; }
    int GetGeneration() const { return generation; }
    // Made on first read (the details block with it): stable for this use
    // of the slot, a new one for every later use.
    const Guid& GetGUID() const;
    const std::string& GetID() const { return cold.Id(); }
    bool IsRegistered() const { return isRegistered; }
    bool IsInited() const { return isInited; }
    bool IsAlive() const { return isAlive; }
    bool IsPaused() const { return isPaused; }
    bool IsDisposed() const { return isDisposed; }
    // Whether its slot waits in its world's dirty list for the end of the
    // frame.
    bool IsDirty() const;
    // The id of the ActorContainerID component in this entity's cell, or
    // "Container Empty".
    std::string GetContainerID() const;

    const std::vector<std::shared_ptr<ISystem>>& GetSystems() const {
        const EntityDetails* details = cold.Details();
        return details ? details->systems.Get() : EntitySystemList::Empty();
    }
    const EntityComponentSet& GetComponents() const { return components; }

    // Shares the world's copy of the id when it has one, else owns it. The
    // reference GetID gave stays valid while the entity keeps its id.
    void SetID(std::string_view newId);
    void SetGuid(const Guid& newGuid);
    void GenerateGuid() { SetGuid(Guid::NewGuid()); }

    // Life cycle.
    // Runs the world's initialisation pipeline unless already initialised.
    Entity* Init();
    // Ends the current use: systems then components are told BeforeDispose,
    // components then systems are removed, the removal is recorded.
    void Dispose();
    // Tears down the engine-side body, then Dispose.
    void ZemtDestroy();
    void Pause();
    void UnPause();
    // Adds the components (replacing live ones of the same type) and the
    // systems, then initialises the entity if it is not. Not additive:
    // disposes the entity first and starts a new use of it.
    void Inject(const std::vector<std::shared_ptr<IComponent>>& componentsToAdd,
                const std::vector<std::shared_ptr<ISystem>>& systemsToAdd, bool isAdditive);
    AliveEntity GetAliveEntity() { return AliveEntity(this); }

    // A local command to this entity; dropped while it is paused or dead.
    // Defined by the command bus (commands/bus/CommandSending.h).
    template <LocalCommandType T>
    void Command(const T& command);

    // Equality of logical entities: by GUID. GUIDs are random, so one that
    // was neither read nor set matches no other entity's: none is made here.
    bool Equals(const Entity* other) const {
        if (other == this) return true;
        const Guid* mine = KnownGuid();
        const Guid* theirs = other ? other->KnownGuid() : nullptr;
        return mine && theirs && *mine == *theirs;
    }
    int GetHashCode() const {
        return static_cast<int>(static_cast<std::uint32_t>(GetGUID().GetHashCode()) +
                                static_cast<std::uint32_t>(-762187988));
    }

    // Mask tests over the component set.
    template <typename T>
    bool ContainsMask() const {
        return components.Contains(IndexGenerator::GetIndexForType<T>());
    }
    bool ContainsMask(int mask) const { return components.Contains(mask); }
    bool ContainsMask(const Filter& mask) const {
        for (int i = 0; i < mask.Lenght; ++i)
            if (!components.Contains(mask[i])) return false;
        return true;
    }
    bool ContainsAnyFromMask(const Filter& mask) const {
        for (int i = 0; i < mask.Lenght; ++i)
            if (components.Contains(mask[i])) return true;
        return false;
    }
    bool ContainsMask(const std::unordered_set<int>& mask) const {
        for (const int m : mask)
            if (!components.Contains(m)) return false;
        return true;
    }
    bool ContainsAnyFromMask(const std::unordered_set<int>& mask) const {
        for (const int m : mask)
            if (components.Contains(m)) return true;
        return false;
    }

    // Systems.
    // Attaches the system; false (and nothing else) when the entity already
    // has a system of the same type. On an initialised entity the system is
    // bound, initialised and registered at once.
    bool AddZemtSystem(const std::shared_ptr<ISystem>& system);
    template <typename T>
    bool AddZemtSystem(const std::shared_ptr<T>& system) {
        return AddZemtSystem(std::static_pointer_cast<ISystem>(system));
    }
    // Disposes (unless it already is), unregisters, unbinds and detaches.
    bool RemoveZemtSystem(ISystem* system);
    template <typename T>
    bool RemoveZemtSystem() {
        for (const auto& s : GetSystems())
            if (dynamic_cast<T*>(s.get())) return RemoveZemtSystem(s.get());
        return false;
    }
    // The first system that is a T (a type test), or null.
    template <typename T>
    T* GetSystem() const {
        for (const auto& s : GetSystems())
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    template <typename T>
    T* GetSystemTypeOf() const {
        return GetSystem<T>();
    }
    template <typename T>
    bool TryGetSystem(T*& system) const {
        system = GetSystem<T>();
        return system != nullptr;
    }
    template <typename T>
    bool TryGetSystem(std::shared_ptr<T>& system) const {
        for (const auto& s : GetSystems())
            if (auto t = std::dynamic_pointer_cast<T>(s)) {
                system = std::move(t);
                return true;
            }
        system.reset();
        return false;
    }

    // Components by type test (a base class or interface matches), in the
    // order of the component set.
    template <typename T>
    T* GetComponentTypeOf() const {
        for (const int typeIndex : components)
            if (auto* t = dynamic_cast<T*>(ComponentAt(typeIndex))) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsByType() const {
        std::vector<T*> result;
        result.reserve(static_cast<std::size_t>(components.Count()));
        for (const int typeIndex : components)
            if (auto* t = dynamic_cast<T*>(ComponentAt(typeIndex))) result.push_back(t);
        return result;
    }
    // A new list of this entity's components, for debugging.
    std::vector<IComponent*> DebugGetListOfComponents() const;

    // Typed component access (the same as StandartEntitiesExtentions, as
    // members). Defined in core/ecs/StandartEntitiesExtentions.h.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    bool TryGetComponent(T*& component) const;
    template <typename T>
    bool TryGetComponent(std::shared_ptr<T>& component) const;
    template <typename T>
    bool HasComponent() const {
        return ContainsMask<T>();
    }
    template <typename T>
    T* GetOrAddComponent();
    template <typename T>
    T* GetOrAddComponent(const std::shared_ptr<T>& component);
    template <typename T>
    T* AddComponent();
    template <typename T>
    T* AddComponent(const std::shared_ptr<T>& component);
    template <typename T>
    void RemoveComponent();

private:
    friend class World;
    template <typename T>
    friend class ComponentProvider;

    IComponent* ComponentAt(int typeIndex) const;
    // This use's GUID when it was read or set, else null (nothing is made).
    const Guid* KnownGuid() const {
        const EntityDetails* details = cold.Details();
        return details && details->hasGuid ? &details->guid : nullptr;
    }
    // A new use of the slot: its GUID is made when first read.
    void ForgetGuid() {
        if (EntityDetails* details = cold.Details()) details->hasGuid = false;
    }
    // Shares the world's copy of `id`, or owns one when the world keeps none.
    void ShareOrOwnId(std::string_view id);
    // No component would do anything at BeforeDispose, so its calls can
    // be left out.
    bool QuietBeforeDispose(ComponentStores& stores) const;
    void Clean(ComponentStores& stores);
    void EnginePart();

    // 40 bytes, what walks and structural changes read: a world of a
    // million entities keeps a million of these.
    int index = 0;
    int generation = 0;
    World* world = nullptr;
    // Mutable: reading the GUID makes it.
    mutable EntityCold cold;
    // The flags sit in the set's spare last byte.
    [[no_unique_address]] EntityComponentSet components;
    bool isRegistered : 1 = false;
    bool isInited : 1 = false;
    bool isAlive : 1 = true;
    bool isPaused : 1 = false;
    bool isDisposed : 1 = false;
    // A filter's own fill listed it before its initialisation; its types
    // may have changed since without a re-test.
    bool listedBeforeInit : 1 = false;
};
static_assert(sizeof(Entity) == 40, "an entity object is five words");

// A world's entity by slot. A world of a million entities doubles it to
// megabytes, so its storage grows by large chunks.
using EntitySlots = std::vector<Entity*, LargeChunks::Allocator<Entity*>>;

inline AliveEntity::AliveEntity(ZEMTFramework::Core::Entity* entity)
    : Entity(entity), Generation(entity && entity->IsAlive() && !entity->IsDisposed() ? entity->GetGeneration() : 0) {}

inline bool AliveEntity::IsAlive() const {
    return Entity && Entity->IsAlive() && Generation != 0 && Generation == Entity->GetGeneration();
}

}  // namespace ZEMTFramework::Core
