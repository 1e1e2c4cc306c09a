/*
 * Advances the top-level tweens of each engine phase. New tweens wait in added_ until the next
 * outermost Tick moves them to tweens_, which is walked by index while callbacks may make or kill
 * tweens. Killing only flags a tween; Compact erases flagged entries once no tick is running.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/app/EngineCore.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace {
// A tween this close to its end after a tick ends there: frame times summed
// in float must not leave it a hair short.
constexpr float kEndEpsilon = 1e-5f;
}  // namespace

TweenManager::TweenManager(EngineCore& engine) : engine_(engine) {
    update_ = engine.update().Add([this] { Tick(TweenUpdate::Normal, Time::deltaTime(), Time::unscaledDeltaTime()); });
    late_ = engine.lateUpdate().Add([this] { Tick(TweenUpdate::Late, Time::deltaTime(), Time::unscaledDeltaTime()); });
    // Both deltas are the fixed one, so ignoreTimeScale makes no difference in this phase.
    fixed_ =
        engine.fixedStep().Add([this] { Tick(TweenUpdate::Fixed, Time::fixedDeltaTime(), Time::fixedDeltaTime()); });
}

// The event callbacks capture this, so they have to go before the object does, and the engine must
// still exist here.
TweenManager::~TweenManager() {
    engine_.update().Remove(update_);
    engine_.lateUpdate().Remove(late_);
    engine_.fixedStep().Remove(fixed_);
}

TweenManager* TweenManager::Current() {
    EngineCore* engine = EngineCore::Current();
    return engine ? engine->Find<TweenManager>() : nullptr;
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
    if (tween) added_.push_back(std::move(tween));
}

void TweenManager::Tick(TweenUpdate phase, float scaledDelta, float unscaledDelta) {
    // ticking_ is above 0 when a callback calls Tick itself; merging then would change the list
    // under the outer loop.
    if (ticking_ == 0) {
        tweens_.insert(tweens_.end(), added_.begin(), added_.end());
        added_.clear();
    }
    ++ticking_;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::TweenCore> core = tweens_[i];  // callbacks may drop other handles
        if (core->killed || core->parent || core->phase != phase || !core->playing || core->complete) continue;
        // Tested before Render, so that the setter is not run here on a destroyed target.
        if (!core->TargetAlive()) {
            core->KillNow(false);
            continue;
        }
        core->locked = true;
        const float full = core->FullDuration();
        float next = core->position + (core->ignoreTimeScale ? unscaledDelta : scaledDelta);
        // With full 1 and next 0.999995 the sum is 1.000005, so next becomes exactly 1. An endless
        // tween has an infinite full and does not snap.
        if (next + kEndEpsilon >= full) next = full;
        try {
            core->Render(next);
        } catch (const std::exception& e) {
            // One faulty callback or setter must not stop the frame.
            Log::Error(std::string("tween: ") + e.what() + "; the tween is killed");
            core->KillNow(false);
            continue;
        }
        // A callback run by Render may have killed it already. Without autoKill it stays listed
        // but stopped, and Alive still returns it.
        if (core->complete && !core->killed) {
            if (core->autoKill) core->KillNow(false);
            else core->playing = false;
        }
    }
    --ticking_;
    Compact();
}

// The result is a separate list, so callers can kill tweens while walking it. Paused and completed
// tweens are included.
std::vector<std::shared_ptr<detail::TweenCore>> TweenManager::Alive() const {
    std::vector<std::shared_ptr<detail::TweenCore>> out;
    for (const auto* list : {&tweens_, &added_})
        for (const auto& t : *list)
            if (!t->killed && !t->parent) out.push_back(t);
    return out;
}

int TweenManager::KillAll(bool complete) {
    int n = 0;
    for (auto& t : Alive()) {
        t->KillNow(complete);
        ++n;
    }
    Compact();
    return n;
}

void TweenManager::Clear() {
    tweens_.clear();
    added_.clear();
}

void TweenManager::Compact() {
    // Erasing during a tick would shift the indices Tick is using; the outermost Tick compacts
    // when it ends.
    if (ticking_ > 0) return;
    auto gone = [](const std::shared_ptr<detail::TweenCore>& t) { return t->killed || t->parent; };
    std::erase_if(tweens_, gone);
    std::erase_if(added_, gone);
}

}  // namespace engine
