/*
 * Opens an SDL2 window with an OpenGL context and turns SDL events into queued engine input. Open
 * builds everything in a fixed order and hands the raw handles to a GLWindow, whose Handles member
 * frees them. Poll drains the event queue, names keys and buttons through the small mapping
 * functions, and converts positions to drawable pixels counted from the bottom left. Touch ids,
 * d-pad buttons and axes are kept between events, because SDL reports one finger, button or axis
 * at a time. Once a close event has set closed_, Swap does nothing.
 */
#include "engine/render/GLWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/input/InputDevices.h"

namespace engine::render {

// Owns the raw SDL handles. They start out null, so Open can drop a half-filled Handles at any
// failing step and the destructor frees just what exists.
struct GLWindow::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::vector<SDL_GameController*> pads;
    // The context goes first, finished and no longer current, while its
    // window still exists: a driver that flushes on release must not draw
    // into a window that is gone. The video and controller subsystems stay
    // up until the process ends: shutting them down unloads the GL driver,
    // whose leftovers would then read as leaks, and a later window shares
    // them.
    ~Handles() {
        for (SDL_GameController* pad : pads) SDL_GameControllerClose(pad);
        if (context) {
            // glFinish acts on the current context, so it runs only when this one could be made
            // current.
            if (window && SDL_GL_MakeCurrent(window, context) == 0) glFinish();
            SDL_GL_MakeCurrent(window, nullptr);
            SDL_GL_DeleteContext(context);
        }
        if (window) SDL_DestroyWindow(window);
    }
};

namespace {

// Works from scancodes, that is physical key positions, so the keyboard layout does not matter.
// The ranges need Key to list its values in SDL's order without gaps: SDL_SCANCODE_C is 2 past A
// and becomes Key::A + 2. Key::None means the key is not mapped, and Poll drops it.
Key KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    // SDL puts 0 after 9, on the main row and on the keypad alike, so both zeros are left to the
    // switch.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Numpad1) + (code - SDL_SCANCODE_KP_1));
    switch (code) {
        case SDL_SCANCODE_KP_0: return Key::Numpad0;
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_AC_BACK: return Key::Back;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        case SDL_SCANCODE_UP: return Key::UpArrow;
        case SDL_SCANCODE_DOWN: return Key::DownArrow;
        case SDL_SCANCODE_LEFT: return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT: return Key::RightArrow;
        default: return Key::None;
    }
}

// Buttons are named by position, so SDL's A, the bottom one, is buttonSouth. The d-pad has no
// entry: its null result is what sends Poll on to the d-pad branch.
const char* PadButtonPath(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "<Gamepad>/buttonSouth";
        case SDL_CONTROLLER_BUTTON_B: return "<Gamepad>/buttonEast";
        case SDL_CONTROLLER_BUTTON_X: return "<Gamepad>/buttonWest";
        case SDL_CONTROLLER_BUTTON_Y: return "<Gamepad>/buttonNorth";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "<Gamepad>/leftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "<Gamepad>/rightShoulder";
        case SDL_CONTROLLER_BUTTON_START: return "<Gamepad>/start";
        case SDL_CONTROLLER_BUTTON_BACK: return "<Gamepad>/select";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "<Gamepad>/leftStickPress";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "<Gamepad>/rightStickPress";
        default: return nullptr;
    }
}

// An axis of SDL's range as -1..1, with a small dead zone so a stick at
// rest reads zero; up is positive, as the game's sticks read it.
float PadAxis(Sint16 raw) {
    // -32768 divides to slightly below -1, which the clamp catches. The dead zone cuts without
    // rescaling: 4900 is 0.1495 and becomes 0, while 5000 stays 0.1526. The sign is kept as SDL
    // gives it; Poll flips the y axes.
    constexpr float kDeadZone = 0.15f;
    const float v = std::clamp(static_cast<float>(raw) / 32767.f, -1.f, 1.f);
    return std::abs(v) < kDeadZone ? 0.f : v;
}

// Null for any further button, for which Poll queues neither a move nor a press.
const char* MouseButtonPath(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return "<Mouse>/leftButton";
        case SDL_BUTTON_RIGHT: return "<Mouse>/rightButton";
        case SDL_BUTTON_MIDDLE: return "<Mouse>/middleButton";
        default: return nullptr;
    }
}

}  // namespace

