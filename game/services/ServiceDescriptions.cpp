/*
 * Builds the lock services from their records: two calls on one record give two services, both
 * handed the same setting. The pause, HUD and music records each hold their own
 * gamePauseLockVariable, so sharing one setting among them is up to the data.
 */
#include "game/services/ServiceDescriptions.h"

#include "game/services/LockServices.h"

namespace Game {

std::shared_ptr<MoveLockService> MoveLockServiceDescription::GetService() const {
    return std::make_shared<MoveLockService>(playerMoveLocked);
}

std::shared_ptr<CameraLockService> CameraLockServiceDescription::GetService() const {
    return std::make_shared<CameraLockService>(playerPlayerCameraLocked);
}

std::shared_ptr<GamePauseLockService> GamePauseLockServiceDescription::GetService() const {
    return std::make_shared<GamePauseLockService>(gamePauseLockVariable);
}

std::shared_ptr<HUDHideService> HUDHideServiceDescription::GetService() const {
    return std::make_shared<HUDHideService>(gamePauseLockVariable);
}

std::shared_ptr<MusicLockService> MusicLockServiceDescription::GetService() const {
    return std::make_shared<MusicLockService>(gamePauseLockVariable);
}

}  // namespace Game
