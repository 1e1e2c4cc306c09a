#pragma once
#include "core/BaseComponent.h"
#include "core/Markers.h"

namespace Components {

// The entity's view is loaded and set up.
ZEMT_COMPONENT
class ViewReadyTagComponent : public ZEMTFramework::Core::BaseComponent {};

}  // namespace Components
