/*
 * Builds the subsystems on top of EngineCore, steps them frame by frame and tears them down in a
 * set order. RunFrames, RunFor and RunRealtime are loops around RunFrame and stop once quitDone_
 * is set. RunFrame spends scaled time in fixed steps through accumulator_, which carries the
 * remainder to the next frame, and then runs the variable-rate phases. InstantiateAsync is a
 * separate coroutine that clones one frame later.
 */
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
// A fixed step is taken when the accumulator is within this of a full step,
// so a frame of exactly one step does not lose it to rounding.
constexpr double kStepEpsilon = 1e-7;
}  // namespace

Engine::Engine() {
    // Time, Application and Screen hold state outside the engine, so they are reset before any
    // subsystem is built.
    Time::Reset();
    Application::Reset();
    Screen::Reset();
    detail::AttachEngineServices(*this);
    input_ = std::make_unique<InputSystem>(*this);
    Provide(input_.get());
    pointerInput_ = std::make_unique<PointerInputModule>(*this, *input_);
    tweens_ = std::make_unique<TweenManager>(*this);
    Provide(tweens_.get());
    physics_ = std::make_unique<PhysicsWorld>(*this);
    Provide(physics_.get());
    navigation_ = std::make_unique<NavMeshWorld>(*this);
    Provide(navigation_.get());
}

Engine::~Engine() {
    // Coroutines unwind while their owners still exist; then the scene goes
    // (OnDisable/OnDestroy may start or cancel more work), then the assets.
    scheduler().CancelAll();
    // Tweens are emptied but the manager itself survives until the members are destroyed, so it
    // still exists while the scene is cleared.
    tweens_->Clear();
    // The worlds go first: the scene's teardown sends no contacts.
    Provide<NavMeshWorld>(nullptr);
    // The service is withdrawn before the object is destroyed, so a lookup during teardown finds
    // null and not a dying world.
    navigation_.reset();
    Provide<PhysicsWorld>(nullptr);
    physics_.reset();
    scene().Clear();
    scheduler().CancelAll();
    assets().Clear();
    Leave();
}

// Every core is an engine: the core's constructor is for the driver only.
Engine* Engine::Current() { return static_cast<Engine*>(EngineCore::Current()); }

void Engine::RunFrame(float unscaledDelta) {
    if (quitDone_) return;
    Scene& scene = this->scene();
    scene.SetActive();
    Time::BeginFrame(unscaledDelta);
    earlyUpdate().Raise();
    assets().Tick();
    scene.RunStarts();

    auto& t = Time::state();
    // With fixedDeltaTime 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The cap
    // bounds the steps after a long stall: at a maximum of 0.1, a 2 s frame runs five.
    accumulator_ += std::min(t.deltaTime, t.maximumDeltaTime);
    fixedStepsLastFrame_ = 0;
    while (accumulator_ + kStepEpsilon >= t.fixedDeltaTime) {
        accumulator_ -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        scene.RunFixedUpdate();
        fixedStep().Raise();
        t.inFixedStep = false;
        ++fixedStepsLastFrame_;
    }
    // A step taken through kStepEpsilon can leave a tiny negative remainder.
    if (accumulator_ < 0) accumulator_ = 0;

    scene.RunUpdate();
    update().Raise();
    scene.RunFrameSteps(Time::deltaTime());
    scene.RunLateUpdate();
    lateUpdate().Raise();
    scheduler().Tick();
    scene.ProcessDestroyed();
    endOfFrame().Raise();
    if (Application::isQuitRequested()) HandleQuit();
}

void Engine::HandleQuit() {
    if (quitDone_) return;
    // Set before the notifications, so a handler that calls back into RunFrame or HandleQuit
    // returns at once.
    quitDone_ = true;
    scene().BroadcastQuit();
    Application::quitting().Raise();
}

void Engine::RunFrames(int count, float unscaledDelta) {
    for (int i = 0; i < count && !quitDone_; ++i) RunFrame(unscaledDelta);
}

void Engine::RunFor(double seconds, float unscaledDelta) {
    // A delta of zero or less would never reach `end`, and the loop would not finish.
    if (unscaledDelta <= 0.f) return;
    const double end = Time::unscaledTimeAsDouble() + seconds;
    while (!quitDone_ && Time::unscaledTimeAsDouble() + kStepEpsilon < end) RunFrame(unscaledDelta);
}

void Engine::RunRealtime(IClock& clock, double maxSeconds, double frameSeconds) {
    const double start = clock.Now();
    double last = start;
    while (!quitDone_) {
        const double now = clock.Now();
        // Measured from frame start to frame start, so time spent working and sleeping is
        // included.
        RunFrame(static_cast<float>(now - last));
        last = now;
        if (maxSeconds > 0 && clock.Now() - start >= maxSeconds) break;
        if (frameSeconds > 0) {
            // In a 0.016 s slot, 0.010 s of work leaves 0.006 s to sleep. An overrun skips the
            // sleep and shows up as a longer next delta.
            const double rest = now + frameSeconds - clock.Now();
            if (rest > 0) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
        }
    }
}

Task<std::vector<GameObject*>> InstantiateAsync(Handle<GameObject> original, int count, Handle<Transform> parent,
                                                CancellationToken token) {
    // Recorded before suspending: afterwards, a destroyed parent would look the same as none
    // given, and the copies would land at the root.
    const bool hadParent = static_cast<bool>(parent);
    co_await NextFrame(token);
    if (!original || (hadParent && !parent))
        throw OperationCanceledException("InstantiateAsync: the original or the parent is gone");
    std::vector<GameObject*> copies;
    // A negative count reserves nothing and yields an empty list.
    copies.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) copies.push_back(Instantiate(*original, parent.Get()));
    co_return copies;
}

}  // namespace engine
