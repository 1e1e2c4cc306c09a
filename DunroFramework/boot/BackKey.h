#pragma once
// What the platform's Back does (Escape, a gamepad's B, Android's Back): it
// presses the top window's way back (its close button); with no window over
// the main menu it opens the quit confirmation. In a level or a mini-game
// with nothing to close it does nothing.
#include "engine/Fwd.h"
#include "engine/base/Event.h"

namespace DunroFramework {

class BackKey {
public:
    enum class Outcome { Nothing, ClosedWindow, AskedToQuit };

    // Listens to the engine's input every frame.
    explicit BackKey(engine::Engine& engine);
    ~BackKey();
    BackKey(const BackKey&) = delete;
    BackKey& operator=(const BackKey&) = delete;

    // One press of Back, now.
    static Outcome Press();

private:
    engine::Engine& engine_;
    engine::Event<>::Id update_ = 0;
};

}  // namespace DunroFramework
