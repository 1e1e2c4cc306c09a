#pragma once
// The course game's own gate for interstitial ads: requests come from event
// channels; a cooldown of game time separates shown interstitials; most
// requests first run a visible countdown with the game paused; a request
// with bonus pays coins when its ad was shown. A periodic triggerer raises
// a request channel while nothing locks it.
//
// Without an ads service in the locator no ad is ever ready: requests are
// dropped and the game is never paused for an ad that cannot come.
#include <memory>
#include <string>
#include <vector>

#include "DunroFramework/services/AdsService.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/base/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/services/Initializable.h"
#include "ui/system/AdBreakWindowSystem.h"

namespace DunroFramework {

class InterstitialAdsManager : public engine::Behaviour, public Game::IInitializable {
public:
    int coinsReward = 10;
    float adsCooldown = 0.f;
    std::string loadingAdTerm;
    float timerDuration = 0.f;
    MorvaneFramework::VoidEventChannel* onAdRequestWithBonus = nullptr;
    MorvaneFramework::VoidEventChannel* onAdRequestNoBonus = nullptr;
    MorvaneFramework::VoidEventChannel* onInterAdShowed = nullptr;
    MorvaneFramework::VoidEventChannel* onAdRequestNoScreenTimer = nullptr;
    std::vector<MorvaneFramework::VoidEventChannel*> eventsToShowAd;
    MorvaneFramework::IntVariable* coinsAmount = nullptr;
    engine::Handle<engine::GameObject> adsTimerScreen;
    engine::Handle<engine::TextLabel> adsTimerText;
    engine::Handle<engine::TextLabel> coinsRewardCountText;
    engine::Handle<engine::GameObject> rewardsRoot;

    static InterstitialAdsManager* Instance() { return instance; }

    void Init() override;
    bool IsInitialized() const override { return isInitialized; }
    bool IsAdReady() const;
    bool IsCountdownActive() const { return isScreenTimerActive; }
    float TimeSinceLastShow() const { return timeSinceLastShow; }

    void Update() override;
    void OnDestroy() override;

    void RequestWithBonus() { RequestWithCountdown(true); }
    void RequestNoBonus() { RequestWithCountdown(false); }
    void RequestNoScreenTimer();

private:
    void RequestWithCountdown(bool withBonus);
    void CountdownStep();
    void ShowInterstitial();
    void OnAdClosed(bool failed);
    void ResetCooldownAfterRewarded();
    void LogCooldownLeft() const;
    void Unbind();

    float timeSinceLastShow = 0.f;
    float screenTimerPassedSeconds = 0.f;
    int screenTimerPassedSecondsRounded = 0;
    bool isScreenTimerActive = false;
    bool lastRequestWasWithBonus = false;
    // Closes and failures of interstitials this manager did not ask for are not its own.
    bool showPending = false;
    bool isInitialized = false;
    std::shared_ptr<IAdsService> adsService;
    std::vector<std::pair<MorvaneFramework::VoidEventChannel*, ZEMTFramework::Core::EventSubscription>> channelLinks;
    std::vector<ZEMTFramework::Core::EventSubscription> serviceLinks;  // closed, failed, rewarded completed, closed
    static inline InterstitialAdsManager* instance = nullptr;
};

class InterstitialAdsAutoTriggerer : public engine::Behaviour {
public:
    float triggerAdsEveryNSeconds = 45.f;
    std::vector<MorvaneFramework::BoolVariable*> adTriggerLockers;
    MorvaneFramework::VoidEventChannel* adTriggerEventChannel = nullptr;
    float cooldownAtStart = 5.f;
    // Shared by every triggerer.
    static inline float passedTime = 0.f;

    void OnEnable() override { passedTime = cooldownAtStart; }
    void Update() override;
    // No manager, no ad ready, a locker set, the ads manager entity's
    // cooldown still holding (see the .cpp), or a tap in flight.
    bool IsLocked() const;
};

// The countdown screen's view; the ad-break window writes its countdown here.
class InterstitialAdsScreen : public Game::IAdBreakTimerView {
public:
    engine::Handle<engine::TextLabel> adsTimerText;
    engine::Handle<engine::TextLabel> coinsRewardCountText;
    engine::Handle<engine::GameObject> rewardsRoot;

    void Show(bool show) { gameObject()->SetActive(show); }
    void SetRewardCount(int count);
    void SetTimerText(const std::string& text) override;
    void ShowRewardText(bool show);
};

}  // namespace DunroFramework
