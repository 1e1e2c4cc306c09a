#pragma once
// What every reward flight shares: the particle made from the draw-rule
// entity's view template, its end, and the small lookups around them.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Addressables.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace engine {
class Transform;
}

namespace ZEMTFramework::Core {
class Entity;
}
namespace Components {
class MainCameraComponent;
}

namespace Systems::ResourceParticles {

// The transform of the entity's actor, or null.
engine::Transform* TransformOf(ZEMTFramework::Core::Entity* entity);
// Destroys the particle's object when it still exists.
void DestroyParticle(const engine::Handle<engine::Transform>& particle);
// A point inside the unit circle, uniformly.
glm::vec2 InsideUnitCircle();
// Instantiates the particle template at `position`, unparented; its transform
// (null when the instance could not be made). Throws when there is no loader.
engine::Task<engine::Transform*> CreateResource(engine::AssetReference reference, glm::vec3 position);
// Whether the world of `owner` is in its reset state, when the flights freeze.
bool InResetState(ZEMTFramework::Core::Entity* owner);
// The main camera's position, or the origin without one; `cached` keeps the
// camera's component once found (it may come after the flight's system).
glm::vec3 MainCameraPosition(Components::MainCameraComponent*& cached);
// Drops the visual-queue lock of `owner` when it holds no piece of work.
void ReleaseIdleLock(ZEMTFramework::Core::Entity* owner);

}  // namespace Systems::ResourceParticles
