/*
 * Builds a nested sequence for a scenario id and tracks it until it ends or is stopped. A play
 * goes through BuildOuter, which asks each matching scenario for its sequence; the scenario asks
 * its steps, and a step may come back to the sequencer through IGetScenarioTween to build another
 * scenario. Ids under construction form a stack, which is how a scenario that contains itself is
 * caught. Awake has to run first, since it gives the steps the pointer they use for such nested
 * requests.
 */
#include "ui/tweens/TweenSequencer.h"

#include <algorithm>
#include <string>

#include "core/base/ZEMTDebug.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/Tweens.h"

namespace ZEMTFramework::Engine {

// While the cached tween is still waiting for a sequence, later changes to the end value, duration
// or delay do not reach it; they count from the next build.
engine::Tween TweenAnimation::GetTween() {
    // A built tween is reused until a sequence has taken it (a tween joins one
    // sequence only).
    if (tween.IsActive() && !tween.core()->parent && !tween.core()->started) return tween;
    engine::Transform* t = transform();
    switch (animationType) {
        case AnimationType::LocalMove: tween = engine::Tweens::LocalMove(t, endValue, duration); break;
        case AnimationType::LocalRotate: tween = engine::Tweens::LocalRotate(t, endValue, duration); break;
        case AnimationType::Scale: tween = engine::Tweens::Scale(t, endValue, duration); break;
    }
    tween.SetDelay(delay);
    // Paused, so that it does not run by itself before a sequence takes it.
    tween.Pause();
    return tween;
}

engine::Tween ScenarioStep::GetTween() const {
    switch (ScenarioType) {
        case TypeStep::Particles: {
            // The callback captures this local handle rather than the step, and looks again when
            // it fires, as the particle system may be destroyed by then.
            engine::Handle<engine::ParticleSystem> particles = ParticleSystem;
            engine::Sequence sequence = engine::Tweens::NewSequence();
            sequence.AppendInterval(0.f).AppendCallback([particles] {
                if (engine::ParticleSystem* p = particles.Get()) p->Play();
            });
            return sequence;
        }
        case TypeStep::Step:
            // Without Init or an identifier there is nothing to build; the empty tween makes the
            // scenario pass over this step.
            if (!getScenarioTween || !AnimationScenario) return {};
            return getScenarioTween->GetScenarioTween(*AnimationScenario);
        case TypeStep::Animations: {
            engine::Sequence sequence = engine::Tweens::NewSequence();
            for (const AnimationStep& step : Animations) {
                if (step.SequenceType == AnimationStep::JoinOrAppend::Interval) {
                    sequence.AppendInterval(step.Interval);
                    continue;
                }
                TweenAnimation* animation = step.TweenAnimation.Get();
                // An unset or destroyed animation is left out, and the entries after it are still
                // added.
                if (!animation) continue;
                engine::Tween tween = animation->GetTween();
                if (step.SequenceType == AnimationStep::JoinOrAppend::Join) sequence.Join(tween);
                else sequence.Append(tween);
            }
            return sequence;
        }
    }
    return {};
}

void SequenceScenario::Init(IGetScenarioTween* getScenario) {
    for (ScenarioStep& step : Animations) step.Init(getScenario);
}

engine::Sequence SequenceScenario::GetTween() const {
    engine::Sequence sequence = engine::Tweens::NewSequence();
    for (const ScenarioStep& step : Animations) {
        // A scenario step carries no interval length, so one marked Interval adds nothing, not
        // even a wait.
        if (step.JoinOrAppend == AnimationStep::JoinOrAppend::Interval) continue;
        engine::Tween tween = step.GetTween();
        if (!tween.IsActive()) continue;
        if (step.JoinOrAppend == AnimationStep::JoinOrAppend::Join) sequence.Join(tween);
        else sequence.Append(tween);
    }
    return sequence;
}

// Steps added after this have no way to reach other scenarios until Init is called on them.
void TweenSequencer::Awake() {
    for (auto& scenario : SequenceScenario) scenario.Init(this);
}

engine::Tween TweenSequencer::GetScenarioTween(const ActionIdentifier& identifier) {
    const int id = identifier.Id();
    const auto found = std::find_if(SequenceScenario.begin(), SequenceScenario.end(),
                                    [id](const auto& scenario) { return scenario.Id() == id; });
    if (found == SequenceScenario.end()) return {};
    if (std::find(building.begin(), building.end(), id) != building.end()) {
        // Building it here would never end.
        Core::ZEMTDebug::LogError("[TweenSequencer] scenario \"" + identifier.name() + "\" contains itself");
        return {};
    }
    // The id stays on the stack while its steps are built. If scenario 5 has a step for 7 and 7
    // has one for 5, the stack holds 5, 7 when 5 is asked for again, and that request is refused.
    building.push_back(id);
    engine::Sequence tween = found->GetTween();
    building.pop_back();
    return tween;
}

// Takes every scenario with the id, in list order, whereas GetScenarioTween takes the first one
// only. With no match the outer sequence stays empty.
engine::Sequence TweenSequencer::BuildOuter(int id) {
    engine::Sequence outer = engine::Tweens::NewSequence();
    for (const auto& scenario : SequenceScenario) {
        if (scenario.Id() != id) continue;
        building.push_back(id);
        engine::Sequence tween = scenario.GetTween();
        building.pop_back();
        tween.SetUpdate(engine::TweenUpdate::Late);
        outer.Append(tween);
    }
    outer.SetUpdate(engine::TweenUpdate::Late);
    return outer;
}

// Does nothing when the tween is no longer listed, as after Stop has emptied the list.
void TweenSequencer::Forget(const engine::Tween& tween) {
    activeTweens.erase(std::remove(activeTweens.begin(), activeTweens.end(), tween), activeTweens.end());
}

void TweenSequencer::Play(int actionidentifier, std::function<void()> onComplete) {
    engine::Sequence outer = BuildOuter(actionidentifier);
    activeTweens.push_back(outer);
    engine::Handle<TweenSequencer> self(this);
    // Weak: the sequence keeps its own callback.
    std::weak_ptr<engine::detail::TweenCore> weak = outer.core();
    outer.OnComplete([self, weak, onComplete] {
        // The caller's callback runs before the clean-up, so ActiveCount still includes this play
        // while it runs. The callback may also destroy the sequencer, hence the handle check
        // below.
        if (onComplete) onComplete();
        if (auto core = weak.lock()) {
            engine::Sequence finished(core);
            finished.Kill();
            if (TweenSequencer* s = self.Get()) s->Forget(finished);
        }
    });
    outer.Play();
}

void TweenSequencer::Play(const ActionIdentifier& actionidentifier, std::function<void()> onComplete) {
    Play(actionidentifier.Id(), std::move(onComplete));
}

namespace {

// Held apart from the coroutine's parameters: a token parameter would cancel
// the wait itself, and the play must be cleaned up before cancellation shows.
struct LaterCancellation {
    engine::CancellationToken token;
};

// The co_return is never reached, but it makes this a coroutine, so the exception goes through the
// task instead of being an ordinary throw.
engine::Task<> Cancelled() {
    throw engine::OperationCanceledException();
    co_return;
}

// The handle and the sequence are taken by value, so they live in the coroutine frame across the
// wait.
engine::Task<> AwaitPlay(engine::Handle<TweenSequencer> self, engine::Sequence outer, LaterCancellation cancellation,
                         std::function<void(const engine::Tween&)> forget) {
    co_await outer.AwaitCompletion();
    outer.Kill();
    if (self) forget(outer);
    if (cancellation.token.IsCancellationRequested()) throw engine::OperationCanceledException();
}

}  // namespace

engine::Task<> TweenSequencer::PlayAsync(int actionIdentifier, engine::CancellationToken cancellation) {
    engine::Sequence outer = BuildOuter(actionIdentifier);
    if (cancellation.IsCancellationRequested()) {
        // Not listed or started yet, so killing it is all the clean-up needed.
        outer.Kill();
        return Cancelled();
    }
    activeTweens.push_back(outer);
    outer.Play();
    engine::Handle<TweenSequencer> self(this);
    return AwaitPlay(self, outer, LaterCancellation{std::move(cancellation)}, [self](const engine::Tween& tween) {
        if (TweenSequencer* s = self.Get()) s->Forget(tween);
    });
}

void TweenSequencer::Stop() {
    std::vector<engine::Tween> running;
    // Swapped out first, so callbacks that change the list during the kills cannot disturb the
    // loop.
    running.swap(activeTweens);
    for (engine::Tween& tween : running) tween.Kill();
}

}  // namespace ZEMTFramework::Engine
