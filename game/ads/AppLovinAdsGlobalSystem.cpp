/*
 * Connects the ad SDK to the game's commands in both directions. InitAdSDKCommand starts the SDK;
 * once that succeeds, each enabled format gets its listeners, and the full-screen formats start
 * loading their first ad. From then on SDK events go out as commands, and show or hide commands
 * become SDK calls. After an ad is closed or fails to show, the next one is loaded, and failed
 * loads are retried with a growing delay. Subscriptions and retries are both ended by Dispose.
 */
#include "game/ads/AppLovinAdsGlobalSystem.h"

#include <algorithm>
#include <cmath>

#include "commands/CommandBus.h"
#include "core/base/ZEMTDebug.h"
#include "engine/base/Task.h"
#include "sdk/simulated/SimulatedSdks.h"

namespace Systems {

using ZEMTFramework::Core::EntityManager;
using ZEMTFramework::Core::ZEMTDebug;

namespace {

AdData ImpressionOf(AdType type, const std::string& adUnit, const sdk::ads::AdInfo& info) {
    AdData data;
    data.Type = type;
    data.NetworkName = info.networkName;
    data.UnitId = adUnit;
    data.Revenue = info.revenue;
    return data;
}

// One detached task per failure, on game time, dropped with the system.
engine::Task<> ReloadAfter(float seconds, bool interstitial, std::string adUnit, engine::CancellationToken token) {
    // The unit id is taken by value because the task goes on after ScheduleReload has returned and
    // its reference is gone.
    co_await engine::Delay(seconds, token);
    // Looked up after the wait and not before it, since the SDK may have stopped or been replaced
    // in the meantime.
    auto* sdks = sdk::SimulatedSdks::Current();
    if (!sdks) co_return;
    if (interstitial) sdks->ads.LoadInterstitial(adUnit);
    else sdks->ads.LoadRewardedAd(adUnit);
}

}  // namespace

float AppLovinAdsGlobalSystem::RetryDelay(int attempt) {
    // Doubles with each failure and levels off: attempt 1 waits 2 seconds, attempt 3 waits 8, and
    // attempt 6 or later 64.
    return std::pow(2.0f, static_cast<float>(std::min(6, std::max(0, attempt))));
}

sdk::ads::AdMediation* AppLovinAdsGlobalSystem::Sdk() const {
    auto* sdks = sdk::SimulatedSdks::Current();
    // Logs when there is no SDK, so the readiness requests below ask for the current SDK directly
    // and just answer false.
    if (!sdks) ZEMTDebug::LogError("[AppLovinAdsGlobalSystem] no ad SDK is running");
    return sdks ? &sdks->ads : nullptr;
}

template <class E, class F>
void AppLovinAdsGlobalSystem::Subscribe(E& event, F listener) {
    subscribedTo = sdk::SimulatedSdks::Current();
    const auto id = event.Add(std::move(listener));
    // The remover holds a reference to an event inside the SDK, so it may run only while that same
    // SDK exists; subscribedTo remembers which one it was.
    unsubscribe.push_back([&event, id] { event.Remove(id); });
}

void AppLovinAdsGlobalSystem::Dispose() {
    // Pending reloads are cancelled first, so that none of them starts a load for a system that is
    // going away.
    reloads.Cancel();
    // A cancelled source stays cancelled; a new one lets retries work if the system is started
    // again.
    reloads = engine::CancellationTokenSource();
    // Only while the SDK that holds the listeners still runs.
    if (subscribedTo && subscribedTo == sdk::SimulatedSdks::Current())
        for (auto& off : unsubscribe) off();
    // Forgotten even when the removers were skipped, because they then refer to events of an SDK
    // that is gone.
    subscribedTo = nullptr;
    unsubscribe.clear();
    BaseSystem::Dispose();
}

void AppLovinAdsGlobalSystem::CommandGlobalReact(const Commands::InitAdSDKCommand&) {
    auto* ads = Sdk();
    if (!ads) return;
    // Subscribed before Initialize, so the result is not missed if the SDK reports it during that
    // call.
    Subscribe(ads->initialized,
              [this](const sdk::ads::SdkConfiguration& c) { OnAppLovinInitialized(c.isSuccessfullyInitialized); });
    ads->Initialize();
    ads->SetVerboseLogging(AppLovinInfoComponent->ShowDebug);
}

void AppLovinAdsGlobalSystem::OnAppLovinInitialized(bool succeeded) {
    // After a failed start no format is set up and the ready tag is not added.
    if (!succeeded) return;
    if (AppLovinInfoComponent->UseBanner) SetUpBanner();
    if (AppLovinInfoComponent->UseRewarded) SetUpRewarded();
    if (AppLovinInfoComponent->UseInterstitial) SetUpInterstitial();
    // Added after the formats are set up. It says that the SDK started, not that an ad has loaded;
    // that is what RequestIsAdsAvailableCommand is for.
    GetOwner()->GetOrAddComponent<Components::AdsSDKReadyTagComponent>();
}

void AppLovinAdsGlobalSystem::SetUpBanner() {
    auto* ads = Sdk();
    if (!ads) return;
    Subscribe(ads->banner.loaded,
              [](const std::string&, const sdk::ads::AdInfo&) { ZEMTDebug::Log("Banner ad loaded successfully."); });
    Subscribe(ads->banner.loadFailed, [](const std::string& unit, const sdk::ads::ErrorInfo& error) {
        ZEMTDebug::LogWarning("Failed to load " + unit + " Banner ad: " + error.ToString());
    });
    Subscribe(ads->banner.revenuePaid, [](const std::string& unit, const sdk::ads::AdInfo* info) {
        // Revenue events hand over a pointer that may be null, so it is tested before the
        // impression is built; the full-screen formats do the same.
        if (!info) {
            ZEMTDebug::LogError("Banner Impression: null for " + unit);
            return;
        }
        ZEMTDebug::Log("Banner Impression: " + info->ToString());
        EntityManager::Command(Commands::BannerAdImpressionCommand{.Data = ImpressionOf(AdType::Banner, unit, *info)},
                               0);
    });
    // The banner is only created here; it is shown when a ShowAdCommand of type Banner arrives.
    ads->CreateBanner(AppLovinInfoComponent->bannerID, sdk::ads::BannerPosition::BottomCenter);
    ads->SetBannerBackgroundColor(AppLovinInfoComponent->bannerID, {0.f, 0.f, 0.f, 1.f});
}

void AppLovinAdsGlobalSystem::SetUpRewarded() {
    auto* ads = Sdk();
    if (!ads) return;
    auto& e = ads->rewarded;
    Subscribe(e.loaded, [this](const std::string&, const sdk::ads::AdInfo&) {
        // A successful load ends the series of failures, so the next failure waits 2 seconds
        // again.
        retryAttemptRewarded = 0;
        ZEMTDebug::Log("Rewarded Ad Loaded");
        EntityManager::Command(Commands::RewardedAdLoadedCommand{}, 0);
    });
    Subscribe(e.loadFailed, [this](const std::string&, const sdk::ads::ErrorInfo& error) {
        // Counted before the delay is worked out, so the first failure is attempt 1. Each
        // full-screen format has its own counter and does not slow down the other.
        ++retryAttemptRewarded;
        ZEMTDebug::LogWarning("Rewarded Ad Failed " + std::to_string(retryAttemptRewarded) +
                              " to Load: " + error.ToString());
        EntityManager::Command(Commands::RewardedAdFailedToLoadCommand{.Error = error.ToString()}, 0);
        ScheduleReload(false, retryAttemptRewarded);
    });
    Subscribe(e.hidden, [this](const std::string&, const sdk::ads::AdInfo&) {
        ZEMTDebug::Log("Rewarded Ad Closed");
        EntityManager::Command(Commands::RewardedAdClosedCommand{}, 0);
        // A shown ad is used up, so the next one is loaded at once to be ready for the next
        // request.
        if (auto* ads = Sdk()) ads->LoadRewardedAd(AppLovinInfoComponent->rewardedID);
    });
    Subscribe(e.displayFailed, [this](const std::string&, const sdk::ads::ErrorInfo& error, const sdk::ads::AdInfo&) {
        ZEMTDebug::Log("Rewarded Ad Failed to Show");
        EntityManager::Command(Commands::RewardedAdFailedToShowCommand{.Error = error.ToString()}, 0);
        // A failed display reloads without a delay and leaves the retry counter alone; only failed
        // loads are spaced out.
        if (auto* ads = Sdk()) ads->LoadRewardedAd(AppLovinInfoComponent->rewardedID);
    });
    // The reward has its own event, apart from the close. RewardedAdsGlobalSystem answers true on
    // this command and then ignores the close that follows.
    Subscribe(e.rewardReceived, [this](const std::string&, const sdk::ads::Reward&, const sdk::ads::AdInfo&) {
        ZEMTDebug::Log("Rewarded Ad Completed");
        EntityManager::Command(Commands::RewardedAdCompletedCommand{.Placement = placement}, 0);
    });
    Subscribe(e.clicked, [](const std::string&, const sdk::ads::AdInfo&) {
        EntityManager::Command(Commands::RewardedAdClickedCommand{}, 0);
    });
    Subscribe(e.revenuePaid, [](const std::string& unit, const sdk::ads::AdInfo* info) {
        if (!info) {
            ZEMTDebug::LogError("Rewarded Impression: null for " + unit);
            return;
        }
        EntityManager::Command(
            Commands::RewardedAdImpressionCommand{.Data = ImpressionOf(AdType::Rewarded, unit, *info)}, 0);
    });
    // Loading starts after the listeners are in place, so the outcome of the first load is heard.
    ads->LoadRewardedAd(AppLovinInfoComponent->rewardedID);
}

void AppLovinAdsGlobalSystem::SetUpInterstitial() {
    auto* ads = Sdk();
    if (!ads) return;
    auto& e = ads->interstitial;
    Subscribe(e.loaded, [this](const std::string&, const sdk::ads::AdInfo&) {
        retryAttemptInter = 0;
        ZEMTDebug::Log("Interstitial Ad Loaded");
        EntityManager::Command(Commands::InterstitialAdLoadedCommand{}, 0);
    });
    Subscribe(e.loadFailed, [this](const std::string&, const sdk::ads::ErrorInfo& error) {
        ++retryAttemptInter;
        ZEMTDebug::LogWarning("Interstitial Ad Failed " + std::to_string(retryAttemptInter) +
                              " to Load: " + error.ToString());
        // The command below also goes out for background loads that nobody asked for;
        // InterstitialAdsGlobalSystem ignores it unless a shown request is pending.
        ScheduleReload(true, retryAttemptInter);
        EntityManager::Command(Commands::InterstitialAdFailedToLoadCommand{.Error = error.ToString()}, 0);
    });
    // Only passed on for others to use: the pending interstitial request ends with a close or a
    // failure, not with this event.
    Subscribe(e.displayed, [](const std::string&, const sdk::ads::AdInfo&) {
        ZEMTDebug::Log("Interstitial Ad Shown");
        EntityManager::Command(Commands::InterstitialAdShownCommand{}, 0);
    });
    Subscribe(e.displayFailed, [this](const std::string&, const sdk::ads::ErrorInfo& error, const sdk::ads::AdInfo&) {
        ZEMTDebug::LogWarning("Interstitial Ad Failed to Show: " + error.ToString());
        EntityManager::Command(Commands::InterstitialAdFailedToShowCommand{.Error = error.ToString()}, 0);
        if (auto* ads = Sdk()) ads->LoadInterstitial(AppLovinInfoComponent->interstitialID);
    });
    Subscribe(e.clicked, [](const std::string&, const sdk::ads::AdInfo&) {
        EntityManager::Command(Commands::InterstitialAdClickedCommand{}, 0);
    });
    Subscribe(e.hidden, [this](const std::string&, const sdk::ads::AdInfo&) {
        ZEMTDebug::Log("Interstitial Ad Closed");
        if (auto* ads = Sdk()) ads->LoadInterstitial(AppLovinInfoComponent->interstitialID);
        EntityManager::Command(Commands::InterstitialAdClosedCommand{.Placement = placement}, 0);
    });
    Subscribe(e.revenuePaid, [](const std::string& unit, const sdk::ads::AdInfo* info) {
        if (!info) {
            ZEMTDebug::LogError("Interstitial Impression: null for " + unit);
            return;
        }
        EntityManager::Command(
            Commands::InterstitialAdImpressionCommand{.Data = ImpressionOf(AdType::Interstitial, unit, *info)}, 0);
    });
    ads->LoadInterstitial(AppLovinInfoComponent->interstitialID);
}

void AppLovinAdsGlobalSystem::ScheduleReload(bool interstitial, int attempt) {
    const std::string& unit = interstitial ? AppLovinInfoComponent->interstitialID : AppLovinInfoComponent->rewardedID;
    // Not awaited: the task runs on its own, and the shared token is what ties retries of both
    // formats to this system.
    ReloadAfter(RetryDelay(attempt), interstitial, unit, reloads.Token()).Forget();
}

void AppLovinAdsGlobalSystem::CommandGlobalReact(const Commands::ShowAdCommand& command) {
    // Kept before the SDK is called, because the completed and closed events carry no placement
    // from the SDK and their listeners read it from here.
    placement = command.Placement;
    auto* ads = Sdk();
    if (!ads) return;
    switch (command.Type) {
        case AdType::Banner: ads->ShowBanner(AppLovinInfoComponent->bannerID); break;
        case AdType::Interstitial: ads->ShowInterstitial(AppLovinInfoComponent->interstitialID); break;
        case AdType::Rewarded: ads->ShowRewardedAd(AppLovinInfoComponent->rewardedID); break;
    }
}

void AppLovinAdsGlobalSystem::CommandGlobalReact(const Commands::HideBannerAdCommand&) {
    if (auto* ads = Sdk()) ads->HideBanner(AppLovinInfoComponent->bannerID);
}

bool AppLovinAdsGlobalSystem::Request(const Commands::RequestIsAdsAvailableCommand& command) {
    switch (command.Type) {
        // The SDK is not asked about banners, so this is true even when none has loaded or no SDK
        // is running.
        case AdType::Banner: return true;
        case AdType::Interstitial: {
            auto* sdks = sdk::SimulatedSdks::Current();
            return sdks && sdks->ads.IsInterstitialReady(AppLovinInfoComponent->interstitialID);
        }
        case AdType::Rewarded: {
            auto* sdks = sdk::SimulatedSdks::Current();
            return sdks && sdks->ads.IsRewardedAdReady(AppLovinInfoComponent->rewardedID);
        }
    }
    // Reached only for a value outside the three ad types.
    return false;
}

AdRect AppLovinAdsGlobalSystem::Request(const Commands::RequestBannerSizeInPixelsCommand&) {
    const float scale = BannerSizeInfoComponent->GetScaleFactor();
    auto* sdks = sdk::SimulatedSdks::Current();
    // Without an SDK the device counts as Mobile. Desktop is never chosen here, so an entry for it
    // has no effect on this request.
    const DeviceType device = sdks && sdks->ads.IsTablet() ? DeviceType::Tablet : DeviceType::Mobile;
    glm::vec2 size;
    // The offset is added after scaling and is not scaled itself: density 2, size 320 by 50 and an
    // offset y of 8 give 640 by 108. Without an entry for the device, ScaledSize keeps its earlier
    // value.
    if (BannerSizeInfoComponent->TryGetDefaultSize(device, size))
        BannerSizeInfoComponent->ScaledSize = {scale * size.x, scale * size.y + BannerSizeInfoComponent->Offset.y};
    // Nothing reads the answer; the size lives in ScaledSize.
    return {};
}

}  // namespace Systems
