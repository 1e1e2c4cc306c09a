// Boots the framework headless. Later steps of the build make it play the game
// on the content in data/.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/Log.h"

int main(int argc, char** argv) {
    std::string data = "data";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("usage: game [--data DIR]\n");
            return 0;
        }
        if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
            data = argv[++i];
        }
    }
    engine::Log::Info("ZEMT framework started; content folder: " + data);
    return 0;
}
