#pragma once
// The tween machinery behind the Tween handles; included by the tween
// sources only.
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/Color.h"
#include "engine/base/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

class SequenceCore;

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    // Seconds of one pass.
    virtual float PassDuration() const { return duration; }
    // Delay plus every pass; infinite for endless loops.
    float FullDuration() const;
    bool Endless() const { return loops < 0; }
    bool TargetAlive() const { return !hasTarget || static_cast<bool>(target); }
    // Eased progress for linear progress p (0..1).
    float EaseAt(float p) const;

    // Moves to `pos` on the timeline (clamped to it), applying values and
    // raising the callbacks passed on the way.
    void Render(float pos);
    // Back to the start (the start values are applied when it had started).
    void RewindState();
    virtual void MarkRelative(bool /*relative*/) {}
    virtual void MarkFrom() {}
    // Ends the current tween: jumps to the end and runs OnComplete (endless:
    // the end of the current pass).
    void CompleteNow();
    // Marks it killed and runs OnKill; `complete` completes it first.
    void KillNow(bool complete);

    // Settings.
    float duration = 0.f;
    float delay = 0.f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<AnimationCurve> curve;
    TweenUpdate phase = TweenUpdate::Normal;
    bool ignoreTimeScale = false;
    bool autoKill = true;
    bool hasTarget = false;
    Handle<Object> target;
    const Object* targetKey = nullptr;  // compared by kill-by-target, also once destroyed
    std::string id;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    float position = 0.f;
    int pass = 0;
    bool started = false;  // delay over, start values read
    bool playing = true;
    bool complete = false;
    bool killed = false;
    bool locked = false;  // settings closed (playing began or inside a sequence)
    SequenceCore* parent = nullptr;

protected:
    // Reads the start values (once, when the delay is over).
    virtual void Startup() {}
    // Applies pass `index` at linear progress p (0..1) of that pass.
    virtual void ApplyPass(int index, float p) = 0;
    // A new pass begins (Restart loops: sequences rewind their children).
    virtual void OnPassStart(int /*index*/) {}
    // Puts the start values back (only called once started).
    virtual void RewindValues() { ApplyPass(0, 0.f); }
    bool Backwards(int index) const { return loopType == LoopType::Yoyo && index % 2 == 1; }

private:
    void Fire(const std::function<void()>& callback) {
        if (callback && !killed) {
            auto keep = callback;  // the callback may replace itself
            keep();
        }
    }
};

// A value moved between a start and an end by a getter and a setter.
template <class V>
class ValueCore final : public TweenCore {
public:
    std::function<V()> get;
    std::function<void(V)> set;
    V start{}, end{}, change{};
    bool relative = false;
    bool from = false;
    void MarkRelative(bool value) override { relative = value; }
    void MarkFrom() override { from = true; }

protected:
    void Startup() override;
    void ApplyPass(int index, float p) override;
};

// Rotations slerp; the other values lerp. Instantiated in Tween.cpp.
template <>
void ValueCore<glm::quat>::Startup();
template <>
void ValueCore<glm::quat>::ApplyPass(int index, float p);
extern template class ValueCore<float>;
extern template class ValueCore<glm::vec2>;
extern template class ValueCore<glm::vec3>;
extern template class ValueCore<glm::vec4>;
extern template class ValueCore<Color>;
extern template class ValueCore<glm::quat>;

struct SequenceItem {
    float at = 0.f;
    std::shared_ptr<TweenCore> tween;  // null for a callback
    std::function<void()> callback;
};

class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }
    float PassDuration() const override { return length; }
    void Insert(float at, const std::shared_ptr<TweenCore>& tween);
    void InsertCallback(float at, std::function<void()> callback);
    void ShiftAll(float seconds);

    std::vector<SequenceItem> items;
    float length = 0.f;
    float lastAppendAt = 0.f;  // where Join puts things

protected:
    void ApplyPass(int index, float p) override;
    void OnPassStart(int index) override;
    void RewindValues() override;

private:
    float lastLocal_ = -1.f;  // timeline position of the previous render; -1 before the first
};

}  // namespace engine::detail
