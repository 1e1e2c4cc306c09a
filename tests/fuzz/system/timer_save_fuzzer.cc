// libFuzzer target over the timers' save ("/timers.json") read from the
// persistent data folder: any file is read pair by pair or moved aside, and
// what was read saves and loads again. Never a crash, a leak or a sanitizer
// report.
//
// Built by tests/fuzz/system/CMakeLists.txt (ZEMT_FUZZ, clang); the
// extension keeps it out of the test build.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "DunroFramework/services/TimerSaver.h"
#include "core/base/ZEMTDebug.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/driver/Engine.h"
#include "tests/fuzz/QuietDebug.h"

namespace {

namespace fs = std::filesystem;

const fs::path& TimerFuzzFolder() {
    static const fs::path folder = fs::temp_directory_path() / ("zemt_fuzz_timers_" + std::to_string(::getpid()));
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    static engine::Engine* e = new engine::Engine();
    (void)e;
    ZEMTFramework::Core::ZEMTDebug::Init(std::make_shared<FuzzSupport::QuietDebug>());
    fs::create_directories(TimerFuzzFolder());
    engine::Application::SetPersistentDataPath(TimerFuzzFolder().string());
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(TimerFuzzFolder(), ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A clean folder each time: a file moved aside must not meet the next input.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(TimerFuzzFolder(), ec)) fs::remove_all(entry.path(), ec);
    DunroFramework::TimerSaver saver;
    std::ofstream(saver.SavePath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    saver.Load();
    saver.Save();
    saver.Load();
    return 0;
}
