/*
 * Finds the touch widget once, at init, and relays its drag and zoom events as global commands
 * until disposal. The subscription ids kept from init let disposal detach exactly those two
 * handlers.
 */
#include "ui/touch/TouchScreenSystem.h"

#include <string>

#include "commands/bus/CommandSending.h"
#include "commands/records/ScreenGestureCommands.h"
#include "core/base/ZEMTDebug.h"
#include "core/bridge/Actor.h"
#include "core/ecs/EntityManager.h"

namespace Systems {

using ZEMTFramework::Core::EntityManager;

void TouchScreenSystem::InitSystem() {
    engine::GameObject* object = actor ? actor->GetGameObject() : nullptr;
    touchScreen = object ? object->GetComponentInChildren<ZEMTFramework::Engine::TouchScreen>(true) : nullptr;
    ZEMTFramework::Engine::TouchScreen* screen = touchScreen.Get();
    if (!screen) {
        ZEMTFramework::Core::ZEMTDebug::LogError("[TouchScreen] no TouchScreen under " +
                                                 (object ? object->name() : std::string("an actorless entity")) +
                                                 "; it stays idle");
        return;
    }
    // The handlers capture this system, so they must not stay subscribed after it is gone; the ids
    // are kept for that.
    dragId = screen->Drag.Subscribe([this](glm::vec2 start, glm::vec2 delta) { DragProcessing(start, delta); });
    zoomId = screen->Zoom.Subscribe([this](float value) { ZoomProcessing(value); });
}

void TouchScreenSystem::Dispose() {
    // The handle is null when init found no widget, and then there is nothing to unsubscribe.
    if (ZEMTFramework::Engine::TouchScreen* screen = touchScreen.Get()) {
        screen->Drag.Unsubscribe(dragId);
        screen->Zoom.Unsubscribe(zoomId);
    }
    touchScreen = nullptr;
    ActorSideSystem::Dispose();
}

// The start position is dropped; the command carries the pointer event's own delta, not scaled by
// the screen size.
void TouchScreenSystem::DragProcessing(glm::vec2, glm::vec2 delta) {
    EntityManager::Command(Commands::ScreenDragCommand{.Delta = delta}, -1);
}

void TouchScreenSystem::ZoomProcessing(float value) {
    EntityManager::Command(Commands::ScreenZoomCommand{.Value = value}, -1);
}

}  // namespace Systems
