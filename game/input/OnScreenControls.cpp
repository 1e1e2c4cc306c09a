/*
 * Turns pointer drags and raw touches into 2-vectors for movement and looking. The joysticks share
 * one step function and raise their held vector on every update, while the look zones raise the
 * movement since the last reading. The touch variants run through a common finger tracker, which
 * calls their begin, move and end hooks from Update. Listeners keep no record of a release
 * themselves, so the end of a drag or touch raises a zero vector.
 */
#include "game/input/OnScreenControls.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "commands/CommandBus.h"
#include "commands/records/AnalyticsCommands.h"
#include "core/base/ZEMTDebug.h"
#include "engine/app/Screen.h"
#include "engine/input/InputSystem.h"

namespace Game {

using ZEMTFramework::Core::ZEMTDebug;

namespace {

// Converts a screen point into the rect's own coordinates; without a rect the result is the
// origin.
glm::vec2 Local(const engine::RectTransform* rect, glm::vec2 screen) {
    glm::vec2 local{0.f};
    if (rect) engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, local);
    return local;
}

// The joysticks' drag step: 2.5 over the size delta, at most length 1; the
// knob follows uninverted.
glm::vec2 JoystickStep(engine::RectTransform* container, engine::RectTransform* handle, glm::vec2 screen, float range,
                       bool invertX, bool invertY) {
    if (!container) return {0.f, 0.f};
    const glm::vec2 p = Local(container, screen);
    const glm::vec2 size = container->sizeDelta();
    // With a size of 200, a point 40 to the right gives 40 / 200 * 2.5 = 0.5, and one at 120 gives
    // 1.5, which is cut to 1 below. At a range of 50 the knob then sits at 25 and 50. A zero-sized
    // axis gives 0 instead of a division by zero.
    glm::vec2 v{size.x != 0.f ? p.x / size.x * 2.5f : 0.f, size.y != 0.f ? p.y / size.y * 2.5f : 0.f};
    const float lengthSquared = v.x * v.x + v.y * v.y;
    // Scaling the whole vector keeps its direction; clamping each axis alone would bend it and let
    // diagonals exceed length 1.
    if (lengthSquared > 1.f) v /= std::sqrt(lengthSquared);
    if (handle) handle->SetAnchoredPosition(v * range);
    return {invertX ? -v.x : v.x, invertY ? -v.y : v.y};
}

// A missing setting counts as 1, which leaves the product unchanged.
float Value(const std::shared_ptr<IFloatSetting>& setting) { return setting ? setting->GetValue() : 1.f; }

}  // namespace

void UIBoolVirtualButton::OutputButtonStateValue(bool pressed) {
    if (inputData) inputData->Set(actionName, pressed);
}

void UIVirtualJoystick::Start() {
    if (containerRect) joystickPosition = containerRect->anchoredPosition();
}

void UIVirtualJoystick::Update() {
    // Raised from here and not from OnDrag, so a finger that rests without moving keeps steering.
    if (isDragging) joystickOutputEvent.Raise(outputPosition);
}

void UIVirtualJoystick::OnBeginDrag(engine::PointerEventData& e) {
    ZEMTDebug::Log(std::string("(Left) OnBeginDrag"));
    isDragging = true;
    // The container must move before OnDrag runs, because the drag step is measured in the
    // container's coordinates at its new place.
    if (containerRect) containerRect->SetAnchoredPosition(Local(joystickArea.Get(), e.position));
    OnDrag(e);
}

void UIVirtualJoystick::OnDrag(engine::PointerEventData& e) {
    outputPosition = JoystickStep(containerRect.Get(), handleRect.Get(), e.position, joystickRange, invertXOutputValue,
                                  invertYOutputValue);
}

