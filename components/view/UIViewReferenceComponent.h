#pragma once
#include "core/base/Markers.h"
#include "core/bridge/ComponentReference.h"
#include "core/types/BaseComponent.h"

namespace Components {

// The UI view template of the entity (a template whose root carries a UI
// actor).
ZEMT_BLUEPRINT()
ZEMT_COMPONENT
class UIViewReferenceComponent : public ZEMTFramework::Core::BaseComponent {
public:
    ZEMTFramework::Engine::Helpers::UIViewReference uiReference;
    const ZEMTFramework::Engine::Helpers::UIViewReference& ViewReference() const { return uiReference; }
};

}  // namespace Components
