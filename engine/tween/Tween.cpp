/*
 * Plays tweens of single values and sequences of tweens. Render takes an absolute position that
 * includes the delay, finds the pass and the progress within it, and hands both to ApplyPass; a
 * value core eases a value into its setter, while a sequence core renders its children at their
 * own local positions. The Tween and Sequence handles forward to a shared core and do nothing when
 * they hold none. Callbacks may kill a tween in the middle of a render, so the killed flag is
 * tested again after they run.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/glm.hpp>

#include "engine/base/Color.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace detail {
namespace {

// Passes skipped in one render are not replayed one by one beyond this.
constexpr int kMaxReplayedPasses = 3;

template <class V>
V Add(const V& a, const V& b) {
    return a + b;
}
template <class V>
V Sub(const V& a, const V& b) {
    return a - b;
}
template <class V>
V Mul(const V& a, float f) {
    return a * f;
}
// For Color these plain overloads are chosen over the templates above, so the ValueCore code reads
// the same for every type.
Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
Color Sub(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
Color Mul(const Color& a, float f) { return {a.r * f, a.g * f, a.b * f, a.a * f}; }

}  // namespace

float TweenCore::FullDuration() const {
    if (Endless()) return std::numeric_limits<float>::infinity();
    // The delay counts once, not per loop: delay 1, pass 2 and 3 loops make 7.
    return delay + PassDuration() * static_cast<float>(loops);
}

// A curve, when set, wins over the named ease.
float TweenCore::EaseAt(float p) const { return curve ? curve->Evaluate(p) : EaseValue(ease, p); }

void TweenCore::Render(float pos) {
    if (killed) return;
    const float full = FullDuration();
    pos = std::clamp(pos, 0.f, full);
    position = pos;
    if (pos < delay) {
        // Moving back into the delay shows the start of the first pass. A tween that has not
        // started has no start value yet, so nothing is written.
        if (started) ApplyPass(0, 0.f);
        return;
    }
    // Startup waits for the first render past the delay, so the start value is the one the target
    // has then, not the one at creation. It runs before onStart.
    if (!started) {
        started = true;
        Startup();
        Fire(onStart);
        if (killed) return;
    }
    const float d = PassDuration();
    const float t = pos - delay;
    int k = 0;
    float p = 1.f;
    // A pass without length cannot be divided by; it goes straight to the end of the last pass.
    if (d <= 0.f) {
        k = Endless() ? 0 : loops - 1;
    } else {
        const double passes = std::floor(static_cast<double>(t) / d);
        // The cap keeps the cast within the range of int.
        k = static_cast<int>(std::min(passes, 1e9));
        p = (t - static_cast<float>(k) * d) / d;
        // The very end belongs to the last pass: with passes of 2 and 3 loops, t = 6 gives k = 3,
        // which becomes pass 2 at progress 1.
        if (!Endless() && k >= loops) {
            k = loops - 1;
            p = 1.f;
        }
    }
    // On a long jump only the pass before the target is replayed: from pass 0 to 10, pass becomes
    // 9 and onStepComplete fires once for the jump. From 0 to 3 all three are replayed.
    if (k - pass > kMaxReplayedPasses) {
        pass = k - 1;
        OnPassStart(pass);
    }
    while (k > pass && !killed) {
        // Each pass left behind is first brought to its end, so a sequence reaches its remaining
        // items before OnPassStart resets it.
        ApplyPass(pass, 1.f);
        Fire(onStepComplete);
        ++pass;
        OnPassStart(pass);
    }
    if (k < pass) {
        pass = k;
        OnPassStart(k);
    }
    if (killed) return;
    ApplyPass(k, p);
    Fire(onUpdate);
    // The loop above reports only passes before k, so the final onStepComplete is fired here. The
    // complete flag is set first, so a callback sees the tween as complete and a nested Render
    // does not report the end twice.
    if (!Endless() && pos >= full && !complete && !killed) {
        complete = true;
        Fire(onStepComplete);
        Fire(onComplete);
    }
}

// `started` is left set, so a replay uses the start and end already captured and does not fire
// onStart again.
void TweenCore::RewindState() {
    if (started) RewindValues();
    position = 0.f;
    pass = 0;
    complete = false;
}

void TweenCore::CompleteNow() {
    if (complete || killed) return;
    if (!Endless()) {
        Render(FullDuration());
        return;
    }
    // An endless tween has no final position, so its current pass is brought to its end instead.
    // This path fires onComplete, but neither onStart nor onStepComplete.
    if (!started) {
        started = true;
        Startup();
    }
    ApplyPass(pass, 1.f);
    complete = true;
    Fire(onComplete);
}

void TweenCore::KillNow(bool completeFirst) {
    if (killed) return;
    if (completeFirst) CompleteNow();
    if (killed) return;  // a callback killed it
    // Set before onKill runs, so a Kill from inside that callback returns at once.
    killed = true;
    playing = false;
    if (onKill) {
        // The copy stays alive while it runs, even if the callback replaces onKill.
        auto keep = onKill;
        keep();
    }
}

// Fixes the two ends of the motion from the current value. With current 10 and end 3: plain runs
// 10 to 3, relative 10 to 13, from 3 to 10, and from with relative 13 to 10.
template <class V>
void ValueCore<V>::Startup() {
    const V current = get ? get() : V{};
    if (from) {
        start = relative ? Add(current, end) : end;
        end = current;
    } else {
        start = current;
        if (relative) end = Add(current, end);
    }
    change = Sub(end, start);
}

template <class V>
void ValueCore<V>::ApplyPass(int index, float p) {
    if (!set || !TargetAlive()) return;
    // Progress is flipped before easing, so a backward pass retraces the forward one exactly.
    const float q = Backwards(index) ? 1.f - p : p;
    V value = Add(start, Mul(change, EaseAt(q)));
    // Each pass builds on the one before: with start 10 and change 5, pass 2 runs from 20 to 25.
    if (loopType == LoopType::Incremental) value = Add(value, Mul(change, static_cast<float>(index)));
    set(value);
}

// Rotations slerp: the change of a quaternion is not a difference.
template <>
void ValueCore<glm::quat>::Startup() {
    const glm::quat current = get ? get() : glm::quat(1, 0, 0, 0);
    if (from) {
        // Multiplying on the right applies the relative turn in the current rotation's own axes.
        start = relative ? current * end : end;
        end = current;
    } else {
        start = current;
        if (relative) end = current * end;
    }
}

template <>
void ValueCore<glm::quat>::ApplyPass(int index, float p) {
    // Rotations have no incremental step: LoopType::Incremental repeats the same start to end on
    // each pass.
    if (!set || !TargetAlive()) return;
    const float q = Backwards(index) ? 1.f - p : p;
    set(glm::normalize(glm::slerp(start, end, EaseAt(q))));
}

// The template bodies live in this file, so other files can link only against the types listed
// here; a new value type needs its own line.
template class ValueCore<float>;
template class ValueCore<glm::vec2>;
template class ValueCore<glm::vec3>;
template class ValueCore<glm::vec4>;
template class ValueCore<Color>;
template class ValueCore<glm::quat>;

void SequenceCore::Insert(float at, const std::shared_ptr<TweenCore>& tween) {
    if (!tween || tween->killed) return;
    // Once started, a tween has captured its values and may have fired callbacks, so its place in
    // a sequence could no longer be chosen freely.
    if (tween->parent || tween->started)
        throw std::logic_error("Sequence: a tween can join one sequence, before it starts");
    if (tween.get() == this) throw std::logic_error("Sequence: a sequence cannot contain itself");
    // Having a parent makes Controllable false, so from now on only the sequence drives this
    // tween, not its own handle.
    tween->parent = this;
    tween->locked = true;
    tween->playing = false;
    // An endless child would make the sequence infinitely long, so it plays a single pass.
    if (tween->Endless()) tween->loops = 1;
    at = std::max(at, 0.f);
    items.push_back({at, tween, nullptr});
    // The length grows only if the child ends later: a child at 1 lasting 2 leaves a length of 5
    // as it is.
    length = std::max(length, at + tween->FullDuration());
}

void SequenceCore::InsertCallback(float at, std::function<void()> callback) {
    at = std::max(at, 0.f);
    items.push_back({at, nullptr, std::move(callback)});
    length = std::max(length, at);
}

void SequenceCore::ShiftAll(float seconds) {
    for (auto& item : items) item.at += seconds;
    length += seconds;
    // Moved along with the items, so a later Join still lines up with the same tween.
    lastAppendAt += seconds;
}

// Compares the new local time with lastLocal_ to tell the direction. Going forward, callbacks
// after the old time up to and including the new one fire; going back, those from the new time up
// to but not including the old one. A callback at 1 thus fires on the step from 0.9 to 1 and not
// again on the step to 1.1.
void SequenceCore::ApplyPass(int index, float p) {
    const float q = Backwards(index) ? 1.f - p : p;
    const float local = EaseAt(q) * length;
    if (local >= lastLocal_) {
        for (std::size_t i = 0; i < items.size() && !killed; ++i) {
            SequenceItem& item = items[i];
            if (!item.tween) {
                if (item.at > lastLocal_ && item.at <= local && item.callback) {
                    auto keep = item.callback;
                    keep();
                }
                continue;
            }
            TweenCore& child = *item.tween;
            const float childPos = local - item.at;
            if (childPos < 0.f || child.killed || !child.TargetAlive()) continue;
            // A finished child is left alone past its end, so a later tween on the same value is
            // not overwritten. The first render past the end still goes through and sets the end
            // value.
            if (child.complete && childPos >= child.FullDuration()) continue;
            child.Render(childPos);
        }
    } else {
        // Undone in reverse order, so where several children change the same value, the start
        // value of the first one added is written last.
        for (std::size_t i = items.size(); i-- > 0 && !killed;) {
            SequenceItem& item = items[i];
            if (!item.tween) {
                if (item.at < lastLocal_ && item.at >= local && item.callback) {
                    auto keep = item.callback;
                    keep();
                }
                continue;
            }
            TweenCore& child = *item.tween;
            if (!child.started || child.killed || !child.TargetAlive()) continue;
            // Clamped to 0 rather than skipped, so a started child that now lies ahead is returned
            // to its start.
            const float childPos = std::clamp(local - item.at, 0.f, child.FullDuration());
            // Lets the child reach its end, and report it, once more when play turns forward
            // again.
            if (childPos < child.FullDuration()) child.complete = false;
            child.Render(childPos);
        }
    }
    lastLocal_ = local;
}

void SequenceCore::OnPassStart(int /*index*/) {
    // A Yoyo pass continues from where the last one ended, so its children keep their state; the
    // other loop types play the children afresh.
    if (loopType != LoopType::Yoyo) RewindValues();
}

