#pragma once
// The engine-side body of one entity: a behaviour on a scene object that
// binds exactly one entity of one world to that object. The actor holds the
// entity; the entity holds the actor in its ActorProviderComponent. The
// actor fills its entity from its container, gives it a GUID by its rule,
// initialises itself at creation or on its first frame when its mode asks
// for it, and ends its entity when the scene object is destroyed.
#include <cstdint>
#include <string>
#include <vector>

#include "commands/CommandBus.h"
#include "core/base/Guid.h"
#include "core/bridge/ActorProviderComponent.h"
#include "core/bridge/EntityContainer.h"
#include "core/types/AliveEntity.h"
#include "engine/scene/GameObject.h"

namespace ZEMTFramework::Core {

// Declared in this order; InitOnAwake keeps the number 3.
enum class InitActorMode : std::int32_t { Default = 0, InitOnStart = 1, InitOnAwake = 3, TryToLoadOrInitOnStart = 2 };
enum class GuidGenerationRule : std::int32_t { Default = 0, PersistentUnique = 1 };

class IInitModule {
public:
    virtual ~IInitModule() = default;
    virtual Guid GetGuid() = 0;
    virtual const std::string& ID() const = 0;
    virtual void SetID(std::string id) = 0;
};

class ActorInitModule : public IInitModule {
public:
    InitActorMode initActorMode = InitActorMode::Default;
    GuidGenerationRule guidRule = GuidGenerationRule::Default;
    // Canonical 36-character text; empty when unset.
    std::string guid;
    int worldIndex = 0;
    std::string iD;

    InitActorMode GetInitActorMode() const { return initActorMode; }
    GuidGenerationRule GuidRule() const { return guidRule; }
    int WorldIndex() const { return worldIndex; }
    const std::string& ID() const override { return iD; }
    void SetID(std::string id) override { iD = std::move(id); }
    void SetGuid(const Guid& value) { guid = value.ToString(); }

    // Default: a new GUID on every read (stored). PersistentUnique: made
    // once when unset, then stable. Other rules: the stored text. A stored
    // text that is not a GUID throws the parser's format error.
    Guid GetGuid() override;
    // Names the module after the actor's scene object when it has no id.
    void InitModule(const class Actor* actor);
};

class Actor : public engine::Behaviour {
public:
    Actor() = default;
    // A clone carries the settings, never the original's entity.
    Actor(const Actor& other)
        : engine::Behaviour(other), actorInitModule(other.actorInitModule), actorContainer(other.actorContainer) {}
    ~Actor() override = default;

    ActorInitModule actorInitModule;
    Engine::ActorContainer* actorContainer = nullptr;
    // The bound entity, or null before binding and after release.
    Core::Entity* Entity = nullptr;

    engine::GameObject* GetGameObject() const { return gameObject(); }
    std::string ContainerID() const { return EntityAlive() ? Entity->GetContainerID() : std::string(); }
    Engine::ActorContainer* ActorContainer() const { return actorContainer; }
    bool IsInited() const { return EntityAlive() && Entity->IsInited(); }
    // Whether `Entity` still holds the use it was bound to (a disposed or
    // recycled slot does not).
    bool EntityAlive() const {
        // Entities go with their manager: once it is gone there is nothing
        // to read.
        return Entity && EntityManager::IsAlive() && bound.Entity == Entity && bound.IsAlive();
    }

    // --- Init family ---
    void Init(World* world, bool initEntity, bool initWithContainer);
    void InitWithContainer(World* world) { Init(world, true, true); }
    void InitActorWithoutEntity(World* world) { Init(world, false, false); }
    void InitEntity() { Entity->Init(); }
    void GenerateGuid();

    // --- Containers ---
    Core::Entity* InjectContainer(Engine::EntityContainer* container, World* world, bool isAdditive);
    Core::Entity* InjectContainer(Engine::EntityContainer* container, bool isAdditive);
    void InjectContainer(Engine::EntityContainer* container, World* world, bool isAdditive,
                         const std::vector<std::shared_ptr<IComponent>>& additionalComponents);

    // --- Release ---
    void Dispose();
    // Ends the entity (unless it already ended) and gives the view back.
    void ZemtDestroy();
    // Gives the view back first, then ends the entity.
    void RemoveActorToPool();

    // --- Engine look-ups ---
    template <class T>
    bool TryGetComponent(T*& component, bool lookInChildsToo) const {
        component = nullptr;
        if (!EntityAlive() || Entity->IsDisposed() || !gameObject()) return false;
        component = lookInChildsToo ? gameObject()->GetComponentInChildren<T>(true) : gameObject()->GetComponent<T>();
        return component != nullptr;
    }
    template <class T>
    bool TryGetComponents(std::vector<T*>& components) const {
        components.clear();
        if (gameObject()) gameObject()->GetComponentsInChildren<T>(components, true);
        return !components.empty();
    }

    // --- Entity access ---
    template <class T>
    T* GetZEMTComponent() const {
        return Entity->GetComponent<T>();
    }
    template <class T>
    bool TryGetZEMTComponent(T*& component) const {
        return Entity->TryGetComponent<T>(component);
    }
    template <class T>
    T* GetOrAddZEMTComponent() const {
        return Entity->GetOrAddComponent<T>();
    }
    // An actor without an entity has no one to tell: the command is dropped,
    // as it is for a dead or paused entity.
    template <LocalCommandType T>
    void Command(const T& command) {
        if (Entity) Entity->Command(command);
    }

    // Alive actors are equal when their entities' GUIDs are; an actor that
    // is not alive equals nothing, itself included.
    bool Equals(const Actor* other) const;
    bool Equals(const Core::Entity* entity) const { return Entity && Entity->Equals(entity); }
    int GetHashCode() const;

    // The editor's reset: names the module and gives it a new GUID.
    virtual void Reset();

    void Awake() final;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Bind(World* world);
    void AttachActorComponents();

    AliveEntity bound;
};

// The actor type of UI windows.
class UIActor : public Actor {};

// What the entity's destruction does to its actor: the view goes back to
// its pool (PoolableTagComponent) and the link is cleared, or the scene
// object is destroyed. Called by Entity::ZemtDestroy.
void ActorEnginePart(Core::Entity* entity);

}  // namespace ZEMTFramework::Core
