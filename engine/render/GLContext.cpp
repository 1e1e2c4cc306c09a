/*
 * Creates an OpenGL 3.3 core context through EGL without a window. CreateOffscreenContext first
 * tries Mesa's surfaceless platform, then the default display with a small pbuffer, and collects
 * the reason for each failed attempt. TryDisplay takes one display through initialisation, API,
 * config, context and surface in that order, then wraps the result in an EglContext, which owns
 * the context and surface. A returned context is already current on the calling thread.
 */
#include "engine/render/GLContext.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <vector>

namespace engine::render {
namespace {

class EglContext final : public GLContext {
public:
    EglContext(EGLDisplay display, EGLContext context, EGLSurface surface, std::string kind)
        : display_(display), context_(context), surface_(surface), kind_(std::move(kind)) {}
    ~EglContext() override {
        // Unbinds first, because EGL puts off destroying a context or surface for as long as it is
        // current.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
        eglDestroyContext(display_, context_);
        // The display stays initialised: it is one per process and may be
        // shared, and terminating it unloads Mesa's driver, whose leftovers
        // would then read as leaks.
        eglReleaseThread();
    }
    // The one surface serves for drawing and reading. In surfaceless mode it is EGL_NO_SURFACE,
    // which EGL accepts here thanks to the extension TryDisplay checks for.
    bool MakeCurrent() override { return eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE; }
    std::string Describe() const override {
        // Reads from whichever context is current on this thread, so make this one current before
        // asking.
        const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return kind_ + " (" + (renderer ? renderer : "unknown renderer") + ")";
    }

private:
    EGLDisplay display_;
    EGLContext context_;
    EGLSurface surface_;
    std::string kind_;
};

// Matches whole names only, since one extension's name can begin another's. Searching
// "EGL_KHR_image_base EGL_KHR_image" for "EGL_KHR_image" rejects the first hit, which is followed
// by an underscore, and accepts the second at the end of the list. A null list counts as empty.
bool HasExtension(const char* list, std::string_view name) {
    if (!list) return false;
    std::string_view all(list);
    for (std::size_t at = all.find(name); at != std::string_view::npos; at = all.find(name, at + 1)) {
        const bool startOk = at == 0 || all[at - 1] == ' ';
        const std::size_t end = at + name.size();
        if (startOk && (end == all.size() || all[end] == ' ')) return true;
    }
    return false;
}

// One display: surfaceless (no window system at all) when the client
// library offers it, else the default display with a pbuffer.
std::unique_ptr<GLContext> TryDisplay(EGLDisplay display, bool surfaceless, std::string& error) {
    if (display == EGL_NO_DISPLAY) {
        error = "no EGL display";
        return nullptr;
    }
    EGLint major = 0, minor = 0;
    // Has to come before the display's extensions and configs can be queried.
    if (!eglInitialize(display, &major, &minor)) {
        error = "eglInitialize failed";
        return nullptr;
    }
    if (surfaceless && !HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
        eglTerminate(display);
        error = "EGL display without surfaceless contexts";
        return nullptr;
    }
    // EGL's default API is OpenGL ES, so desktop OpenGL must be selected before eglCreateContext.
    // The choice is kept per thread.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        eglTerminate(display);
        error = "EGL without desktop OpenGL";
        return nullptr;
    }
    // A surface type of 0 asks for no surface support, so configs that lack pbuffers still
    // qualify. The colour sizes are minimums, not exact matches.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       surfaceless ? 0 : EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // The call also succeeds when nothing matches, leaving the count at 0, hence the second test.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) {
        eglTerminate(display);
        error = "no EGL config for OpenGL with RGBA8";
        return nullptr;
    }
    const EGLint contextAttributes[] = {
        EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        eglTerminate(display);
        error = "no OpenGL 3.3 core context";
        return nullptr;
    }
    EGLSurface surface = EGL_NO_SURFACE;
    // Only this mode binds a real surface; 16x16 is enough to make the context current.
    if (!surfaceless) {
        const EGLint pbuffer[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, pbuffer);
        if (surface == EGL_NO_SURFACE) {
            eglDestroyContext(display, context);
            eglTerminate(display);
            error = "no EGL pbuffer";
            return nullptr;
        }
    }
    auto result =
        std::make_unique<EglContext>(display, context, surface, surfaceless ? "EGL surfaceless" : "EGL pbuffer");
    // The wrapper already owns the context and surface, so returning null here releases both
    // through its destructor.
    if (!result->MakeCurrent()) {
        error = "eglMakeCurrent failed";
        return nullptr;
    }
    return result;
}

}  // namespace

std::unique_ptr<GLContext> CreateOffscreenContext(std::string& error) {
    std::vector<std::string> reasons;
    // Asking without a display yields the client library's own extensions, which must be known
    // before a platform display is requested. The answer can be null, which HasExtension accepts.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        std::string why;
        EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (auto context = TryDisplay(display, true, why)) return context;
        reasons.push_back("surfaceless: " + why);
    }
    std::string why;
    if (auto context = TryDisplay(eglGetDisplay(EGL_DEFAULT_DISPLAY), false, why)) return context;
    reasons.push_back("default display: " + why);
    // Reached only when no attempt worked; on success `error` is left untouched. A full message
    // could read: no offscreen OpenGL 3.3 context; surfaceless: no EGL display; default display:
    // eglInitialize failed.
    error = "no offscreen OpenGL 3.3 context";
    for (const std::string& r : reasons) error += "; " + r;
    return nullptr;
}

}  // namespace engine::render