void SequenceCore::RewindValues() {
    for (std::size_t i = items.size(); i-- > 0;)
        if (items[i].tween && !items[i].tween->killed) items[i].tween->RewindState();
    // Below every item time, since those are never negative; a callback at 0 therefore fires on
    // the first render.
    lastLocal_ = -1.f;
}

}  // namespace detail

// ---- handle ----------------------------------------------------------------

using detail::TweenCore;

Tween& Tween::SetEase(Ease ease) {
    if (core_) {
        core_->ease = ease;
        // EaseAt prefers a curve, so a leftover one would hide the ease just chosen.
        core_->curve.reset();
    }
    return *this;
}
Tween& Tween::SetEase(AnimationCurve curve) {
    if (core_) core_->curve = std::move(curve);
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (core_) core_->delay = std::isfinite(seconds) ? std::max(seconds, 0.f) : 0.f;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_) {
        // Any negative count is stored as -1, and 0 becomes 1, so a finite tween has at least one
        // pass and Render's loops - 1 stays valid.
        core_->loops = loops < 0 ? -1 : std::max(loops, 1);
        core_->loopType = type;
    }
    return *this;
}
Tween& Tween::SetUpdate(TweenUpdate phase, bool ignoreTimeScale) {
    if (core_) {
        core_->phase = phase;
        core_->ignoreTimeScale = ignoreTimeScale;
    }
    return *this;
}
Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (core_) core_->ignoreTimeScale = ignoreTimeScale;
    return *this;
}
Tween& Tween::SetTarget(Object* target) {
    if (core_) {
        core_->hasTarget = target != nullptr;
        core_->target = target;
        core_->targetKey = target;
    }
    return *this;
}
Tween& Tween::SetId(std::string id) {
    if (core_) core_->id = std::move(id);
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    // Startup turns these flags into start and end values, so changing them later would have no
    // meaning.
    if (core_ && !core_->started) core_->MarkRelative(relative);
    return *this;
}
Tween& Tween::From() {
    if (core_ && !core_->started) core_->MarkFrom();
    return *this;
}
Tween& Tween::OnStart(std::function<void()> callback) {
    if (core_) core_->onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_) core_->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (core_) core_->onStepComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    if (core_) core_->onKill = std::move(callback);
    return *this;
}

