#include "gameplay/controls/TakeScreenshot.h"

#include <filesystem>
#include <system_error>

#include "engine/app/ScreenCapture.h"
#include "engine/input/InputSystem.h"

namespace Parkour {

void TakeScreenshot::Update() {
    const engine::InputSystem* input = engine::InputSystem::Current();
    if (!input || !input->keyboard().WasPressedThisFrame(engine::Key::F1)) return;
    const std::filesystem::path folder = std::filesystem::current_path();
    std::string name;
    std::error_code ec;
    do {
        ++screenshotCount;
        name = "screenshot" + std::to_string(screenshotCount) + ".png";
    } while (std::filesystem::exists(folder / name, ec));
    // The path of the file written (the working folder's), so it names a
    // real file on every platform.
    if (engine::ScreenCapture::CaptureToFile((folder / name).string())) imagePath = (folder / name).string();
}

}  // namespace Parkour
