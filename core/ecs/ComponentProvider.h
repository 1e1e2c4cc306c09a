#pragma once
// Component storage: for every component type T and every world one
// ComponentProvider<T>, paged cells of T indexed by entity index, over an
// arena of T's blocks. The store keeps the entity's type set, the world's
// dirty marking and the component's registration in step with every add and
// remove, and pools a few removed instances for reuse.
//
// Typed code reaches a world's store through the store it found last, else
// the static per-type list ComponentProvider<T>::ComponentsToWorld (by world
// index, no hashing); untyped code through the world's registry keyed by
// type hash.
#include <algorithm>
#include <atomic>
#include <concepts>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/IDisposable.h"
#include "core/base/IndexGenerator.h"
#include "core/ecs/ComponentArena.h"
#include "core/ecs/ComponentCells.h"
#include "core/ecs/World.h"
#include "core/types/BaseComponent.h"
#include "core/types/StaticRegistries.h"

namespace ZEMTFramework::Core {

// How to make the store of each component type the program uses, by type
// hash, so that untyped access (by hash) finds a store even in a world where
// no typed code has touched the type yet. Filled at start-up by every
// ComponentProvider<T> the program instantiates.
class ComponentProviderCreators {
public:
    using Creator = void (*)(World* world);
    static bool Register(int typeHash, Creator creator);
    // Makes the store of that type in `world`; false for an unknown hash.
    static bool TryCreate(int typeHash, World* world);
};

class ComponentProviderBase : public IDisposable {
public:
    ~ComponentProviderBase() override = default;

    virtual int TypeIndexProvider() const = 0;
    virtual void RemoveComponent(int entity) = 0;
    virtual bool Has(int index) const = 0;
    virtual void Resize() = 0;
    // Gives back the memory that the last burst of adds reserved and did
    // not use; the world calls it when it goes quiet.
    virtual void ReleaseSpare() {}
    // Attaches `component` (which must be of the store's type, else
    // InvalidCastException), replacing a live one.
    virtual void AddComponent(int entityIndex, const std::shared_ptr<IComponent>& component) = 0;
    virtual IComponent* GetIComponent(int entityIndex) const = 0;
    virtual std::shared_ptr<IComponent> GetIComponentShared(int entityIndex) const = 0;
    // Stores without registering (null empties the cell); false when the
    // type does not fit.
    virtual bool SetIComponent(int entityIndex, const std::shared_ptr<IComponent>& component) = 0;
    virtual void RegisterComponent(int entityIndex, bool add) = 0;
    // The initialisation pipeline's steps for the component in that cell
    // (none when the cell is empty): the owner's actor for an IHaveActor,
    // Init, the world single for an IWorldSingleComponent; then AfterInit.
    virtual void InitComponent(int entityIndex, Entity* owner) = 0;
    virtual void AfterInitComponent(int entityIndex) = 0;
    // The component's BeforeDispose, when the cell holds one.
    virtual void BeforeDisposeComponent(int entityIndex) = 0;

