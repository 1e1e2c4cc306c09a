/*
 * Reads an entity's engine transform through one checked lookup, and adds vector, angle and time
 * conversions. The lookup and the normalizers throw on input they cannot use, while the
 * millisecond conversion returns a substitute value.
 */
#include "components/transform/TransformHelpers.h"

#include <cmath>

#include "core/base/Exceptions.h"
#include "core/bridge/ActorProviderComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "engine/base/Euler.h"
#include "engine/scene/GameObject.h"

namespace Components {

using ZEMTFramework::Core::EngineTransformComponent;
using ZEMTFramework::Core::Entity;

namespace {
// The single-precision 0.00001, compared in double precision.
constexpr double kMinLength = static_cast<double>(0.00001f);

// Turns a null entity, a missing component and a component without a transform into the same
// exception, so the readers below can use the reference unchecked.
engine::Transform& Required(Entity* entity) {
    auto* component = entity ? entity->GetComponent<EngineTransformComponent>() : nullptr;
    engine::Transform* transform = component ? component->GetTransform() : nullptr;
    if (!transform) throw ZEMTFramework::Core::InvalidOperationException("entity has no engine transform");
    return *transform;
}
}  // namespace

engine::Transform* ComponentsHelper::GetTransform(Entity* entity) { return &Required(entity); }
glm::vec3 ComponentsHelper::GetPosition(Entity* entity) { return Required(entity).position(); }
glm::quat ComponentsHelper::GetRotation(Entity* entity) { return Required(entity).rotation(); }

glm::vec3 Extensions::Normalized(const glm::vec3& vector) {
    // The squares are summed in double because a component of 1e20 squared overflows a float but
    // not a double.
    const double length =
        std::sqrt(static_cast<double>(vector.x) * vector.x + static_cast<double>(vector.y) * vector.y +
                  static_cast<double>(vector.z) * vector.z);
    // The negated test also rejects a NaN length, since comparisons with NaN are false.
    if (!(length > kMinLength)) throw ZEMTFramework::Core::ArgumentException("vector too short to normalize");
    return vector / static_cast<float>(length);
}

glm::vec2 Extensions::Normalized(const glm::vec2& vector) {
    const double length =
        std::sqrt(static_cast<double>(vector.x) * vector.x + static_cast<double>(vector.y) * vector.y);
    if (!(length > kMinLength)) throw ZEMTFramework::Core::ArgumentException("vector too short to normalize");
    return vector / static_cast<float>(length);
}

glm::quat Extensions::Quaternion(const glm::vec3& eulerDegrees) { return engine::EulerToQuat(eulerDegrees); }

int Extensions::ToMilliseconds(float seconds) {
    // Out-of-range and NaN inputs would be undefined in the conversion.
    const double ms = static_cast<double>(seconds) * 1000.0;
    // NaN would pass both range checks below, so it is handled first.
    if (std::isnan(ms)) return 0;
    // For example, 3000000 seconds is 3e9 milliseconds and yields the int maximum.
    if (ms >= 2147483647.0) return 2147483647;
    if (ms <= -2147483648.0) return -2147483647 - 1;
    // The cast drops the fraction: 0.0015 seconds gives 1, and -0.0015 gives -1.
    return static_cast<int>(ms);
}

}  // namespace Components
