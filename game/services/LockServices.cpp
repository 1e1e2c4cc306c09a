#include "game/services/LockServices.h"

#include <stdexcept>

namespace Game {

BoolLockService::BoolLockService(std::shared_ptr<IBoolSetting> isLocked) : isLocked(std::move(isLocked)) {
    if (!this->isLocked) throw std::invalid_argument("lock service: the lock variable is missing");
}

void BoolLockService::UpdateLocal() {
    while (!requests.empty()) {
        const auto [id, add] = requests.front();
        requests.pop_front();
        if (add) lockers.insert(id);
        else lockers.erase(id);
    }
    // Written every tick: a value set by anyone else lasts until here.
    isLocked->SetValue(!lockers.empty());
}

}  // namespace Game
