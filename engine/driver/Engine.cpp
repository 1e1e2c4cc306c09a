#include "engine/driver/Engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/app/Screen.h"
#include "engine/base/Log.h"
#include "engine/driver/EngineServices.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/PointerInputModule.h"

namespace engine {
namespace {
Engine*& CurrentEngine() {
    static Engine* current = nullptr;
    return current;
}
// A fixed step is taken when the accumulator is within this of a full step,
// so a frame of exactly one step does not lose it to rounding.
constexpr double kStepEpsilon = 1e-7;
}  // namespace

Engine::Engine() : previous_(CurrentEngine()) {
    Time::Reset();
    Application::Reset();
    Screen::Reset();
    CurrentEngine() = this;
    detail::AttachEngineServices(*this);
    input_ = std::make_unique<InputSystem>(*this);
    pointerInput_ = std::make_unique<PointerInputModule>(*this);
    tweens_ = std::make_unique<TweenManager>(*this);
    physics_ = std::make_unique<PhysicsWorld>(*this);
    navigation_ = std::make_unique<NavMeshWorld>(*this);
}

Engine::~Engine() {
    // Coroutines unwind while their owners still exist; then the scene goes
    // (OnDisable/OnDestroy may start or cancel more work), then the assets.
    scheduler_.CancelAll();
    tweens_->Clear();
    // The worlds go first: the scene's teardown sends no contacts.
    navigation_.reset();
    physics_.reset();
    scene_.Clear();
    scheduler_.CancelAll();
    assets_.Clear();
    if (CurrentEngine() == this) CurrentEngine() = previous_;
}

Engine* Engine::Current() { return CurrentEngine(); }

void Engine::RunFrame(float unscaledDelta) {
    if (quitDone_) return;
    scene_.SetActive();
    Time::BeginFrame(unscaledDelta);
    earlyUpdate_.Raise();
    assets_.Tick();
    scene_.RunStarts();

    auto& t = Time::state();
    accumulator_ += std::min(t.deltaTime, t.maximumDeltaTime);
    fixedStepsLastFrame_ = 0;
    while (accumulator_ + kStepEpsilon >= t.fixedDeltaTime) {
        accumulator_ -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        scene_.RunFixedUpdate();
        fixedStep_.Raise();
        t.inFixedStep = false;
        ++fixedStepsLastFrame_;
    }
    if (accumulator_ < 0) accumulator_ = 0;

    scene_.RunUpdate();
    update_.Raise();
    scene_.RunAnimators(Time::deltaTime());
    scene_.RunLateUpdate();
    lateUpdate_.Raise();
    scheduler_.Tick();
    scene_.ProcessDestroyed();
    endOfFrame_.Raise();
    if (Application::isQuitRequested()) HandleQuit();
}

void Engine::HandleQuit() {
    if (quitDone_) return;
    quitDone_ = true;
    scene_.BroadcastQuit();
    Application::quitting().Raise();
}

void Engine::RunFrames(int count, float unscaledDelta) {
    for (int i = 0; i < count && !quitDone_; ++i) RunFrame(unscaledDelta);
}

void Engine::RunFor(double seconds, float unscaledDelta) {
    if (unscaledDelta <= 0.f) return;
    const double end = Time::unscaledTimeAsDouble() + seconds;
    while (!quitDone_ && Time::unscaledTimeAsDouble() + kStepEpsilon < end) RunFrame(unscaledDelta);
}

void Engine::RunRealtime(IClock& clock, double maxSeconds, double frameSeconds) {
    const double start = clock.Now();
    double last = start;
    while (!quitDone_) {
        const double now = clock.Now();
        RunFrame(static_cast<float>(now - last));
        last = now;
        if (maxSeconds > 0 && clock.Now() - start >= maxSeconds) break;
        if (frameSeconds > 0) {
            const double rest = now + frameSeconds - clock.Now();
            if (rest > 0) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
        }
    }
}

Task<std::vector<GameObject*>> InstantiateAsync(Handle<GameObject> original, int count, Handle<Transform> parent,
                                                CancellationToken token) {
    const bool hadParent = static_cast<bool>(parent);
    co_await NextFrame(token);
    if (!original || (hadParent && !parent))
        throw OperationCanceledException("InstantiateAsync: the original or the parent is gone");
    std::vector<GameObject*> copies;
    copies.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) copies.push_back(Instantiate(*original, parent.Get()));
    co_return copies;
}

}  // namespace engine
