/*
 * Two reward families share the Reward base. Plain rewards implement GiveReward and GetIcon
 * themselves, while PlaytimeReward takes over both and leaves its subclasses the narrower hooks
 * GivePlaytimeReward and GetPlaytimeRewardIcon. Code that holds a Reward pointer can therefore
 * show and give either kind without knowing which it has. Assets and scene objects are linked by
 * raw pointers that start out null, and each subscription token is a private member of the class
 * that listens.
 */
#pragma once
// Rewards: anything that can be given (currency, a random skin), and the
// playtime rewards earned one after another by playing for a while. Each
// playtime reward has its own unlock timer; once claimed, a one-time reward
// is replaced by its replacer from the next start on. The rewards data walks
// the list in order and keeps the reward offered now in a variable that the
// HUD frame, the countdown label and the shop badge watch.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/app/RewardedAds.h"
#include "MorvaneFramework/channels/GameInitializer.h"
#include "MorvaneFramework/channels/ScriptableActions.h"
#include "MorvaneFramework/shop/Currency.h"
#include "MorvaneFramework/skins/FunnySkins.h"
#include "MorvaneFramework/timers/Timer.h"
#include "MorvaneFramework/variables/ScriptableVariable.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"

namespace MorvaneFramework {

class Reward : public ScriptableObject {
public:
    // Stays COMMON until a setter or the asset's fields change it.
    Rarity rarity = Rarity::COMMON;
    std::string countText;

    Rarity GetRarity() const { return rarity; }
    void SetRarity(Rarity value) { rarity = value; }
    void SetCountText(std::string value) { countText = std::move(value); }
    // Virtual because PlaytimeReward supplies its own text. Callers should use this rather than
    // read countText, which bypasses the override.
    virtual std::string CountText() const { return countText; }
    // A sprite key.
    virtual std::string GetIcon() const = 0;
    virtual void GiveReward() = 0;

    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};

class CurrencyReward : public Reward {
public:
    std::string icon;
    // GiveReward dereferences this without a check, so it must be set before the reward is given.
    CurrencyDefinition* currency = nullptr;
    int amount = 0;
    std::string GetIcon() const override { return icon; }
    // The amount is added to the current balance: 120 with an amount of 50 becomes 170.
    void GiveReward() override { currency->Add(amount); }
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};

class PlaytimeReward : public Reward {
public:
    // Neither event carries arguments, so a listener has to read what it needs from the reward
    // itself.
    ZEMTFramework::Core::Event<> OnAvailable;
    ZEMTFramework::Core::Event<> OnGained;
    // These are separate flags, not one state, and the type rules out no combination. Code that
    // changes one has to keep the others consistent with it.
    bool Replaced = false;
    bool Gained = false;
    bool Available = false;
    bool OneTime = false;
    Timer* unlockTimer = nullptr;
    int id = 0;
    PlaytimeReward* Replacer = nullptr;

    void Load();
    void MakeAvailable();
    std::string CountText() const override;
    std::string GetIcon() const override;
    // Overridden here for the whole playtime family. A subclass that overrides it again would
    // bypass the handling this class shares between its kinds.
    void GiveReward() override;
    // The payout of the concrete kind, such as adding currency. It belongs here and not in
    // GiveReward.
    virtual void GivePlaytimeReward() = 0;
    virtual std::string GetPlaytimeRewardIcon() const = 0;

    void OnDisable() override;
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;

private:
    // Room for one token: subscribing again without unsubscribing first would overwrite the token
    // needed to remove the earlier subscription.
    ZEMTFramework::Core::EventSubscription timerSubscription;
};

class RandomSkinPlaytimeReward : public PlaytimeReward {
public:
    FunnySkinsData* skinsData = nullptr;
    // Separate from the inherited rarity field. The two have the same type and default, but
    // setting one does not touch the other.
    Rarity skinRarity = Rarity::COMMON;
    std::string icon;
    VoidEventChannel* openReceivedScreen = nullptr;