    // The steps above that the store's type leaves as BaseComponent's empty
    // ones (with nothing else to do at them, such as an actor to give).
    enum QuietStep : std::uint8_t { QuietInit = 1, QuietAfterInit = 2, QuietBeforeDispose = 4 };
    // Whether that step does nothing for any cell, so an entity's life cycle
    // need not call it: it is quiet for the type, and every instance the
    // store has held is one it made, which is exactly of its type. A given
    // or shared instance may be of a derived type, and from the first one on
    // the store's steps are called.
    bool IsQuiet(QuietStep step) const { return (quietSteps & step) != 0; }
    // Whether the store's component type is a U.
    template <typename U>
    bool IsNeededType() {
        return dynamic_cast<U*>(Check()) != nullptr;
    }

protected:
    ComponentProviderBase() = default;
    explicit ComponentProviderBase(std::uint8_t steps) : quietSteps(steps) {}
    virtual IComponent* Check() = 0;
    // A cell holds an instance through a shared owner. Const: sharing a
    // cell's instance (a const read) makes its owner.
    void HeldShared() const { quietSteps = 0; }
    // The world's filter pass in which this type's change was last noted.
    std::uint64_t notedChangeInPass = 0;
    friend class World;

private:
    mutable std::uint8_t quietSteps = 0;
};

// Whether T leaves the step to BaseComponent: `&T::Step` names the class
// that last declared it, so it is BaseComponent's only when no class between
// overrides it.
#define ZEMT_BASE_STEP(Step) \
    (requires { \
        { &T::Step } -> std::same_as<void (BaseComponent::*)()>; \
    })
template <typename T>
constexpr std::uint8_t QuietStepsOf() {
    std::uint8_t steps = 0;
    if constexpr (ZEMT_BASE_STEP(Init) && !std::is_base_of_v<IHaveActor, T> &&
                  !std::is_base_of_v<IWorldSingleComponent, T>)
        steps |= ComponentProviderBase::QuietInit;
    if constexpr (ZEMT_BASE_STEP(AfterInit)) steps |= ComponentProviderBase::QuietAfterInit;
    if constexpr (ZEMT_BASE_STEP(BeforeDispose)) steps |= ComponentProviderBase::QuietBeforeDispose;
    return steps;
}
#undef ZEMT_BASE_STEP

template <typename T>
class ComponentProvider final : public ComponentProviderBase {
    static_assert(std::is_base_of_v<IComponent, T>, "ComponentProvider<T> needs a component type");

public:
    static constexpr int TypeIndex = IndexGenerator::GetIndexForType<T>();
    static constexpr int DefaultPoolLimit = 4;
    // The store of each world, at the world's index (null where a world has
    // none). Shared by all worlds of T.
    static inline std::vector<ComponentProvider<T>*> ComponentsToWorld;

    // The cells: cell i holds the component of the world's entity i.
    ComponentCells<T> Components;

    // Defined in ComponentProvider-inl.h: only the files that make the
    // stores (the generated registrators, which instantiate every registered
    // type once) pay for the vtable and the virtual members.
    explicit ComponentProvider(World* world);
    ~ComponentProvider() override;

    // The store of T in that world, made (and registered with the world) on
    // first use. The store found last is tried first: code that walks one
    // world's entities then finds it without reading the world, so the
    // address of a component depends on the entity's index alone.
    static ComponentProvider<T>& Of(World* world) {
        if (ComponentProvider<T>* p = recent.load(std::memory_order_relaxed); p && p->world == world) [[likely]]
            return *p;
        return Find(world);
    }
    static ComponentProvider<T>& Of(const Entity* entity) { return Of(entity->GetWorld()); }
    // The store of T in that world, or null where it has none (or for no
    // world): for reads, which find nothing without a store and so need not
    // make one. Found without a write or a call that may write, so the
    // compiler keeps a walk's other reads in registers across it.
    static const ComponentProvider<T>* Existing(const World* world) {
        if (const ComponentProvider<T>* p = recent.load(std::memory_order_relaxed); p && p->world == world) [[likely]]
            return p;
        return Look(world);
    }
    // The store the per-type list holds for that world, or null.
    static ComponentProvider<T>* Listed(const World* world) {
        const int w = world->GetIndex();
        if (w < 0 || w >= static_cast<int>(ComponentsToWorld.size())) return nullptr;
        ComponentProvider<T>* p = ComponentsToWorld[w];
        return p && p->world == world ? p : nullptr;
    }

    World* GetWorld() const { return world; }
    int GetPriority() const { return -2; }
    int TypeIndexProvider() const override { return TypeIndex; }

    bool Has(int index) const override {
        if (!world) return false;
        const Entity* e = world->entities[index];
        return e && e->components.Contains(TypeIndex);
    }

    // The component in the cell (it may be stored and not attached), or null.
    T* Get(int index) const { return Components[index]; }
    // An owning pointer to the component in the cell (null when empty).
    // Copies share one owner, which keeps the component alive past its
    // removal for as long as any of them is held.
    std::shared_ptr<T> GetComponent(int index) const { return Share(index); }

