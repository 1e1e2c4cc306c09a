#pragma once
// Component storage: for every component type T and every world one
// ComponentProvider<T>, an array of T indexed by entity index. The store
// keeps the entity's type set, the world's dirty marking and the
// component's registration in step with every add and remove, and pools a
// few removed instances for reuse.
//
// Typed code reaches a world's store through the static per-type list
// ComponentProvider<T>::ComponentsToWorld (by world index, no hashing);
// untyped code through the world's registry keyed by type hash.
#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/IDisposable.h"
#include "core/base/IndexGenerator.h"
#include "core/ecs/World.h"
#include "core/types/BaseComponent.h"
#include "core/types/ComponentPool.h"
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
    // Whether the store's component type is a U.
    template <typename U>
    bool IsNeededType() {
        return dynamic_cast<U*>(Check()) != nullptr;
    }

protected:
    virtual IComponent* Check() = 0;
};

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
    std::vector<std::shared_ptr<T>> Components;

    // Defined in ComponentProvider-inl.h: only the files that make the
    // stores (the generated registrators, which instantiate every registered
    // type once) pay for the vtable and the virtual members.
    explicit ComponentProvider(World* world);
    ~ComponentProvider() override;

    // The store of T in that world, made (and registered with the world) on
    // first use.
    static ComponentProvider<T>& Of(World* world) {
        const int w = world->GetIndex();
        if (w < static_cast<int>(ComponentsToWorld.size())) [[likely]] {
            if (ComponentProvider<T>* p = ComponentsToWorld[w]; p && p->world == world) [[likely]]
                return *p;
        }
        return world->template GetProvider<T>();
    }
    static ComponentProvider<T>& Of(const Entity* entity) { return Of(entity->GetWorld()); }

    World* GetWorld() const { return world; }
    int GetPriority() const { return -2; }
    int TypeIndexProvider() const override { return TypeIndex; }

    bool Has(int index) const override {
        if (!world) return false;
        const Entity* e = world->entities[index];
        return e && e->components.Contains(TypeIndex);
    }

    // The cell (it may be empty).
    std::shared_ptr<T>& GetComponent(int index) { return Components[index]; }
    T* Get(int index) const { return Components[index].get(); }

    bool TryGetComponent(int index, T*& component) const {
        component = Components[index].get();
        return Has(index);
    }
    bool TryGetComponent(int index, std::shared_ptr<T>& component) const {
        component = Components[index];
        return Has(index);
    }

    IComponent* GetIComponent(int entityIndex) const override { return Components[entityIndex].get(); }
    std::shared_ptr<IComponent> GetIComponentShared(int entityIndex) const override { return Components[entityIndex]; }

    // A new instance in the cell, attached. For an entity that lacks T.
    T* AddComponent(int entityIndex) {
        Components[entityIndex] = MakeNew();
        Add(entityIndex);
        return Components[entityIndex].get();
    }

    // Attaches `component`, replacing a live component of T first.
    T* AddComponent(int index, const std::shared_ptr<T>& component) {
        if (!component) throw ArgumentNullException("component");
        std::shared_ptr<T>& cell = Components[index];
        if (cell && cell->IsAlive()) {
            // Re-adding the attached instance changes nothing; replacing it
            // would pool an instance that is still in use.
            if (cell == component && Has(index)) return cell.get();
            Remove(index);
        }
        TakeOutOfPool(component.get());
        Components[index] = component;
        Add(index);
        return Components[index].get();
    }

    void AddComponent(int entityIndex, const std::shared_ptr<IComponent>& component) override {
        auto typed = std::dynamic_pointer_cast<T>(component);
        if (!typed) throw InvalidCastException("Unable to cast component to " + std::string(ShortTypeName<T>()));
        AddComponent(entityIndex, typed);
    }

    T* GetOrAddComponent(int index) {
        if (Has(index)) return Components[index].get();
        if (!pooledComponents.empty()) {
            std::shared_ptr<T> pooled = std::move(pooledComponents.front());
            pooledComponents.erase(pooledComponents.begin());
            return AddComponent(index, pooled);
        }
        return AddComponent(index);
    }
    T* GetOrAddComponent(int index, const std::shared_ptr<T>& component) {
        if (Has(index)) return Components[index].get();
        return AddComponent(index, component);
    }

    void RemoveComponent(int entity) override { Remove(entity); }

    bool SetIComponent(int entityIndex, const std::shared_ptr<IComponent>& component) override {
        auto typed = std::dynamic_pointer_cast<T>(component);
        if (!typed && component) return false;
        Components[entityIndex] = std::move(typed);
        return true;
    }

    // Every attached component, in index order.
    std::vector<T*> GetActiveComponents() const {
        std::vector<T*> result;
        for (const auto& c : Components)
            if (c && c->IsAlive()) result.push_back(c.get());
        return result;
    }

    void ChangePoolLimit(int limit) { poolLimit = limit; }
    int PooledCount() const { return static_cast<int>(pooledComponents.size()); }

    void Resize() override { Components.resize(std::max<std::size_t>(Components.size() * 2, world->entities.size())); }

    // Empties every cell; pooled instances stay.
    void Dispose() override {
        for (auto& c : Components) c.reset();
        if (world) {
            const int w = world->GetIndex();
            if (w >= 0 && w < static_cast<int>(ComponentsToWorld.size()) && ComponentsToWorld[w] == this)
                ComponentsToWorld[w] = nullptr;
        }
        world = nullptr;
    }

    void RegisterComponent(int entityIndex, bool add) override {
        T* c = Components[entityIndex].get();
        Entity* e = world->entities[entityIndex];
        // Capabilities are known from the type: no run-time type test here.
        if constexpr (std::is_base_of_v<IHaveActor, T>) world->GiveActor(c, e, add);
        if (add) c->SetOwner(e);
        c->SetIsAlive(add);
        if (add) {
            if (!e->IsInited()) return;
            c->Init();
            c->AfterInit();
        }
        if constexpr (std::is_base_of_v<IWorldSingleComponent, T>) world->AddSingleWorldComponent(c, TypeIndex, add);
    }

    void InitComponent(int entityIndex, Entity* owner) override {
        T* c = Components[entityIndex].get();
        if (!c) return;
        if constexpr (std::is_base_of_v<IHaveActor, T>) world->GiveActor(c, owner, true);
        c->Init();
        if constexpr (std::is_base_of_v<IWorldSingleComponent, T>) world->AddSingleWorldComponent(c, TypeIndex, true);
    }
    void AfterInitComponent(int entityIndex) override {
        if (T* c = Components[entityIndex].get()) c->AfterInit();
    }

