#pragma once
#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"

namespace Components {

// A radius; the version and dirty flag are run-time only.
ZEMT_COMPONENT
class RadiusComponent : public ZEMTFramework::Core::BaseComponent {
public:
    ZEMT_FIELD(0) ZEMT_STORED float Radius = 3.0f;
    int Version = 0;
    bool IsDirty = false;
};

}  // namespace Components