    bool TryGetComponent(int index, T*& component) const {
        component = Get(index);
        return Has(index);
    }
    bool TryGetComponent(int index, std::shared_ptr<T>& component) const {
        component = Share(index);
        return Has(index);
    }

    IComponent* GetIComponent(int entityIndex) const override { return Get(entityIndex); }
    std::shared_ptr<IComponent> GetIComponentShared(int entityIndex) const override { return Share(entityIndex); }

    // A new instance in the cell, attached. For an entity that lacks T.
    T* AddComponent(int entityIndex) { return AddComponent(world->entities[entityIndex]); }
    // The same for an entity of the store's world in hand, which spares the
    // read of its slot.
    T* AddComponent(Entity* e) {
        T* component = MakeNew();
        AttachOwn(e, e->index, component);
        return component;
    }

    // An instance of the store's own that no cell holds yet, for a load
    // that fills its components before it takes their entity.
    // AttachDetached puts it in the entity's cell, replacing a live
    // component of T first; DiscardDetached destroys one never attached.
    T* MakeDetached() { return MakeNew(); }
    void AttachDetached(Entity* e, T* component) {
        if (T* current = Get(e->index); current && current->IsAlive()) Remove(e, e->index);
        AttachOwn(e, e->index, component);
    }
    void DiscardDetached(T* component) { Destroy(component); }

    // Attaches `component`, replacing a live component of T first.
    T* AddComponent(int index, const std::shared_ptr<T>& component) {
        if (!component) throw ArgumentNullException("component");
        T* given = component.get();
        if (T* current = Get(index); current && current->IsAlive()) {
            // Re-adding the attached instance changes nothing; replacing it
            // would pool an instance that is still in use.
            if (current == given && Has(index)) return current;
            Remove(index);
        }
        TakeOutOfPool(given);
        AttachShared(world->entities[index], index, given, component);
        return given;
    }

    void AddComponent(int entityIndex, const std::shared_ptr<IComponent>& component) override {
        auto typed = std::dynamic_pointer_cast<T>(component);
        if (!typed) throw InvalidCastException("Unable to cast component to " + std::string(ShortTypeName<T>()));
        AddComponent(entityIndex, typed);
    }

    T* GetOrAddComponent(int index) {
        if (!world) return nullptr;
        Entity* e = world->entities[index];
        return e ? GetOrAddComponent(e) : nullptr;
    }
    T* GetOrAddComponent(Entity* e) {
        const int index = e->index;
        if (e->components.Contains(TypeIndex)) return Get(index);
        if (!pooledComponents.empty()) {
            Pooled pooled = std::move(pooledComponents.front());
            pooledComponents.erase(pooledComponents.begin());
            if (pooled.owner) return AddComponent(index, pooled.owner);
            AttachOwn(e, index, pooled.component);
            return pooled.component;
        }
        return AddComponent(e);
    }
    T* GetOrAddComponent(int index, const std::shared_ptr<T>& component) {
        if (Has(index)) return Get(index);
        return AddComponent(index, component);
    }

    void RemoveComponent(int entity) override { Remove(entity); }
    void RemoveComponent(Entity* e) {
        if (world) Remove(e, e->index);
    }

    bool SetIComponent(int entityIndex, const std::shared_ptr<IComponent>& component) override {
        auto typed = std::dynamic_pointer_cast<T>(component);
        if (!typed && component) return false;
        if (typed) {
            PlaceShared(entityIndex, std::move(typed));
            looseCells.insert(entityIndex);
        } else {
            ReleaseCell(entityIndex);
        }
        return true;
    }

    // Every attached component, in index order.
    std::vector<T*> GetActiveComponents() const {
        std::vector<T*> result;
        for (T* c : Components)
            if (c && c->IsAlive()) result.push_back(c);
        return result;
    }

    void ChangePoolLimit(int limit) { poolLimit = limit; }
    int PooledCount() const { return static_cast<int>(pooledComponents.size()); }

