#pragma once
// Locks held by any number of holders (int instance ids of the scene objects
// that ask), folded into one bool setting once per tick: the setting is true
// while at least one holder holds the lock. Requests are applied at the next
// tick in the order they were made, so a screen closed and reopened within
// one frame ends up holding its lock.
#include <deque>
#include <memory>
#include <unordered_set>
#include <utility>

#include "game/services/SettingVariable.h"
#include "game/services/UpdateService.h"

namespace Game {

class IMoveLockService {
public:
    virtual ~IMoveLockService() = default;
    virtual void AddLocker(int instanceId) = 0;
    virtual void RemoveLocker(int instanceId) = 0;
};

class ICameraLockService {
public:
    virtual ~ICameraLockService() = default;
    virtual void AddLocker(int instanceId) = 0;
    virtual void RemoveLocker(int instanceId) = 0;
};

// The shared work of the lock services; the variable must not be null.
class BoolLockService : public IUpdatable {
public:
    explicit BoolLockService(std::shared_ptr<IBoolSetting> isLocked);

    bool IsAlive() const override { return true; }
    void UpdateLocal() override;
    bool HoldsLocker(int instanceId) const { return lockers.contains(instanceId); }
    std::size_t LockerCount() const { return lockers.size(); }

protected:
    void Request(int instanceId, bool add) { requests.emplace_back(instanceId, add); }

private:
    std::shared_ptr<IBoolSetting> isLocked;
    std::unordered_set<int> lockers;
    std::deque<std::pair<int, bool>> requests;
};

class MoveLockService final : public BoolLockService, public IMoveLockService {
public:
    using BoolLockService::BoolLockService;
    void AddLocker(int instanceId) override { Request(instanceId, true); }
    void RemoveLocker(int instanceId) override { Request(instanceId, false); }
};

class CameraLockService final : public BoolLockService, public ICameraLockService {
public:
    using BoolLockService::BoolLockService;
    void AddLocker(int instanceId) override { Request(instanceId, true); }
    void RemoveLocker(int instanceId) override { Request(instanceId, false); }
};

class GamePauseLockService final : public BoolLockService {
public:
    using BoolLockService::BoolLockService;
    void AddLocker(int instanceId) { Request(instanceId, true); }
    void RemoveLocker(int instanceId) { Request(instanceId, false); }
};

class HUDHideService final : public BoolLockService {
public:
    using BoolLockService::BoolLockService;
    void AddLocker(int instanceId) { Request(instanceId, true); }
    void RemoveLocker(int instanceId) { Request(instanceId, false); }
};

class MusicLockService final : public BoolLockService {
public:
    using BoolLockService::BoolLockService;
    void AddLocker(int instanceId) { Request(instanceId, true); }
    void RemoveLocker(int instanceId) { Request(instanceId, false); }
};

}  // namespace Game