void UIVirtualJoystick::OnEndDrag(engine::PointerEventData&) {
    ZEMTDebug::Log(std::string("(Left) OnEndDrag"));
    // Puts the container back where Start found it.
    if (containerRect) containerRect->SetAnchoredPosition(joystickPosition);
    isDragging = false;
    outputPosition = {0.f, 0.f};
    // Update stops raising once isDragging is false, so without this zero the listeners would stay
    // on the last vector.
    joystickOutputEvent.Raise({0.f, 0.f});
    if (handleRect) handleRect->SetAnchoredPosition({0.f, 0.f});
}

void UIVirtualJoystick::OnDisable() {
    isDragging = false;
    outputPosition = {0.f, 0.f};
    // A disabled component gets no further Update, so the neutral value has to go out here.
    joystickOutputEvent.Raise({0.f, 0.f});
    if (handleRect) handleRect->SetAnchoredPosition({0.f, 0.f});
}

glm::vec2 UIVirtualTouchZone::Scaled(glm::vec2 v) const {
    // Vertical look runs at half the horizontal rate: with sensitivity 2 and multiplier 1.5, a
    // movement of (10, 10) becomes (30, 15).
    const float s = Value(sensitivity) * multiplier;
    return {v.x * s, v.y * 0.5f * s};
}

void UIVirtualTouchZone::OnBeginDrag(engine::PointerEventData& e) {
    ZEMTDebug::Log(std::string("(Right) OnBeginDrag"));
    // The starting point is the baseline of the first delta; a leftover one would make the view
    // jump when the drag begins.
    prevPointerPosition = Local(containerRect.Get(), e.position);
}

void UIVirtualTouchZone::OnDrag(engine::PointerEventData& e) {
    currentPointerPosition = Local(containerRect.Get(), e.position);
    // Here the flag means that a drag event has arrived since the last processed update, not that
    // a finger is down; Update clears it again.
    isDragging = true;
}

void UIVirtualTouchZone::Update() {
    if (!isDragging || IsSet(IsLookLocked)) {
        // With no fresh drag event the listeners get zero on each update, so a resting finger does
        // not keep turning the view.
        touchZoneOutputEvent.Raise(Scaled({0.f, 0.f}));
        return;
    }
    const glm::vec2 d = currentPointerPosition - prevPointerPosition;
    // Several drag events between two updates merge into one delta: from 10 via 14 to 20, Update
    // sees 10 and raises it once.
    prevPointerPosition = currentPointerPosition;
    positionDelta = d;
    outputPosition = {d.x, invertYOutputValue ? -d.y : d.y};
    touchZoneOutputEvent.Raise(Scaled(outputPosition));
    isDragging = false;
}

void UIVirtualTouchZone::OnEndDrag(engine::PointerEventData&) {
    ZEMTDebug::Log(std::string("(Right) OnEndDrag"));
    // Both points are reset together, so an update that still finds the flag set computes a zero
    // delta.
    prevPointerPosition = currentPointerPosition = {0.f, 0.f};
    touchZoneOutputEvent.Raise({0.f, 0.f});
}

void UIVirtualTouchZone::OnDisable() { touchZoneOutputEvent.Raise({0.f, 0.f}); }

void VirtualTouchZone::OnDisable() {
    isDragging = false;
    // The value -1 stands for no finger, which lets the next touch that begins in the zone be
    // taken.
    activeFingerId = -1;
}

void VirtualTouchZone::UpdateTouches() {
    const engine::InputSystem* input = engine::InputSystem::Current();
    if (!input) return;
    for (const engine::Touch& touch : input->touches()) {
        // A finger is adopted only while none is followed and only as it begins: one that slides
        // in from outside is ignored, and so is a second finger while the first is held.
        if (activeFingerId == -1 && touch.phase == engine::TouchPhase::Began && IsInTouchZone(touch.position)) {
            isDragging = true;
            activeFingerId = touch.fingerIndex;
            OnTouchBegin(touch.position);
        }
        // The adopted touch passes this test in the same round, but its Began phase matches
        // neither branch, so moves start with a later report.
        if (touch.fingerIndex != activeFingerId) continue;
        if (touch.phase == engine::TouchPhase::Moved || touch.phase == engine::TouchPhase::Stationary) {
            OnTouchMove(touch.position);
        } else if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
            OnTouchEnd();
            // Cleared after the hook has run; a touch further along the list that begins in this
            // same round can then be adopted.
            activeFingerId = -1;
            isDragging = false;
        }
    }
}

