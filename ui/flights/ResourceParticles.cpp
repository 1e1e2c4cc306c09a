#include "ui/flights/ResourceParticles.h"

#include <glm/gtc/quaternion.hpp>

#include "commands/records/GameStateIdentifierMap.h"
#include "components/presentation/CameraComponents.h"
#include "core/base/Random.h"
#include "core/bridge/ActorProviderComponent.h"
#include "core/ecs/Ecs.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/states/GameStateComponent.h"
#include "ui/flights/VisualQueue.h"

namespace Systems::ResourceParticles {

engine::Transform* TransformOf(ZEMTFramework::Core::Entity* entity) {
    if (!entity) return nullptr;
    auto* transform = entity->GetComponent<ZEMTFramework::Core::EngineTransformComponent>();
    return transform ? transform->GetTransform() : nullptr;
}

void DestroyParticle(const engine::Handle<engine::Transform>& particle) {
    if (engine::Transform* t = particle.Get())
        if (t->gameObject()) engine::Object::Destroy(t->gameObject());
}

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

glm::vec3 MainCameraPosition(Components::MainCameraComponent*& cached) {
    if (!cached)
        if (auto* world = ZEMTFramework::Core::EntityManager::Default()) world->TryGetSingleComponent(cached);
    engine::Camera* camera = cached ? cached->Camera() : nullptr;
    return camera ? camera->transform()->position() : glm::vec3(0.f);
}

}  // namespace Systems::ResourceParticles
