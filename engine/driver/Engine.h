#pragma once
// The frame driver. On its core (the scene, the task scheduler, the asset
// loader and the frame's events, engine/app/EngineCore.h) it builds every
// subsystem: the input system, the UI's pointer input, the tween manager, the
// physics world and the navigation; and it runs one frame in this fixed
// order:
//
//   1. time advances (Time::BeginFrame); the earlyUpdate listeners (input
//      devices and actions update here);
//   2. asset loads advance (Addressables::Tick);
//   3. Start for the behaviours enabled since the last frame;
//   4. fixed steps: the scaled frame time (capped at maximumDeltaTime) is
//      added to an accumulator and one step runs for every fixed step it
//      holds: FixedUpdate of the behaviours, then the fixedStep listeners
//      (the physics step and the navigation crowd first);
//   5. Update of the behaviours, then the update listeners;
//   6. the scene's frame steps (the animators) advance by the frame's scaled
//      delta;
//   7. LateUpdate of the behaviours, then the lateUpdate listeners;
//   8. the task scheduler resumes the waits that are due;
//   9. destructions asked for during the frame are carried out;
//  10. the endOfFrame listeners; then, when quit was asked for, the quit
//      notification and the run stops.
//
// Headless runs step a fixed frame time; a real-time run reads an injectable
// clock. Constructing an Engine starts a new run: time and the application
// state are reset.
#include <memory>
#include <vector>

#include "engine/Fwd.h"
#include "engine/app/Addressables.h"
#include "engine/app/Application.h"
#include "engine/app/EngineCore.h"
#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/Task.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

class Engine : public EngineCore {
public:
    Engine();
    ~Engine();

    static Engine* Current();

    InputSystem& input() { return *input_; }
    TweenManager& tweens() { return *tweens_; }
    // The physics world steps, then the navigation crowd moves, as the first
    // fixedStep listeners. Both are null while the engine tears down.
    PhysicsWorld* physics() { return physics_.get(); }
    NavMeshWorld* navigation() { return navigation_.get(); }

    // One frame of `unscaledDelta` seconds.
    void RunFrame(float unscaledDelta);
    // Headless: `count` frames of `unscaledDelta` each (stops early on quit).
    void RunFrames(int count, float unscaledDelta);
    // Headless: frames of `unscaledDelta` until `seconds` of real time passed.
    void RunFor(double seconds, float unscaledDelta);
    // Real time: frames timed by `clock` until quit or until `maxSeconds` of
    // clock time passed (0: no limit). With `frameSeconds` > 0 each frame
    // sleeps out the rest of its slot; the first frame lasts 0 seconds.
    void RunRealtime(IClock& clock, double maxSeconds = 0, double frameSeconds = 0);

    bool isQuitting() const { return quitDone_; }
    int fixedStepsLastFrame() const { return fixedStepsLastFrame_; }

private:
    void HandleQuit();

    std::unique_ptr<InputSystem> input_;                // listens to the frame's events
    std::unique_ptr<PointerInputModule> pointerInput_;  // after input_: reads what it updated
    std::unique_ptr<TweenManager> tweens_;
    double accumulator_ = 0;
    int fixedStepsLastFrame_ = 0;
    bool quitDone_ = false;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<NavMeshWorld> navigation_;
};

// Clones `original` `count` times on the next frame (the asynchronous form of
// Instantiate). Fails with OperationCanceledException when the original is
// destroyed first or the token fires.
Task<std::vector<GameObject*>> InstantiateAsync(Handle<GameObject> original, int count = 1,
                                                Handle<Transform> parent = nullptr, CancellationToken token = {});

}  // namespace engine
