/*
 * Carries a reward particle through its life: loading and instantiating the template, running its
 * delay and clock, placing it on its path and settling its landing. MakeParticle counts a piece on
 * the owner's visual-queue lock before it waits for the load, and LandPiece takes that piece off
 * when the flight ends. The remaining functions look up cameras, start points and the reset state,
 * and answer with a fallback or false when something is absent.
 */
#include "ui/flights/ResourceParticles.h"

#include <exception>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "commands/CommandBus.h"
#include "commands/records/GameStateIdentifierMap.h"
#include "commands/records/UICommands.h"
#include "components/presentation/CameraComponents.h"
#include "core/base/Random.h"
#include "core/base/ZEMTDebug.h"
#include "core/bridge/ActorProviderComponent.h"
#include "core/ecs/Ecs.h"
#include "engine/base/Time.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/states/GameStateComponent.h"
#include "ui/flights/ResourceRewardComponents.h"
#include "ui/flights/VisualQueue.h"

namespace Systems::ResourceParticles {

engine::Transform* TransformOf(ZEMTFramework::Core::Entity* entity) {
    if (!entity) return nullptr;
    auto* transform = entity->GetComponent<ZEMTFramework::Core::EngineTransformComponent>();
    return transform ? transform->GetTransform() : nullptr;
}

// Goes through the handle, so a particle that is already gone is skipped.
void DestroyParticle(const engine::Handle<engine::Transform>& particle) {
    if (engine::Transform* t = particle.Get())
        if (t->gameObject()) engine::Object::Destroy(t->gameObject());
}

// Draws from the enclosing square until a point falls in the circle, which keeps the spread even:
// (0.9, 0.9) has a squared length of 1.62 and is drawn again. About 79% of tries succeed.
glm::vec2 InsideUnitCircle() {
    for (;;) {
        const glm::vec2 p(ZEMTFramework::Core::Random::Range(-1.f, 1.f), ZEMTFramework::Core::Random::Range(-1.f, 1.f));
        if (p.x * p.x + p.y * p.y <= 1.f) return p;
    }
}

engine::Task<engine::Transform*> CreateResource(engine::AssetReference reference, glm::vec3 position) {
    engine::Addressables* loader = engine::Addressables::Current();
    if (!loader) throw engine::AssetLoadException("no asset loader for " + reference.ToString());
    auto handle = loader->LoadAsync<engine::GameObject>(reference);
    engine::GameObject* original = co_await handle;
    engine::GameObject* instance = engine::Instantiate(*original, position, glm::quat(1.f, 0.f, 0.f, 0.f), nullptr);
    // The current loader may have changed during the wait; the handle is given back only to the
    // one that issued it.
    if (engine::Addressables::Current() == loader) loader->Release(handle);
    co_return instance ? instance->transform() : nullptr;
}

bool InResetState(ZEMTFramework::Core::Entity* owner) {
    Components::GameStateComponent* gameState = nullptr;
    return owner && owner->GetWorld()->TryGetSingleComponent(gameState) && gameState &&
           gameState->IsNeededState(Commands::GameStateIdentifierMap::ResetState);
}

void ReleaseIdleLock(ZEMTFramework::Core::Entity* owner) {
    auto* lock = owner->GetComponent<Components::VisualQueueLockComponent>();
    if (lock && lock->LockCount <= 0) owner->RemoveComponent<Components::VisualQueueLockComponent>();
}

void DropLock(ZEMTFramework::Core::Entity* owner) {
    if (owner->HasComponent<Components::VisualQueueLockComponent>())
        owner->RemoveComponent<Components::VisualQueueLockComponent>();
}

std::vector<int> SplitLoads(const Components::ParticleResourceCapacityComponent& capacity, int amount) {
    std::vector<int> loads;
    const int count = capacity.GetParticleCount(amount);
    loads.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) loads.push_back(capacity.GetParticleFillAmount(i, amount));
    return loads;
}

engine::Task<engine::Handle<engine::Transform>> MakeParticle(engine::AssetReference reference, glm::vec3 start,
                                                             std::function<bool()> wanted,
                                                             ZEMTFramework::Core::Entity* lockOwner) {
    // Counted before the wait, so the lock already covers a particle that is still loading.
    if (lockOwner) lockOwner->GetOrAddComponent<Components::VisualQueueLockComponent>()->AddToWaitQueue();
    engine::Transform* particle = nullptr;
    try {
        particle = co_await CreateResource(reference, start);
    } catch (const std::exception& e) {
        ZEMTFramework::Core::ZEMTDebug::LogError(std::string("[DrawResource] particle not made: ") + e.what());
    }
    const engine::Handle<engine::Transform> made(particle);
    // Checked before the lock owner is touched again, since the owner may have died during the
    // wait. It also runs after a failed load, where there is nothing to destroy.
    if (!wanted()) {
        DestroyParticle(made);
        co_return engine::Handle<engine::Transform>();
    }
    // The piece counted for it will never land.
    if (!made && lockOwner)
        if (auto* lock = lockOwner->GetComponent<Components::VisualQueueLockComponent>()) lock->Remove();
    co_return made;
}

void ReportLanding(int counterId, int amount) {
    ZEMTFramework::Core::EntityManager::Command(
        Commands::UpdateVisualRewardCounterCommand{.CounterID = counterId, .Amount = amount}, 0);
}

void LandPiece(ZEMTFramework::Core::Entity* owner, const char* missingLock) {
    if (auto* lock = owner->GetComponent<Components::VisualQueueLockComponent>()) lock->Remove();
    else ZEMTFramework::Core::ZEMTDebug::LogError(missingLock);
}

// The frame that uses up the delay does not move the clock, and its surplus is not carried over:
// with a delay of 0.02 and frames of 0.016, two frames leave -0.012 and the third is the first to
// advance the flight.
bool TickFlight(float& delay, float& currentTime) {
    const float dt = engine::Time::deltaTime();
    if (delay > 0.f) {
        delay -= dt;
        return false;
    }
    currentTime += dt;
    return true;
}

// On the straight line, 0.25 of the way from 0 to 10 is 2.5. Progress is not clamped, so a last
// step above 1 lands slightly past the target.
glm::vec3 PathPoint(const Components::DrawMoveConfigComponent* config, float progress, glm::vec3 start,
                    glm::vec3 target) {
    return config && config->IsControlledByCurves()
               ? config->DeviationCurvesCollections().GetValueByCurves(progress, start, target)
               : start + (target - start) * progress;
}

void FindMainCamera(Components::MainCameraComponent*& cached) {
    if (auto* world = ZEMTFramework::Core::EntityManager::Default()) world->TryGetSingleComponent(cached);
}

// `from` must not be null. A provider without a point leaves `start` untouched and does not fall
// back to the actor's place.
bool DrawStartPoint(ZEMTFramework::Core::Entity* from, glm::vec3& start) {
    if (auto* provider = from->GetComponent<Components::ResourceDropPointProviderComponent>()) {
        if (!provider->Get) return false;
        start = provider->Get->transform()->position();
        return true;
    }
    engine::Transform* transform = TransformOf(from);
    start = transform ? transform->position() : glm::vec3(0.f);
    return true;
}

// Searches again on each call until a camera component is found, then reuses the caller's pointer,
// which is why it is taken by reference.
glm::vec3 MainCameraPosition(Components::MainCameraComponent*& cached) {
    if (!cached) FindMainCamera(cached);
    engine::Camera* camera = cached ? cached->Camera() : nullptr;
    return camera ? camera->transform()->position() : glm::vec3(0.f);
}

}  // namespace Systems::ResourceParticles
