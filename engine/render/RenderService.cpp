/*
 * Keeps one SceneRenderer per service and routes every picture through it. Renderer() creates it
 * on first demand, on the window's context or an offscreen one, and makes that context current on
 * each successful return. Capture and Snapshot serve requests on demand, while WindowPresenter and
 * FrameRecorder draw from end-of-frame listeners. Those listeners hold references to the service,
 * so the service, and for the presenter the window too, must outlive them.
 */
#include "engine/render/RenderService.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/app/EngineCore.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLWindow.h"
#include "engine/render/SceneRenderer.h"

namespace engine::render {
namespace {

// The provider holds a bare pointer to the service, which is why the destructor clears it and the
// service cannot be copied.
void Install(RenderService* service) {
    ScreenCapture::SetProvider([service](const std::string& path, const CaptureRequest& request, std::string& error) {
        return service->Capture(path, request, error);
    });
}

// Labels fading in or out are not judged until they settle.
constexpr float kSteadyLabelAlpha = 0.9f;

// Channels are scaled from 0..1 and rounded, so 0.5 becomes 127.5 and prints as 128.
std::string LabelColorText(const Color& c) {
    char text[48];
    std::snprintf(text, sizeof text, "rgb(%d, %d, %d)", static_cast<int>(std::lround(c.r * 255.f)),
                  static_cast<int>(std::lround(c.g * 255.f)), static_cast<int>(std::lround(c.b * 255.f)));
    return text;
}

std::string LabelContrastText(float ratio) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", ratio);
    return text;
}

std::string LabelSizeText(glm::vec2 min, glm::vec2 max) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0fx%.0f", max.x - min.x, max.y - min.y);
    return text;
}

RenderOptions OptionsFor(const CaptureRequest& request) {
    RenderOptions options;
    options.camera = request.camera;
    options.width = request.width;
    options.height = request.height;
    options.includeUI = request.includeUI;
    options.transparentBackground = request.transparentBackground;
    return options;
}

}  // namespace

RenderService::RenderService() { Install(this); }

RenderService::RenderService(GLWindow& window) : window_(&window) { Install(this); }

RenderService::~RenderService() {
    // Cleared first, so that no capture can reach a service that is being taken down.
    ScreenCapture::ClearProvider();
    // The renderer's GL objects go while their context is current.
    if (renderer_) {
        if (window_) window_->MakeCurrent();
        else if (offscreen_) offscreen_->MakeCurrent();
        // Reset by hand: left to member destruction, the renderer would still go before
        // `offscreen_`, but with no guarantee that its context is the current one, and GL deletes
        // names in whichever context is current.
        renderer_.reset();
    }
}

// Has three outcomes: an existing renderer is returned, an earlier failure is repeated, or
// creation is tried.
SceneRenderer* RenderService::Renderer(std::string& error) {
    if (renderer_) {
        // Something else may have made another context current since the last call, so this is
        // repeated every time.
        if (window_) window_->MakeCurrent();
        else offscreen_->MakeCurrent();
        return renderer_.get();
    }
    // A failed attempt is remembered and not retried; otherwise a presenter or recorder would try
    // to build a context again on every frame it handles.
    if (!failure_.empty()) {
        error = failure_;
        return nullptr;
    }
    GLContext* context = window_;
    if (!context) {
        offscreen_ = CreateOffscreenContext(failure_);
        context = offscreen_.get();
    }
    if (context && context->MakeCurrent()) {
        try {
            renderer_ = std::make_unique<SceneRenderer>();
            Log::Info("renderer: " + context->Describe());
            return renderer_.get();
        } catch (const std::exception& e) {
            // The context itself worked but building the renderer threw, for example because a
            // shader program failed. `renderer_` stays null, and the stored text makes later calls
            // stop early.
            failure_ = e.what();
        }
    } else if (failure_.empty()) {
        // Reached with a reason already set when CreateOffscreenContext reported one; only an
        // unexplained failure gets this general text.
        failure_ = "cannot make the OpenGL context current";
    }
    error = failure_;
    return nullptr;
}

