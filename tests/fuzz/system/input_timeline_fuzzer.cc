// libFuzzer target over the headless run's input timeline file: any file is
// refused with std::invalid_argument naming it, or its steps are added to a
// scripted device. Never a crash, a leak or a sanitizer report.
//
// Built by tests/fuzz/system/CMakeLists.txt (ZEMT_FUZZ, clang); the
// extension keeps it out of the test build.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/driver/Engine.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputScript.h"
#include "game/input/InputTimeline.h"

namespace {

// The actions a fuzzed step may name: some with a plain control, one without.
const engine::InputActionAsset& TimelineFuzzActions() {
    static const auto* actions = engine::InputActionAsset::FromJson(nlohmann::json::parse(R"({"maps": [
        {"name": "Player", "actions": [
            {"name": "Jump", "type": "Button", "bindings": ["<Keyboard>/space"]},
            {"name": "Interact", "type": "Button", "bindings": ["<Keyboard>/e"]},
            {"name": "Move", "type": "Value", "bindings": [{"composite": "2DVector", "up": "<Keyboard>/w",
             "down": "<Keyboard>/s", "left": "<Keyboard>/a", "right": "<Keyboard>/d"}]}]}]})"))
                                     .release();
    return *actions;
}

const std::string& TimelineFuzzPath() {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("zemt_fuzz_timeline_" + std::to_string(::getpid()) + ".json"))
            .string();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    static engine::Engine* e = new engine::Engine();
    (void)e;
    // The path is made first, so it is still there when the exit removes its file.
    TimelineFuzzPath();
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove(TimelineFuzzPath(), ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = TimelineFuzzPath();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::ScriptedInput script;
    try {
        Game::InputTimeline::LoadFile(path, &TimelineFuzzActions(), script);
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