// Writes `error` only on failure. The steps depend on each other: video comes before the
// attributes, the attributes before the window, and the window before the context.
std::unique_ptr<GLWindow> GLWindow::Open(const std::string& title, int width, int height, std::string& error) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // SDL's own drivers ("offscreen" draws into memory) need no display.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // Only these two exact names lift the need for a display.
    const bool displayless = driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    // A variable that is set but empty counts as unset.
    if ((!display || !*display) && (!wayland || !*wayland) && !displayless) {
        error =
            "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); run it in a desktop "
            "session or under xvfb-run, or leave out --window to run headless";
        return nullptr;
    }
    // Touches arrive as touches only, not also as a pretend mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The reverse holds as well: a mouse click must not also come in as a touch, or Poll would
    // queue it twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // Holds the GL library for the life of the process: SDL unloads it with
    // the last GL window otherwise, and the driver's own allocations then
    // look leaked to a leak checker.
    SDL_GL_LoadLibrary(nullptr);
    // Gamepads are welcome, not needed: without the subsystem the keyboard,
    // mouse and touches still play.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // From here on `handles` owns what is made, so the early returns below need no cleanup of
    // their own.
    auto handles = std::make_unique<Handles>();
    // SDL reads these attributes when it creates the window and the context, so setting them later
    // would have no effect on either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // With high DPI allowed, the drawable can have more pixels than the window has points, which
    // is why Poll scales mouse positions.
    handles->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!handles->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // This also makes the new context current, which the swap interval call below relies on.
    handles->context = SDL_GL_CreateContext(handles->window);
    if (!handles->context) {
        error = std::string("the window has no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetSwapInterval(0);  // the frame driver paces the frames
    // The constructor is private, so std::make_unique cannot call it.
    std::unique_ptr<GLWindow> window(new GLWindow(std::move(handles)));
    // Gives Screen the real size before the first frame, without waiting for a resize event.
    window->UpdateScreen();
    return window;
}

GLWindow::GLWindow(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}
// Defined here, where Handles is complete, because destroying the unique_ptr needs the full type.
GLWindow::~GLWindow() = default;

bool GLWindow::MakeCurrent() { return SDL_GL_MakeCurrent(handles_->window, handles_->context) == 0; }

std::string GLWindow::Describe() const {
    // Asks the current context, so call MakeCurrent first. A null answer is shown as "unknown".
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string("SDL window (") + SDL_GetCurrentVideoDriver() + ", " + (renderer ? renderer : "unknown") + ")";
}

void GLWindow::Swap() {
    if (!closed_) SDL_GL_SwapWindow(handles_->window);
}

glm::ivec2 GLWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(handles_->window, &w, &h);
    // Held to at least 1 each way, so a window without any area never passes a zero size on to
    // Screen.
    return {std::max(1, w), std::max(1, h)};
}

void GLWindow::UpdateScreen() {
    const glm::ivec2 size = drawableSize();
    // Screen is only told about real changes, so calling this with the same size costs nothing.
    if (size.x != Screen::width() || size.y != Screen::height()) Screen::SetResolution(size.x, size.y);
}

// Maps SDL's finger id to a small touch id that stays the same until Poll erases it at release. A
// finger not seen before gets its id here, whichever event brings it first.
int GLWindow::TouchId(long long finger) {
    auto it = touchIds_.find(finger);
    if (it != touchIds_.end()) return it->second;
    // The smallest id no finger holds, as touch ids start at 0 and are
    // forgotten at release.
    int id = 0;
    // Tries 0, 1, 2 and so on against the ids in use. With 0 and 2 held, 0 is taken and 1 is free,
    // so the result is 1. The break skips the increment, so `id` is still the free one.
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (const auto& [f, used] : touchIds_) taken = taken || used == id;
        if (!taken) break;
    }
    return touchIds_[finger] = id;
}

