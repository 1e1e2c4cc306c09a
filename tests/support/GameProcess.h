#pragma once
// Runs the built game executable on the bundled content, as a user would,
// and keeps what it printed (standard output and error together).
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "support/ScratchFolder.h"

struct GameRun {
    int status = -1;
    std::string output;
};

// `prefix` goes before the program (an `env` that changes the environment).
// The run saves into a folder of its own, never the user's, removed after.
inline GameRun RunGame(const std::string& args, const std::string& prefix = "") {
    const TestSupport::ScratchFolder dataHome("game-run");
    const std::string command = "XDG_DATA_HOME='" + dataHome.str() + "' " + prefix + " " +
                                std::string(ZEMT_BINARY_DIR) + "/apps/game/game --data " + ZEMT_SOURCE_DIR + "/data " +
                                args + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// A headless run that draws on Mesa's software OpenGL and keeps a 640x360
// picture of every `every`th frame in `shots`, in a scratch folder that goes
// with the run. One rasteriser thread and no shader cache: nothing of Mesa's
// runs beside the game while the sanitizers watch it.
struct DrawnGameRun {
    std::unique_ptr<TestSupport::ScratchFolder> home;
    GameRun run;
    std::filesystem::path shots;
    // The machine can make no OpenGL context: the caller skips.
    bool NoOpenGL() const { return run.status != 0 && run.output.find("no offscreen OpenGL") != std::string::npos; }
};

inline DrawnGameRun RunGameDrawing(const std::string& purpose, const std::string& args, int every) {
    DrawnGameRun drawn;
    drawn.home = std::make_unique<TestSupport::ScratchFolder>(purpose);
    drawn.shots = drawn.home->path() / "shots";
    const std::string home = drawn.home->str();
    drawn.run = RunGame(
        args + " --screenshot-size 640x360 --screenshot-every " + std::to_string(every) + " " + drawn.shots.string(),
        "env LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true HOME=" + home + " XDG_DATA_HOME=" + home);
    return drawn;
}
