#pragma once
// Vendor-free advertising and analytics as editor assets scene code could
// call. The editor ads provider grants every request at once; the analytics
// provider drops everything. Nothing in the game holds either: live ads and
// analytics run through the engine-side systems. Two trigger zones belong
// here: one that only notices the player, one that marks an analytics
// trigger as passed.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "MorvaneFramework/assets/ScriptableObject.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/scene/GameObject.h"

namespace MorvaneFramework {

enum class AnalyticAdType : int { INTERSTITIAL = 0, REWARDED = 1, BANNER = 2 };
enum class AnalyticAdAction : int {
    REQUESTED = 0,
    SHOWED = 1,
    SHOW_FAILED = 2,
    LOAD_FAILED = 7,
    ERROR = 3,
    CLICKED = 4,
    LOADED = 5,
    CLOSE = 6
};

class AdsProvider : public ScriptableObject {
public:
    VoidEventChannel* onInterShowed = nullptr;
    VoidEventChannel* onInterFailed = nullptr;
    BoolVariable* isInterDisabled = nullptr;
    IntVariable* interShowedCount = nullptr;
    IntVariable* interFailedCount = nullptr;
    float interCooldown = 0.f;
    VoidEventChannel* onRewardedRequested = nullptr;
    VoidEventChannel* onRewardedShowed = nullptr;
    VoidEventChannel* onRewardedFailed = nullptr;
    IntVariable* rewardedShowedCount = nullptr;
    IntVariable* rewardedFailedCount = nullptr;
    VoidEventChannel* onSmartRequested = nullptr;
    VoidEventChannel* onSmartShowed = nullptr;
    VoidEventChannel* onSmartFailed = nullptr;
    BoolVariable* isSmartDisabled = nullptr;
    BoolVariable* isSmartLocked = nullptr;
    IntVariable* smartShowedCount = nullptr;
    IntVariable* smartFailedCount = nullptr;
    std::vector<AnalyticAdType> smartAdChain;
    float smartCooldown = 180.f;
    float firstSmartCooldown = 180.f;
    int CurrentSmartIndex = 0;

    virtual void Init() = 0;
    virtual void ShowInter(const std::string& id, bool ignoreTimer) = 0;
    virtual void ShowRewarded(const std::string& id, std::function<void()> onRewardedSuccess,
                              std::function<void()> onRewardedFailed) = 0;
    virtual void ShowSmart(const std::string& id, bool useLastID) = 0;
    virtual void OnApplicationPause(bool isPaused) = 0;
    virtual void ShowPrivacy() = 0;
};

class EditorAdsProvider : public AdsProvider {
public:
    void Init() override {}
    void ShowInter(const std::string& id, bool ignoreTimer) override;
    void ShowRewarded(const std::string& id, std::function<void()> onRewardedSuccess,
                      std::function<void()> onRewardedFailed) override;
    void ShowSmart(const std::string&, bool) override {}
    void OnApplicationPause(bool) override {}
    void ShowPrivacy() override;

    bool IsInterShowing() const { return isInterShowing; }
    bool IsRewardedShowing() const { return isRewardedShowing; }

private:
    std::string _interID, _rewardedID;
    std::function<void()> _onRewardedSuccess, _onRewardedFailed;
    bool isInterShowing = false;
    bool isRewardedShowing = false;
};

class AnalyticProvider : public ScriptableObject {
public:
    virtual void Init() = 0;
    virtual void SendAdEvent(AnalyticAdType type, AnalyticAdAction action, const std::string& sdk,
                             const std::string& placement) = 0;
    virtual void SendDesignEvent(const std::string& eventName, const std::map<std::string, std::any>& parameters) = 0;
    virtual void SendDesignEvent(const std::string& eventName) = 0;
    virtual void SendProperties() = 0;
};

class FirebaseAnalyticProvider : public AnalyticProvider {
public:
    bool debug = false;
    void Init() override {}
    void SendAdEvent(AnalyticAdType, AnalyticAdAction, const std::string&, const std::string&) override {}
    void SendDesignEvent(const std::string&, const std::map<std::string, std::any>&) override {}
    void SendDesignEvent(const std::string&) override {}
    void SendProperties() override {}
};

// Notices the player entering and does nothing more.
class InterTrigger : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Component&) override {}
};

// Marks itself passed when the player enters, at most once per cooldown of
// real time; a one-time trigger remembers it in the save and removes itself.
class AnalyticTrigger : public engine::Behaviour {
public:
    std::string id;
    bool oneTime = true;
    float _cooldown = 2.f;

    void OnTriggerEnter(engine::Component& other) override;
    // The parameters of the last pass ("trigger_id"); empty before one.
    const std::map<std::string, std::string>& LastParameters() const { return lastParameters; }

private:
    void SendEvent();
    float _lastActivationTime = 0.f;
    std::map<std::string, std::string> lastParameters;
};

}  // namespace MorvaneFramework
