#pragma once
// Temporary power-ups switched on from the level's booster buttons. A
// booster keeps only its timing: switching it on runs its enable actions,
// off its disable actions. Game time is the engine's scaled time.
//
// Content, "StaticData/RewardBoosters":
//   {"Boosters": [{"Id": "MoveSpeed", "CoolDown": 30, "Duration": 10,
//                  "EnableActions": ["<action key>"], "DisableActions": []}]}
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "core/base/Event.h"
#include "game/services/Initializable.h"
#include "game/services/ServiceAssets.h"
#include "game/services/UpdateService.h"

namespace Services::RewardBoosters {

enum class RewardedId : std::uint8_t { MoveSpeed = 0, JumpForce = 1, Hint = 2, Shield = 3 };

struct RewardedBoosterData {
    RewardedId Id = RewardedId::MoveSpeed;
    float CoolDown = 0.f;
    float Duration = 0.f;
    // Null entries are passed over.
    std::vector<std::shared_ptr<Game::IServiceAction>> EnableActions;
    std::vector<std::shared_ptr<Game::IServiceAction>> DisableActions;
};

struct RewardBoostersStaticData {
    static constexpr const char* Path = "StaticData/RewardBoosters";
    std::vector<RewardedBoosterData> Boosters;
    // Throws ContentError naming the file and the field (an action key the
    // assets do not know, too).
    static RewardBoostersStaticData Load(const Game::ServiceAssets& assets, const char* resourcePath = Path);
};

class RewardedBooster final : public Game::IUpdatable {
public:
    explicit RewardedBooster(RewardedBoosterData data) : _configData(std::move(data)) {}

    ZEMTFramework::Core::Event<RewardedId> OnActivate;
    ZEMTFramework::Core::Event<RewardedId> OnDeactivate;

    RewardedId Id() const { return _configData.Id; }
    bool IsActive() const { return isActive; }
    bool IsReady() const;
    // The cool-down ratio.
    float CoolDown() const { return CoolDownRatio(); }
    float CoolDownRatio() const;

    // Again while active: restarts the duration and runs the enable actions again.
    void Activate();
    void Deactivate();
    // Off and never used, without an event; the disable actions run anyway.
    void Reset();

    bool IsAlive() const override { return true; }
    void UpdateLocal() override;

private:
    static constexpr float NeverUsed = std::numeric_limits<float>::lowest();
    RewardedBoosterData _configData;
    float _lastUseTime = NeverUsed;
    bool isActive = false;
};

class RewardBoosterService final : public Game::IInitializable, public Game::IUpdatable {
public:
    explicit RewardBoosterService(Game::ServiceAssets assets) : assets(std::move(assets)) {}

    // A missing or wrong static-data file throws ContentError.
    void Init() override;
    bool IsInitialized() const override { return isInitialized; }
    bool IsAlive() const override { return isAlive; }
    void UpdateLocal() override;

    // The first booster of that id; null when none.
    RewardedBooster* GetRewardedBooster(RewardedId id) const;
    void ResetAllRewardsTime();

private:
    Game::ServiceAssets assets;
    RewardBoostersStaticData _rewardedStaticData;
    std::vector<std::shared_ptr<RewardedBooster>> _allRewardBoosters;
    bool isInitialized = false;
    bool isAlive = false;
};

}  // namespace Services::RewardBoosters
