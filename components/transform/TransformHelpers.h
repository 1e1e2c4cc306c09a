#pragma once
// Small readers of an entity's engine transform and vector helpers.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/Fwd.h"
#include "core/base/Attributes.h"
#include "engine/Fwd.h"

namespace Components {

// The entity must have an EngineTransformComponent.
ZEMT_DOC(Doc::ZEMT, Doc::Helpers, "helpers for the entity's components")
class ComponentsHelper {
public:
    static engine::Transform* GetTransform(ZEMTFramework::Core::Entity* entity);
    static glm::vec3 GetPosition(ZEMTFramework::Core::Entity* entity);
    static glm::quat GetRotation(ZEMTFramework::Core::Entity* entity);
};

class Extensions {
public:
    static glm::vec3 Rotate(const glm::vec3& point, const glm::quat& rotation) { return rotation * point; }
    // Throws ArgumentException for a vector of length 0.00001 or less.
    static glm::vec3 Normalized(const glm::vec3& vector);
    static glm::vec2 Normalized(const glm::vec2& vector);
    // The rotation of Euler angles in degrees, in the engine's convention.
    static glm::quat Quaternion(const glm::vec3& eulerDegrees);
    // Seconds to whole milliseconds, truncated toward zero (saturating).
    static int ToMilliseconds(float seconds);
};

}  // namespace Components