    void Resize() override { Components.Resize(world->entities.size()); }
    void ReleaseSpare() override {
        arena->ReleaseSpare();
        Components.ReleaseSpare();
    }

    // Empties every cell; pooled instances stay.
    void Dispose() override {
        ReleaseCells();
        if (world) {
            const int w = world->GetIndex();
            if (w >= 0 && w < static_cast<int>(ComponentsToWorld.size()) && ComponentsToWorld[w] == this)
                ComponentsToWorld[w] = nullptr;
        }
        world = nullptr;
    }

    void RegisterComponent(int entityIndex, bool add) override {
        // A stored instance registered for an entity that has T is attached.
        if (add && !looseCells.empty() && Has(entityIndex)) looseCells.erase(entityIndex);
        Register(world->entities[entityIndex], Get(entityIndex), add, false);
    }

    // The cell's own instance (not shared) is one the store made.
    void InitComponent(int entityIndex, Entity* owner) override {
        const std::uintptr_t raw = Components.Raw(entityIndex);
        T* c = ComponentCells<T>::Decode(raw);
        if (!c) return;
        if constexpr (std::is_base_of_v<IHaveActor, T>) world->GiveActor(c, owner, true);
        InitOf(c, !ComponentCells<T>::IsShared(raw));
        if constexpr (std::is_base_of_v<IWorldSingleComponent, T>) world->AddSingleWorldComponent(c, TypeIndex, true);
    }
    void AfterInitComponent(int entityIndex) override {
        const std::uintptr_t raw = Components.Raw(entityIndex);
        if (T* c = ComponentCells<T>::Decode(raw)) AfterInitOf(c, !ComponentCells<T>::IsShared(raw));
    }
    void BeforeDisposeComponent(int entityIndex) override {
        const std::uintptr_t raw = Components.Raw(entityIndex);
        if (T* c = ComponentCells<T>::Decode(raw)) BeforeDisposeOf(c, !ComponentCells<T>::IsShared(raw));
    }

protected:
    IComponent* Check() override {
        if (!check) {
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
                check = std::make_unique<T>();
            } else {
                throw InvalidOperationException("No factory for component " + std::string(ShortTypeName<T>()));
            }
        }
        return check.get();
    }

private:
    static void CreateIn(World* w) { w->template GetProvider<T>(); }
    // The world's own look-up (by world index), noted for the next call.
    [[gnu::noinline]] static ComponentProvider<T>& Find(World* world) {
        ComponentProvider<T>& found = world->template GetProvider<T>();
        recent.store(&found, std::memory_order_relaxed);
        return found;
    }
    // Existing's search past the store found last; writes nothing.
    [[gnu::pure, gnu::noinline]] static const ComponentProvider<T>* Look(const World* world) {
        if (!world) return nullptr;
        if (const ComponentProvider<T>* p = Listed(world)) return p;
        return static_cast<const ComponentProvider<T>*>(world->FindProvider(TypeIndex));
    }
    // The store Of found last, or null. A store's destruction and a reset of
    // the registries clear it; a disposed store no longer matches its world.
    static inline std::atomic<ComponentProvider<T>*> recent{nullptr};
    static inline const bool creatorRegistered = ComponentProviderCreators::Register(TypeIndex, &CreateIn);

    // A removed instance kept for reuse: one of the arena's, or one held
    // through its shared owner.
    struct Pooled {
        T* component;
        std::shared_ptr<T> owner;
    };
    // Gives a shared owner's block back to the arena once the last copy goes.
    struct ArenaReturn {
        std::shared_ptr<ComponentArena> arena;
        void operator()(T* component) const {
            component->~T();
            arena->Return(component);
        }
    };