bool RenderService::Snapshot(const CaptureRequest& request, Picture& picture, std::string& error) {
    SceneRenderer* renderer = Renderer(error);
    if (!renderer) return false;
    picture = renderer->Render(OptionsFor(request));
    return true;
}

bool RenderService::Capture(const std::string& path, const CaptureRequest& request, std::string& error) {
    Picture picture;
    // The && stops at the first failure, so without a picture no file is touched, and `error`
    // comes from the step that failed.
    return Snapshot(request, picture, error) && WritePng(picture, path, error);
}

WindowPresenter::WindowPresenter(EngineCore& engine, GLWindow& window, RenderService& service) : engine_(engine) {
    listener_ = engine.endOfFrame().Add([&window, &service] {
        if (window.closed()) return;
        std::string error;
        SceneRenderer* renderer = service.Renderer(error);
        // Without a renderer the frame is simply not shown and the engine runs on; the error is
        // not logged here.
        if (!renderer) return;
        // Asked anew each frame, so the picture follows a resized window.
        const glm::ivec2 size = window.drawableSize();
        RenderOptions options;
        options.width = size.x;
        options.height = size.y;
        renderer->Draw(options);
        renderer->PresentToWindow(size.x, size.y);
        window.Swap();
    });
}

// The listener captured references to the window and service, so it must not remain registered
// after the presenter is gone.
WindowPresenter::~WindowPresenter() { engine_.endOfFrame().Remove(listener_); }

std::string FrameRecorder::FileName(int frame) {
    char name[32];
    // Padding to six digits makes names sort in frame order up to 999999; larger numbers just grow
    // longer, and the buffer still holds any int.
    std::snprintf(name, sizeof name, "frame_%06d.png", frame);
    return name;
}

FrameRecorder::FrameRecorder(EngineCore& engine, RenderService& service, int every, std::string dir, int width,
                             int height)
    : engine_(engine) {
    // Zero would divide by zero in the listener's `frame % every`. Throwing before the listener is
    // added leaves nothing registered, which matters because the destructor does not run for a
    // failed constructor.
    if (every < 1) throw std::invalid_argument("pictures are taken every 1 or more frames");
    listener_ = engine.endOfFrame().Add([this, &service, every, dir = std::move(dir), width, height] {
        const int frame = Time::frameCount();
        // With `every` = 50, frames 0, 50 and 100 pass.
        if (frame % every != 0) return;
        std::string error;
        const std::string path = dir + "/" + FileName(frame);
        SceneRenderer* renderer = service.Renderer(error);
        RenderOptions options;
        options.sampleLabels = true;
        options.width = width;
        options.height = height;
        // When there is no renderer, `error` already holds the reason from Renderer(); otherwise
        // WritePng fills it in.
        if (!renderer || !WritePng(renderer->Render(options), path, error)) {
            Log::Error("frame picture " + path + " not written: " + error);
            return;
        }
        // Counts only pictures that reached the disk; failed ones returned above.
        ++written_;
        // A label that does not stand out from what is behind it is a fault
        // of the content's colours; say so while the picture is at hand.
        for (const LabelSample& label : renderer->stats().labels) {
            // The size and contrast tests are independent, so one label can cause two warnings for
            // the same picture.
            if (label.color.a >= kSteadyLabelAlpha && label.Overflows())
                Log::Warning("frame picture " + path + ": the label \"" + label.text + "\" overflows its box (" +
                             LabelSizeText(label.textMin, label.textMax) + " of text in a " +
                             LabelSizeText(label.boxMin, label.boxMax) + " box)");
            // The limit itself passes: a contrast of 3.0 is accepted, 2.4 is reported.
            if (label.color.a < kSteadyLabelAlpha || label.Contrast() >= kLegibleContrast) continue;
            Log::Warning("frame picture " + path + ": the label \"" + label.text + "\" is hard to read (" +
                         LabelColorText(label.color) + " on " + LabelColorText(label.background) + ", contrast " +
                         LabelContrastText(label.Contrast()) + ")");
        }
    });
}

FrameRecorder::~FrameRecorder() { engine_.endOfFrame().Remove(listener_); }

}  // namespace engine::render
