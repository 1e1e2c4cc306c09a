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

// The calls into a world's update hub. The hub is reached only through
// these, so the controller's order stays in one place whatever shape the
// hub's members take.
struct Loop {
    template <class G>
    static void InitCustomUpdate([[maybe_unused]] G* g, [[maybe_unused]] engine::Behaviour* host) {
        if constexpr (requires { g->InitCustomUpdate(host); }) g->InitCustomUpdate(host);
    }
    template <class G>
    static bool IsGlobalStarted([[maybe_unused]] G* g) {
        if constexpr (requires { g->IsGlobalStarted(); }) return g->IsGlobalStarted();
        else if constexpr (requires { g->IsGlobalStarted; }) return g->IsGlobalStarted;
        else return false;
    }
    template <class G>
    static void Start([[maybe_unused]] G* g) {
        if constexpr (requires { g->Start(); }) g->Start();
    }
    template <class G>
    static void LateStart([[maybe_unused]] G* g) {
        if constexpr (requires { g->LateStart(); }) g->LateStart();
    }
    template <class G>
    static void Update([[maybe_unused]] G* g) {
        if constexpr (requires { g->Update(); }) g->Update();
    }
    template <class G>
    static void UpdateDelta([[maybe_unused]] G* g, [[maybe_unused]] float delta) {
        if constexpr (requires { g->UpdateDelta(delta); }) g->UpdateDelta(delta);
    }
    template <class G>
    static void LateUpdate([[maybe_unused]] G* g) {
        if constexpr (requires { g->LateUpdate(); }) g->LateUpdate();
    }
    template <class G>
    static void FixedUpdate([[maybe_unused]] G* g) {
        if constexpr (requires { g->FixedUpdate(); }) g->FixedUpdate();
    }
    template <class H>
    static void Raise(H& hook) {
        if constexpr (requires { hook.Invoke(); }) hook.Invoke();
        else if constexpr (requires {
                               static_cast<bool>(hook);
                               hook();
                           }) {
            if (hook) hook();
        } else if constexpr (requires { hook(); }) hook();
    }
    template <class G>
    static void PreFinishUpdate([[maybe_unused]] G* g) {
        if constexpr (requires { g->InvokePreFinishUpdate(); }) g->InvokePreFinishUpdate();
        else if constexpr (requires { g->PreFinishUpdate; }) Raise(g->PreFinishUpdate);
        else if constexpr (requires { g->GetPreFinishUpdate(); }) Raise(g->GetPreFinishUpdate());
    }
    template <class G>
    static void FinishUpdate([[maybe_unused]] G* g) {
        if constexpr (requires { g->InvokeFinishUpdate(); }) g->InvokeFinishUpdate();
        else if constexpr (requires { g->FinishUpdate; }) Raise(g->FinishUpdate);
        else if constexpr (requires { g->GetFinishUpdate(); }) Raise(g->GetFinishUpdate());
    }
};

GlobalUpdateSystem* Hub(World* w) { return w ? w->GetGlobalUpdateSystem() : nullptr; }
#define ZEMT_LOOP(call, world, ...) \
    do { \
        if (auto* hub_ = Hub(world)) Loop::call(hub_, ##__VA_ARGS__); \
    } while (0)
#define ZEMT_LOOP_STARTED(world) (Hub(world) && Loop::IsGlobalStarted(Hub(world)))

std::string NameOf(Engine::ActorContainer* c) { return c ? c->CachedName() : std::string(); }

}  // namespace

BaseGameController::BaseGameController() : waitForStart(), waitForLateStart() {}

BaseGameController::~BaseGameController() { Teardown(); }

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
    newWorldSubscription = EntityManager::OnNewWorldAdded().Subscribe([this](World* w) { NewWorldReact(w); });
    World* defaultWorld = EntityManager::Default();
    updateSystem = defaultWorld->GetGlobalUpdateSystem();
    for (const auto& w : EntityManager::Worlds())
        if (w) ZEMT_LOOP(InitCustomUpdate, w.get(), this);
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
    player->GenerateGuid();
    Say("Player got its GUID " + player->GetGUID().ToString());
    inputManager->Init();
    Say("InputManager initialised");

    for (const auto& w : EntityManager::Worlds()) {
        if (!w) continue;
        for (Entity* e : w->GetEntities()) {
            if (!e || !e->IsAlive() || !e->IsInited()) continue;
            const std::vector<std::shared_ptr<ISystem>> systems = e->GetSystems();
            for (const auto& s : systems)
                if (auto* hook = dynamic_cast<IOnThreadStartInit*>(s.get())) hook->OnThreadStartInit();
        }
    }
    BaseStart();
    for (const auto& w : EntityManager::Worlds()) {
        if (!w) continue;
        ZEMT_LOOP(Start, w.get());
        Say("world " + std::to_string(w->GetIndex()) + " global start");
    }
    started = true;
}