    T* MakeNew() {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            T* c = new (arena->Allocate()) T();
            if constexpr (std::is_base_of_v<BaseComponent, T>) c->SetTypeTag(typeTag);
            return c;
        } else {
            throw InvalidOperationException("No factory for component " + std::string(ShortTypeName<T>()));
        }
    }
    // Only the arena's own instances, which are exactly T, are destroyed
    // here, so the destructor is called without a virtual dispatch.
    void Destroy(T* component) {
        component->T::~T();
        arena->Deallocate(component);
    }

    // The cell's owner, made on first request for one the arena holds.
    std::shared_ptr<T> Share(int index) const {
        const std::uintptr_t raw = Components.Raw(index);
        if (!raw) return nullptr;
        if (ComponentCells<T>::IsShared(raw)) return owners.at(index);
        T* component = ComponentCells<T>::Decode(raw);
        std::shared_ptr<T> owner(component, ArenaReturn{arena});
        HeldShared();
        owners[index] = owner;
        // Only the cell's ownership flag changes; what it holds stays.
        const_cast<ComponentCells<T>&>(Components).Set(index, component, true);
        return owner;
    }
    // Empties the cell without touching its registration: the arena's
    // instance is destroyed, a shared one loses the store's owner.
    void ReleaseCell(int index) {
        if (!looseCells.empty()) looseCells.erase(index);
        const std::uintptr_t raw = Components.Raw(index);
        if (!raw) return;
        Components.Clear(index);
        if (ComponentCells<T>::IsShared(raw)) {
            owners.erase(index);
        } else {
            Destroy(ComponentCells<T>::Decode(raw));
        }
    }
    // Puts a component in the cell in place of whatever it held, held
    // through `owner`. By value: the owner is held before the cell lets go,
    // since the cell may be its only other owner.
    void PlaceShared(int index, std::shared_ptr<T> owner) {
        T* component = owner.get();
        ReleaseCell(index);
        Fill(index, component, std::move(owner));
    }
    // Writes an emptied cell: one of the arena's (no owner), or one held
    // through `owner`.
    void Fill(int index, T* component, std::shared_ptr<T> owner) {
        Components.Set(index, component, owner != nullptr);
        if (owner) {
            HeldShared();
            owners[index] = std::move(owner);
        }
    }
    void ReleaseCells() {
        for (std::size_t i = 0; i < Components.size(); ++i)
            if (Components.Raw(i)) ReleaseCell(static_cast<int>(i));
        owners.clear();
        looseCells.clear();
        Components.Reset();
    }

    // A component's hooks. An instance the store made (`exact`) is a T
    // itself, so its type's own step is called directly; a given one may be
    // of a derived type.
    static void InitOf(T* c, bool exact) {
        if constexpr (!std::is_abstract_v<T>)
            if (exact) return c->T::Init();
        c->Init();
    }
    static void AfterInitOf(T* c, bool exact) {
        if constexpr (!std::is_abstract_v<T>)
            if (exact) return c->T::AfterInit();
        c->AfterInit();
    }
    static void BeforeDisposeOf(T* c, bool exact) {
        if constexpr (!std::is_abstract_v<T>)
            if (exact) return c->T::BeforeDispose();
        c->BeforeDispose();
    }

    void Register(Entity* e, T* c, bool add, bool exact) {
        // Capabilities are known from the type: no run-time type test here.
        if constexpr (std::is_base_of_v<IHaveActor, T>) world->GiveActor(c, e, add);
        if (add) c->SetOwner(e);
        c->SetIsAlive(add);
        if (add) {
            if (!e->IsInited()) return;
            InitOf(c, exact);
            AfterInitOf(c, exact);
        }
        if constexpr (std::is_base_of_v<IWorldSingleComponent, T>) world->AddSingleWorldComponent(c, TypeIndex, add);
    }
    // The world's dirty marking of `e`, the entity at `index`.
    void MarkDirty(Entity* e, int index) {
        world->NoteChangedType(TypeIndex, notedChangeInPass);
        world->MarkDirtyEntity(e, index);
    }

    // Puts `component` in the cell and attaches it: one of the store's own
    // instances, held through no owner, or one held through `owner`, which
    // may be of a derived type.
    void AttachOwn(Entity* e, int entityIndex, T* component) {
        ClaimCell(e, entityIndex);
        Components.Set(entityIndex, component, false);
        Attached(e, entityIndex, component, true);
    }
    void AttachShared(Entity* e, int entityIndex, T* component, std::shared_ptr<T> owner) {
        ClaimCell(e, entityIndex);
        Fill(entityIndex, component, std::move(owner));
        Attached(e, entityIndex, component, false);
    }
    // Adds T to the entity's set. The cell of an entity that lacks T is empty
    // unless an instance was left in it unattached, and such cells are
    // listed, so the common add writes the cell without reading it first; an
    // entity that has T already gives its cell up.
    void ClaimCell(Entity* e, int entityIndex) {
        if (!e->components.Add(TypeIndex) || !looseCells.empty()) [[unlikely]]
            ReleaseCell(entityIndex);
    }
    // The steps after the cell is written.
    void Attached(Entity* e, int entityIndex, T* component, bool exact) {
        MarkDirty(e, entityIndex);
        if constexpr (std::is_base_of_v<BaseComponent, T>) component->SetTypeTag(typeTag);
        Register(e, component, true, exact);
    }

    void Remove(int index) {
        if (world) Remove(world->entities[index], index);
    }
    // `e` is the entity in the slot at `index` (a moving entity's index may
    // already name its new world's slot).
    void Remove(Entity* e, int index) {
        if (!e || !e->components.Remove(TypeIndex)) return;
        MarkDirty(e, index);
        const std::uintptr_t raw = Components.Raw(index);
        T* component = ComponentCells<T>::Decode(raw);
        if (!component) return;
        if (!component->IsAlive()) {
            // Not registered, so not taken off either: it stays, unattached.
            looseCells.insert(index);
            return;
        }
        if (!looseCells.empty()) looseCells.erase(index);
        Register(e, component, false, false);
        if constexpr (std::is_base_of_v<IDisposable, T>) component->Dispose();
        component->SetIsAlive(false);
        Components.Clear(index);
        const bool pool = static_cast<int>(pooledComponents.size()) < poolLimit;
        if (ComponentCells<T>::IsShared(raw)) {
            auto node = owners.extract(index);
            if (pool) pooledComponents.push_back({component, std::move(node.mapped())});
        } else if (pool) {
            pooledComponents.push_back({component, nullptr});
        } else {
            Destroy(component);
        }
    }

    void TakeOutOfPool(const T* component) {
        for (auto it = pooledComponents.begin(); it != pooledComponents.end(); ++it) {
            if (it->component != component) continue;
            // The arena's own instance cannot come back by an owning pointer
            // without having been shared first, so a match holds its owner.
            pooledComponents.erase(it);
            return;
        }
    }

    World* world;
    // The process's tag of TypeIndex, which every attached component gets.
    BaseComponent::TypeTag typeTag;
    std::shared_ptr<ComponentArena> arena;
    // The owners of the cells flagged shared, by slot.
    mutable std::unordered_map<int, std::shared_ptr<T>> owners;
    // The slots whose cell holds an instance not attached to the slot's
    // entity: stored without registration, or left by a move between worlds.
    std::unordered_set<int> looseCells;
    std::unique_ptr<T> check;
    // Oldest first; small enough that erasing at the front is cheap.
    std::vector<Pooled> pooledComponents;
    int poolLimit = DefaultPoolLimit;
};

// Makes the store of one component type for a new world. The generated
// table holds one per component type, in the generated order.
class ComponentProviderRegistratorBase {
public:
    virtual ~ComponentProviderRegistratorBase() = default;
    virtual void RegisterWorld(World* world) = 0;
    virtual void UnRegisterWorld(World* world) = 0;
};

template <typename T>
class ComponentProviderRegistrator final : public ComponentProviderRegistratorBase {
public:
    void RegisterWorld(World* world) override { world->template GetProvider<T>(); }
    void UnRegisterWorld(World* world) override {
        const int w = world->GetIndex();
        auto& list = ComponentProvider<T>::ComponentsToWorld;
        if (w < static_cast<int>(list.size()) && list[w]) {
            list[w]->Dispose();
            list[w] = nullptr;
        }
    }
};

}  // namespace ZEMTFramework::Core
