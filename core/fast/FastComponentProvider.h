#pragma once
// The per-world store of one fast component type T (a value type): an
// array of T indexed by fast-entity slot, and the typed handle operations.
// Typed code reaches a world's store through ComponentsToWorld by world
// index, without hashing. References returned into the array stay valid
// until the world's slot array grows.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "core/base/IndexGenerator.h"
#include "core/ecs/Ecs.h"
#include "core/fast/FastEntity.h"
#include "core/types/StaticRegistries.h"

namespace ZEMTFramework::Core {

template <typename T>
class FastComponentProvider final : public FastComponentProviderBase {
    static_assert(std::is_default_constructible_v<T>, "a fast component is a default-constructible value type");

public:
    static constexpr int TypeIndex = IndexGenerator::GetIndexForType<T>();
    static constexpr std::size_t StartLength = 1024;
    // The store of each world, at the world's index (null where a world has
    // none).
    static inline std::vector<FastComponentProvider<T>*> ComponentsToWorld;

    std::vector<T> Components;
    ZEMTFramework::Core::World* World;

    explicit FastComponentProvider(ZEMTFramework::Core::World* world, FastWorld* fast)
        : Components(std::max(StartLength, fast->FastEntities.size())),
          World(world),
          fast(fast),
          worldIndex(static_cast<std::size_t>(world->GetIndex())) {
        (void)creatorRegistered;
        static const bool hooked = [] {
            StaticRegistries::RegisterResetHook([](int index) {
                if (index == StaticRegistries::AllWorlds) ComponentsToWorld.clear();
                else if (index < static_cast<int>(ComponentsToWorld.size())) ComponentsToWorld[index] = nullptr;
            });
            return true;
        }();
        (void)hooked;
        const int w = world->GetIndex();
        if (w >= static_cast<int>(ComponentsToWorld.size())) ComponentsToWorld.resize(w + 1, nullptr);
        ComponentsToWorld[w] = this;
    }

    // The store of T in that world, made on first use.
    static FastComponentProvider<T>& Of(ZEMTFramework::Core::World* world) {
        const int w = world->GetIndex();
        if (w < static_cast<int>(ComponentsToWorld.size())) [[likely]] {
            if (FastComponentProvider<T>* p = ComponentsToWorld[w]; p && p->World == world) [[likely]]
                return *p;
        }
        return Create(world);
    }

    int TypeIndexProvider() const override { return TypeIndex; }

    T& AddComponent(std::uint16_t slot, const T& component = T{}) {
        Components[slot] = component;
        Add(slot);
        return Components[slot];
    }
    // The stored value, present or not.
    T& GetComponent(std::uint16_t slot) { return Components[slot]; }
    T& GetOrAddComponent(std::uint16_t slot) { return Has(slot) ? Components[slot] : AddComponent(slot); }
    T& GetOrAddComponent(std::uint16_t slot, const T& component) {
        return Has(slot) ? Components[slot] : AddComponent(slot, component);
    }
    T& TryGetComponent(std::uint16_t slot, bool& exist) {
        exist = Has(slot);
        return Components[slot];
    }
    // The value stays in the array and is overwritten by the next add.
    void RemoveComponent(std::uint16_t slot) override {
        FastEntity& e = fast->FastEntities[slot];
        if (e.ComponentIndeces->Remove(TypeIndex)) fast->RegisterUpdatedFastEntity(e);
    }
    bool Has(std::uint16_t slot) const override {
        return fast->FastEntities[slot].ComponentIndeces->Contains(TypeIndex);
    }
    void Resize(std::size_t slots) override {
        if (Components.size() < slots) Components.resize(std::max(slots, Components.size() * 2));
    }
    // Does not read the world, which may be gone already.
    void Dispose() override {
        Components.clear();
        if (worldIndex < ComponentsToWorld.size() && ComponentsToWorld[worldIndex] == this)
            ComponentsToWorld[worldIndex] = nullptr;
        World = nullptr;
    }

private:
    static FastComponentProvider<T>& Create(ZEMTFramework::Core::World* world) {
        FastWorld& part = FastWorld::Of(world);
        auto made = std::make_unique<FastComponentProvider<T>>(world, &part);
        FastComponentProvider<T>& result = *made;
        part.RegisterProvider(std::move(made));
        return result;
    }
    static void CreateIn(ZEMTFramework::Core::World* world) { Of(world); }
    static inline const bool creatorRegistered = FastComponentProviderCreators::Register(TypeIndex, &CreateIn);

    void Add(std::uint16_t slot) {
        FastEntity& e = fast->FastEntities[slot];
        e.ComponentIndeces->Add(TypeIndex);
        fast->RegisterUpdatedFastEntity(e);
    }

    FastWorld* fast;
    std::size_t worldIndex;
};

// Component operations on a handle; each uses the store of T in the
// handle's world.
class FastEntityExtentions {
public:
    // The handle was taken from the slot's current use.
    static bool IsFastEntityAlive(const FastEntity& fastEntity);

    template <typename T>
    static T& AddComponent(const FastEntity& e, const T& component = T{}) {
        return FastComponentProvider<T>::Of(e.World).AddComponent(e.Index, component);
    }
    template <typename T>
    static T& GetComponent(const FastEntity& e) {
        return FastComponentProvider<T>::Of(e.World).GetComponent(e.Index);
    }
    template <typename T>
    static T& GetOrAddComponent(const FastEntity& e) {
        return FastComponentProvider<T>::Of(e.World).GetOrAddComponent(e.Index);
    }
    template <typename T>
    static T& GetOrAddComponent(const FastEntity& e, const T& component) {
        return FastComponentProvider<T>::Of(e.World).GetOrAddComponent(e.Index, component);
    }
    template <typename T>
    static T& TryGetComponent(const FastEntity& e, bool& exists) {
        return FastComponentProvider<T>::Of(e.World).TryGetComponent(e.Index, exists);
    }
    template <typename T>
    static bool HasComponent(const FastEntity& e) {
        return FastComponentProvider<T>::Of(e.World).Has(e.Index);
    }
    template <typename T>
    static void RemoveComponent(const FastEntity& e) {
        FastComponentProvider<T>::Of(e.World).RemoveComponent(e.Index);
    }
    // KeyNotFoundException for a type without a store in the world.
    static void RemoveComponent(const FastEntity& e, int typeIndex);
};

}  // namespace ZEMTFramework::Core
