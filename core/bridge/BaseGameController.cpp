/*
 * Owns the entity manager and drives its worlds from the engine's callbacks. Awake creates the
 * manager and names the global entities, FirstFrame fills and initialises them and starts each
 * world's update hub, and LateStart, called by LateStartProvider, starts the game. After that the
 * update callbacks pass each frame on to the hubs, and Update also starts worlds that were added
 * later. Teardown, reached from OnDisable and the destructor, disposes the manager; the callbacks
 * check for a living manager or entity first, so they do nothing afterwards.
 */
#include "core/bridge/BaseGameController.h"

#include <string>

#include "core/base/Exceptions.h"
#include "core/base/ZEMTDebug.h"
#include "core/base/ZEMTDebugEngineSide.h"
#include "core/bridge/ActorProviderComponent.h"
#include "core/bridge/ComponentExtentions.h"
#include "core/ecs/ComponentProvider.h"
#include "core/types/ActorContainerID.h"
#include "engine/base/Time.h"

#include "commands/CommandBus.h"
#include "commands/records/WaitCommands.h"
#include "core/update/GlobalUpdateSystem.h"

namespace ZEMTFramework::Core {

namespace {

void Say(const std::string& text) { ZEMTDebug::Log("[GameController] " + text); }

// A world's update hub: null for no world, or one whose loop is not connected.
GlobalUpdateSystem* Hub(World* w) { return w ? w->GetGlobalUpdateSystem() : nullptr; }

std::string NameOf(Engine::ActorContainer* c) { return c ? c->CachedName() : std::string(); }

}  // namespace

BaseGameController::BaseGameController() : waitForStart(), waitForLateStart() {}

BaseGameController::~BaseGameController() { Teardown(); }

// LateStart needs the entities that FirstFrame fills and initialises, so the controller and
// LateStartProvider sit at opposite ends of the order.
void BaseGameController::ConfigureExecutionOrder() {
    engine::ExecutionOrder::Set<GameController>(-1000);
    engine::ExecutionOrder::Set<LateStartProvider>(1000);
}

void BaseGameController::Awake() {
    // One controller owns the one manager; a second would replace the first's
    // worlds under its actors. A refused controller is disabled, so it never
    // ticks the worlds it does not own.
    const std::string where = "game controller on '" + (gameObject() ? gameObject()->name() : std::string()) + "': ";
    if (EntityManager::IsAlive()) {
        // A refused controller has no manager and no subscription, so a Teardown that follows
        // leaves the running manager untouched.
        SetEnabled(false);
        throw InvalidOperationException(where + "an entity manager exists already; a game has one game controller");
    }
    if (worldCount < 1 || worldCount > MaxWorldCount) {
        SetEnabled(false);
        throw ArgumentOutOfRangeException(where + "worldCount " + std::to_string(worldCount) + " is not from 1 to " +
                                          std::to_string(MaxWorldCount));
    }
    ZEMTDebug::Init(std::make_shared<Engine::ZEMTDebugEngineSide>());
    entityManager = std::make_unique<EntityManager>(worldCount);
    Say("entity manager created with " + std::to_string(worldCount) + " world(s)");
    // Subscribed after the manager is built, so worlds made by its constructor do not pass through
    // NewWorldReact; the loop below connects their hubs instead.
    newWorldSubscription = EntityManager::OnNewWorldAdded().Subscribe([this](World* w) { NewWorldReact(w); });
    World* defaultWorld = EntityManager::Default();
    updateSystem = defaultWorld->GetGlobalUpdateSystem();
    for (const auto& w : EntityManager::Worlds())
        if (GlobalUpdateSystem* hub = Hub(w.get())) hub->InitCustomUpdate(this);
    // These entities are only named here and stay unfilled until FirstFrame. BaseAwake comes last
    // so that an override finds the default world and all five entities in place.
    gameLogic = Entity::Get(defaultWorld, "GameLogic");
    player = Entity::Get(defaultWorld, "Player");
    uiManager = Entity::Get(defaultWorld, "UiManager");
    sceneManager = Entity::Get(defaultWorld, "SceneManager");
    inputManager = Entity::Get(defaultWorld, "InputManager");
    Say("global entities named: GameLogic, Player, UiManager, SceneManager, InputManager");
    BaseAwake();
}

void BaseGameController::Start() { FirstFrame(); }

void BaseGameController::FirstFrame() {
    const std::pair<Entity*, Engine::ActorContainer*> fills[] = {{player, playerContainer},
                                                                 {gameLogic, gameLogicContainer},
                                                                 {uiManager, uiManagerContainer},
                                                                 {sceneManager, sceneManagerContainer},
                                                                 {inputManager, inputManagerContainer}};
    // Every container is applied before the first Init below, so an entity being initialised can
    // already find the components of the other four. An entity without a container is still
    // initialised, just with nothing added here.
    for (const auto& [entity, container] : fills) {
        if (!container) {
            Say(entity->GetID() + " has no container");
            continue;
        }
        container->Init(entity, false);
        Say(entity->GetID() + " filled from container " + NameOf(container));
    }
    for (Entity* e : {player, uiManager, sceneManager, gameLogic}) {
        e->Init();
        Say(e->GetID() + " initialised");
    }
    // The GUID is made after the four Init calls above, so code run by them does not see it yet,
    // while the InputManager's Init can.
    player->GenerateGuid();
    Say("Player got its GUID " + player->GetGUID().ToString());
    inputManager->Init();
    Say("InputManager initialised");

    for (const auto& w : EntityManager::Worlds()) {
        if (!w) continue;
        for (Entity* e : w->GetEntities()) {
            if (!e || !e->IsAlive() || !e->IsInited()) continue;
            // A copy of the list: it keeps the systems alive and the walk steady if a hook adds or
            // removes systems on its own entity.
            const std::vector<std::shared_ptr<ISystem>> systems = e->GetSystems();
            for (const auto& s : systems)
                if (auto* hook = dynamic_cast<IOnThreadStartInit*>(s.get())) hook->OnThreadStartInit();
        }
    }
    // Runs after the global entities are initialised and before any hub starts, so entities
    // initialised in an override are ready for the global start.
    BaseStart();
    for (const auto& w : EntityManager::Worlds()) {
        if (!w) continue;
        if (GlobalUpdateSystem* hub = Hub(w.get())) hub->Start();
        Say("world " + std::to_string(w->GetIndex()) + " global start");
    }
    started = true;
}

void BaseGameController::LateStart() {
    // Null before Awake has succeeded and after Teardown; in both cases there is no game to start.
    if (!gameLogic) return;
    Systems::IStartSystem* startSystem = nullptr;
    if (gameLogic->TryGetSystem(startSystem)) {
        startSystem->StartGame();
        Say("game started");
    }
    for (const auto& w : EntityManager::Worlds()) {
        if (!w) continue;
        if (GlobalUpdateSystem* hub = Hub(w.get())) hub->LateStart();
        Say("world " + std::to_string(w->GetIndex()) + " late start");
    }
}

void BaseGameController::StartWaiting(ZEMTList<World*>& list, bool late) {
    for (int i = 0; i < list.Count(); ++i) {
        World* w = list[i];
        // A world not yet initialised stays in the list and is tried again on the next Update.
        if (!w || !w->IsInited()) continue;
        if (GlobalUpdateSystem* hub = Hub(w)) {
            if (late) hub->LateStart();
            else hub->Start();
        }
        Say("world " + std::to_string(w->GetIndex()) + (late ? " late start" : " global start"));
        // Removing the world here would shift the list under the index and skip its neighbour, so
        // the removal is deferred. The callback holds a reference to the list, which belongs to
        // the controller and must outlive it.
        auto remove = [&list, w] { list.Remove(w); };
        // The removal runs at world 0's next delta tick, later this frame.
        Commands::WaitAndCallbackCommand wait;
        wait.Timer = 0.f;
        wait.CallBack = remove;
        EntityManager::Command(wait, 0);
    }
}

void BaseGameController::Update() {
    if (!EntityManager::IsAlive()) return;
    // The copied pointers keep each world alive through the pass even if a system removes it; a
    // world added during the pass gets its first tick next frame.
    const std::vector<std::shared_ptr<World>> worlds = EntityManager::Worlds();
    // Start goes before late start: a world found initialised in both lists gets both in this
    // frame, in that order.
    StartWaiting(waitForStart, false);
    StartWaiting(waitForLateStart, true);
    const float delta = engine::Time::deltaTime();
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        if (GlobalUpdateSystem* hub = Hub(worlds[i].get())) hub->Update();
        // The hub is fetched again because the Update just run may have disconnected it.
        if (GlobalUpdateSystem* hub = Hub(worlds[i].get())) hub->UpdateDelta(delta);
    }
}

