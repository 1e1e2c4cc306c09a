/*
 * Carries an entity through its life: filling, initialisation, pausing, disposal and reuse of the
 * same object. Components are reached through the world's stores by type hash and entity index,
 * while systems and the GUID sit in a details block behind the cold word. Init hands the entity to
 * the world; Dispose notifies systems and components, strips both through Clean and then reports
 * the removal. Inject can chain the two, ending one use and starting the next.
 */
#include "core/ecs/Entity.h"

#include <stdexcept>
#include <utility>

#include "core/base/Exceptions.h"
#include "core/ecs/Ecs.h"
#include "core/types/ActorContainerID.h"

namespace ZEMTFramework::Core {

namespace {
// A snapshot of a small list without allocating in the common case, so a
// walk may change the list it was taken from.
template <typename T, std::size_t N = 32>
class Snapshot {
public:
    template <typename Range>
    explicit Snapshot(const Range& range) {
        for (const auto& v : range) {
            // With N at 32, the element at position 32 becomes overflow[0], which is the offset
            // operator[] subtracts.
            if (count < N) local[count] = v;
            else overflow.push_back(v);
            ++count;
        }
    }
    std::size_t size() const { return count; }
    const T& operator[](std::size_t i) const { return i < N ? local[i] : overflow[i - N]; }

private:
    // Left uninitialised: only the first `count` are written and read.
    T local[N];
    std::vector<T> overflow;
    std::size_t count = 0;
};
}  // namespace

void EntityComponentSet::Grow(int newCapacity) {
    // Doubles from the current capacity until the request fits: from 3, a request for 6 gives
    // shift 1, and one for 20 gives shift 3, room for 24. The last capacity allowed is 49152; the
    // next, 98304, exceeds MaxCount and throws before anything is allocated, leaving the set as it
    // was.
    std::uint8_t shift = capacityShift;
    while ((InlineCapacity << shift) < newCapacity) ++shift;
    // The largest capacity the shift reaches below the count's limit.
    if ((InlineCapacity << shift) > MaxCount) throw std::length_error("too many component types on one entity");
    int* grown = new int[static_cast<std::size_t>(InlineCapacity) << shift];
    // The order matters: SetHeap overwrites the inline room, which holds either the items or the
    // old array's address, so the copy and the delete come first. The shift changes last because
    // Data and OnHeap read it.
    std::copy(Data(), Data() + count, grown);
    if (OnHeap()) delete[] Heap();
    SetHeap(grown);
    capacityShift = shift;
}

ComponentProviderBase* ComponentStores::Find(int position, int typeIndex) {
    ComponentProviderBase* store = world->GetComponentProvider(typeIndex);
    // Positions from 8 on are not cached and go to the world's table every time.
    if (position < Cached) {
        types[position] = typeIndex;
        stores[position] = store;
    }
    return store;
}

EntityCold::~EntityCold() {
    // The id goes first, since its word may be stored inside the details block deleted next.
    Release(IdBits());
    delete Details();
}

EntityDetails& EntityCold::MakeDetails() {
    // The block takes over the id's word with its ownership tag before that word is replaced. The
    // string itself does not move, so references to the id stay valid. Call this only while no
    // block exists, as MadeDetails does; otherwise a block's address would be taken for an id.
    auto* made = new EntityDetails(bits);
    bits = reinterpret_cast<std::uintptr_t>(made) | DetailsBit;
    return *made;
}

// A new object has no id to keep.
Entity::Entity(int index, World* world, std::string_view id) : index(index), world(world) {
    if (!id.empty()) ShareOrOwnId(id);
}

Entity::~Entity() = default;

const Guid& Entity::GetGUID() const {
    EntityDetails& details = cold.MadeDetails();
    if (!details.hasGuid) {
        details.guid = Guid::NewGuid();
        details.hasGuid = true;
    }
    return details.guid;
}

void Entity::SetGuid(const Guid& newGuid) {
    EntityDetails& details = cold.MadeDetails();
    details.guid = newGuid;
    details.hasGuid = true;
}

Entity* Entity::Get(std::string_view id) { return Get(EntityManager::Default(), id); }

Entity* Entity::Get(World* world, std::string_view id) {
    if (!world) throw ArgumentNullException("world");
    // Every use of a slot gets a GUID of its own (made when first read).
    return world->GetEntityFromPool(id);
}

void Entity::SetID(std::string_view newId) {
    // The same id keeps its storage, so references to it stay valid.
    if (!EntityCold::SameId(cold.Id(), newId)) ShareOrOwnId(newId);
}

void Entity::ShareOrOwnId(std::string_view id) {
    if (const std::string* shared = world ? world->ShareId(id) : nullptr) cold.ShareId(shared);
    else cold.OwnId(id);
}

bool Entity::IsDirty() const {
    // The slot must hold this very object: an entity made outside the world's storage can carry an
    // index that is out of range or belongs to another entity.
    return world && index >= 0 && index < static_cast<int>(world->entities.size()) && world->entities[index] == this &&
           world->IsSlotDirty(index);
}

int Entity::GetWorldId() const { return world ? world->GetIndex() : -1; }

std::string Entity::GetContainerID() const {
    // Read from the cell whether or not the type is in the set.
    static constexpr int containerIdHash = IndexGenerator::GetIndexForType("ActorContainerID");
    ComponentProviderBase* provider = nullptr;
    if (world && world->IsAlive() && world->TryGetComponentProvider(containerIdHash, provider)) {
        if (auto* c = static_cast<ActorContainerID*>(provider->GetIComponent(index))) return c->GetID();
    }
    // Reached without a live world, without a store for the type, or when the entity's cell is
    // empty.
    return "Container Empty";
}

IComponent* Entity::ComponentAt(int typeIndex) const {
    return world->GetComponentProvider(typeIndex)->GetIComponent(index);
}

std::vector<IComponent*> Entity::DebugGetListOfComponents() const {
    std::vector<IComponent*> list;
    for (const int typeIndex : components) list.push_back(ComponentAt(typeIndex));
    return list;
}

Entity* Entity::Init() {
    if (!isInited) world->ProcessAddedEntity(this);
    return this;
}

void Entity::Dispose() {
    if (isDisposed) return;
    const EntitySystemList::List& systems = GetSystems();
    // Walks by position and reads the size again each round, so a BeforeDispose that changes the
    // list leaves no stale iterator.
    for (std::size_t i = 0; i < systems.size(); ++i) systems[i]->BeforeDispose();
    ComponentStores& stores = world->entityStores;
    // One store that is not quiet is enough for all the calls to be made. They run over a copy of
    // the types, since a component's handler may change the set.
    if (!QuietBeforeDispose(stores)) {
        const Snapshot<int> types(components);
        for (std::size_t i = 0; i < types.size(); ++i)
            stores.At(static_cast<int>(i), types[i])->BeforeDisposeComponent(index);
    }
    // Set before the clean-up, so a Dispose called again from a component's or system's removal
    // returns at once.
    isDisposed = true;
    Clean(stores);
    // The world is told last, when the component set and the system list are already empty.
    world->ProcessRemovedEntity(this);
}

bool Entity::QuietBeforeDispose(ComponentStores& stores) const {
    const int* types = components.begin();
    for (int i = 0; i < components.Count(); ++i)
        if (!stores.At(i, types[i])->IsQuiet(ComponentProviderBase::QuietBeforeDispose)) return false;
    return true;
}

void Entity::Clean(ComponentStores& stores) {
    {
        // Removing a type moves the last one into its place, so a walk over the live set could
        // skip one: taking A from A, B, C leaves C, B, and position 1 is then B. The copy also
        // keeps the positions that the store cache is keyed by.
        const Snapshot<int> types(components);
        for (std::size_t i = 0; i < types.size(); ++i) stores.At(static_cast<int>(i), types[i])->RemoveComponent(index);
    }
    if (EntityDetails* details = cold.Details()) {
        if (!details->systems.Get().empty()) {
            // Strong references: a system's removal may drop the last owner.
            const std::vector<std::shared_ptr<ISystem>> snapshot = details->systems.Get();
            for (const auto& s : snapshot) RemoveZemtSystem(s.get());
        }
        details->systems.Clear();
    }
    components.Clear();
}

void Entity::ZemtDestroy() {
    EnginePart();
    Dispose();
}

void Entity::Pause() {
    // The flag changes first, so a system that asks the entity during its own Pause sees it
    // paused.
    isPaused = true;
    const EntitySystemList::List& systems = GetSystems();
    for (std::size_t i = 0; i < systems.size(); ++i)
        if (auto* p = dynamic_cast<IHavePause*>(systems[i].get())) p->Pause();
}

void Entity::UnPause() {
    isPaused = false;
    const EntitySystemList::List& systems = GetSystems();
    for (std::size_t i = 0; i < systems.size(); ++i)
        if (auto* p = dynamic_cast<IHavePause*>(systems[i].get())) p->UnPause();
}

void Entity::Inject(const std::vector<std::shared_ptr<IComponent>>& componentsToAdd,
                    const std::vector<std::shared_ptr<ISystem>>& systemsToAdd, bool isAdditive) {
    if (!isAdditive) {
        Dispose();
        // A new use of the same object: it is alive again once re-filled.
        isInited = false;
        isAlive = true;
    }
    // Components go in before systems because on an initialised entity AddZemtSystem starts each
    // system at once, and it should find its data in place. Null entries are skipped.
    for (const auto& c : componentsToAdd) {
        if (!c) continue;
        world->GetComponentProvider(c->GetTypeHashCode())->AddComponent(index, c);
    }
    for (const auto& s : systemsToAdd)
        if (s) AddZemtSystem(s);
    if (!isInited) world->ProcessAddedEntity(this);
}

bool Entity::AddZemtSystem(const std::shared_ptr<ISystem>& system) {
    if (!system) return false;
    system->SetOwner(this);
    const int hash = system->GetTypeHashCode();
    for (const auto& s : GetSystems())
        if (s->GetTypeHashCode() == hash) return false;
    // On a running entity the system starts at once, before it is listed;
    // otherwise the entity's initialisation starts it with the others.
    if (isInited) {
        World::BindSystem(system.get());
        world->InitBoundSystem(system.get(), this);
        world->StartInitedSystem(system.get(), true);
    }
    cold.MadeDetails().systems.Edit().push_back(system);
    return true;
}

bool Entity::RemoveZemtSystem(ISystem* system) {
    if (!system) return false;
    // Keeps the system alive through its own unregistration.
    std::shared_ptr<ISystem> keep;
    // A system that is not attached here leaves keep null; it is still disposed and unregistered,
    // and the result is false.
    for (const auto& s : GetSystems())
        if (s.get() == system) keep = s;
    if (!system->IsDisposed()) system->Dispose();
    world->UnRegisterSystem(system);
    // Read again because the calls above may have changed the list. An entity without a details
    // block also returns here, so Details() below is not null.
    if (GetSystems().empty()) return false;
    EntitySystemList::List& systems = cold.Details()->systems.Edit();
    for (std::size_t i = 0; i < systems.size(); ++i) {
        if (systems[i].get() != system) continue;
        // The last system fills the gap, so removal does not keep the order: A, B, C without A
        // becomes C, B.
        systems[i] = std::move(systems.back());
        systems.pop_back();
        return true;
    }
    return false;
}

}  // namespace ZEMTFramework::Core
