#pragma once
// Tweens: a value moved from where it is to an end value over a duration,
// along an easing curve, played by the engine's tween manager.
//
// A tween starts playing on the manager's next tick after it is made. Its
// timeline is: the start delay (once), then `loops` passes of `duration`
// (-1: endless). Restart loops jump back to the start value, Yoyo loops run
// every second pass backwards (so an even count ends on the start value and
// an odd count on the end value), Incremental loops add the change on every
// pass. The start value is read when the delay is over.
//
// Each tween ticks in one frame phase (Update, LateUpdate or the fixed step)
// on scaled time, or unscaled time when asked. A tween with a target (an
// engine object) is killed, without completion, once the target is
// destroyed; inside a sequence it is skipped. Completed tweens are killed
// unless SetAutoKill(false).
//
// `Tween` is a handle: copies refer to the same tween, and a handle to a
// killed tween is inert (IsActive false, controls do nothing).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Fwd.h"
#include "engine/base/Cancellation.h"
#include "engine/base/Task.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenEase.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };
enum class TweenUpdate { Normal, Late, Fixed };

namespace detail {
class TweenCore;
}

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // Settings. Set them before the tween starts; they are chained.
    Tween& SetEase(Ease ease);
    Tween& SetEase(AnimationCurve curve);  // sampled over 0..1
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: endless
    Tween& SetUpdate(TweenUpdate phase, bool ignoreTimeScale = false);
    Tween& SetUpdate(bool ignoreTimeScale);
    Tween& SetTarget(Object* target);
    Tween& SetId(std::string id);
    Tween& SetAutoKill(bool autoKill);
    // Value tweens only: the end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Value tweens only: run from the given value to the current one.
    Tween& From();
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);  // at the end of every pass
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // Controls. Tweens inside a sequence are played by it and ignore them.
    void Play();
    void Pause();
    void TogglePause();
    void Rewind();   // back to the start values, paused
    void Restart();  // back to the start, playing
    // Jumps to the end (endless loops: the end of the current pass) and
    // completes: the completion callback runs.
    void Complete();
    // Stops for good; with `complete` it first jumps to the end and runs the
    // completion callback, without it the callback never runs.
    void Kill(bool complete = false);
    // Moves to `seconds` on the timeline (delay included).
    void Goto(float seconds, bool andPlay = false);

    bool IsActive() const;  // made and not killed
    bool IsPlaying() const;
    bool IsComplete() const;
    // Time of one pass, or of the whole timeline with the delay (infinite for
    // endless loops).
    float Duration(bool includeLoops = true) const;
    float Elapsed() const;  // seconds on the timeline, delay included
    int CompletedLoops() const;
    float Delay() const;
    int Loops() const;
    const std::string& id() const;
    Object* target() const;  // null when none, or once destroyed

    // Finishes when the tween completes or is killed.
    Task<> AwaitCompletion(CancellationToken token = {}) const;

    explicit operator bool() const { return IsActive(); }
    friend bool operator==(const Tween& a, const Tween& b) { return a.core_ == b.core_; }

    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

protected:
    std::shared_ptr<detail::TweenCore> core_;
};

// A timeline of tweens, intervals and callbacks, itself a tween. Build it
// before it starts playing (tweens put in a sequence belong to it; endless
// loops inside a sequence play one pass).
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

    Sequence& Append(const Tween& tween);  // after everything so far
    Sequence& Join(const Tween& tween);    // with the last appended or joined one
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& Prepend(const Tween& tween);  // before everything, pushing it later
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& JoinCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    Sequence& SetEase(Ease ease) { return Self(Tween::SetEase(ease)); }
    Sequence& SetDelay(float seconds) { return Self(Tween::SetDelay(seconds)); }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { return Self(Tween::SetLoops(loops, type)); }
    Sequence& SetUpdate(TweenUpdate phase, bool ignoreTimeScale = false) {
        return Self(Tween::SetUpdate(phase, ignoreTimeScale));
    }
    Sequence& SetUpdate(bool ignoreTimeScale) { return Self(Tween::SetUpdate(ignoreTimeScale)); }
    Sequence& SetTarget(Object* target) { return Self(Tween::SetTarget(target)); }
    Sequence& SetId(std::string id) { return Self(Tween::SetId(std::move(id))); }
    Sequence& SetAutoKill(bool autoKill) { return Self(Tween::SetAutoKill(autoKill)); }
    Sequence& OnStart(std::function<void()> f) { return Self(Tween::OnStart(std::move(f))); }
    Sequence& OnUpdate(std::function<void()> f) { return Self(Tween::OnUpdate(std::move(f))); }
    Sequence& OnStepComplete(std::function<void()> f) { return Self(Tween::OnStepComplete(std::move(f))); }
    Sequence& OnComplete(std::function<void()> f) { return Self(Tween::OnComplete(std::move(f))); }
    Sequence& OnKill(std::function<void()> f) { return Self(Tween::OnKill(std::move(f))); }

private:
    Sequence& Self(Tween&) { return *this; }
};

}  // namespace engine
