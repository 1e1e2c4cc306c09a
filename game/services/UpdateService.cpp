#include "game/services/UpdateService.h"

#include <algorithm>

namespace Game {

void UpdateService::Register(std::shared_ptr<IServiceUpdatable> service, bool add) {
    if (service) pending.push_back({std::move(service), add});
}

void UpdateService::Tick() {
    for (auto& change : pending) {
        auto it = std::find(services.begin(), services.end(), change.service);
        if (change.add && it == services.end()) services.push_back(change.service);
        if (!change.add && it != services.end()) services.erase(it);
    }
    pending.clear();
    std::erase_if(services, [](const auto& s) { return !s->IsAlive(); });
    // By index: a service may register another while it runs (queued).
    for (std::size_t i = 0; i < services.size(); ++i) services[i]->UpdateLocal();
}

}  // namespace Game