namespace {
bool Controllable(const std::shared_ptr<TweenCore>& core) { return core && !core->killed && !core->parent; }
void KillIfDone(TweenCore& core) {
    if (core.complete && core.autoKill) core.KillNow(false);
}
}  // namespace

void Tween::Play() {
    // A completed tween has to be rewound, restarted or moved back with Goto before it can play.
    if (Controllable(core_) && !core_->complete) core_->playing = true;
}
void Tween::Pause() {
    if (Controllable(core_)) core_->playing = false;
}
void Tween::TogglePause() {
    if (Controllable(core_)) core_->playing ? Pause() : Play();
}
void Tween::Rewind() {
    if (!Controllable(core_)) return;
    core_->RewindState();
    core_->playing = false;
}
void Tween::Restart() {
    if (!Controllable(core_)) return;
    core_->RewindState();
    core_->playing = true;
}
void Tween::Complete() {
    if (!Controllable(core_)) return;
    core_->CompleteNow();
    KillIfDone(*core_);
}
void Tween::Kill(bool complete) {
    if (Controllable(core_)) core_->KillNow(complete);
}
void Tween::Goto(float seconds, bool andPlay) {
    if (!Controllable(core_)) return;
    // Going back from the end clears the flag, so the tween can complete and call onComplete
    // again.
    if (seconds < core_->position) core_->complete = false;
    core_->Render(seconds);
    core_->playing = andPlay && !core_->complete;
    KillIfDone(*core_);
}

