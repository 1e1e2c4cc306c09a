/*
 * Turns the frame's mouse, touch, keyboard and gamepad state into calls on the active scene's
 * event system. The constructor hooks Feed into the engine's early update and hands the input
 * system a filter for presses that land on a control; the destructor takes both back. Feed first
 * decides whether there is anything to deliver, then sends mouse, touches and navigation in that
 * order. The d-pad is compared with lastDpad_, its value at the previous Feed, to tell a new push
 * from a held one.
 */
#include "engine/ui/PointerInputModule.h"

#include "engine/app/EngineCore.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// The root canvas list is not limited to one scene, hence the scene test.
bool SceneShowsUI(Scene& scene) {
    for (Canvas* canvas : Canvas::RootCanvases())
        if (canvas->gameObject()->scene() == &scene && canvas->isActiveAndEnabled() && canvas->isScreenSpace())
            return true;
    return false;
}

// -1, 0 or 1: which way a d-pad axis was pushed this frame.
int DpadPush(float now, float before) {
    constexpr float kPushed = 0.5f;
    // Only crossing the threshold counts, so a held direction steps once: 0 to 1 gives 1, staying
    // at 1 gives 0, and a direct flip from -1 to 1 gives 1.
    if (now >= kPushed && before < kPushed) return 1;
    if (now <= -kPushed && before > -kPushed) return -1;
    return 0;
}

}  // namespace

// Added after the input system's own listener, so it reads this frame's state.
PointerInputModule::PointerInputModule(EngineCore& engine, InputSystem& input) : engine_(engine), input_(input) {
    earlyUpdate_ = engine.earlyUpdate().Add([this] { Feed(); });
    // Asks with make set, so even the first press in a scene can be tested against its controls.
    // Without an event system the answer is false.
    input.SetUIPressFilter([](glm::vec2 at) {
        EventSystem* events = Events(true);
        return events && events->IsPointerOverControl(at);
    });
}

PointerInputModule::~PointerInputModule() {
    input_.SetUIPressFilter({});
    // The callback captures this, so it has to go before the module does.
    engine_.earlyUpdate().Remove(earlyUpdate_);
}

EventSystem* PointerInputModule::Events(bool make) {
    Scene* scene = Scene::Active();
    if (!scene) return nullptr;
    if (EventSystem* found = EventSystem::Find(*scene)) return found;
    return make && SceneShowsUI(*scene) ? EventSystem::Of(*scene) : nullptr;
}

void PointerInputModule::Feed() {
    const InputSystem& input = input_;
    const Mouse& mouse = input.mouse();
    const bool mouseActive = mouse.delta() != glm::vec2(0.f) || mouse.WasPressedThisFrame(MouseButton::Left) ||
                             mouse.WasReleasedThisFrame(MouseButton::Left) || mouse.scroll() != glm::vec2(0.f);
    const Keyboard& keys = input.keyboard();
    const glm::vec2 dpad = input.gamepad().dpad();
    // Any change of the d-pad counts here, even a release; Navigate then sorts out the real
    // pushes.
    const bool navigating = keys.WasPressedThisFrame(Key::Tab) || keys.WasPressedThisFrame(Key::Enter) ||
                            keys.WasPressedThisFrame(Key::UpArrow) || keys.WasPressedThisFrame(Key::DownArrow) ||
                            keys.WasPressedThisFrame(Key::LeftArrow) || keys.WasPressedThisFrame(Key::RightArrow) ||
                            input.gamepad().WasPressedThisFrame(GamepadControl::Start) || dpad != lastDpad_;
    // Nothing made for a run that never points or navigates.
    EventSystem* events = Events(mouseActive || !input.touches().empty() || navigating);
    if (!events) {
        // Remembered on this path too, or a direction already held would look like a fresh push
        // once an event system exists.
        lastDpad_ = dpad;
        return;
    }

    const glm::vec2 at = mouse.position();
    // Move, press, release: a click that starts and ends within one frame still arrives as a down
    // followed by an up, at the current position.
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
    if (navigating) Navigate(*events);
    // Updated only after Navigate, which compares against the old value.
    lastDpad_ = dpad;
}

void PointerInputModule::Navigate(EventSystem& events) {
    const InputSystem& input = input_;
    const Keyboard& keys = input.keyboard();
    const bool shift = keys.IsPressed(Key::LeftShift) || keys.IsPressed(Key::RightShift);
    const glm::vec2 dpad = input.gamepad().dpad();
    // Later sources overwrite earlier ones, so at most one step is sent per frame: arrows beat
    // Tab, the d-pad beats both, and its x beats its y. Since y points up, a push to y = -1
    // becomes step 1.
    int step = 0;
    if (keys.WasPressedThisFrame(Key::Tab)) step = shift ? -1 : 1;
    if (keys.WasPressedThisFrame(Key::DownArrow) || keys.WasPressedThisFrame(Key::RightArrow)) step = 1;
    if (keys.WasPressedThisFrame(Key::UpArrow) || keys.WasPressedThisFrame(Key::LeftArrow)) step = -1;
    // Down and right go forward in reading order.
    if (const int x = DpadPush(dpad.x, lastDpad_.x), y = DpadPush(dpad.y, lastDpad_.y); x != 0 || y != 0)
        step = x != 0 ? x : -y;
    if (step != 0) events.MoveSelection(step);
    if (keys.WasPressedThisFrame(Key::Enter) || input.gamepad().WasPressedThisFrame(GamepadControl::Start))
        events.Submit();
}

}  // namespace engine
