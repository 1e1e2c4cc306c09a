#include "sdk/base/LaterFrames.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/Task.h"

namespace sdk {
namespace {

void RequireScheduler() {
    if (!engine::TaskScheduler::Current())
        throw std::logic_error("[SDK] no task scheduler is running: the simulated SDKs answer on later frames");
}

engine::Task<> AfterFrames(int frames, std::function<void()> callback, engine::CancellationToken token) {
    co_await engine::DelayFrames(frames, token);
    callback();
}

engine::Task<> AfterSeconds(double seconds, std::function<void()> callback, engine::CancellationToken token) {
    co_await engine::DelayRealtime(seconds, token);
    callback();
}

}  // namespace

void LaterFrames::Post(int frames, std::function<void()> callback) {
    RequireScheduler();
    AfterFrames(std::max(1, frames), std::move(callback), cancel_.Token()).Forget();
}

void LaterFrames::PostRealtime(double seconds, std::function<void()> callback) {
    RequireScheduler();
    AfterSeconds(std::max(0.0, seconds), std::move(callback), cancel_.Token()).Forget();
}

void LaterFrames::DropPending() {
    cancel_.Cancel();
    cancel_ = engine::CancellationTokenSource();
}

}  // namespace sdk
