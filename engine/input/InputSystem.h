#pragma once
// The input system of one engine (Engine::input()). At the start of every
// frame (the engine's earlyUpdate) it polls its sources (a platform backend,
// a scripted timeline), applies the queued events to the devices, and then
// updates every enabled input action, whose callbacks run there.
//
// A press and a release of one control queued for the same frame are seen
// over two frames, so a tap is never lost; the same holds for a touch that
// goes down and up at once.
//
// Read API for the UI event system: pointerPosition/pointerPressed (the
// mouse, or the primary touch once touches are used) and touches by id.
#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Fwd.h"
#include "engine/base/Event.h"
#include "engine/input/InputDevices.h"

namespace engine {

class EngineCore;

// Something that feeds the input system once per frame.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Queues the events of frame `frame` (Time::frameCount()).
    virtual void Poll(InputSystem& input, int frame) = 0;
};

enum class CursorLockMode { None, Locked, Confined };

// The system cursor's state (kept; a windowed backend applies it).
class Cursor {
public:
    static bool visible() { return state().visible; }
    static void SetVisible(bool value) { state().visible = value; }
    static CursorLockMode lockState() { return state().lock; }
    static void SetLockState(CursorLockMode mode) { state().lock = mode; }
    static void Reset() { state() = {}; }

private:
    struct State {
        bool visible = true;
        CursorLockMode lock = CursorLockMode::None;
    };
    static State& state();
};

class InputSystem {
public:
    explicit InputSystem(EngineCore& engine);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The current engine's input system, or null.
    static InputSystem* Current();

    const Keyboard& keyboard() const { return keyboard_; }
    const Mouse& mouse() const { return mouse_; }
    const Touchscreen& touchscreen() const { return touchscreen_; }
    const Gamepad& gamepad() const { return gamepad_; }

    // Feed: applied at the start of the next frame, in order. Paths as in
    // ParseControlPath; a button is down at value >= 0.5.
    void QueueButton(const ControlPath& control, bool down);
    void QueueButton(std::string_view path, bool down) { QueueButton(ParseControlPath(path), down); }
    // A stick, trigger or button value (sticks take (x, y), others x).
    void QueueValue(const ControlPath& control, glm::vec2 value);
    void QueueValue(std::string_view path, glm::vec2 value) { QueueValue(ParseControlPath(path), value); }
    void QueueMouseMove(glm::vec2 position);
    void QueueScroll(glm::vec2 delta);
    // Began, Moved, Ended or Canceled for the touch with `touchId`; a move or
    // end of a touch that is not down is dropped.
    void QueueTouch(int touchId, TouchPhase phase, glm::vec2 position);

    void AddSource(InputSource* source);
    void RemoveSource(InputSource* source);

    // The pointer: the device that was used last of the mouse and the
    // touchscreen.
    glm::vec2 pointerPosition() const;
    glm::vec2 pointerDelta() const;
    bool pointerPressed() const;
    bool pointerPressedThisFrame() const;
    bool pointerReleasedThisFrame() const;
    bool pointerIsTouch() const { return pointerIsTouch_; }
    // A tap or click under way: a mouse button or a finger is down, or let
    // go this frame (its click is being delivered now).
    bool IsTapInFlight() const;
    const std::vector<Touch>& touches() const { return touchscreen_.touches(); }
    const Touch* FindTouch(int touchId) const { return touchscreen_.FindTouch(touchId); }

    // Whether a press at a screen point lands on a UI control (the UI event
    // system answers). A mouse button or touch that goes down there belongs
    // to the UI until it is released: the devices still show it, but the actions
    // read it (and the mouse's movement while it is held) as idle, so a tap
    // on a button is not also the player's fire.
    void SetUIPressFilter(std::function<bool(glm::vec2)> overUI) { overUI_ = std::move(overUI); }
    bool IsHeldByUI(MouseButton button) const { return mouseHeldByUI_[static_cast<std::size_t>(button)]; }
    bool IsTouchHeldByUI(int touchId) const { return touchesHeldByUI_.count(touchId) != 0; }

    // A control's value now as the actions read it: (x, y) for sticks and
    // positions, (v, 0) for buttons and triggers.
    glm::vec2 ReadControl(const ControlPath& control) const;
    // How far a control is actuated: the length of a vector, else |value|.
    float Actuation(const ControlPath& control) const;

    // Runs once per frame from the engine; tests without an engine may call it.
    void Update();
    // Raised after the devices and actions were updated.
    Event<>& updated() { return updated_; }
    // Reads null once this input system is gone (for sources that may
    // outlive it).
    std::shared_ptr<InputSystem*> link() const { return link_; }

private:
    struct QueuedEvent {
        enum class Type { Button, Value, MouseMove, Scroll, Touch } type;
        ControlPath control;
        glm::vec2 value{0.f};
        int touchId = 0;
        TouchPhase phase = TouchPhase::None;
    };
    void BeginDeviceFrame();
    // False when the event must wait for the next frame.
    bool Apply(const QueuedEvent& e);
    bool ApplyTouch(const QueuedEvent& e);
    void SetButton(const ControlPath& control, bool down);
    bool ButtonChangedThisFrame(const ControlPath& control) const;

    bool MouseHeldByUI() const;

    EngineCore* engine_;
    Event<>::Id earlyUpdate_ = 0;
    std::function<bool(glm::vec2)> overUI_;
    std::array<bool, 3> mouseHeldByUI_{};
    std::set<int> touchesHeldByUI_;
    Keyboard keyboard_;
    Mouse mouse_;
    Touchscreen touchscreen_;
    Gamepad gamepad_;
    bool pointerIsTouch_ = false;
    glm::vec2 lastTouchPosition_{0.f};
    std::vector<QueuedEvent> queue_;
    std::vector<InputSource*> sources_;
    Event<> updated_;
    std::shared_ptr<InputSystem*> link_;
};

}  // namespace engine
