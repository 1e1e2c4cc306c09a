#include "game/services/CooldownTimerService.h"

#include <algorithm>

#include "engine/base/Time.h"

namespace Game {

std::vector<std::shared_ptr<ICoolDownable>> CooldownTimerService::GetObjectsByPredicate(
    const std::function<bool(const ICoolDownable&)>& predicate) const {
    std::vector<std::shared_ptr<ICoolDownable>> result;
    for (const auto& c : cooldowns)
        if (c && predicate(*c)) result.push_back(c);
    return result;
}

void CooldownTimerService::UpdateLocal() {
    while (!addCooldowns.empty()) {
        cooldowns.push_back(std::move(addCooldowns.front()));
        addCooldowns.pop_front();
    }
    while (!removeCooldowns.empty()) {
        std::shared_ptr<ICoolDownable> item = std::move(removeCooldowns.front());
        removeCooldowns.pop_front();
        if (item) item->Dispose();
        auto it = std::find(cooldowns.begin(), cooldowns.end(), item);
        if (it != cooldowns.end()) cooldowns.erase(it);
    }
    for (const auto& c : cooldowns) {
        if (!c || c->IsPaused()) continue;
        if (c->CurrentTime() > 0.f) {
            c->ChangeCooldown(-engine::Time::deltaTime());
        } else {
            c->EndCooldown();
            c->Dispose();
            UnRegisterObject(c);
        }
    }
}

}  // namespace Game
