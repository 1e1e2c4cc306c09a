/*
 * Makes tweens and hands them to the current engine's manager, and finds, kills, pauses or resumes
 * them later. The value tweens all pass through Make, which wraps a getter and a setter in a core;
 * the Transform ones supply lambdas and name the transform as the target. The lookups walk the
 * manager's Alive list, so they see top-level tweens only, and a tween inside a sequence is
 * reached through that sequence.
 */
#include "engine/tween/Tweens.h"

#include <stdexcept>
#include <string>

#include "engine/base/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

TweenManager& Manager() {
    TweenManager* m = TweenManager::Current();
    if (!m) throw std::logic_error("Tweens: no engine is running to play the tween");
    return *m;
}

// The getter is not called here, so a tween made now but delayed starts from the value found when
// its delay is over.
template <class V>
Tween Make(Object* target, std::function<V()> getter, std::function<void(V)> setter, V end, float duration) {
    auto core = std::make_shared<detail::ValueCore<V>>();
    core->get = std::move(getter);
    core->set = std::move(setter);
    core->end = end;
    // Finiteness is tested first, so NaN and infinity become 0 just as -2 does. A zero duration
    // lets the tween reach its end in a single tick.
    core->duration = std::isfinite(duration) ? std::max(duration, 0.f) : 0.f;
    Tween tween(core);
    if (target) tween.SetTarget(target);
    Manager().Add(core);
    return tween;
}

Transform* Require(Transform* t, const char* what) {
    if (!t) throw std::invalid_argument(std::string("Tweens::") + what + ": no transform to tween");
    return t;
}

// Compares the stored address and not the live handle, so tweens of an already destroyed target
// can still be found.
bool Matches(const detail::TweenCore& t, const Object* target) { return t.hasTarget && t.targetKey == target; }

// A null target returns 0 before Manager is called, so it does not throw even without an engine.
// The count covers every matching tween, whether or not f changed it.
template <class F>
int ForTarget(const Object* target, F&& f) {
    int n = 0;
    if (!target) return 0;
    for (auto& t : Manager().Alive()) {
        if (!Matches(*t, target)) continue;
        f(*t);
        ++n;
    }
    return n;
}

}  // namespace

template <class V>
Tween Tweens::To(std::function<V()> getter, std::function<void(V)> setter, V end, float duration) {
    return Make<V>(nullptr, std::move(getter), std::move(setter), end, duration);
}

template <class V>
Tween Tweens::To(Object* target, std::function<V()> getter, std::function<void(V)> setter, V end, float duration) {
    return Make<V>(target, std::move(getter), std::move(setter), end, duration);
}

// The template bodies live in this source file, so To links elsewhere only for the types
// instantiated here. Quaternions are not among them; rotations go through RotateImpl.
#define ZEMT_TWEEN_VALUE(V) \
    template Tween Tweens::To<V>(std::function<V()>, std::function<void(V)>, V, float); \
    template Tween Tweens::To<V>(Object*, std::function<V()>, std::function<void(V)>, V, float);
ZEMT_TWEEN_VALUE(float)
ZEMT_TWEEN_VALUE(glm::vec2)
ZEMT_TWEEN_VALUE(glm::vec3)
ZEMT_TWEEN_VALUE(glm::vec4)
ZEMT_TWEEN_VALUE(Color)
#undef ZEMT_TWEEN_VALUE

Tween Tweens::Move(Transform* t, glm::vec3 end, float duration) {
    // Checked up front, because the lambdas would otherwise dereference a null pointer only later,
    // during a tick. They hold t as a raw pointer, which is why t is also passed as the target:
    // Tick tests the target before it renders.
    Require(t, "Move");
    return Make<glm::vec3>(
        t, [t] { return t->position(); }, [t](glm::vec3 v) { t->SetPosition(v); }, end, duration);
}

Tween Tweens::LocalMove(Transform* t, glm::vec3 end, float duration) {
    Require(t, "LocalMove");
    return Make<glm::vec3>(
        t, [t] { return t->localPosition(); }, [t](glm::vec3 v) { t->SetLocalPosition(v); }, end, duration);
}

