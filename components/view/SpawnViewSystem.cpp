/*
 * Runs the view's life as coroutines that share a State block with the system. AfterEntityInit and
 * RespawnViewCommand start them; each spawn loads from the pool, installs the view, waits for the
 * entity to be initialised and then calls AfterViewService. After each wait the coroutine checks
 * again what may have changed meanwhile: the entity's life, disposal and the generation number.
 * Deletion and disposal act on the same State, which is how they reach work already in flight.
 */
#include "components/view/SpawnViewSystem.h"

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "commands/CommandBus.h"
#include "components/view/AfterViewService.h"
#include "components/view/PoolableViewsProviderComponent.h"
#include "core/bridge/ActorExtentions.h"
#include "core/bridge/ApplicationQuit.h"
#include "core/bridge/IViewPool.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"

namespace Components {

using ZEMTFramework::Core::AliveEntity;
using ZEMTFramework::Core::Entity;
using ZEMTFramework::Core::IViewPool;

// Shared with the spawns in flight, so a spawn that outlives the system
// finds it gone instead of touching freed memory.
struct SpawnViewSystem::State {
    engine::Handle<engine::GameObject> view;
    // Weak, so holding the state does not keep the pool alive.
    std::weak_ptr<IViewPool> pooling;
    // Every spawn gets the next number; a spawn overtaken by a later one
    // gives its view back instead of installing it.
    int generation = 0;
    // Never set back to false; a coroutine that resumes and sees it stops.
    bool disposed = false;

    void Release() {
        engine::GameObject* current = view.Get();
        // The handle is emptied before the view is handed on, so a second Release finds null and
        // cannot return the same view twice.
        view = nullptr;
        if (!current) return;
        if (auto p = pooling.lock(); p && p->IsPoolOpen()) p->ReleaseView(current);
        else engine::Object::Destroy(current);
    }
};

SpawnViewSystem::SpawnViewSystem() : state(std::make_shared<State>()) {}

engine::GameObject* SpawnViewSystem::View() const { return state->view.Get(); }

void SpawnViewSystem::AfterEntityInit() {
    Entity* owner = GetOwner();
    if (!owner || !viewReferenceGameObject) return;
    state->pooling = owner->GetWorld()->GetSingleSystemShared<IViewPool>();
    // The number is raised as it is passed: the first spawn gets 1. If a respawn raises it to 2
    // while that load is still running, the first finds 1 != 2 and gives its view back.
    Spawn(state, AliveEntity(owner), viewReferenceGameObject->ViewReference, ++state->generation).Forget();
}

// Static with parameters by value: the coroutine frame owns its copies and never touches the
// system, which may be gone when it resumes.
engine::Task<> SpawnViewSystem::Spawn(std::shared_ptr<State> state, AliveEntity entity,
                                      engine::AssetReference reference, int generation) {
    std::shared_ptr<IViewPool> pooling = state->pooling.lock();
    if (!pooling || !entity.IsAlive()) co_return;
    // Added before the load, so it is in place when the view becomes ready; a respawn reuses the
    // existing one.
    entity.Entity->GetOrAddComponent<PoolableViewsProviderComponent>();
    engine::GameObject* view =
        co_await pooling->GetViewFromPool(reference, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f), nullptr);
    // The strong reference was needed only for the load. Dropping it keeps the later waits from
    // prolonging the pool's life.
    pooling.reset();
    if (!entity.IsAlive()) {
        // The entity died (or its slot went to another) while loading.
        engine::Object::Destroy(view);
        co_return;
    }
    if (state->disposed || generation != state->generation) {
        auto p = state->pooling.lock();
        if (p && p->IsPoolOpen()) p->ReleaseView(view);
        else engine::Object::Destroy(view);
        co_return;
    }
    // Recorded before the next wait, so a delete, respawn or disposal during it can find the view
    // and release it.
    state->view = view;
    auto* transform = entity.Entity->GetComponent<ZEMTFramework::Core::EngineTransformComponent>();
    engine::Transform* parent = transform ? transform->GetTransform() : nullptr;
    view->transform()->SetParent(parent, false);
    view->transform()->SetLocalPosition(glm::vec3(0.f));
    view->transform()->SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    // The parts under the view get the actor before ProcessAfterView runs.
    ZEMTFramework::Core::Actor* actor = ZEMTFramework::Core::ActorExtentions::AsActor(entity.Entity);
    std::vector<ZEMTFramework::Core::IHaveActor*> users;
    view->GetComponentsInChildren<ZEMTFramework::Core::IHaveActor>(users, false);
    for (ZEMTFramework::Core::IHaveActor* user : users) user->SetActor(actor);

    // Ready from the next update on, once the entity is initialised.
    co_await engine::NextFrame();
    co_await engine::WaitUntil([entity] { return !entity.IsAlive() || entity.Entity->IsInited(); });
    // The last test catches a view released or destroyed during the wait while the generation
    // stayed the same, as DeleteActorCommand does.
    if (!entity.IsAlive() || state->disposed || generation != state->generation || state->view.Get() != view) co_return;
    ZEMTFramework::Core::AfterViewService::ProcessAfterView(entity.Entity, view);
}

void SpawnViewSystem::CommandReact(const Commands::RespawnViewCommand&) {
    Entity* owner = GetOwner();
    if (!owner || !viewReferenceGameObject) return;
    Respawn(state, AliveEntity(owner), viewReferenceGameObject->ViewReference).Forget();
}

engine::Task<> SpawnViewSystem::Respawn(std::shared_ptr<State> state, AliveEntity entity,
                                        engine::AssetReference reference) {
    // The reset comes before Release, because Release empties the handle that this call reads.
    if (entity.IsAlive()) ZEMTFramework::Core::AfterViewService::ProcessReset(entity.Entity, state->view.Get());
    state->Release();
    // Raised before the wait, so of two respawns in one frame only the later goes on: they take 2
    // and 3, and the first wakes to find 2 != 3.
    const int generation = ++state->generation;
    co_await engine::NextFrame();
    if (state->disposed || generation != state->generation) co_return;
    co_await Spawn(state, entity, std::move(reference), generation);
}

void SpawnViewSystem::CommandReact(const Commands::DeleteActorCommand&) {
    if (!state->pooling.expired()) state->Release();
}

void SpawnViewSystem::Dispose() {
    BaseSystem::Dispose();
    // Set ahead of the quit test, so spawns in flight stop even when the view itself is left
    // alone.
    state->disposed = true;
    if (ZEMTFramework::Core::IsApplicationQuitting()) return;
    if (!state->pooling.expired()) state->Release();
}

}  // namespace Components
