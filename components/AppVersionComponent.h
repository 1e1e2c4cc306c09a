#pragma once
#include "core/BaseComponent.h"
#include "core/Markers.h"

namespace Components {

// The application version the entity's data was written with.
ZEMT_COMPONENT
class AppVersionComponent : public ZEMTFramework::Core::BaseComponent {
public:
    int GetVersion() const { return version; }
    void SetVersion(int value) { version = value; }

private:
    ZEMT_FIELD(0) int version = 0;
};

}  // namespace Components
