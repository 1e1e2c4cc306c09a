#pragma once
// Turns the touch screen under the entity's actor into global commands for
// every world: one-finger drags into ScreenDragCommand, two-finger zooms
// into ScreenZoomCommand.
#include <glm/vec2.hpp>

#include "components/view/ActorViewSystems.h"
#include "core/base/Event.h"
#include "core/base/Markers.h"
#include "engine/base/Object.h"
#include "ui/touch/TouchScreen.h"

namespace Systems {

ZEMT_DOC(Doc::Input, Doc::UI, "turns touches into screen drag and zoom commands")
ZEMT_SYSTEM
class TouchScreenSystem : public Components::ActorSideSystem {
public:
    // Without a touch screen under the actor it logs and stays idle.
    void InitSystem() override;
    // Drops the subscriptions: the widget may outlive the system.
    void Dispose() override;

    void DragProcessing(glm::vec2 start, glm::vec2 delta);
    void ZoomProcessing(float value);
    ZEMTFramework::Engine::TouchScreen* GetTouchScreen() const { return touchScreen.Get(); }

private:
    engine::Handle<ZEMTFramework::Engine::TouchScreen> touchScreen;
    ZEMTFramework::Core::EventSubscription dragId, zoomId;
};

}  // namespace Systems
