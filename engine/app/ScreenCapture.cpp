/*
 * Forwards capture requests to one installed provider function and turns its failures into log
 * lines. An empty function means that nothing can draw.
 */
#include "engine/app/ScreenCapture.h"

#include "engine/base/Log.h"

namespace engine {
namespace {
ScreenCapture::Provider& Current() {
    static ScreenCapture::Provider provider;
    return provider;
}
}  // namespace

void ScreenCapture::SetProvider(Provider provider) { Current() = std::move(provider); }

bool ScreenCapture::HasProvider() { return static_cast<bool>(Current()); }

// A run without a renderer is expected, so it only warns; a provider that fails is an error. The
// request goes on unchanged, zero sizes included.
bool ScreenCapture::CaptureToFile(const std::string& path, const CaptureRequest& request) {
    if (!Current()) {
        Log::Warning("screenshot " + path + " not written: no renderer in this run");
        return false;
    }
    std::string error;
    if (Current()(path, request, error)) return true;
    Log::Error("screenshot " + path + " not written: " + error);
    return false;
}

}  // namespace engine
