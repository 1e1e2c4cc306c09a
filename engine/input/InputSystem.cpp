/*
 * Turns queued input events into the per-frame state of the keyboard, mouse, touchscreen and
 * gamepad, and answers reads of that state. Once per early update the sources are polled, the
 * devices roll over to a new frame, and the queue is applied in order until an event has to wait.
 * Enabled actions are updated next and listeners are told last, so both see finished device state.
 * Presses that begin over the UI are remembered, and ReadControl hides them, while the plain
 * device and pointer getters still report them. The pointer follows whichever of mouse or touch
 * was used last.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/app/EngineCore.h"
#include "engine/base/Time.h"
#include "engine/input/InputActions.h"

namespace engine {

// The state is a function-local static, so it is shared by all input systems and outlives each
// one; the constructor resets it so that a new system does not inherit old settings.
Cursor::State& Cursor::state() {
    static State s;
    return s;
}

// The callback captures this, so the destructor must remove it from the engine's early update, and
// the engine has to outlive this object.
InputSystem::InputSystem(EngineCore& engine) : engine_(&engine), link_(std::make_shared<InputSystem*>(this)) {
    Cursor::Reset();
    earlyUpdate_ = engine.earlyUpdate().Add([this] { Update(); });
}

InputSystem::~InputSystem() {
    *link_ = nullptr;
    engine_->earlyUpdate().Remove(earlyUpdate_);
}

InputSystem* InputSystem::Current() {
    EngineCore* engine = EngineCore::Current();
    return engine ? engine->Find<InputSystem>() : nullptr;
}

void InputSystem::QueueButton(const ControlPath& control, bool down) {
    queue_.push_back({QueuedEvent::Type::Button, control, glm::vec2(down ? 1.f : 0.f, 0.f)});
}

// Button controls become Button events so that they pass through the same press and release
// handling as QueueButton; their analog value is kept in x.
void InputSystem::QueueValue(const ControlPath& control, glm::vec2 value) {
    queue_.push_back({control.IsButton() ? QueuedEvent::Type::Button : QueuedEvent::Type::Value, control, value});
}

void InputSystem::QueueMouseMove(glm::vec2 position) {
    queue_.push_back({QueuedEvent::Type::MouseMove, {DeviceKind::Mouse}, position});
}

void InputSystem::QueueScroll(glm::vec2 delta) {
    queue_.push_back({QueuedEvent::Type::Scroll, {DeviceKind::Mouse}, delta});
}

void InputSystem::QueueTouch(int touchId, TouchPhase phase, glm::vec2 position) {
    queue_.push_back({QueuedEvent::Type::Touch, {DeviceKind::Touchscreen}, position, touchId, phase});
}

// Null and already registered sources are ignored, so a source is polled once per frame however
// often it is added.
void InputSystem::AddSource(InputSource* source) {
    if (source && std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void InputSystem::RemoveSource(InputSource* source) { std::erase(sources_, source); }

// Must run before this frame's events are applied: it copies the current buttons to the previous
// frame's and zeroes movement and scroll, which then add up afresh. Mouse position, sticks and
// triggers carry over until an event changes them.
void InputSystem::BeginDeviceFrame() {
    keyboard_.keys_.BeginFrame();
    mouse_.buttons_.BeginFrame();
    mouse_.delta_ = glm::vec2(0.f);
    mouse_.scroll_ = glm::vec2(0.f);
    gamepad_.buttons_.BeginFrame();
    auto& touches = touchscreen_.touches_;
    // Ended and cancelled touches stay readable for one full frame and go here. Their UI hold goes
    // with them, so a later touch reusing the id does not start out held.
    std::erase_if(touches, [this](const Touch& t) {
        if (t.IsInProgress()) return false;
        touchesHeldByUI_.erase(t.touchId);
        return true;
    });
    // A touch with no event this frame stays Stationary. This also ends the Began phase after one
    // frame, which lets a waiting release through.
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.delta = glm::vec2(0.f);
    }
}

bool InputSystem::ButtonChangedThisFrame(const ControlPath& c) const {
    switch (c.device) {
        case DeviceKind::Keyboard: return keyboard_.keys_.Changed(c.control);
        // Mouse buttons follow Position, Delta and Scroll in MouseControl, so LeftButton (3) maps
        // to 0, RightButton to 1 and MiddleButton to 2. Changed does no range check, so the path
        // must name a button.
        case DeviceKind::Mouse: return mouse_.buttons_.Changed(c.control - static_cast<int>(MouseControl::LeftButton));
        case DeviceKind::Gamepad: return gamepad_.buttons_.Changed(c.control);
        default: return false;
    }
}

void InputSystem::SetButton(const ControlPath& c, bool down) {
    switch (c.device) {
        case DeviceKind::Keyboard: keyboard_.keys_.now[c.control] = down; break;
        case DeviceKind::Mouse: {
            const int button = c.control - static_cast<int>(MouseControl::LeftButton);
            mouse_.buttons_.now[button] = down;
            // The UI test is made once, at the press, with the position known at that moment.
            // Dragging off the UI therefore does not free the button; its release clears the hold.
            mouseHeldByUI_[button] = down && overUI_ && overUI_(mouse_.position_);
            pointerIsTouch_ = false;
            break;
        }
        case DeviceKind::Gamepad: gamepad_.buttons_.now[c.control] = down; break;
        default: break;
    }
}

// Returns false when the event must wait for the next frame, which also stops Update from applying
// anything queued after it. Events that are ignored return true, so they leave the queue.
bool InputSystem::Apply(const QueuedEvent& e) {
    switch (e.type) {
        case QueuedEvent::Type::Button: {
            const ControlPath& c = e.control;
            if (c.device == DeviceKind::Touchscreen || c.device == DeviceKind::Pointer) return true;  // touches say it
            const bool down = e.value.x >= 0.5f;
            // The analog trigger value is stored before the on/off comparison, so going from 0.6
            // to 0.8 registers although the button stays down.
            if (c.device == DeviceKind::Gamepad && c.control == static_cast<int>(GamepadControl::LeftTrigger)) {
                gamepad_.leftTrigger_ = e.value.x;
            } else if (c.device == DeviceKind::Gamepad && c.control == static_cast<int>(GamepadControl::RightTrigger)) {
                gamepad_.rightTrigger_ = e.value.x;
            }
            const bool current = c.device == DeviceKind::Keyboard ? keyboard_.keys_.now[c.control]
                                 : c.device == DeviceKind::Mouse
                                     ? mouse_.buttons_.now[c.control - static_cast<int>(MouseControl::LeftButton)]
                                     : gamepad_.buttons_.now[c.control];
            // Repeats of the current state are dropped here, so they neither wait nor count as a
            // change.
            if (current == down) return true;
            // Without this, a press and release queued together would cancel out and no reader
            // would see the press. The press is applied now; the release goes through next frame,
            // once BeginDeviceFrame has made the pressed state the previous one.
            if (ButtonChangedThisFrame(c)) return false;  // the second change waits a frame
            SetButton(c, down);
            return true;
        }
        case QueuedEvent::Type::Value:
            if (e.control.device == DeviceKind::Gamepad) {
                switch (static_cast<GamepadControl>(e.control.control)) {
                    case GamepadControl::LeftStick: gamepad_.leftStick_ = e.value; break;
                    case GamepadControl::RightStick: gamepad_.rightStick_ = e.value; break;
                    case GamepadControl::Dpad: gamepad_.dpad_ = e.value; break;
                    default: break;
                }
            } else if (e.control.device == DeviceKind::Mouse) {
                if (e.control.control == static_cast<int>(MouseControl::Position)) {
                    // An absolute position is handled as a mouse move, so the delta and the switch
                    // of the pointer to the mouse are kept in one place.
                    QueuedEvent move = e;
                    move.type = QueuedEvent::Type::MouseMove;
                    return Apply(move);
                }
                if (e.control.control == static_cast<int>(MouseControl::Scroll)) mouse_.scroll_ += e.value;
                if (e.control.control == static_cast<int>(MouseControl::Delta)) mouse_.delta_ += e.value;
            }
            return true;
        case QueuedEvent::Type::MouseMove:
            // Deltas add up over all moves of a frame: from (10, 20), moves to (15, 20) and (18,
            // 20) give (5, 0) plus (3, 0), so (8, 0). The old position is needed here, so it is
            // overwritten only afterwards.
            mouse_.delta_ += e.value - mouse_.position_;
            mouse_.position_ = e.value;
            pointerIsTouch_ = false;
            return true;
        case QueuedEvent::Type::Scroll: mouse_.scroll_ += e.value; return true;
        case QueuedEvent::Type::Touch: return ApplyTouch(e);
    }
    return true;
}

bool InputSystem::ApplyTouch(const QueuedEvent& e) {
    auto& touches = touchscreen_.touches_;
    pointerIsTouch_ = true;
    if (e.phase == TouchPhase::Began) {
        if (touchscreen_.Find(e.touchId)) return true;  // already down
        // The id of a touch that ended this frame comes back next frame.
        if (touchscreen_.FindTouch(e.touchId)) return false;
        // Takes the lowest finger index not in use: with fingers 0 and 2 present, the new touch
        // becomes finger 1.
        int finger = 0;
        while (touchscreen_.FindFinger(finger)) ++finger;
        Touch t;
        t.touchId = e.touchId;
        t.fingerIndex = finger;
        t.phase = TouchPhase::Began;
        t.position = t.startPosition = e.value;
        // This is the time the touch is applied, which is later than when it was queued if the
        // event had to wait.
        t.startTime = Time::unscaledTimeAsDouble();
        touches.push_back(t);
        // As with mouse buttons, the UI is tested only where the touch starts, and the hold lasts
        // until the touch is removed.
        if (overUI_ && overUI_(e.value)) touchesHeldByUI_.insert(e.touchId);
        return true;
    }
    Touch* t = touchscreen_.Find(e.touchId);
    if (!t) return true;  // not down: dropped
    if (e.phase == TouchPhase::Moved || e.phase == TouchPhase::Stationary) {
        t->delta += e.value - t->position;
        t->position = e.value;
        // A touch that began this frame keeps Began even if it also moves, so readers do not miss
        // its start; the movement still shows in delta. Without any movement it stays Stationary.
        if (t->phase != TouchPhase::Began && t->delta != glm::vec2(0.f)) t->phase = TouchPhase::Moved;
        return true;
    }
    if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
        // A down and up queued for the same frame spread over two: Began in the first, then Ended
        // in the second, after BeginDeviceFrame has made it Stationary.
        if (t->phase == TouchPhase::Began) return false;  // seen down for one frame first
        t->delta += e.value - t->position;
        t->position = e.value;
        t->phase = e.phase;
        return true;
    }
    return true;
}

void InputSystem::Update() {
    const int frame = Time::frameCount();
    // The loop runs over a copy, so a Poll that adds or removes sources does not disturb it; one
    // added meanwhile is first polled next frame. Polling comes before the queue is taken, so
    // events queued for this frame can take effect in it.
    for (InputSource* s : std::vector<InputSource*>(sources_)) s->Poll(*this, frame);
    BeginDeviceFrame();
    std::vector<QueuedEvent> events;
    // Taking the queue first means anything queued while events are applied lands in a fresh queue
    // and waits for the next update.
    events.swap(queue_);
    // Stopping at the first event that must wait keeps the order intact. For press, release, mouse
    // move, only the press is applied now; the move waits along with the release.
    std::size_t i = 0;
    for (; i < events.size(); ++i)
        if (!Apply(events[i])) break;
    // What could not be applied this frame goes first next frame.
    queue_.insert(queue_.begin(), events.begin() + static_cast<std::ptrdiff_t>(i), events.end());
    // Remembered so that pointerPosition stays at the last touch after that touch has been
    // removed, instead of jumping to the mouse.
    if (const Touch* t = touchscreen_.primaryTouch()) lastTouchPosition_ = t->position;
    detail::UpdateEnabledActions(*this);
    updated_.Raise();
}

glm::vec2 InputSystem::pointerPosition() const {
    if (pointerIsTouch_) {
        const Touch* t = touchscreen_.primaryTouch();
        return t ? t->position : lastTouchPosition_;
    }
    return mouse_.position();
}

glm::vec2 InputSystem::pointerDelta() const {
    if (pointerIsTouch_) {
        const Touch* t = touchscreen_.primaryTouch();
        return t ? t->delta : glm::vec2(0.f);
    }
    return mouse_.delta();
}

bool InputSystem::pointerPressed() const {
    if (pointerIsTouch_) {
        const Touch* t = touchscreen_.primaryTouch();
        return t && t->IsInProgress();
    }
    return mouse_.IsPressed(MouseButton::Left);
}

// For touch this looks only at the oldest touch, so a second finger landing while the first is
// still listed does not count as a pointer press.
bool InputSystem::pointerPressedThisFrame() const {
    if (pointerIsTouch_) {
        const Touch* t = touchscreen_.primaryTouch();
        return t && t->phase == TouchPhase::Began;
    }
    return mouse_.WasPressedThisFrame(MouseButton::Left);
}

// Stays true through the frame in which a touch ends or a mouse button is released, so callers
// still see the tap while its release is being handled.
bool InputSystem::IsTapInFlight() const {
    if (!touchscreen_.touches().empty()) return true;
    for (const MouseButton b : {MouseButton::Left, MouseButton::Right, MouseButton::Middle})
        if (mouse_.IsPressed(b) || mouse_.WasReleasedThisFrame(b)) return true;
    return false;
}

bool InputSystem::pointerReleasedThisFrame() const {
    if (pointerIsTouch_) {
        const Touch* t = touchscreen_.primaryTouch();
        // A touch that is listed but not in progress ended or was cancelled this frame, since such
        // touches are removed at the start of the next.
        return t && !t->IsInProgress();
    }
    return mouse_.WasReleasedThisFrame(MouseButton::Left);
}

bool InputSystem::MouseHeldByUI() const {
    return std::find(mouseHeldByUI_.begin(), mouseHeldByUI_.end(), true) != mouseHeldByUI_.end();
}

// Gives every control as a vector, with buttons as 1 or 0 in x and triggers as their analog value
// in x. UI holds hide presses and deltas here, but positions and scroll are reported regardless.
glm::vec2 InputSystem::ReadControl(const ControlPath& c) const {
    auto scalar = [](bool b) { return glm::vec2(b ? 1.f : 0.f, 0.f); };
    switch (c.device) {
        case DeviceKind::Keyboard: return scalar(keyboard_.keys_.now[c.control]);
        case DeviceKind::Mouse:
            switch (static_cast<MouseControl>(c.control)) {
                case MouseControl::Position: return mouse_.position();
                // A hold on any one mouse button hides the movement, so dragging a UI element does
                // not also drive actions bound to the mouse delta.
                case MouseControl::Delta: return MouseHeldByUI() ? glm::vec2(0.f) : mouse_.delta();
                case MouseControl::Scroll: return mouse_.scroll();
                default: {
                    const int button = c.control - static_cast<int>(MouseControl::LeftButton);
                    return scalar(mouse_.buttons_.now[button] && !mouseHeldByUI_[button]);
                }
            }
        case DeviceKind::Gamepad:
            switch (static_cast<GamepadControl>(c.control)) {
                case GamepadControl::LeftStick: return gamepad_.leftStick();
                case GamepadControl::RightStick: return gamepad_.rightStick();
                case GamepadControl::Dpad: return gamepad_.dpad();
                case GamepadControl::LeftTrigger: return {gamepad_.leftTrigger(), 0.f};
                case GamepadControl::RightTrigger: return {gamepad_.rightTrigger(), 0.f};
                default: return scalar(gamepad_.buttons_.now[c.control]);
            }
        case DeviceKind::Touchscreen: {
            // A negative index means the oldest touch; otherwise the touch is looked up by finger
            // index. With no such touch, each control below reads as zero.
            const Touch* t = c.index < 0 ? touchscreen_.primaryTouch() : touchscreen_.FindFinger(c.index);
            const bool free = t && !IsTouchHeldByUI(t->touchId);
            switch (static_cast<TouchControl>(c.control)) {
                case TouchControl::Position: return t ? t->position : glm::vec2(0.f);
                case TouchControl::Delta: return free ? t->delta : glm::vec2(0.f);
                case TouchControl::Press: return scalar(free && t->IsInProgress());
            }
            return glm::vec2(0.f);
        }
        case DeviceKind::Pointer:
            switch (static_cast<PointerControl>(c.control)) {
                case PointerControl::Position: return pointerPosition();
                case PointerControl::Delta:
                    // Goes back through ReadControl rather than pointerDelta, because that getter
                    // ignores UI holds; Press below does the same.
                    return pointerIsTouch_
                               ? ReadControl({DeviceKind::Touchscreen, static_cast<std::uint8_t>(TouchControl::Delta)})
                               : ReadControl({DeviceKind::Mouse, static_cast<std::uint8_t>(MouseControl::Delta)});
                case PointerControl::Press:
                    return pointerIsTouch_
                               ? ReadControl({DeviceKind::Touchscreen, static_cast<std::uint8_t>(TouchControl::Press)})
                               : ReadControl({DeviceKind::Mouse, static_cast<std::uint8_t>(MouseControl::LeftButton)});
            }
            return glm::vec2(0.f);
    }
    return glm::vec2(0.f);
}

// Reduces a control to one magnitude: a trigger at 0.6 gives 0.6, a stick at (-1, 0) gives 1, and
// one at (0.6, 0.8) also gives 1. The result is not capped at 1, so positions and deltas can give
// larger values.
float InputSystem::Actuation(const ControlPath& c) const {
    const glm::vec2 v = ReadControl(c);
    return v.y == 0.f ? std::abs(v.x) : glm::length(v);
}

}  // namespace engine