void BaseGameController::LateStart() {
    if (!gameLogic) return;
    Systems::IStartSystem* startSystem = nullptr;
    if (gameLogic->TryGetSystem(startSystem)) {
        startSystem->StartGame();
        Say("game started");
    }
    for (const auto& w : EntityManager::Worlds()) {
        if (!w) continue;
        ZEMT_LOOP(LateStart, w.get());
        Say("world " + std::to_string(w->GetIndex()) + " late start");
    }
}

void BaseGameController::StartWaiting(ZEMTList<World*>& list, bool late) {
    for (int i = 0; i < list.Count(); ++i) {
        World* w = list[i];
        if (!w || !w->IsInited()) continue;
        if (late) ZEMT_LOOP(LateStart, w);
        else ZEMT_LOOP(Start, w);
        Say("world " + std::to_string(w->GetIndex()) + (late ? " late start" : " global start"));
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
    const std::vector<std::shared_ptr<World>> worlds = EntityManager::Worlds();
    StartWaiting(waitForStart, false);
    StartWaiting(waitForLateStart, true);
    [[maybe_unused]] const float delta = engine::Time::deltaTime();
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        if (worlds[i]) ZEMT_LOOP(Update, worlds[i].get());
        if (worlds[i]) ZEMT_LOOP(UpdateDelta, worlds[i].get(), delta);
    }
}

void BaseGameController::LateUpdate() {
    if (!EntityManager::IsAlive()) return;
    const std::size_t count = EntityManager::Worlds().size();
    for (std::size_t i = 0; i < count && i < EntityManager::Worlds().size(); ++i) {
        if (World* w = EntityManager::Worlds()[i].get()) ZEMT_LOOP(LateUpdate, w);
        if (World* w = EntityManager::Worlds()[i].get()) ZEMT_LOOP(PreFinishUpdate, w);
        if (World* w = EntityManager::Worlds()[i].get()) {
            ZEMT_LOOP(FinishUpdate, w);
        }
    }
}

void BaseGameController::FixedUpdate() {
    if (!EntityManager::IsAlive()) return;
    const std::size_t count = EntityManager::Worlds().size();
    for (std::size_t i = 0; i < count && i < EntityManager::Worlds().size(); ++i)
        if (World* w = EntityManager::Worlds()[i].get()) ZEMT_LOOP(FixedUpdate, w);
}

void BaseGameController::OnApplicationQuit() {
    if (!EntityManager::IsAlive()) return;
    Entity* onQuit = EntityManager::Default()->GetEntityFromPool("OnQuit");
    OnApplicationQuitTagComponent* tag =
        ComponentProvider<OnApplicationQuitTagComponent>::Of(onQuit).AddComponent(onQuit->GetIndex());
    // Announced before the entity's init, so reactors see the quit first.
    ComponentExtentions::AddComponentReactGlobal(tag);
    onQuit->Init();
    Say("application quit");
}

void BaseGameController::OnDisable() { Teardown(); }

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
    ZEMT_LOOP(InitCustomUpdate, world, this);
    if (ZEMT_LOOP_STARTED(EntityManager::Default()) && world->IsInited()) {
        ZEMT_LOOP(Start, world);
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
        container->Init(e, false);
        additionalEntities.push_back(e);
    }
}

void GameController::BaseStart() {
    for (Entity* e : additionalEntities) e->Init();
}

void LateStartProvider::Start() {
    if (!gameObject()) return;
    if (auto* controller = gameObject()->GetComponent<BaseGameController>()) controller->LateStart();
}

}  // namespace ZEMTFramework::Core
