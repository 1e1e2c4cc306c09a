#pragma once
// The systems that decide when an ad is shown and tell the requester how it
// ended: banner, interstitial (asked for, or offered by a timer through an
// ad-break window) and rewarded. They live on the ads-manager entity and
// share its cooldown; interstitial and rewarded ads mute the game while
// pending.
#include <functional>
#include <memory>
#include <string>

#include "commands/bus/CommandInterfaces.h"
#include "commands/records/AdCommands.h"
#include "commands/records/GameFlowCommands.h"
#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"
#include "core/update/IUpdatable.h"
#include "game/ads/AdPlacementComponents.h"
#include "game/ads/AdsSdkComponents.h"
#include "strategies/predicates/Predicates.h"

namespace Systems {

// The placement's name, empty for an id without a row.
std::string PlacementName(int placementId);
// Gets or adds the owner's running cooldown, sets it to the full length and
// announces it so that the cooldown system counts it down.
void StartAdCooldown(ZEMTFramework::Core::Entity* owner, const Components::CooldownComponent& length);

ZEMT_DOC(Doc::Ads, "shows and hides the banner ad")
ZEMT_SYSTEM
class BannerAdsGlobalSystem : public ZEMTFramework::Core::BaseSystem,
                              public ZEMTFramework::Core::IReactGlobalCommand<Commands::ShowBannerAdCommand> {
public:
    ZEMT_REQUIRED std::shared_ptr<Components::BannerSizeInfoComponent> BannerInfo;

    void InitSystem() override {}
    void CommandGlobalReact(const Commands::ShowBannerAdCommand& command) override;
};

ZEMT_DOC(Doc::Ads, "shows interstitial ads when asked and reports their events")
ZEMT_SYSTEM
class InterstitialAdsGlobalSystem
    : public ZEMTFramework::Core::BaseSystem,
      public ZEMTFramework::Engine::ICustomUpdatable,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::ShowInterAdCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::InterstitialAdClosedCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::InterstitialAdFailedToLoadCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::InterstitialAdFailedToShowCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::LevelStartedCommand> {
public:
    ZEMT_REQUIRED std::shared_ptr<Components::CooldownComponent> CooldownComponent;
    ZEMT_REQUIRED std::shared_ptr<Components::PredicatesComponent> PredicatesComponent;
    ZEMT_REQUIRED std::shared_ptr<Components::InterstitialAdSettingsComponent> InterstitialAdSettingsComponent;

    // The callback of the shown request; taken out before it is called, so a
    // later close or background reload failure never reaches it again.
    std::function<void(bool)> onFinishAds;
    // An interstitial or an ad break is pending.
    bool isWaitingForResult = false;

    void InitSystem() override {}
    void Dispose() override;

    float Interval() const override { return 1.f; }
    void UpdateCustom() override;

    void CommandGlobalReact(const Commands::ShowInterAdCommand& command) override;
    void CommandGlobalReact(const Commands::InterstitialAdClosedCommand& command) override;
    void CommandGlobalReact(const Commands::InterstitialAdFailedToLoadCommand& command) override;
    void CommandGlobalReact(const Commands::InterstitialAdFailedToShowCommand& command) override;
    void CommandGlobalReact(const Commands::LevelStartedCommand& command) override;

private:
    bool PredicatesReady() const;
    void AdsClosedReact();
    // Only a shown request that is still pending hears its result.
    void Finish(bool result);
    bool waitingForShownAd = false;
};

ZEMT_DOC(Doc::Ads, "shows rewarded ads when asked and reports their events")
ZEMT_SYSTEM
class RewardedAdsGlobalSystem
    : public ZEMTFramework::Core::BaseSystem,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::ShowRewardedAdCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::RewardedAdCompletedCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::RewardedAdClosedCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::RewardedAdFailedToShowCommand> {
public:
    ZEMT_REQUIRED std::shared_ptr<Components::CooldownComponent> CooldownComponent;

    std::function<void(bool)> onFinishAds;
    bool isWaitingForReward = false;

    void InitSystem() override {}
    void Dispose() override;

    void CommandGlobalReact(const Commands::ShowRewardedAdCommand& command) override;
    void CommandGlobalReact(const Commands::RewardedAdCompletedCommand& command) override;
    void CommandGlobalReact(const Commands::RewardedAdClosedCommand& command) override;
    // A failed show ends the request with false, so the requester hears back
    // and the game is unmuted.
    void CommandGlobalReact(const Commands::RewardedAdFailedToShowCommand& command) override;

private:
    // Answers the pending request once; results without one are dropped.
    void AdFinished(bool result);
};

}  // namespace Systems
