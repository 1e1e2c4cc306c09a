#pragma once
// The service-locator face of the game's analytics: forwards each call to
// the design-event SDK and, where it has a counterpart, to the
// parameter-event SDK, over the simulated SDKs alive when it was made.
// Without them it stays uninitialised and every call does nothing.
#include <string>

#include "DunroFramework/services/AdsService.h"
#include "sdk/analytics/DesignEventAnalytics.h"

namespace sdk {
class SimulatedSdks;
}
namespace Game {
class ServiceLocatorInitializer;
}

namespace DunroFramework {

// The kinds of events are the design-event SDK's own.
using ProgressStatus = sdk::analytics::ProgressionStatus;
using sdk::analytics::AdAction;
using sdk::analytics::ErrorSeverity;
using sdk::analytics::ResourceFlowType;

const char* ToString(ProgressStatus value);
const char* ToString(AdAction value);
const char* ToString(ErrorSeverity value);
const char* ToString(ResourceFlowType value);

class GameAnalyticService {
public:
    GameAnalyticService();

    bool IsInitialized() const { return isInitialized; }

    void NewProgressionEvent(ProgressStatus status, const std::string& progression01);
    void NewProgressionEvent(ProgressStatus status, const std::string& progression01, const std::string& progression02);
    void NewProgressionEvent(ProgressStatus status, const std::string& progression01, const std::string& progression02,
                             const std::string& progression03);
    void NewDesignEvent(const std::string& eventName, float value);
    void NewDesignEvent(const std::string& eventName);
    void NewAdEvent(AdAction action, AdType type, const std::string& sdkName, const std::string& placement);
    void SetCustomDimension01(const std::string& text);
    void SetCustomDimension02(const std::string& text);
    void SetCustomDimension03(const std::string& text);
    void NewErrorEvent(ErrorSeverity severity, const std::string& message);
    void NewResourceEvent(ResourceFlowType flowType, const std::string& currency, float amount,
                          const std::string& itemType, const std::string& itemId);
    void NewImpressionEvent(const AdData& data);

private:
    sdk::SimulatedSdks* Sdks() const;
    sdk::SimulatedSdks* sdks = nullptr;
    bool isInitialized = false;
};

// Fills the second boot path's analytics and ads steps: the analytics step
// creates GameAnalyticService (registered under its class) and the ads
// service over the simulated network (under IAdsService); the ads step routes
// the ads service's interstitial and rewarded ad data to NewImpressionEvent.
// The ads service shows the network's ads of the units given.
void InstallAnalyticsAndAdsSteps(Game::ServiceLocatorInitializer& initializer, const std::string& bannerUnit = "banner",
                                 const std::string& interstitialUnit = "interstitial",
                                 const std::string& rewardedUnit = "rewarded");

}  // namespace DunroFramework
