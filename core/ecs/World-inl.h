#pragma once
// Template bodies of World and BaseSystem that need the component stores.
#include "core/ecs/ComponentProvider.h"
#include "core/ecs/World.h"

namespace ZEMTFramework::Core {

template <typename T>
ComponentProvider<T>& World::GetProvider() {
    if (ComponentProvider<T>* listed = ComponentProvider<T>::Listed(this)) return *listed;
    if (!isAlive) {
        // Stale access to a disposed world gets an empty store of its own;
        // the per-type list slot may already belong to a newer world.
        if (ComponentProviderBase* found = FindProvider(ComponentProvider<T>::TypeIndex))
            return static_cast<ComponentProvider<T>&>(*found);
        auto provider = std::make_unique<ComponentProvider<T>>(this);
        ComponentProvider<T>* raw = provider.get();
        RegisterComponentProvider(std::move(provider));
        return *raw;
    }
    auto provider = std::make_unique<ComponentProvider<T>>(this);
    ComponentProvider<T>* raw = provider.get();
    RegisterComponentProvider(std::move(provider));
    auto& list = ComponentProvider<T>::ComponentsToWorld;
    if (index >= static_cast<int>(list.size())) list.resize(index + 1, nullptr);
    list[index] = raw;
    return *raw;
}

template <typename T>
ComponentCells<T>& World::GetComponents() {
    return GetProvider<T>().Components;
}

template <typename T>
std::vector<T*> World::GetActiveComponents() {
    return GetProvider<T>().GetActiveComponents();
}

template <typename T>
T* World::GetSingleComponent() const {
    T* component = nullptr;
    TryGetSingleComponent(component);
    return component;
}

template <typename T>
bool World::TryGetSingleComponent(T*& component) const {
    component = nullptr;
    const auto found = singleComponents.find(IndexGenerator::GetIndexForType<T>());
    if (found == singleComponents.end() || !found->second) return false;
    IComponent* c = found->second;
    if (!c->IsAlive() || !c->GetOwner() || !c->GetOwner()->IsAlive()) return false;
    component = static_cast<T*>(c);
    return true;
}

template <typename T>
bool World::TryGetSingleComponent(std::shared_ptr<T>& component) const {
    component.reset();
    T* raw = nullptr;
    if (!TryGetSingleComponent(raw)) return false;
    Entity* owner = raw->GetOwner();
    auto& list = ComponentProvider<T>::ComponentsToWorld;
    if (index < static_cast<int>(list.size()) && list[index] && list[index]->Get(owner->GetIndex()) == raw)
        component = list[index]->GetComponent(owner->GetIndex());
    return component != nullptr;
}

template <typename T, typename U>
U* World::GetComponentFromSingleTag() const {
    Entity* owner = GetEntityBySingleComponent<T>();
    return owner->template GetComponent<U>();
}

template <typename T>
std::shared_ptr<T> World::GetSingleSystemShared() {
    const std::type_index key(typeid(T));
    if (const auto found = singleSystems.find(key); found != singleSystems.end()) {
        if (auto cached = found->second.lock()) {
            if (cached->GetOwner() && cached->GetOwner()->IsAlive()) return std::dynamic_pointer_cast<T>(cached);
        }
    }
    for (Entity* e : entities) {
        if (!e || !e->IsAlive()) continue;
        std::shared_ptr<T> system;
        if (!e->TryGetSystem(system)) continue;
        auto* asSystem = dynamic_cast<ISystem*>(system.get());
        if (!asSystem || !asSystem->GetOwner() || !asSystem->GetOwner()->IsAlive()) continue;
        singleSystems[key] = std::dynamic_pointer_cast<ISystem>(system);
        return system;
    }
    return nullptr;
}

template <typename T>
T* World::GetSingleSystem() {
    return GetSingleSystemShared<T>().get();
}

template <typename T>
std::vector<Entity*> World::GetEntitiesByComponent() const {
    std::vector<Entity*> result;
    const int hash = IndexGenerator::GetIndexForType<T>();
    for (Entity* e : entities)
        if (e && e->IsAlive() && e->IsInited() && e->ContainsMask(hash)) result.push_back(e);
    return result;
}

template <typename T>
bool World::TryGetEntityByComponent(Entity*& outEntity) {
    outEntity = nullptr;
    for (T* c : GetProvider<T>().Components) {
        if (c && c->IsAlive()) {
            outEntity = c->GetOwner();
            return true;
        }
    }
    return false;
}

template <typename T>
bool World::TryGetSystemFromEntity(int componentTypeIndex, T*& system) const {
    system = nullptr;
    for (Entity* e : entities)
        if (e && e->ContainsMask(componentTypeIndex) && e->TryGetSystem(system)) return true;
    return false;
}

// BaseSystem's world-single conveniences.

template <typename T>
T* BaseSystem::AsSingle(T*& component, World* world) {
    component = world->GetSingleComponent<T>();
    return component;
}
template <typename T>
T* BaseSystem::AsSingle(T*& component) {
    return AsSingle(component, GetOwner()->GetWorld());
}
template <typename T>
std::shared_ptr<T> BaseSystem::AsSingle(std::shared_ptr<T>& component, World* world) {
    world->TryGetSingleComponent(component);
    return component;
}
template <typename T>
std::shared_ptr<T> BaseSystem::AsSingle(std::shared_ptr<T>& component) {
    return AsSingle(component, GetOwner()->GetWorld());
}
template <typename T>
T* BaseSystem::AsSingleSystem(T*& system, World* world) {
    system = world->GetSingleSystem<T>();
    return system;
}
template <typename T>
T* BaseSystem::AsSingleSystem(T*& system) {
    return AsSingleSystem(system, GetOwner()->GetWorld());
}
template <typename T>
std::shared_ptr<T> BaseSystem::AsSingleSystem(std::shared_ptr<T>& system, World* world) {
    system = world->GetSingleSystemShared<T>();
    return system;
}
template <typename T>
std::shared_ptr<T> BaseSystem::AsSingleSystem(std::shared_ptr<T>& system) {
    return AsSingleSystem(system, GetOwner()->GetWorld());
}

}  // namespace ZEMTFramework::Core
