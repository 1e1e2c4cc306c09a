#pragma once
// Taking a picture of the frame. The renderer (engine/render/) installs the
// provider; without one (a headless run that draws nothing) a capture is
// refused with a logged reason, so code that offers screenshots does not
// need to know whether anything can draw.
#include <functional>
#include <string>

#include "engine/Fwd.h"

namespace engine {

struct CaptureRequest {
    // Null: what the screen shows (every camera, by depth); else only this
    // camera's view.
    Camera* camera = nullptr;
    int width = 0;  // 0: the Screen's size
    int height = 0;
    bool includeUI = true;
    // Transparent black where nothing is drawn.
    bool transparentBackground = false;
};

class ScreenCapture {
public:
    // Writes a PNG at `path`; false with `error` set when it cannot.
    using Provider = std::function<bool(const std::string& path, const CaptureRequest&, std::string& error)>;

    static void SetProvider(Provider provider);
    static void ClearProvider() { SetProvider({}); }
    static bool HasProvider();
    // The frame as a PNG at `path` (a file there is replaced). False and
    // logged when nothing can draw or the file cannot be written.
    static bool CaptureToFile(const std::string& path, const CaptureRequest& request = {});
};

}  // namespace engine
