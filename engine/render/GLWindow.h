#pragma once
// A window with an OpenGL 3.3 core context (SDL2), and the input source that
// feeds its keyboard, mouse, touches and gamepads into the engine's input
// devices. Closing the window (or SIGINT/SIGTERM) asks the application to
// quit; a closed window is drawn no more. The Screen follows the window's
// drawable size. With SDL_VIDEODRIVER=offscreen it needs no display.
#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include <glm/vec2.hpp>

#include "engine/input/InputSystem.h"
#include "engine/render/GLContext.h"

namespace engine::render {

class GLWindow final : public GLContext, public InputSource {
public:
    // Null when there is no display or no such context; `error` says which,
    // in words a person can act on.
    static std::unique_ptr<GLWindow> Open(const std::string& title, int width, int height, std::string& error);
    ~GLWindow() override;

    bool MakeCurrent() override;
    std::string Describe() const override;
    void Poll(InputSystem& input, int frame) override;
    // Shows the frame; nothing once the window was closed.
    void Swap();
    bool closed() const { return closed_; }
    glm::ivec2 drawableSize() const;

private:
    struct Handles;
    explicit GLWindow(std::unique_ptr<Handles> handles);
    void UpdateScreen();
    int TouchId(long long finger);

    std::unique_ptr<Handles> handles_;
    std::unordered_map<long long, int> touchIds_;
    bool closed_ = false;
    std::array<bool, 4> dpad_{};   // up, down, left, right
    std::array<float, 6> axes_{};  // SDL's controller axes, -1..1
};

}  // namespace engine::render
