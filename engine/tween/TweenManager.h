#pragma once
// Plays the tweens of one engine: ticks them in the Update, LateUpdate and
// fixed-step phases through the engine's events. Tweens made during a tick
// start on the next one.
#include <memory>
#include <vector>

#include "engine/Fwd.h"
#include "engine/base/Event.h"
#include "engine/tween/Tween.h"

namespace engine {

class EngineCore;

class TweenManager {
public:
    explicit TweenManager(EngineCore& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The current engine's manager, or null without an engine.
    static TweenManager* Current();

    // Takes a new top-level tween; it plays from the next tick.
    void Add(std::shared_ptr<detail::TweenCore> tween);
    // Advances the tweens of `phase` by their delta (scaled or unscaled).
    void Tick(TweenUpdate phase, float scaledDelta, float unscaledDelta);

    // Top-level tweens that are not killed, in creation order.
    std::vector<std::shared_ptr<detail::TweenCore>> Alive() const;
    int KillAll(bool complete);
    // Drops every tween without callbacks (the engine shutting down).
    void Clear();

private:
    void Compact();
    EngineCore& engine_;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    std::vector<std::shared_ptr<detail::TweenCore>> added_;  // made since the last tick
    Event<>::Id update_ = 0, late_ = 0, fixed_ = 0;
    int ticking_ = 0;
};

}  // namespace engine
