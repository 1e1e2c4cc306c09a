#pragma once
// The ads service that app code looks up in the service locator: ask whether
// an ad is ready, show or load one, and hear how it went. The one
// implementation plays the ad units of the simulated mediation network.
// A missing service is no error: code asks through IsAdReady(nullptr, ...),
// which answers "not ready".
#include <memory>
#include <string>
#include <vector>

#include "MorvaneFramework/app/RewardedAds.h"
#include "core/base/Event.h"

namespace sdk::ads {
class AdMediation;
}
namespace sdk {
class SimulatedSdks;
}

namespace DunroFramework {

enum class AdType : int { Banner = 0, Interstitial = 1, Rewarded = 2 };
const char* ToString(AdType type);

// One paid impression as the ads service reports it.
struct AdData {
    AdType Type = AdType::Banner;
    std::string NetworkName;
    std::string UnitId;
    double Revenue = 0;
    std::string AdFormat;
    std::string CreativeIdentifier;
    std::string NetworkPlacement;
    std::string Placement;
    std::string RevenuePrecision;
};

// Also the framework's rewarded-ad contract, which the reward frames use.
class IAdsService : public MorvaneFramework::IRewardedAdsService {
public:
    ~IAdsService() override = default;
    virtual bool IsAdReady(AdType type) const = 0;
    virtual void ShowAd(AdType type) = 0;
    virtual void LoadAd(AdType type) = 0;

    template <typename... A>
    using Event = ZEMTFramework::Core::Event<A...>;
    Event<> OnInterstitialLoaded, OnInterstitialFailedToLoad, OnInterstitialShown, OnInterstitialClicked,
        OnInterstitialClosed;
    Event<const std::string&> OnInterstitialFailedToShow;
    Event<> OnRewardedAdCompleted, OnRewardedAdLoaded, OnRewardedAdFailedToLoad, OnRewardedAdShown, OnRewardedAdClicked,
        OnRewardedAdClosed;
    Event<const std::string&> OnRewardedAdFailedToShow;
    Event<const AdData&> OnInterstitialAdDataReceived, OnRewardedAdDataReceived;

    bool IsRewardedAdReady() const override { return IsAdReady(AdType::Rewarded); }
    void ShowRewardedAd() override { ShowAd(AdType::Rewarded); }
    Event<>& RewardedAdCompleted() override { return OnRewardedAdCompleted; }
    Event<>& RewardedAdClosed() override { return OnRewardedAdClosed; }
};

// "Ads not ready" when there is no service.
bool IsAdReady(const IAdsService* service, AdType type);

class SimulatedAdsService : public IAdsService {
public:
    // Plays the units of the mediation of `sdks`; it must outlive the
    // service or the service must be told it is gone (its calls then do nothing).
    SimulatedAdsService(sdk::SimulatedSdks& sdks, std::string bannerUnit, std::string interstitialUnit,
                        std::string rewardedUnit);
    ~SimulatedAdsService() override;
    SimulatedAdsService(const SimulatedAdsService&) = delete;
    SimulatedAdsService& operator=(const SimulatedAdsService&) = delete;

    bool IsAdReady(AdType type) const override;
    void ShowAd(AdType type) override;
    void LoadAd(AdType type) override;

private:
    sdk::ads::AdMediation* Mediation() const;
    const std::string& UnitOf(AdType type) const;
    void Connect();
    void Disconnect();

    sdk::SimulatedSdks* sdks;
    std::string bannerUnit, interstitialUnit, rewardedUnit;
    bool bannerCreated = false;
    struct Links;
    std::unique_ptr<Links> links;
};

// Registers a SimulatedAdsService under IAdsService over the simulated SDKs
// alive now, with the units of the SDK settings (data/Sdk/SimulatedSdks.json);
// nothing when none are alive or an ads service is registered already.
void RegisterSimulatedAdsService(const std::string& bannerUnit = "banner",
                                 const std::string& interstitialUnit = "interstitial",
                                 const std::string& rewardedUnit = "rewarded");

}  // namespace DunroFramework
