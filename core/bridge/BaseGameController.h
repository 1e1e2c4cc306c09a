#pragma once
// The one place where the engine's life-cycle calls enter the framework. At
// creation the controller installs the engine-side log, creates the entity
// manager (which builds and initialises every world) and names the five
// global entities; on its first frame it fills and initialises them and
// gives every world its global start; LateStartProvider, a companion on the
// same object that runs after it, gives the late start. From then on it
// drives every world's update hub each frame, after each frame's updates
// and each physics step.
#include <memory>
#include <vector>

#include "core/base/Markers.h"
#include "core/bridge/EntityContainer.h"
#include "core/collections/ZEMTList.h"
#include "core/ecs/BaseSystem.h"
#include "core/ecs/Ecs.h"
#include "engine/scene/GameObject.h"

namespace Systems {

// The game's start, called once at the late start on the "GameLogic"
// entity's system that implements it.
class IStartSystem {
public:
    virtual ~IStartSystem() = default;
    virtual void StartGame() = 0;
};

}  // namespace Systems

namespace ZEMTFramework::Core {

// Called on the main thread for every system of every live, initialised
// entity during the controller's first frame.
class IOnThreadStartInit {
public:
    virtual ~IOnThreadStartInit() = default;
    virtual void OnThreadStartInit() = 0;
};

}  // namespace ZEMTFramework::Core

namespace Systems {

// The "GameLogic" entity's start: nothing to do beyond being there.
ZEMT_BLUEPRINT()
ZEMT_SYSTEM
class StartSystem : public ZEMTFramework::Core::BaseSystem, public IStartSystem {
public:
    void InitSystem() override {}
    void StartGame() override {}
    // Any start system stands for another: an entity has one start.
    bool Equals(const ZEMTFramework::Core::ISystem* other) const {
        return dynamic_cast<const IStartSystem*>(other) != nullptr;
    }
};

}  // namespace Systems

namespace ZEMTFramework::Core {

class BaseGameController : public engine::Behaviour {
public:
    BaseGameController();
    ~BaseGameController() override;

    // Each world holds a store per component type, and the manager twice the
    // slots: more than this is a content slip, refused before it costs memory.
    static constexpr int MaxWorldCount = 64;

    int worldCount = 1;
    Engine::ActorContainer* playerContainer = nullptr;
    Engine::ActorContainer* gameLogicContainer = nullptr;
    Engine::ActorContainer* uiManagerContainer = nullptr;
    Engine::ActorContainer* sceneManagerContainer = nullptr;
    Engine::ActorContainer* inputManagerContainer = nullptr;

    // The late start; LateStartProvider calls it on its first frame.
    void LateStart();

    EntityManager* GetEntityManager() const { return entityManager.get(); }
    Entity* GameLogic() const { return gameLogic; }
    Entity* Player() const { return player; }
    Entity* UiManager() const { return uiManager; }
    Entity* SceneManager() const { return sceneManager; }
    Entity* InputManager() const { return inputManager; }
    int WaitingForStart() const { return waitForStart.Count(); }
    int WaitingForLateStart() const { return waitForLateStart.Count(); }

    void Awake() final;
    void Start() final;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnApplicationQuit() override;
    void OnDisable() override;

    // Script order: the controller runs before every other behaviour and
    // LateStartProvider after all of them. Call before creating the scene.
    static void ConfigureExecutionOrder();

protected:
    virtual void BaseAwake() = 0;
    virtual void BaseStart() = 0;
    virtual void FirstFrame();

    std::unique_ptr<EntityManager> entityManager;
    class GlobalUpdateSystem* updateSystem = nullptr;
    Entity* gameLogic = nullptr;
    Entity* player = nullptr;
    Entity* uiManager = nullptr;
    Entity* sceneManager = nullptr;
    Entity* inputManager = nullptr;
    ZEMTList<World*> waitForStart;
    ZEMTList<World*> waitForLateStart;

private:
    void NewWorldReact(World* world);
    void StartWaiting(ZEMTList<World*>& list, bool late);
    void Teardown();

    EventSubscription newWorldSubscription;
    bool started = false;
};

class GameController : public BaseGameController {
public:
    GameController();
    std::vector<Engine::ActorContainer*> additionalGlobalEntities;
    const std::vector<Entity*>& AdditionalEntities() const { return additionalEntities; }

protected:
    void BaseAwake() override;
    void BaseStart() override;

private:
    std::vector<Entity*> additionalEntities;
};

// Gives the late start on its own first frame, after the controller's.
class LateStartProvider : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace ZEMTFramework::Core
