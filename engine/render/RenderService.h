#pragma once
// The renderer of a run, with its context, and what it feeds: the engine's
// screen capture, a window shown every frame, pictures every n frames.
//
// Offscreen, nothing is made until something asks for a picture (a
// screenshot key, a recorder), so a headless run that never asks pays
// nothing and needs no GPU or display.
#include <memory>
#include <string>

#include "engine/Fwd.h"
#include "engine/app/ScreenCapture.h"
#include "engine/base/Event.h"
#include "engine/render/Picture.h"

namespace engine {
class EngineCore;
}

namespace engine::render {

class GLContext;
class GLWindow;
class SceneRenderer;

class RenderService {
public:
    // Offscreen (EGL), made on first use.
    RenderService();
    // On the window's context; the window outlives the service.
    explicit RenderService(GLWindow& window);
    // Both install the service as the ScreenCapture provider until it dies.
    ~RenderService();
    RenderService(const RenderService&) = delete;
    RenderService& operator=(const RenderService&) = delete;

    // The renderer, made now if need be; null with `error` set when no
    // context can be made.
    SceneRenderer* Renderer(std::string& error);
    bool Capture(const std::string& path, const CaptureRequest& request, std::string& error);
    // A picture of the frame (what the screen shows, with the UI).
    bool Snapshot(const CaptureRequest& request, Picture& picture, std::string& error);

private:
    std::unique_ptr<GLContext> offscreen_;
    GLWindow* window_ = nullptr;
    std::unique_ptr<SceneRenderer> renderer_;
    std::string failure_;  // why no context could be made, once tried
};

// Draws the frame into the window at the end of every engine frame.
class WindowPresenter {
public:
    WindowPresenter(EngineCore& engine, GLWindow& window, RenderService& service);
    ~WindowPresenter();
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;

private:
    EngineCore& engine_;
    Event<>::Id listener_;
};

// Writes every `every`-th frame (by Time::frameCount) as
// "<dir>/frame_000100.png", and warns of every label in it whose text
// stands out from what is behind it by less than kLegibleContrast or is
// bigger than its box.
class FrameRecorder {
public:
    static constexpr float kLegibleContrast = 3.f;
    // `width` x `height` pixels (0: the Screen's size); the UI scales with them.
    FrameRecorder(EngineCore& engine, RenderService& service, int every, std::string dir, int width = 0,
                  int height = 0);
    ~FrameRecorder();
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    int written() const { return written_; }
    static std::string FileName(int frame);

private:
    EngineCore& engine_;
    Event<>::Id listener_;
    int written_ = 0;
};

}  // namespace engine::render