bool Tween::IsActive() const { return core_ && !core_->killed; }
bool Tween::IsPlaying() const { return IsActive() && core_->playing && !core_->complete; }
bool Tween::IsComplete() const { return core_ && core_->complete; }
float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0.f;
    return includeLoops ? core_->FullDuration() : core_->PassDuration();
}
float Tween::Elapsed() const { return core_ ? core_->position : 0.f; }
int Tween::CompletedLoops() const {
    if (!core_) return 0;
    // The maximum covers an endless tween completed by hand: loops is -1, so ending in pass 2
    // counts as 3.
    return core_->complete ? std::max(core_->loops, core_->pass + 1) : core_->pass;
}
float Tween::Delay() const { return core_ ? core_->delay : 0.f; }
int Tween::Loops() const { return core_ ? core_->loops : 0; }
const std::string& Tween::id() const {
    // A reference is returned, so the empty answer needs an object that outlives the call.
    static const std::string none;
    return core_ ? core_->id : none;
}
Object* Tween::target() const { return core_ && core_->hasTarget ? core_->target.Get() : nullptr; }

namespace {
// Holds the tween weakly: a wait does not keep a dropped tween alive, and a
// dropped one counts as finished.
struct TweenFinished : SchedulerAwaiter<TweenFinished> {
    std::weak_ptr<TweenCore> core;
    bool await_ready() const { return IsReady(); }
    bool IsReady() const {
        const auto c = core.lock();
        return !c || c->complete || c->killed;
    }
};

// Both arguments are taken by value, because the coroutine keeps them in its frame and outlives
// the caller's variables.
Task<> WaitForTween(std::weak_ptr<TweenCore> core, CancellationToken token) {
    TweenFinished finished;
    finished.core = std::move(core);
    finished.token = std::move(token);
    co_await finished;
}
}  // namespace

Task<> Tween::AwaitCompletion(CancellationToken token) const { return WaitForTween(core_, std::move(token)); }

// ---- sequence --------------------------------------------------------------

namespace {
// Gives null for a killed core or one that is not a sequence, which turns the building calls below
// into no-ops.
detail::SequenceCore* Building(const std::shared_ptr<TweenCore>& core) {
    auto* seq = dynamic_cast<detail::SequenceCore*>(core.get());
    if (!seq || seq->killed) return nullptr;
    if (seq->started) throw std::logic_error("Sequence: add to a sequence before it starts playing");
    return seq;
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = Building(core_)) {
        // Noted before Insert grows the length. After appending A (2 s) and B (1 s), lastAppendAt
        // is 2, so a Join starts together with B.
        s->lastAppendAt = s->length;
        s->Insert(s->length, tween.core());
    }
    return *this;
}
Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = Building(core_)) s->Insert(s->lastAppendAt, tween.core());
    return *this;
}
Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (auto* s = Building(core_)) s->Insert(atSeconds, tween.core());
    return *this;
}
Sequence& Sequence::Prepend(const Tween& tween) {
    if (auto* s = Building(core_); s && tween.core() && !tween.core()->killed) {
        // Room is made first: prepending 1 s to a sequence of length 2 moves its items from 0 to 1
        // and gives length 3. A Join afterwards lines up with the prepended tween.
        s->ShiftAll(tween.core()->FullDuration());
        s->Insert(0.f, tween.core());
        s->lastAppendAt = 0.f;
    }
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = Building(core_)) {
        // A Join after an interval starts with the gap, not after it.
        s->lastAppendAt = s->length;
        s->length += std::max(seconds, 0.f);
    }
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = Building(core_)) s->ShiftAll(std::max(seconds, 0.f));
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // lastAppendAt is left alone, so a Join after a callback still lines up with the last appended
    // tween or interval.
    if (auto* s = Building(core_)) s->InsertCallback(s->length, std::move(callback));
    return *this;
}
Sequence& Sequence::JoinCallback(std::function<void()> callback) {
    if (auto* s = Building(core_)) s->InsertCallback(s->lastAppendAt, std::move(callback));
    return *this;
}
Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (auto* s = Building(core_)) s->InsertCallback(atSeconds, std::move(callback));
    return *this;
}

}  // namespace engine