void UIVirtualJoystickTouch::Start() {
    if (containerRect) joystickOrigin = containerRect->anchoredPosition();
}

void UIVirtualJoystickTouch::Update() {
    // Touches are read first, so the raise below carries this frame's vector. On release the hook
    // has already raised zero, and isDragging is false by then.
    UpdateTouches();
    if (isDragging) joystickOutputEvent.Raise(outputPosition);
}

// The strict comparison pairs with the >= of the look zone, so no point belongs to both: at a
// width of 1000, x = 499 is the joystick's and x = 500 the look zone's.
bool UIVirtualJoystickTouch::IsInTouchZone(glm::vec2 p) { return p.x < engine::Screen::width() * 0.5f; }

void UIVirtualJoystickTouch::OnTouchBegin(glm::vec2 p) {
    if (containerRect) containerRect->SetAnchoredPosition(Local(joystickArea.Get(), p));
}

void UIVirtualJoystickTouch::OnTouchMove(glm::vec2 p) {
    outputPosition =
        JoystickStep(containerRect.Get(), handleRect.Get(), p, joystickRange, invertXOutputValue, invertYOutputValue);
}

void UIVirtualJoystickTouch::OnTouchEnd() {
    if (containerRect) containerRect->SetAnchoredPosition(joystickOrigin);
    if (handleRect) handleRect->SetAnchoredPosition({0.f, 0.f});
    outputPosition = {0.f, 0.f};
    joystickOutputEvent.Raise({0.f, 0.f});
}

void UIVirtualTouchZoneTouch::Update() {
    if (!IsSet(IsLookLocked)) UpdateTouches();
}

bool UIVirtualTouchZoneTouch::IsInTouchZone(glm::vec2 p) { return p.x >= engine::Screen::width() * 0.5f; }

void UIVirtualTouchZoneTouch::OnTouchBegin(glm::vec2 p) { previousPos = Local(containerRect.Get(), p); }

void UIVirtualTouchZoneTouch::OnTouchMove(glm::vec2 screen) {
    const glm::vec2 p = Local(containerRect.Get(), screen);
    const glm::vec2 d = p - previousPos;
    const float s = Value(sensitivity) * multiplier;
    const float y = invertYOutputValue ? -(d.y * 0.5f) : d.y * 0.5f;
    touchZoneOutputEvent.Raise({d.x * s, y * s});
    // Stationary reports come through here too; with the baseline moved on, they yield a zero
    // delta.
    previousPos = p;
    // The flag is never reset, so this object reports its first look at most once.
    if (!madeFirstTouch) {
        madeFirstTouch = true;
        if (ZEMTFramework::Core::EntityManager::IsAlive())
            ZEMTFramework::Core::EntityManager::Command(Commands::AnalyticsEventCommand{.EventName = "FirstLook"}, 0);
    }
}

void UIVirtualTouchZoneTouch::OnTouchEnd() { touchZoneOutputEvent.Raise({0.f, 0.f}); }

void DragJoystickControl::Start() { joystick = gameObject()->GetComponentInChildren<UIVirtualJoystick>(true); }

void DragJoystickControl::Update() {
    if (controlPathInternal.empty() || !joystick) return;
    engine::InputSystem* input = engine::InputSystem::Current();
    if (!input) return;
    try {
        input->QueueValue(controlPathInternal, joystick->JoystickInput());
    } catch (const std::invalid_argument& e) {
        ZEMTDebug::LogError("[DragJoystickControl] " + std::string(e.what()) + "; the control is switched off");
        // The empty path makes later updates return at the top, so a rejected control path logs
        // one error instead of one per frame.
        controlPathInternal.clear();
    }
}

}  // namespace Game