void BaseGameController::LateUpdate() {
    if (!EntityManager::IsAlive()) return;
    const std::size_t count = EntityManager::Worlds().size();
    // The world is looked up again at each step: a step may remove it.
    const auto hubAt = [](std::size_t i) {
        return i < EntityManager::Worlds().size() ? Hub(EntityManager::Worlds()[i].get()) : nullptr;
    };
    // The saved count leaves worlds appended during the pass to the next frame; the current size
    // guards the index when the list has shrunk. With 3 worlds at first and 2 left, the pass ends
    // at index 2.
    for (std::size_t i = 0; i < count && i < EntityManager::Worlds().size(); ++i) {
        if (GlobalUpdateSystem* hub = hubAt(i)) hub->LateUpdate();
        if (GlobalUpdateSystem* hub = hubAt(i)) hub->PreFinishUpdate.Invoke();
        if (GlobalUpdateSystem* hub = hubAt(i)) hub->FinishUpdate.Invoke();
    }
}

void BaseGameController::FixedUpdate() {
    if (!EntityManager::IsAlive()) return;
    const std::size_t count = EntityManager::Worlds().size();
    for (std::size_t i = 0; i < count && i < EntityManager::Worlds().size(); ++i)
        if (GlobalUpdateSystem* hub = Hub(EntityManager::Worlds()[i].get())) hub->FixedUpdate();
}

