/*
 * Turns game commands into design, ad and error events of the second analytics SDK and answers
 * remote-configuration requests from it. InitSystem subscribes to the SDK's update event and then
 * releases the events held for the world; Dispose undoes the subscription. The handlers look the
 * SDK up on every call and send nothing when there is none, while subscribedTo remembers the one
 * instance the subscription belongs to.
 */
#include "game/analytics/GameAnalyticsAnalyticSystem.h"

#include "core/base/ZEMTDebug.h"
#include "core/ecs/Entity.h"
#include "core/ecs/World.h"
#include "game/analytics/HeldAnalyticsEvents.h"
#include "sdk/simulated/SimulatedSdks.h"

namespace Systems {
namespace {

using sdk::analytics::AdAction;
using sdk::analytics::DesignEventAnalytics;
using ZEMTFramework::Core::ZEMTDebug;

DesignEventAnalytics* SecondSdk() {
    auto* sdks = sdk::SimulatedSdks::Current();
    return sdks ? &sdks->designEvents : nullptr;
}

}  // namespace

void GameAnalyticsAnalyticSystem::InitSystem() {
    subscribedTo = sdk::SimulatedSdks::Current();
    // The listener captures this, so it has to come off in Dispose before the system is destroyed.
    if (subscribedTo)
        subscription = subscribedTo->designEvents.remoteConfigsUpdated.Add([this] { OnRemoteConfigsUpdated(); });
    if (GetOwner() && GetOwner()->GetWorld()) HeldAnalyticsEvents::Release(GetOwner()->GetWorld()->GetIndex());
}

void GameAnalyticsAnalyticSystem::Dispose() {
    // The remembered pointer is used only if it is still the current instance; after a replacement
    // it may point to a destroyed object.
    if (subscribedTo && subscribedTo == sdk::SimulatedSdks::Current())
        subscribedTo->designEvents.remoteConfigsUpdated.Remove(subscription);
    subscribedTo = nullptr;
    BaseSystem::Dispose();
}

void GameAnalyticsAnalyticSystem::OnRemoteConfigsUpdated() { ZEMTDebug::Log("OnRemoteConfigsUpdated"); }

void GameAnalyticsAnalyticSystem::CommandGlobalReact(const Commands::AnalyticsEventCommand& command) {
    if (auto* second = SecondSdk()) second->NewDesignEvent(command.EventName);
}

void GameAnalyticsAnalyticSystem::CommandGlobalReact(const Commands::InterstitialAdImpressionCommand& command) {
    if (auto* second = SecondSdk())
        second->NewDesignEvent("ads:interstitial", static_cast<float>(command.Data.Revenue));
}

// The placement becomes the last part of the event id: placement bonus gives ads:rewarded:bonus.
void GameAnalyticsAnalyticSystem::CommandGlobalReact(const Commands::RewardedAdImpressionCommand& command) {
    if (auto* second = SecondSdk())
        second->NewDesignEvent("ads:rewarded:" + command.Data.Placement, static_cast<float>(command.Data.Revenue));
}

// The show is counted when the ad closes, not when it opens.
void GameAnalyticsAnalyticSystem::CommandGlobalReact(const Commands::InterstitialAdClosedCommand& command) {
    if (auto* second = SecondSdk())
        second->NewAdEvent(AdAction::Show, sdk::analytics::AdType::Interstitial, "Applovin", command.Placement);
}

void GameAnalyticsAnalyticSystem::CommandGlobalReact(const Commands::RewardedAdCompletedCommand& command) {
    if (auto* second = SecondSdk())
        second->NewAdEvent(AdAction::Show, sdk::analytics::AdType::RewardedVideo, "Applovin", command.Placement);
}

// Severity is carried over by number, so its values have to line up with ErrorSeverity.
void GameAnalyticsAnalyticSystem::CommandGlobalReact(const Commands::AnalyticsErrorEventCommand& command) {
    if (auto* second = SecondSdk())
        second->NewErrorEvent(static_cast<sdk::analytics::ErrorSeverity>(command.Severity), command.Message);
}

bool GameAnalyticsAnalyticSystem::Request(const Commands::RequestIsRemoteConfigReadyCommand&) {
    auto* second = SecondSdk();
    return second && second->IsRemoteConfigsReady();
}

std::string GameAnalyticsAnalyticSystem::Request(const Commands::RequestRemoteConfigCommand& command) {
    auto* second = SecondSdk();
    // Callers that need to tell a missing value from an unready SDK ask
    // RequestIsRemoteConfigReadyCommand first.
    if (!second || !second->IsRemoteConfigsReady()) return "";
    ZEMTDebug::Log("RequestRemoteConfig with key " + command.Key);
    std::string value = second->GetRemoteConfigsValueAsString(command.Key);
    ZEMTDebug::Log("RequestRemoteConfig result " + value);
    return value;
}

}  // namespace Systems