    void GivePlaytimeReward() override;
    std::string GetPlaytimeRewardIcon() const override { return icon; }
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};

class CurrencyPlaytimeReward : public PlaytimeReward {
public:
    std::string icon;
    CurrencyDefinition* currency = nullptr;
    int amount = 0;
    // As in CurrencyReward, the currency must be set by the time this runs.
    void GivePlaytimeReward() override { currency->Add(amount); }
    std::string GetPlaytimeRewardIcon() const override { return icon; }
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};

// The reward offered now; never saved.
// One reward, never saved: every load takes the default.
class RewardVariable : public ScriptableVariable<Reward*> {
public:
    // Deliberately empty: the value is a memory address, which would mean nothing in the next run.
    void SaveValue() override {}
    bool TryLoadFromSaveSystem(Reward*& value) override {
        // Clears the caller's value as well as returning false, so a stale pointer cannot remain
        // in it.
        value = nullptr;
        return false;
    }
};

class PlaytimeRewardVariable : public ScriptableVariable<PlaytimeReward*> {
public:
    void SaveValue() override {}
    // Unlike RewardVariable, this leaves the caller's value as it was; the false result is the
    // only sign that nothing was loaded.
    bool TryLoadFromSaveSystem(PlaytimeReward*&) override { return false; }
};

class PlaytimeRewardsData : public InitializableSO {
public:
    std::vector<PlaytimeReward*> Rewards;
    PlaytimeRewardVariable* NextReward = nullptr;
    // -1 lies before the first entry, so one step forward gives index 0. It must not be used to
    // index Rewards.
    int currentIndex = -1;

    void Init() override;
    void SetNextRewardVariable();
    void OnRewardGained();

    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;

private:
    // Kept beside the token because a subscription has to be removed from the reward it was made
    // on, and NextReward may hold a different one by then.
    PlaytimeReward* subscribedReward = nullptr;
    ZEMTFramework::Core::EventSubscription gainedSubscription;
};

class EndNextPlaytimeRewardAction : public VoidScriptableAction {
public:
    PlaytimeRewardsData* data = nullptr;
    void Invoke() override;
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};

class UINextPlaytimeRewardTimer : public engine::Behaviour {
public:
    engine::GameObject* timerVisual = nullptr;
    UITimerCounter* timerCounter = nullptr;
    IntVariable* availableCount = nullptr;
    PlaytimeRewardVariable* nextPlaytimeReward = nullptr;

    void Refresh();
    void RemapReferences(const engine::CloneMap& map) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ZEMTFramework::Core::EventSubscription rewardChanged, countChanged;
};

// The HUD frame of the offered reward: claimed after a rewarded ad.
class UIPlaytimeRewardFrame : public engine::Behaviour {
public:
    PlaytimeRewardVariable* nextReward = nullptr;
    engine::GameObject* availableFocus = nullptr;
    engine::Image* icon = nullptr;
    engine::Image* background = nullptr;
    UITimerCounter* timerCounter = nullptr;
    engine::TextLabel* countMesh = nullptr;
    engine::Button* claimButton = nullptr;
    engine::GameObject* alarm = nullptr;
    IInfoPopupChannel* showInfoPopupEventChannel = nullptr;
    // Held apart from the value of nextReward, so the two can differ once the variable has moved
    // on.
    PlaytimeReward* reward = nullptr;
    // Weak, so the frame does not keep the service alive. Each use has to lock it and cope with
    // the service being gone.
    std::weak_ptr<IRewardedAdsService> adsService;
    bool isAvailable = false;
    bool isSuccessful = false;
    bool hasReward = false;

    void DrawFrame();
    void OnRewardAvailable();
    void OnRewardGained();
    void OnClaimButtonClicked();
    // Called once when the watched ad is closed.
    void RewardedAdClosedReact(bool completed);

    void RemapReferences(const engine::CloneMap& map) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // An ad can outlast the frame, so the watch is cancelled before the frame's memory goes.
    void OnDestroy() override { adWatch.Cancel(); }

private:
    RewardedAdWatch adWatch;
    std::uint64_t clickListener = 0;
};

}  // namespace MorvaneFramework
