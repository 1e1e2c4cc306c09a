#pragma once
#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"

namespace Components {

// The entity's view comes from elsewhere: view-dependent parts wait for
// InitAfterView even without a ViewReferenceGameObjectComponent.
ZEMT_DOC(Doc::Visual, Doc::Tag, "the entity's view comes from elsewhere")
ZEMT_COMPONENT
class ViewDependencyTagComponent : public ZEMTFramework::Core::BaseComponent {};

// Authored delay of a view's destruction; nothing reads it yet.
ZEMT_DOC(Doc::Visual, Doc::ZEMT, "the delay before the view is destroyed")
ZEMT_COMPONENT
class ViewDestructionDelayedComponent : public ZEMTFramework::Core::BaseComponent {
public:
    ZEMT_STORED float Delay = 0.f;
};

}  // namespace Components
