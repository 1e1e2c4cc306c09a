#pragma once
// What the framework's reward frames need from outside: a rewarded ad and the
// information popup. Both are served higher up (the app's ads service, the
// popup channel); these small contracts let the frames reach them.
//
// The app's ads service registers itself in the service locator under
// IRewardedAdsService as well; none registered means no ad is ready, and the
// frames then show the "Ads not ready" warning.
#include <functional>
#include <memory>
#include <string>

#include "core/base/Event.h"
#include "core/base/IndexGenerator.h"
#include "engine/base/NotCloned.h"

namespace MorvaneFramework {

class IRewardedAdsService {
public:
    virtual ~IRewardedAdsService() = default;
    virtual bool IsRewardedAdReady() const = 0;
    virtual void ShowRewardedAd() = 0;
    virtual ZEMTFramework::Core::Event<>& RewardedAdCompleted() = 0;
    virtual ZEMTFramework::Core::Event<>& RewardedAdClosed() = 0;
};

// The channel asset the information popup listens to.
class IInfoPopupChannel {
public:
    static constexpr int WarningType = ZEMTFramework::Core::IndexGenerator::GetIndexForType("Warning");
    static constexpr const char* AdsNotReadyMessage = "Ads not ready";

    virtual ~IInfoPopupChannel() = default;
    virtual void ShowInfoPopup(int type, const std::string& message) = 0;
};
static_assert(IInfoPopupChannel::WarningType == 788822558);

// The ads service of the service locator now, or none.
std::weak_ptr<IRewardedAdsService> FindRewardedAdsService();

// One rewarded-ad watch: subscribes to the service's completed and closed
// events, asks for the ad, and when it is closed calls `onClosed` once with
// whether it completed, then drops both subscriptions. `onClosed` is not
// called when the service or the watch goes first. A frame keeps one and
// cancels it when it goes.
class RewardedAdWatch {
public:
    RewardedAdWatch() = default;
    ~RewardedAdWatch() { Cancel(); }
    // A copy (a cloned frame) watches nothing.
    RewardedAdWatch(const RewardedAdWatch&) = default;
    RewardedAdWatch& operator=(const RewardedAdWatch&) = delete;

    // False, and nothing started, when no ad is ready (no service counts).
    bool Start(const std::weak_ptr<IRewardedAdsService>& service, std::function<void(bool completed)> onClosed);
    // Start, and when no ad is ready the "Ads not ready" warning on
    // `warnings` (when there is a channel).
    bool StartOrWarn(const std::weak_ptr<IRewardedAdsService>& service, IInfoPopupChannel* warnings,
                     std::function<void(bool completed)> onClosed);
    void Cancel();
    bool Watching() const;

private:
    struct State;
    engine::NotCloned<std::shared_ptr<State>> state;
};

}  // namespace MorvaneFramework
