#pragma once
// Runs the built game executable on the bundled content, as a user would,
// and keeps what it printed (standard output and error together).
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

struct GameRun {
    int status = -1;
    std::string output;
};

// `prefix` goes before the program (an `env` that changes the environment).
inline GameRun RunGame(const std::string& args, const std::string& prefix = "") {
    const std::string command = prefix + " " + std::string(ZEMT_BINARY_DIR) + "/apps/game/game --data " +
                                ZEMT_SOURCE_DIR + "/data " + args + " 2>&1";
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
