#pragma once
// The process-wide owner of every world. Exactly one instance is current;
// the rest of the framework reaches it through the static members. World 0
// is the default world; AllWorld (-1) stands for every world.
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "core/base/Event.h"
#include "core/ecs/World.h"

namespace ZEMTFramework::Core {

class ResolversMap;
// Every manager's resolver tables; serialization owns the type and makes
// them (serialization/entities/ResolversMap.cpp).
std::shared_ptr<ResolversMap> MakeResolversMap();

class EntityManager {
public:
    static constexpr int AllWorld = -1;

    // Holds twice `worldsCount` slots; the worlds take slots 0, 1, ... and
    // are initialised once all are made. `worldsCount` must be at least 1.
    explicit EntityManager(int worldsCount = 1);
    virtual ~EntityManager();
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    // Disposes every world and clears the slots; the manager stops being
    // current.
    virtual void Dispose();

    // The current manager, or null.
    static EntityManager* Instance() { return instance; }
    static bool IsAlive() { return instance != nullptr; }
    // The current manager's slots (empty ones are null). Throws
    // InvalidOperationException when there is no manager.
    // Inline: they sit on the command and look-up paths; the throw is out of line.
    static const std::vector<std::shared_ptr<World>>& Worlds() {
        if (!instance) [[unlikely]]
            ThrowNoManager();
        return instance->worlds;
    }
    // World 0 (null once removed); throws like Worlds.
    static World* Default() { return Worlds()[0].get(); }
    [[noreturn]] static void ThrowNoManager();
    // The world in slot `index`, or null when there is no manager, the index
    // is outside the slots or the slot is empty.
    static World* GetWorld(int index) {
        return instance && index >= 0 && index < static_cast<int>(instance->worlds.size())
                   ? instance->worlds[static_cast<std::size_t>(index)].get()
                   : nullptr;
    }
    // The world in slot `index`. Throws InvalidOperationException when there
    // is no manager, ArgumentOutOfRangeException when the slot holds no world.
    static World& WorldAt(int index);
    // The serialization registry, when serialization is part of the build.
    static ResolversMap* GetResolversMap() { return instance ? instance->resolversMap.get() : nullptr; }
    // The same, for code that cannot go on without it: throws
    // InvalidOperationException when there is none.
    static ResolversMap& RequireResolversMap();

    static Event<World*>& OnNewWorldAdded();
    static Event<World*>& WorldRemoved();

    // A new world in the first free slot (the slots double when none is
    // free). It is not initialised: the caller calls Init.
    static World* AddWorld();
    static void RemoveWorld(int index, bool dispose = true);
    static void RemoveWorld(World* world);
    // Disposes the current manager, if any, and makes a new one with one
    // world, owned by the manager class.
    static void RecreateInstance();
    // Disposes and frees a manager made by RecreateInstance; tests use it to
    // start clean.
    static void DestroyOwnedInstance();
    static void OnApplicationExitInvoke();
    static void RegisterEntity(Entity* entity, bool add);

    static bool TryGetEntityByID(const Guid& entityGuid, Entity*& entity, int worldIndex = 0);

    template <typename T>
    static T* GetSingleComponent(int worldIndex = 0) {
        return WorldAt(worldIndex).template GetSingleComponent<T>();
    }
    template <typename T>
    static T* GetSingleSystem(int worldIndex = 0) {
        return WorldAt(worldIndex).template GetSingleSystem<T>();
    }
    template <typename T>
    static bool TryGetSingleComponent(int world, T*& component) {
        component = nullptr;
        World* target = GetWorld(world);
        return target && target->TryGetSingleComponent(component);
    }
    template <typename T>
    static bool TryGetEntityByComponent(Entity*& outEntity, int worldIndex = 0) {
        outEntity = nullptr;
        if (!instance) return false;
        if (worldIndex != AllWorld) {
            World* target = GetWorld(worldIndex);
            return target && target->template TryGetEntityByComponent<T>(outEntity);
        }
        for (const auto& w : instance->worlds)
            if (w && w->template TryGetEntityByComponent<T>(outEntity)) return true;
        outEntity = nullptr;
        return false;
    }
    template <typename T>
    static bool TryGetEntityByComponents(Entity*& entity, World* world = nullptr) {
        entity = nullptr;
        if (!world) world = GetWorld(0);
        if (!world) return false;
        const auto& cells = world->template GetComponents<T>();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (cells[i] && cells[i]->IsAlive()) {
                entity = world->GetEntities()[i];
                return true;
            }
        }
        return false;
    }
    template <typename T>
    static bool TryGetWorld(World*& world) {
        T* component = nullptr;
        return TryGetWorldAndComponent(world, component);
    }
    template <typename T>
    static bool TryGetWorldAndComponent(World*& world, T*& component) {
        world = nullptr;
        component = nullptr;
        if (!instance) return false;
        for (const auto& w : instance->worlds) {
            if (w && w->TryGetSingleComponent(component)) {
                world = w.get();
                return true;
            }
        }
        world = nullptr;
        component = nullptr;
        return false;
    }

    // A global command to one world, or with AllWorld to every world.
    // Defined by the command bus (commands/bus/CommandSending.h).
    template <GlobalCommandType T>
    static void Command(const T& command, int world = 0);

private:
    static World* AddWorld(int index);
    static void ResizeWorlds();
    static std::recursive_mutex& Lock();

    static inline EntityManager* instance = nullptr;
    static inline std::deque<int> worldsFreeIndeces;
    static inline std::unique_ptr<EntityManager> ownedInstance;

    std::vector<std::shared_ptr<World>> worlds;
    // Disposed and removed worlds, kept until the manager is destroyed so
    // pointers to their entities read a disposed entity, not freed memory.
    std::vector<std::shared_ptr<World>> retiredWorlds;
    std::shared_ptr<ResolversMap> resolversMap;
};

}  // namespace ZEMTFramework::Core
