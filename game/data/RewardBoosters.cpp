/*
 * Builds timed boosters from static data and runs their actions as they go on and off. Load
 * resolves action keys to objects once, so an unknown key fails in Init and not during play. The
 * service owns the boosters and its UpdateLocal has to be called regularly, since that is what
 * ends an active booster whose duration has passed.
 */
#include "game/data/RewardBoosters.h"

#include <array>

#include "engine/base/Time.h"
#include "game/services/ServiceContent.h"

namespace Services::RewardBoosters {

namespace C = Game::ServiceContent;

namespace {

// In the order of RewardedId, because the looked-up value is cast to that enum.
constexpr std::array<const char*, 4> kIds{"MoveSpeed", "JumpForce", "Hint", "Shield"};

float Now() { return engine::Time::time(); }

void Run(const std::vector<std::shared_ptr<Game::IServiceAction>>& actions) {
    for (const auto& action : actions)
        if (action) action->Invoke();
}

std::vector<std::shared_ptr<Game::IServiceAction>> Actions(const nlohmann::json& entry, const std::string& field,
                                                           const Game::ServiceAssets& assets, const std::string& file) {
    std::vector<std::shared_ptr<Game::IServiceAction>> actions;
    const auto& list = C::List(entry, field, file);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = field + "[" + std::to_string(i) + "]";
        if (list[i].is_null()) {
            // A null entry keeps its place in the list, and Run skips it.
            actions.push_back(nullptr);
            continue;
        }
        if (!list[i].is_string()) throw C::ContentError(file, at, "expected an action name or null");
        const std::string key = list[i].get<std::string>();
        auto action = assets.action ? assets.action(key) : nullptr;
        if (!action) throw C::ContentError(file, at, "no action \"" + key + "\"");
        actions.push_back(std::move(action));
    }
    return actions;
}

}  // namespace

RewardBoostersStaticData RewardBoostersStaticData::Load(const Game::ServiceAssets& assets, const char* resourcePath) {
    const std::string file = resourcePath;
    const nlohmann::json json = C::LoadObject(file);
    RewardBoostersStaticData data;
    const auto& list = C::List(json, "Boosters", file);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = "Boosters[" + std::to_string(i) + "]";
        if (!list[i].is_object()) throw C::ContentError(file, at, "expected an object");
        try {
            RewardedBoosterData booster;
            auto id = list[i].find("Id");
            if (id == list[i].end()) throw C::ContentError(file, "Id", "missing");
            booster.Id = static_cast<RewardedId>(C::Enum(*id, kIds, "Id", file));
            booster.CoolDown = C::Float(list[i], "CoolDown", file);
            booster.Duration = C::Float(list[i], "Duration", file);
            booster.EnableActions = Actions(list[i], "EnableActions", assets, file);
            booster.DisableActions = Actions(list[i], "DisableActions", assets, file);
            data.Boosters.push_back(std::move(booster));
        } catch (const C::ContentError& e) {
            // Puts the booster's position in front of the field, so a bad action reads as
            // "Boosters[2].EnableActions[0]".
            throw C::ContentError(file, at + "." + e.Field, e.Message);
        }
    }
    return data;
}

// The cool-down counts from activation, not from the end of the effect: with CoolDown 30 and
// Duration 10, a booster used at 100 goes off at 110 and is ready at 130. One never used has the
// lowest float as its time and is ready at once.
bool RewardedBooster::IsReady() const { return Now() >= _lastUseTime + _configData.CoolDown; }

float RewardedBooster::CoolDownRatio() const {
    if (!isActive) return 0.f;
    // No cool-down: a full bar rather than a division by zero.
    if (_configData.CoolDown <= 0.f) return 1.f;
    // Activated at 100 with CoolDown 30, the ratio at 115 is 0.5, provided the booster is still
    // active. It is not clamped to 1.
    return (Now() - _lastUseTime) / _configData.CoolDown;
}

// Does not ask IsReady, so a caller that wants the cool-down respected checks it first. The state
// is set before the actions and the event, which therefore already see an active booster.
void RewardedBooster::Activate() {
    isActive = true;
    _lastUseTime = Now();
    Run(_configData.EnableActions);
    OnActivate.Invoke(_configData.Id);
}

void RewardedBooster::Deactivate() {
    // The time of use is left alone, so the cool-down goes on after the effect ends.
    isActive = false;
    Run(_configData.DisableActions);
    OnDeactivate.Invoke(_configData.Id);
}

void RewardedBooster::Reset() {
    isActive = false;
    _lastUseTime = NeverUsed;
    Run(_configData.DisableActions);
}

void RewardedBooster::UpdateLocal() {
    if (isActive && Now() >= _lastUseTime + _configData.Duration) Deactivate();
}

void RewardBoosterService::Init() {
    _rewardedStaticData = RewardBoostersStaticData::Load(assets);
    // Each booster gets its own copy of the data, but the action objects are shared with
    // _rewardedStaticData.
    for (const auto& data : _rewardedStaticData.Boosters)
        _allRewardBoosters.push_back(std::make_shared<RewardedBooster>(data));
    isInitialized = true;
    isAlive = true;
}

void RewardBoosterService::UpdateLocal() {
    for (const auto& booster : _allRewardBoosters) booster->UpdateLocal();
}

// The service keeps ownership of the returned booster. If an id is listed twice, the later booster
// is still updated and reset but cannot be reached here.
RewardedBooster* RewardBoosterService::GetRewardedBooster(RewardedId id) const {
    for (const auto& booster : _allRewardBoosters)
        if (booster->Id() == id) return booster.get();
    return nullptr;
}

void RewardBoosterService::ResetAllRewardsTime() {
    for (const auto& booster : _allRewardBoosters) booster->Reset();
}

}  // namespace Services::RewardBoosters
