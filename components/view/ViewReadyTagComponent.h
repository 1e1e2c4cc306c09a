#pragma once
#include "core/base/IDisposable.h"
#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"
#include "engine/base/Object.h"
#include "engine/scene/GameObject.h"

namespace Components {

// The entity's view is loaded and set up. It tells the systems of its own
// entity when it comes and goes (the local component reactions).
ZEMT_DOC(Doc::Visual, Doc::Tag, "the entity's view is ready")
ZEMT_COMPONENT
class ViewReadyTagComponent : public ZEMTFramework::Core::BaseComponent, public ZEMTFramework::Core::IDisposable {
public:
    // The ready view; set right after the tag is added, so reactions to the
    // addition see none yet.
    engine::Handle<engine::GameObject> View;

    void AfterInit() override;
    // Announces the removal while the tag still names its owner.
    void Dispose() override;
};

}  // namespace Components
