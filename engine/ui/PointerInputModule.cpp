#include "engine/ui/PointerInputModule.h"

#include "engine/app/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"

namespace engine {

// Added after the input system's own listener, so it reads this frame's state.
PointerInputModule::PointerInputModule(Engine& engine) : engine_(engine) {
    earlyUpdate_ = engine.earlyUpdate().Add([this] { Feed(); });
}

PointerInputModule::~PointerInputModule() { engine_.earlyUpdate().Remove(earlyUpdate_); }

void PointerInputModule::Feed() {
    Scene* scene = Scene::Active();
    EventSystem* events = scene ? EventSystem::Find(*scene) : nullptr;
    if (!events) return;
    const InputSystem& input = engine_.input();

    const Mouse& mouse = input.mouse();
    const glm::vec2 at = mouse.position();
    if (mouse.delta() != glm::vec2(0.f)) events->PointerMove(kMousePointerId, at);
    if (mouse.WasPressedThisFrame(MouseButton::Left)) events->PointerDown(kMousePointerId, at);
    if (mouse.WasReleasedThisFrame(MouseButton::Left)) events->PointerUp(kMousePointerId, at);
    if (mouse.scroll() != glm::vec2(0.f)) events->Scroll(kMousePointerId, at, mouse.scroll());

    // A copy: a handler may feed more input while it runs.
    const std::vector<Touch> touches = input.touches();
    for (const Touch& touch : touches) {
        switch (touch.phase) {
            case TouchPhase::Began: events->PointerDown(touch.touchId, touch.position); break;
            case TouchPhase::Moved: events->PointerMove(touch.touchId, touch.position); break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: events->PointerUp(touch.touchId, touch.position); break;
            default: break;
        }
    }
}

}  // namespace engine
