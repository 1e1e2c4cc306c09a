#pragma once
// The one system that talks to the ad mediation SDK: it starts it when the
// boot asks, sets up the banner and keeps one interstitial and one rewarded
// ad loaded (reloading failed loads after 2, 4, ... 64 s of game time), shows
// ads on request, and turns every SDK event into a global command to world 0.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"
#include "engine/base/Cancellation.h"
#include "game/ads/AdsSdkComponents.h"
#include "game/ads/IGlobalAdsSystem.h"

namespace sdk {
class SimulatedSdks;
namespace ads {
class AdMediation;
}
}  // namespace sdk

namespace Systems {

ZEMT_DOC(Doc::Ads, "connects the ad commands to the AppLovin mediation network")
ZEMT_SYSTEM
class AppLovinAdsGlobalSystem : public ZEMTFramework::Core::BaseSystem, public IGlobalAdsSystem {
public:
    ZEMT_REQUIRED std::shared_ptr<Components::BannerSizeInfoComponent> BannerSizeInfoComponent;
    ZEMT_REQUIRED std::shared_ptr<Components::AppLovinInfoComponent> AppLovinInfoComponent;

    int retryAttemptInter = 0;
    int retryAttemptRewarded = 0;
    std::string placement = "default";

    void InitSystem() override {}
    void Dispose() override;

    void CommandGlobalReact(const Commands::InitAdSDKCommand& command) override;
    void CommandGlobalReact(const Commands::ShowAdCommand& command) override;
    void CommandGlobalReact(const Commands::HideBannerAdCommand& command) override;
    bool Request(const Commands::RequestIsAdsAvailableCommand& command) override;
    AdRect Request(const Commands::RequestBannerSizeInPixelsCommand& command) override;

    // Seconds before the reload after the n-th consecutive failure.
    static float RetryDelay(int attempt);

private:
    void OnAppLovinInitialized(bool succeeded);
    void SetUpBanner();
    void SetUpRewarded();
    void SetUpInterstitial();
    void ScheduleReload(bool interstitial, int attempt);
    sdk::ads::AdMediation* Sdk() const;
    template <class E, class F>
    void Subscribe(E& event, F listener);

    // The SDK outlives this system: its listeners are taken off at Dispose.
    std::vector<std::function<void()>> unsubscribe;
    sdk::SimulatedSdks* subscribedTo = nullptr;
    engine::CancellationTokenSource reloads;
};

}  // namespace Systems
