#pragma once
// Frame-driven cooldowns: each tick a running cooldown counts down by the
// scaled frame time; one at or below 0 ends (EndCooldown, Dispose) and is
// unregistered, so it leaves the list, disposed once more, at the next tick.
#include <deque>
#include <memory>
#include <vector>

#include "game/services/UpdateService.h"

namespace Game {

class ICoolDownable {
public:
    virtual ~ICoolDownable() = default;
    virtual void Dispose() = 0;
    virtual bool IsPaused() const = 0;
    virtual float CurrentTime() const = 0;
    virtual void ChangeCooldown(float delta) = 0;
    virtual void SetCooldown(float value) = 0;
    virtual void EndCooldown() = 0;
};

class CooldownTimerService final : public SelmFramework::Engine::Identifiers::IRepository<ICoolDownable>,
                                   public IUpdatable {
public:
    void RegisterObject(std::shared_ptr<ICoolDownable> item) override { addCooldowns.push_back(std::move(item)); }
    void UnRegisterObject(std::shared_ptr<ICoolDownable> item) override { removeCooldowns.push_back(std::move(item)); }
    std::vector<std::shared_ptr<ICoolDownable>> GetObjectsByPredicate(
        const std::function<bool(const ICoolDownable&)>& predicate) const override;
    bool IsAlive() const override { return true; }
    void UpdateLocal() override;

private:
    std::vector<std::shared_ptr<ICoolDownable>> cooldowns;
    std::deque<std::shared_ptr<ICoolDownable>> addCooldowns;
    std::deque<std::shared_ptr<ICoolDownable>> removeCooldowns;
};

}  // namespace Game
