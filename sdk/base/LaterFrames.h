#pragma once
// Runs callbacks on a later frame of the main loop, the way the vendors'
// SDKs answer: never inside the call that asked. The callbacks still pending
// when the owner dies are dropped, so they may capture the owner.
#include <functional>

#include "engine/base/Cancellation.h"

namespace sdk {

class LaterFrames {
public:
    LaterFrames() = default;
    ~LaterFrames() { cancel_.Cancel(); }
    LaterFrames(const LaterFrames&) = delete;
    LaterFrames& operator=(const LaterFrames&) = delete;

    // `frames` frames from now (at least the next one). Needs the engine's task
    // scheduler: without one it throws std::logic_error.
    void Post(int frames, std::function<void()> callback);
    // `seconds` of real time from now.
    void PostRealtime(double seconds, std::function<void()> callback);
    // Drops every pending callback; later posts run normally.
    void DropPending();

private:
    engine::CancellationTokenSource cancel_;
};

}  // namespace sdk
