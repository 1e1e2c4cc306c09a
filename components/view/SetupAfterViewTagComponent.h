#pragma once
#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"

namespace Components {

// The entity's pooling hooks are gathered once its view is ready, not when
// the entity is initialised.
ZEMT_DOC(Doc::Visual, Doc::Tag, "set up the entity once its view is ready")
ZEMT_COMPONENT
class SetupAfterViewTagComponent : public ZEMTFramework::Core::BaseComponent {};

}  // namespace Components
