#pragma once
// Reward assets that hand out skins and cases: plain ones, given where
// content binds their GiveReward, and playtime ones, entries of the playtime
// reward list whose claim the framework's playtime reward runs.
#include <memory>
#include <string>

#include "DunroFramework/cases/Cases.h"
#include "MorvaneFramework/rewards/PlaytimeRewards.h"
#include "engine/Fwd.h"

namespace DunroFramework::Modules::Rewards {

class Reward : public MorvaneFramework::ScriptableObject {
public:
    DunroSkin::Rarity Rarity = DunroSkin::Rarity::COMMON;
    std::string _countText;

    virtual std::string CountText() const { return _countText; }
    virtual std::shared_ptr<engine::Sprite> GetIcon() const = 0;
    virtual void GiveReward() = 0;

    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
};

class SkinReward : public Reward {
public:
    DunroSkin::Skin* skin = nullptr;
    std::shared_ptr<engine::Sprite> GetIcon() const override;
    void GiveReward() override;
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
};

class SkinPlaytimeReward : public MorvaneFramework::PlaytimeReward {
public:
    DunroSkin::Skin* skin = nullptr;
    void GivePlaytimeReward() override;
    // The skin's sprite key.
    std::string GetPlaytimeRewardIcon() const override;
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
};

}  // namespace DunroFramework::Modules::Rewards

namespace DunroFramework {

// Adds cases and reports them as a resource flowing in.
class CaseReward : public Modules::Rewards::Reward {
public:
    DunroFramework::Case* Case = nullptr;
    int amount = 1;
    std::shared_ptr<engine::Sprite> GetIcon() const override;
    void GiveReward() override;
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
};

// Adds cases; unlike the plain case reward it reports no resource event.
class CasePlaytimeReward : public MorvaneFramework::PlaytimeReward {
public:
    DunroFramework::Case* Case = nullptr;
    int amount = 1;
    void GivePlaytimeReward() override;
    // The case's sprite key.
    std::string GetPlaytimeRewardIcon() const override;
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
};

}  // namespace DunroFramework