namespace {
// Serves both spaces: local is captured by the lambdas and selects which rotation is read and
// written on each call.
Tween RotateImpl(Transform* t, glm::vec3 endEuler, float duration, RotateMode mode, bool local) {
    Require(t, local ? "LocalRotate" : "Rotate");
    auto get = [t, local] { return local ? t->localRotation() : t->rotation(); };
    auto set = [t, local](const glm::quat& q) { local ? t->SetLocalRotation(q) : t->SetRotation(q); };
    // Turning the end angles into a quaternion drops whole turns. From no rotation to a y of 720,
    // this branch sees an end equal to the start and does not turn, while the Euler branch below
    // turns twice.
    if (mode == RotateMode::Fast) return Make<glm::quat>(t, get, set, EulerToQuat(endEuler), duration);
    // The angles run from the current ones to the end ones, whole turns and all.
    return Make<glm::vec3>(
        t, [get] { return QuatToEuler(get()); }, [set](glm::vec3 e) { set(EulerToQuat(e)); }, endEuler, duration);
}
}  // namespace

Tween Tweens::Rotate(Transform* t, glm::vec3 endEulerDegrees, float duration, RotateMode mode) {
    return RotateImpl(t, endEulerDegrees, duration, mode, false);
}

Tween Tweens::LocalRotate(Transform* t, glm::vec3 endEulerDegrees, float duration, RotateMode mode) {
    return RotateImpl(t, endEulerDegrees, duration, mode, true);
}

Tween Tweens::Scale(Transform* t, glm::vec3 end, float duration) {
    Require(t, "Scale");
    return Make<glm::vec3>(
        t, [t] { return t->localScale(); }, [t](glm::vec3 v) { t->SetLocalScale(v); }, end, duration);
}

Tween Tweens::Scale(Transform* t, float end, float duration) { return Scale(t, glm::vec3(end), duration); }

// The sequence is registered while still empty. It is not played before the next tick, which
// leaves the caller time to fill it.
Sequence Tweens::NewSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    Manager().Add(core);
    return Sequence(core);
}

// With seconds 2 the interval fills 0 to 2 and the callback sits at 2. No target is set, so Kill
// by target does not find the call unless the caller sets one on the returned sequence.
Sequence Tweens::DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale) {
    Sequence s = NewSequence();
    s.AppendInterval(seconds).AppendCallback(std::move(callback)).SetUpdate(ignoreTimeScale);
    return s;
}

std::vector<Tween> Tweens::TweensOf(const Object* target, bool playingOnly) {
    std::vector<Tween> out;
    if (!target) return out;
    // A tween waiting in its start delay counts as playing, since only the playing and complete
    // flags are tested.
    for (auto& t : Manager().Alive())
        if (Matches(*t, target) && (!playingOnly || (t->playing && !t->complete))) out.emplace_back(t);
    return out;
}

bool Tweens::IsTweening(const Object* target) { return !TweensOf(target, true).empty(); }

int Tweens::Kill(const Object* target, bool complete) {
    return ForTarget(target, [complete](detail::TweenCore& t) { t.KillNow(complete); });
}

// Killed tweens stay in the manager's lists until its next compaction, but Alive already leaves
// them out, so a second call does not count them again.
int Tweens::KillById(const std::string& id, bool complete) {
    int n = 0;
    for (auto& t : Manager().Alive()) {
        if (t->id != id) continue;
        t->KillNow(complete);
        ++n;
    }
    return n;
}

int Tweens::KillAll(bool complete) { return Manager().KillAll(complete); }

// Only the flag changes. Tick skips the tween without adding time, so it later goes on from the
// same position.
int Tweens::Pause(const Object* target) {
    return ForTarget(target, [](detail::TweenCore& t) { t.playing = false; });
}

int Tweens::Play(const Object* target) {
    return ForTarget(target, [](detail::TweenCore& t) {
        // A completed tween that was kept alive is not set playing again, though it still counts
        // in the result.
        if (!t.complete) t.playing = true;
    });
}

// Includes paused tweens, completed ones that were kept, and new ones still waiting for their
// first tick; a sequence counts as one.
int Tweens::TotalActive() { return static_cast<int>(Manager().Alive().size()); }

}  // namespace engine