// Both sizes are read once, before the events, so positions in one call share one scale even if a
// resize is among them.
void GLWindow::Poll(InputSystem& input, int /*frame*/) {
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(handles_->window, &windowW, &windowH);
    const glm::ivec2 drawable = drawableSize();
    // Window points (origin top-left) to screen pixels (origin bottom-left).
    auto toScreen = [&](float x, float y) {
        // With an 800x600 window and a 1600x1200 drawable, the point (100, 50) becomes (200, 1200
        // - 100) = (200, 1100).
        const float sx = static_cast<float>(drawable.x) / static_cast<float>(std::max(1, windowW));
        const float sy = static_cast<float>(drawable.y) / static_cast<float>(std::max(1, windowH));
        return glm::vec2(x * sx, static_cast<float>(drawable.y) - y * sy);
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: Application::Quit(); break;
            case SDL_WINDOWEVENT:
                // Closed: nothing more is drawn into it; the run ends at
                // the end of this frame.
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    closed_ = true;
                    Application::Quit();
                }
                // SDL sends this for any size change, whether the user or the program caused it.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreen();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetFocused(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::SetFocused(false);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Repeats are dropped, so a held key is one press and one release.
                if (e.key.repeat) break;
                const Key key = KeyOf(e.key.keysym.scancode);
                if (key != Key::None) input.QueueButton("<Keyboard>/" + KeyName(key), e.type == SDL_KEYDOWN);
                break;
            }
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    input.QueueMouseMove(toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                if (const char* path = MouseButtonPath(e.button.button)) {
                    // The move is queued first, so the press lands where the click happened even
                    // if no motion event came before it.
                    input.QueueMouseMove(toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                    input.QueueButton(path, e.type == SDL_MOUSEBUTTONDOWN);
                }
                break;
            case SDL_MOUSEWHEEL:
                input.QueueScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
                break;
            // SDL also sends this for pads that are already plugged in at the start, so no
            // separate scan is needed. `which` is a device index here but an instance id in the
            // removal event, hence the lookup through the joystick below.
            case SDL_CONTROLLERDEVICEADDED:
                if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) handles_->pads.push_back(pad);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                std::erase_if(handles_->pads, [&](SDL_GameController* pad) {
                    // Closing the pad inside the predicate frees it exactly once, just before its
                    // pointer leaves the list.
                    const bool gone = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == e.cdevice.which;
                    if (gone) SDL_GameControllerClose(pad);
                    return gone;
                });
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: {
                const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
                if (const char* path = PadButtonPath(e.cbutton.button)) input.QueueButton(path, down);
                else if (e.cbutton.button >= SDL_CONTROLLER_BUTTON_DPAD_UP &&
                         e.cbutton.button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT) {
                    // SDL numbers these buttons up, down, left, right, matching dpad_[0] to
                    // dpad_[3]. The vector is rebuilt from all four: right and up give (1, 1),
                    // letting go of right leaves (0, 1), and opposite buttons cancel out. The
                    // pad's id is not looked at, so several pads act as one.
                    dpad_[e.cbutton.button - SDL_CONTROLLER_BUTTON_DPAD_UP] = down;
                    input.QueueValue("<Gamepad>/dpad", glm::vec2((dpad_[3] ? 1.f : 0.f) - (dpad_[2] ? 1.f : 0.f),
                                                                 (dpad_[0] ? 1.f : 0.f) - (dpad_[1] ? 1.f : 0.f)));
                }
                break;
            }
            case SDL_CONTROLLERAXISMOTION: {
                const int axis = e.caxis.axis;
                if (axis < 0 || axis >= static_cast<int>(axes_.size())) break;
                // An event carries a single axis, so the last values are kept and a stick can be
                // queued with both x and y. Triggers use only x, and values below 0 are raised to
                // 0.
                axes_[static_cast<std::size_t>(axis)] = PadAxis(e.caxis.value);
                // SDL's y axes grow downwards.
                if (axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_LEFTY)
                    input.QueueValue("<Gamepad>/leftStick",
                                     glm::vec2(axes_[SDL_CONTROLLER_AXIS_LEFTX], -axes_[SDL_CONTROLLER_AXIS_LEFTY]));
                else if (axis == SDL_CONTROLLER_AXIS_RIGHTX || axis == SDL_CONTROLLER_AXIS_RIGHTY)
                    input.QueueValue("<Gamepad>/rightStick",
                                     glm::vec2(axes_[SDL_CONTROLLER_AXIS_RIGHTX], -axes_[SDL_CONTROLLER_AXIS_RIGHTY]));
                else if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT)
                    input.QueueValue("<Gamepad>/leftTrigger", glm::vec2(std::max(0.f, axes_[axis]), 0.f));
                else if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
                    input.QueueValue("<Gamepad>/rightTrigger", glm::vec2(std::max(0.f, axes_[axis]), 0.f));
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // SDL gives touches as 0..1 from the top left, so they scale by the drawable
                // directly: (0.25, 0.25) on 1600x1200 is (400, 900).
                const glm::vec2 pos(e.tfinger.x * static_cast<float>(drawable.x),
                                    (1.f - e.tfinger.y) * static_cast<float>(drawable.y));
                const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                         : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
                input.QueueTouch(TouchId(e.tfinger.fingerId), phase, pos);
                // Must come after TouchId above; erased earlier, the finger would be entered again
                // and keep an id forever.
                if (phase == TouchPhase::Ended) touchIds_.erase(e.tfinger.fingerId);
                break;
            }
            default: break;
        }
    }
}

}  // namespace engine::render
