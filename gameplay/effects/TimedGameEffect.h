#pragma once
// The base of the effects that run for a time: one countdown tick for all.
#include <memory>
#include <string>

#include "gameplay/effects/GameEffectService.h"

namespace Gameplay {

class TimedGameEffect : public virtual IGameEffect {
public:
    int Id() const override { return id; }
    std::shared_ptr<engine::Sprite> Icon() const override;
    engine::GameObject* View() const override { return nullptr; }
    float Duration() const override { return duration; }
    float RemainingTime() const override { return remainingTime; }
    EffectState State() const override { return state; }
    bool IsAlive() const override { return isAlive; }
    // Counts down while active and deactivates at 0.
    void UpdateLocal() override;
    void RequestOnDeactivate() { Deactivate(); }

    int id = 0;
    std::string icon;
    float duration = 0.f;
    float remainingTime = 0.f;
    EffectState state = EffectState::Inactive;
    bool isAlive = false;

protected:
    virtual void Tick() {}
};

}  // namespace Gameplay
