#pragma once
// Input devices: keyboard, mouse, touchscreen and gamepad, and the paths that
// name their controls ("<Keyboard>/space", "<Gamepad>/leftStick",
// "<Touchscreen>/primaryTouch/position", "<Pointer>/position"). Devices are
// owned and fed by the InputSystem; game code reads them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class Key : std::uint8_t {
    None,
    Space,
    Enter,
    Escape,
    Tab,
    Backspace,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    RightAlt,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Numpad0,
    Numpad1,
    Numpad2,
    Numpad3,
    Numpad4,
    Numpad5,
    Numpad6,
    Numpad7,
    Numpad8,
    Numpad9,
    // The platform's Back (Android's back key, a keyboard's browser-back).
    Back,
    Count,
};

// "space", "a", "digit1" (or "1"), "leftShift", "f5", "numpad1"; Key::None
// when unknown.
Key KeyFromName(std::string_view name);
std::string KeyName(Key key);

enum class DeviceKind : std::uint8_t { Keyboard, Mouse, Touchscreen, Gamepad, Pointer };

enum class MouseControl : std::uint8_t { Position, Delta, Scroll, LeftButton, RightButton, MiddleButton };
enum class GamepadControl : std::uint8_t {
    LeftStick,
    RightStick,
    Dpad,
    LeftTrigger,
    RightTrigger,
    ButtonSouth,
    ButtonEast,
    ButtonWest,
    ButtonNorth,
    LeftShoulder,
    RightShoulder,
    Start,
    Select,
    LeftStickPress,
    RightStickPress,
};
// Touch controls: the primary touch, or touch n (0..9) counted by finger.
enum class TouchControl : std::uint8_t { Position, Delta, Press };
enum class PointerControl : std::uint8_t { Position, Delta, Press };

// One control of one device. For touches `index` is -1 for the primary
// touch, else the finger index.
struct ControlPath {
    DeviceKind device = DeviceKind::Keyboard;
    std::uint8_t control = 0;
    int index = -1;

    bool IsButton() const;
    friend bool operator==(const ControlPath&, const ControlPath&) = default;
};

// Parses a control path; throws std::invalid_argument naming it when it is
// not one of ours.
ControlPath ParseControlPath(std::string_view path);

// Pressed state of a set of buttons this frame and the last.
template <std::size_t N>
struct ButtonStates {
    std::array<bool, N> now{}, before{};
    bool IsPressed(std::size_t i) const { return i < N && now[i]; }
    bool WasPressedThisFrame(std::size_t i) const { return i < N && now[i] && !before[i]; }
    bool WasReleasedThisFrame(std::size_t i) const { return i < N && !now[i] && before[i]; }
    bool Changed(std::size_t i) const { return now[i] != before[i]; }
    void BeginFrame() { before = now; }
};

class Keyboard {
public:
    bool IsPressed(Key key) const { return keys_.IsPressed(Index(key)); }
    bool WasPressedThisFrame(Key key) const { return keys_.WasPressedThisFrame(Index(key)); }
    bool WasReleasedThisFrame(Key key) const { return keys_.WasReleasedThisFrame(Index(key)); }
    bool AnyKeyPressed() const;

private:
    friend class InputSystem;
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    ButtonStates<static_cast<std::size_t>(Key::Count)> keys_;
};

enum class MouseButton : std::uint8_t { Left, Right, Middle };

class Mouse {
public:
    glm::vec2 position() const { return position_; }  // screen pixels, origin bottom left
    glm::vec2 delta() const { return delta_; }        // movement this frame
    glm::vec2 scroll() const { return scroll_; }      // wheel this frame
    bool IsPressed(MouseButton b) const { return buttons_.IsPressed(Index(b)); }
    bool WasPressedThisFrame(MouseButton b) const { return buttons_.WasPressedThisFrame(Index(b)); }
    bool WasReleasedThisFrame(MouseButton b) const { return buttons_.WasReleasedThisFrame(Index(b)); }

private:
    friend class InputSystem;
    static std::size_t Index(MouseButton b) { return static_cast<std::size_t>(b); }
    glm::vec2 position_{0.f}, delta_{0.f}, scroll_{0.f};
    ButtonStates<3> buttons_;
};

enum class TouchPhase : std::uint8_t { None, Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int touchId = 0;      // given by the feed; unique while the finger is down
    int fingerIndex = 0;  // lowest index free when the finger went down
    TouchPhase phase = TouchPhase::None;
    glm::vec2 position{0.f};
    glm::vec2 delta{0.f};  // movement this frame
    glm::vec2 startPosition{0.f};
    double startTime = 0.0;  // unscaled time of the touch's start
    bool IsInProgress() const {
        return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
    }
};

class Touchscreen {
public:
    // Touches of this frame in the order they began: those in progress and
    // those that ended or were cancelled this frame (they go next frame).
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch* FindTouch(int touchId) const;
    const Touch* FindFinger(int fingerIndex) const;
    // The oldest touch of this frame, or none.
    const Touch* primaryTouch() const { return touches_.empty() ? nullptr : &touches_.front(); }

private:
    friend class InputSystem;
    Touch* Find(int touchId);
    std::vector<Touch> touches_;
};

class Gamepad {
public:
    glm::vec2 leftStick() const { return leftStick_; }
    glm::vec2 rightStick() const { return rightStick_; }
    glm::vec2 dpad() const { return dpad_; }
    float leftTrigger() const { return leftTrigger_; }
    float rightTrigger() const { return rightTrigger_; }
    bool IsPressed(GamepadControl button) const { return buttons_.IsPressed(Index(button)); }
    bool WasPressedThisFrame(GamepadControl button) const { return buttons_.WasPressedThisFrame(Index(button)); }
    bool WasReleasedThisFrame(GamepadControl button) const { return buttons_.WasReleasedThisFrame(Index(button)); }

private:
    friend class InputSystem;
    static std::size_t Index(GamepadControl c) { return static_cast<std::size_t>(c); }
    glm::vec2 leftStick_{0.f}, rightStick_{0.f}, dpad_{0.f};
    float leftTrigger_ = 0.f, rightTrigger_ = 0.f;
    ButtonStates<static_cast<std::size_t>(GamepadControl::RightStickPress) + 1> buttons_;
};

}  // namespace engine
