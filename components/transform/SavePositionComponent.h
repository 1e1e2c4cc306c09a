#pragma once
#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"
#include "serialization/wire/IResolver.h"
#include "serialization/wire/SerializableVectors.h"

namespace Components {

// A saved position and rotation (Euler degrees), taken from the owner's
// TransformComponent when it has one.
ZEMT_DOC(Doc::ZEMT, Doc::Save, "a saved position and rotation")
ZEMT_COMPONENT
class SavePositionComponent : public ZEMTFramework::Core::BaseComponent,
                              public ZEMTFramework::Core::IBeforeSerializationComponent {
public:
    ZEMT_FIELD(0) ZEMTFramework::Core::Vector3Serialize Position;
    ZEMT_FIELD(1) ZEMTFramework::Core::Vector3Serialize Rotation;

    void BeforeSync() override;
};

}  // namespace Components
