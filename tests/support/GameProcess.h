#pragma once
// Runs the built game executable on the bundled content, as a user would,
// and keeps what it printed (standard output and error together).
#include <sys/wait.h>

#include <array>
#include <cstdio>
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
