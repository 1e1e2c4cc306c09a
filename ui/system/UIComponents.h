#pragma once
// The components that mark UI entities for the UI system: a window's view
// type, the busy tag, the main canvas and its additional canvases.
#include <memory>
#include <vector>

#include "core/Fwd.h"
#include "core/base/Markers.h"
#include "core/blueprints/EngineIdentifierKinds.h"
#include "core/types/BaseComponent.h"
#include "core/types/EntityInterfaces.h"
#include "engine/base/Object.h"

namespace Components {

// The view type of a window entity; every window carries one.
ZEMT_DOC(Doc::UI, Doc::Tag, "the view type of a window")
ZEMT_COMPONENT
class UITagComponent : public ZEMTFramework::Core::BaseComponent {
public:
    std::shared_ptr<ZEMTFramework::Engine::UIIdentifier> ViewType;
    int ViewTypeId() const { return ViewType ? ViewType->Id() : 0; }
};

// Present on the UI system's entity while it is busy.
ZEMT_DOC(Doc::UI, Doc::Tag, "the UI is busy")
ZEMT_COMPONENT
class UIBusyTagComponent : public ZEMTFramework::Core::BaseComponent {};

// Marks a UI entity that is shown.
ZEMT_DOC(Doc::UI, Doc::Tag, "marks a shown window")
ZEMT_COMPONENT
class UIShowedTagComponent : public ZEMTFramework::Core::BaseComponent {};

// On the main canvas entity (the world's single one): the default parent of
// new windows, and the additional canvases found under it.
ZEMT_DOC(Doc::UI, Doc::Tag, "marks the main canvas")
ZEMT_COMPONENT
class MainCanvasTagComponent : public ZEMTFramework::Core::BaseComponent,
                               public ZEMTFramework::Core::IHaveActor,
                               public ZEMTFramework::Core::IWorldSingleComponent {
public:
    MainCanvasTagComponent() { AdditionalCanvases.reserve(3); }
    ZEMTFramework::Core::Actor* GetActor() const override { return actor; }
    void SetActor(ZEMTFramework::Core::Actor* value) override { actor = value; }

    // Announces CanvasReadyCommand to the world, then appends every alive
    // actor under the canvas that names an additional canvas. The list is
    // not emptied first.
    void GatherAdditionalCanvases();

    std::vector<ZEMTFramework::Core::Actor*> AdditionalCanvases;

private:
    ZEMTFramework::Core::Actor* actor = nullptr;
};

}  // namespace Components
