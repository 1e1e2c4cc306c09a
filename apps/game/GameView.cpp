/*
 * Assembles the window, renderer, input source, sound and picture recorder that a run asks for,
 * and takes them down in a fixed order. Opening stops at the first requested part that cannot be
 * had, and the half-built view then cleans up after itself. The engine is only borrowed and must
 * outlive the view.
 */
#include "GameView.h"

#include <filesystem>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/driver/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/GLWindow.h"
#include "engine/render/RenderService.h"

namespace game {

struct GameView::Parts {
    engine::Engine* engine = nullptr;
    std::unique_ptr<engine::render::GLWindow> window;
    std::unique_ptr<engine::render::RenderService> service;
    std::unique_ptr<engine::render::WindowPresenter> presenter;
    std::unique_ptr<engine::render::FrameRecorder> recorder;
    std::unique_ptr<engine::AudioDevice> sound;
    ~Parts() {
        // What uses the service goes before it, and the window is unhooked from input while it
        // still exists. The window itself falls last, with the members, since the service was
        // built on it.
        sound.reset();
        recorder.reset();
        presenter.reset();
        if (window) engine->input().RemoveSource(window.get());
        service.reset();
    }
};

GameView::GameView() : parts_(std::make_unique<Parts>()) {}
// Defaulted here because Parts is incomplete in the header.
GameView::~GameView() = default;

std::unique_ptr<GameView> GameView::Open(engine::Engine& engine, const ViewOptions& options, std::string& error) {
    std::unique_ptr<GameView> view(new GameView());
    Parts& p = *view->parts_;
    // Set before the window, because the destructor of Parts needs it on every early return.
    p.engine = &engine;
    if (options.window) {
        p.window = engine::render::GLWindow::Open("ZEMT", options.windowWidth, options.windowHeight, error);
        if (!p.window) return nullptr;
        p.service = std::make_unique<engine::render::RenderService>(*p.window);
        if (!p.service->Renderer(error)) return nullptr;
        engine.input().AddSource(p.window.get());
        p.presenter = std::make_unique<engine::render::WindowPresenter>(engine, *p.window, *p.service);
        // The window plays sound; without a sound device it stays silent.
        p.sound = engine::AudioDevice::Open(std::make_shared<engine::MixingBackend>());
    } else {
        // No renderer is requested here, so a headless run without pictures does not fail on a
        // machine that cannot draw.
        p.service = std::make_unique<engine::render::RenderService>();
    }
    if (options.screenshotEvery > 0) {
        std::error_code ec;
        std::filesystem::create_directories(options.screenshotDir, ec);
        if (ec) {
            error = "cannot make the picture folder " + options.screenshotDir + ": " + ec.message();
            return nullptr;
        }
        // Asked for pictures: a machine that cannot draw is an error now,
        // not a log line every N frames.
        if (!p.service->Renderer(error)) return nullptr;
        p.recorder = std::make_unique<engine::render::FrameRecorder>(engine, *p.service, options.screenshotEvery,
                                                                     options.screenshotDir, options.screenshotWidth,
                                                                     options.screenshotHeight);
    }
    return view;
}

}  // namespace game
