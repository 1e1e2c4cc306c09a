#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"
#include "serialization/wire/IResolver.h"
#include "serialization/wire/SerializableVectors.h"

namespace Components {

// Position and rotation of an entity; saved as a position and Euler angles
// in degrees.
ZEMT_COMPONENT
class TransformComponent : public ZEMTFramework::Core::BaseComponent,
                           public ZEMTFramework::Core::IBeforeSerializationComponent,
                           public ZEMTFramework::Core::IAfterSerializationComponent {
public:
    ZEMT_FIELD(0) ZEMTFramework::Core::Vector3Serialize PositionSave;
    ZEMT_FIELD(1) ZEMTFramework::Core::Vector3Serialize RotationSave;
    ZEMT_STORED glm::vec3 Position{0.0f};
    ZEMT_STORED glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Set by SetPosition and SetRotation; writing the fields directly or
    // Translate leaves it alone. The write-back to the actor clears it.
    bool IsDirty = false;

    void SetPosition(const glm::vec3& position) {
        Position = position;
        IsDirty = true;
    }
    void SetRotation(const glm::quat& rotation) {
        Rotation = rotation;
        IsDirty = true;
    }
    void Translate(const glm::vec3& direction) { Position += direction; }
    glm::vec3 Forward() const { return Rotation * glm::vec3(0.0f, 0.0f, 1.0f); }
    glm::vec3 Right() const { return Rotation * glm::vec3(1.0f, 0.0f, 0.0f); }

    void BeforeSync() override;
    void AfterSync() override;
};

}  // namespace Components