void BaseGameController::OnApplicationQuit() {
    if (!EntityManager::IsAlive()) return;
    // From the moment the tag is added, IsApplicationQuitting is true for the default world, and
    // code that returns views or pooled objects on disposal stands down.
    Entity* onQuit = EntityManager::Default()->GetEntityFromPool("OnQuit");
    OnApplicationQuitTagComponent* tag =
        ComponentProvider<OnApplicationQuitTagComponent>::Of(onQuit).AddComponent(onQuit->GetIndex());
    // Announced before the entity's init, so reactors see the quit first.
    ComponentExtentions::AddComponentReactGlobal(tag);
    onQuit->Init();
    Say("application quit");
}

void BaseGameController::OnDisable() { Teardown(); }

// May run twice, from OnDisable and then the destructor: the first call clears the subscription,
// the manager and the entity pointers, so the second finds nothing to release.
void BaseGameController::Teardown() {
    if (newWorldSubscription && EntityManager::IsAlive())
        EntityManager::OnNewWorldAdded().Unsubscribe(newWorldSubscription);
    newWorldSubscription = {};
    if (entityManager) {
        entityManager->Dispose();
        entityManager.reset();
    }
    gameLogic = player = uiManager = sceneManager = inputManager = nullptr;
    updateSystem = nullptr;
}

void BaseGameController::NewWorldReact(World* world) {
    if (GlobalUpdateSystem* hub = Hub(world)) hub->InitCustomUpdate(this);
    GlobalUpdateSystem* first = Hub(EntityManager::Default());
    // A world is started at once only when the default world has had its global start and the new
    // one is initialised; otherwise Update picks it up. Late start goes through the waiting list
    // in either case.
    if (first && first->IsGlobalStarted() && world->IsInited()) {
        if (GlobalUpdateSystem* hub = Hub(world)) hub->Start();
        Say("world " + std::to_string(world->GetIndex()) + " global start");
    } else {
        waitForStart.Add(world);
    }
    waitForLateStart.Add(world);
}

GameController::GameController() { additionalEntities.reserve(8); }

void GameController::BaseAwake() {
    for (Engine::ActorContainer* container : additionalGlobalEntities) {
        if (!container) continue;
        Entity* e = Entity::Get(EntityManager::Default(), container->CachedName());
        // Filled already in Awake but not initialised; BaseStart does that later, in the order of
        // this list.
        container->Init(e, false);
        additionalEntities.push_back(e);
    }
}

void GameController::BaseStart() {
    for (Entity* e : additionalEntities) e->Init();
}

void LateStartProvider::Start() {
    if (!gameObject()) return;
    // Looks only on its own scene object, so it must sit beside the controller; without one there
    // the late start does not happen.
    if (auto* controller = gameObject()->GetComponent<BaseGameController>()) controller->LateStart();
}

}  // namespace ZEMTFramework::Core