protected:
    IComponent* Check() override {
        if (!check) check = MakeNew();
        return check.get();
    }

private:
    static void CreateIn(World* w) { w->template GetProvider<T>(); }
    static inline const bool creatorRegistered = ComponentProviderCreators::Register(TypeIndex, &CreateIn);

    static std::shared_ptr<T> MakeNew() {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            auto c = std::allocate_shared<T>(ComponentPoolAllocator<T>());
            if constexpr (std::is_base_of_v<BaseComponent, T>) c->SetTypeHashCode(TypeIndex);
            return c;
        } else {
            throw InvalidOperationException("No factory for component " + std::string(ShortTypeName<T>()));
        }
    }

    void Add(int entityIndex) {
        Entity* e = world->entities[entityIndex];
        e->components.Add(TypeIndex);
        world->RegisterDirtyEntity(entityIndex);
        if constexpr (std::is_base_of_v<BaseComponent, T>) Components[entityIndex]->SetTypeHashCode(TypeIndex);
        RegisterComponent(entityIndex, true);
    }

    void Remove(int index) {
        if (!Has(index)) return;
        Entity* e = world->entities[index];
        if (e->components.Remove(TypeIndex)) world->RegisterDirtyEntity(index);
        std::shared_ptr<T>& cell = Components[index];
        if (!cell || !cell->IsAlive()) return;
        RegisterComponent(index, false);
        if constexpr (std::is_base_of_v<IDisposable, T>) cell->Dispose();
        std::shared_ptr<T> removed = std::move(cell);
        removed->SetIsAlive(false);
        if (static_cast<int>(pooledComponents.size()) < poolLimit) pooledComponents.push_back(std::move(removed));
    }

    void TakeOutOfPool(const T* component) {
        for (auto it = pooledComponents.begin(); it != pooledComponents.end(); ++it) {
            if (it->get() != component) continue;
            pooledComponents.erase(it);
            return;
        }
    }

    World* world;
    std::shared_ptr<T> check;
    // Oldest first; small enough that erasing at the front is cheap.
    std::vector<std::shared_ptr<T>> pooledComponents;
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
