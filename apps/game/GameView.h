#pragma once
// What the game shows and plays: headless nothing is drawn or heard (a
// screenshot key still works, the renderer being made on first use);
// `--window` opens a window drawn every frame, with sound when a sound
// device opens, whose keys, mouse, touches and gamepads play, and which
// ends the run when it is closed (or when the quit confirmation that Back
// opens on the main menu is confirmed); `--screenshot-every N DIR` writes
// every N-th frame.
#include <memory>
#include <string>

#include "engine/Fwd.h"

namespace game {

struct ViewOptions {
    bool window = false;
    int windowWidth = 1280, windowHeight = 720;
    int screenshotEvery = 0;  // 0: none
    std::string screenshotDir;
    int screenshotWidth = 0;  // 0: the screen's size
    int screenshotHeight = 0;
};

class GameView {
public:
    // Null with `error` when the window or the pictures were asked for and
    // cannot be had.
    static std::unique_ptr<GameView> Open(engine::Engine& engine, const ViewOptions& options, std::string& error);
    ~GameView();

private:
    GameView();
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace game
